/*
 * Hands calls on to the player, the gauge and the HUD, so that a caller needs to know the
 * GameManager alone. The forwarding methods check no state themselves; whatever filtering there is
 * happens in the receiver. The exception is the player's talk, where PlayerTalk and
 * RemarkOnSkillShot share a quiet period.
 */
#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "battle/units/UnitPlayer.h"
#include "engine/core/Time.h"
#include "interface/hud/UIManager.h"

namespace vorne {
namespace {

/// Skill shots come every few seconds. A line this often is character; more is nagging.
constexpr double kQuietSeconds = 30;

}  // namespace

void GameManager::TestEnemyAttack(float damage) { _testPlayer->Damaged(damage); }
void GameManager::BatHitEffect() { _testPlayer->BatHitEffect(); }
void GameManager::PlayerDarkballDamge() { _testPlayer->PlayerDarkballDamged(); }
void GameManager::PlayerDeathScytheDamage() { _testPlayer->PlayerDeathScytheDamaged(); }
void GameManager::PlayerWindKnifeDamage() { _testPlayer->PlayerWindKnifeDamaged(); }
void GameManager::PlayerMeteoDamage() { _testPlayer->MeteoDamaged(); }
void GameManager::PlayerFireballDamage() { _testPlayer->FireballDamaged(); }
void GameManager::PlayerBombDamage() { _testPlayer->PlayerBombDamaged(); }
void GameManager::PlayerWolfDamaged() { _testPlayer->WolfDamaged(); }
void GameManager::LazerHitEffect() { _testPlayer->LazerHitEffect(); }
float GameManager::GetPlayerCounterDamage() const { return _testPlayer->CounterAttackCalc(); }
float GameManager::GetPlayerSuperCounter() const { return _testPlayer->SuperCounterAttackMult(); }
int GameManager::GetSkillLoadedCount() const { return _testPlayer->SkillBulletCount(); }
// Heart damage goes to the gauge, not to the player. DarkGauge adds it during play and ignores it
// in other states.
void GameManager::DecreasePlayerHeart(float damage) { _darkGauge->PlayerDamaged(damage); }

void GameManager::DisplaySkillGauge(int count, int reloadCount) {
  _uiMgr->DisplaySkillGauge(count, reloadCount);
}
void GameManager::DamagedScreenEffect() { _uiMgr->DamagedScreenEffect(); }
void GameManager::GaugeWarning(bool flag) { _uiMgr->GaugeWarning(flag); }
void GameManager::InitSkillGauge(int count) { _uiMgr->InitSkillGauge(count); }
void GameManager::DisplayLoadedSkillBullet() { _uiMgr->DisplayLoadedSkillBullet(); }

void GameManager::DisplayDmg(int damage, bool playerDamage, Vec2 pos, bool isCritical) {
  _uiMgr->DisplayDmg(damage, playerDamage, pos, isCritical);
}

void GameManager::DisplayMiss(Vec2 pos) { _uiMgr->DisplayMiss(pos); }
void GameManager::DisplayBlock(Vec2 pos) { _uiMgr->DisplayBlock(pos); }
bool GameManager::IsGameResultActive() const { return _uiMgr->IsGameResultActive(); }
void GameManager::ShowWave() { _uiMgr->ShowWave(); }
void GameManager::SayToEliseStone() { _uiMgr->DialoguePlayerToEliseStone(); }
void GameManager::FadeInWhiteBG() { _uiMgr->FadeInWhiteBG(); }
void GameManager::FadeInPendantBlackBG() { _uiMgr->FadeInPendantBlackBG(); }
void GameManager::FadeOutPendantBlackBG() { _uiMgr->FadeOutPendantBlackBG(); }

// Whatever the line, speaking restarts the quiet period. A line at 100 seconds holds back remarks
// on skill shots until 130, but not another direct call to this method.
void GameManager::PlayerTalk(int key) {
  _quietUntil = Time::Now() + kQuietSeconds;
  _uiMgr->LoadTextBox(key);
}

// A remark gives way to a state other than play, to the quiet period and to a text box that is
// still open. One that is held back leaves _quietUntil alone, so the next shot after the wait may
// speak at once.
void GameManager::RemarkOnSkillShot() {
  if (gameState != E::GAMESTATE::PLAY || Time::Now() < _quietUntil) return;
  if (!_uiMgr->_dialoguePlayer->IsActive()) PlayerTalk(E::Index(E::TT_TYPE::BATTLE_SKILLSHOT));
}

}  // namespace vorne

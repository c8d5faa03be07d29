/*
 * Runs what the battle tells and what covers the screen: speech, the stage card, the wall between
 * waves, fades and skip hits. Most of it is started as routines on the UIManager, so the calls
 * return at once and the pictures change over the next frames. DisplayStageName prepares the card
 * and PlayStageCard plays it, ending with the player's line. CutStoryShort can end these sequences
 * at any point, and therefore has to put the visible pieces back itself.
 */
#include <fmt/core.h>

#include "battle/flow/GameManager.h"
#include "battle/scenery/BackgroundChanger.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/services/UtilFuncs.h"
#include "foundation/text/LocalText.h"
#include "interface/hud/StageNames.h"
#include "interface/hud/TextBoxManager.h"
#include "interface/hud/UIManager.h"

namespace vorne {
namespace {

constexpr int kIdleTalk = E::Index(E::TT_TYPE::BATTLE);
constexpr float kIdleTalkDelay = 8;
constexpr float kBalloonSeconds = 2;

/// The last stage's name makes way for its subtitle.
constexpr float kSubtitleRoom = 13;

/// Where the wall is off the screen, on either side.
constexpr float kWallReach = 1750;
constexpr float kWallInSeconds = 0.3f;
constexpr float kWallOutSeconds = 0.15f;
constexpr float kWhiteFadeSeconds = 0.5f;
constexpr float kSkipFadeSeconds = 1;
constexpr Rect kSkipHitArea{{-4.5f, -2}, {0, 0.5f}};

void ShowNextSkipHit(const std::vector<Node*>& pool, std::size_t& order) {
  // An empty pool throws here, before the remainder below could divide by zero.
  Node& hit = *pool.at(order);
  // With three hits the order runs 0, 1, 2, 0, so the one shown longest ago is used again.
  order = (order + 1) % pool.size();
  hit.SetWorldPosition(kSkipHitArea.At({CosmeticRandom().Float(), CosmeticRandom().Float()}));
  hit.Restart();
}

}  // namespace

void UIManager::LoadTextBox(int key) {
  // Any other line restarts the eight second wait. The idle line does not plan another one, so the
  // gunner chats once and then stays quiet until something else makes him talk.
  if (key != kIdleTalk) {
    _idleTalk.Stop();
    _idleTalk = After(kIdleTalkDelay, [this] { LoadTextBox(kIdleTalk); });
  }
  _textBoxMgr->node().SetActive(true);
  _textBoxMgr->Talk(key);
}

void UIManager::DisplayStageName() {
  const int theme = Game().GetStageTheme();
  const bool lastWave = theme == kLastTheme;
  _displayStageNameName->text(StageName(Game()._gameWave));
  _displayStageNameSub->text(LocalText("TEXT_STAGE_INFINITY"));
  // The theme must be an index into the colour table, which is not checked. Alpha 0 keeps the name
  // unseen until PlayStageCard fades it in.
  _displayStageNameName->color = kStageNameColors[theme].WithAlpha(0);
  if (lastWave) {
    Node& name = _displayStageNameName->node();
    name.SetWorldPosition(name.WorldPosition() + Vec2(0, kSubtitleRoom));
  }
  _displayStageNameImg->sprite = _displayStageImgs.at(theme);
  _displayStageNameImg->SetNativeSize();
  StartRoutine(PlayStageCard(lastWave));
}

// With each fade lasting the time it is given, the player's line comes after about 2.85 seconds,
// or 3.6 with the subtitle.
Routine UIManager::PlayStageCard(bool lastWave) {
  co_await Seconds{0.2f};
  co_await UtilFuncs::ImageFadeTo(_displayStageNameBG, 1, 0.1f);
  co_await Seconds{0.05f};
  co_await UtilFuncs::TextFadeTo(_displayStageNameName, 1, 0.25f);
  if (lastWave) co_await UtilFuncs::TextFadeTo(_displayStageNameSub, 1, 0.25f);
  co_await UtilFuncs::ImageFadeTo(_displayStageNameImg, 1, 0.25f);
  co_await Seconds{1};

  if (lastWave) co_await UtilFuncs::TextFadeTo(_displayStageNameSub, 0, 0.5f);
  // These three run side by side. The one second wait below covers their half second and leaves a
  // short pause before the line.
  StartRoutine(UtilFuncs::ImageFadeTo(_displayStageNameBG, 0, 0.5f));
  StartRoutine(UtilFuncs::TextFadeTo(_displayStageNameName, 0, 0.5f));
  StartRoutine(UtilFuncs::ImageFadeTo(_displayStageNameImg, 0, 0.5f));
  co_await Seconds{1};
  DialoguePlayer();
}

void UIManager::DialoguePlayer() {
  // Waves count from 0 and keys from 1, so the first wave uses TEXT_DIALOGUE_PLAYER_1.
  Say(_dialoguePlayer, _dialoguePlayerText, fmt::format("TEXT_DIALOGUE_PLAYER_{0}", Game()._gameWave + 1));
}

void UIManager::DialogueBoss() {
  Say(_dialogueBoss, _dialogueBossText, fmt::format("TEXT_DIALOGUE_BOSS{0}", Game()._gameWave + 1));
}

void UIManager::DialoguePlayerToEliseStone() {
  Say(_dialoguePlayer, _dialoguePlayerText, "TEXT_DIALOGUE_PLAYER_ELISE");
}

void UIManager::DialoguePlayerToLastBoss() {
  Say(_dialogueBoss, _dialogueBossText, "TEXT_DIALOGUE_PLAYER_BAAL");
}

void UIManager::Say(Node* balloon, Label* text, const std::string& key) {
  balloon->SetActive(true);
  text->text(LocalText(key));
  After(kBalloonSeconds, [balloon] { balloon->SetActive(false); });
}

void UIManager::CutStoryShort() {
  // This reaches beyond the story: the wait for idle talk, a wall in motion and a result screen
  // still in its delay are dropped too.
  StopAllRoutines();
  _dialoguePlayer->SetActive(false);
  _dialogueBoss->SetActive(false);
  _displayStageNameBG->color.a = _displayStageNameImg->color.a = 0;
  _displayStageNameName->color.a = _displayStageNameSub->color.a = 0;
}

void UIManager::ShowWave() {
  // Runs when the wall has reached the middle, so the scenery changes while it is covered. The
  // wall then leaves on the far side, twice as fast as it came.
  const auto sweepOn = [this] {
    BackgroundChanger::Instance()->ImageChange(BackgroundChanger::kCurrentTheme);
    StartRoutine(UtilFuncs::RectTransformMoveToLocal(_stageChangeWall, {-kWallReach, 0}, kWallOutSeconds));
  };
  _stageChangeWall->SetWorldPosition({kWallReach, 0});
  StartRoutine(UtilFuncs::GameObjectMoveToLocal(_stageChangeWall, {0, 0}, kWallInSeconds, sweepOn));
}

void UIManager::FadeInPendantBlackBG() {
  _blackBG->SetActive(true);
  // The kill counter is hidden for as long as the black background is up.
  _scoreObject->SetActive(false);
}

void UIManager::FadeOutPendantBlackBG() {
  _blackBG->SetActive(false);
  _scoreObject->SetActive(true);
}

void UIManager::FadeInWhiteBG() {
  _whiteBG->node().SetActive(true);
  StartRoutine(UtilFuncs::ImageFadeTo(_whiteBG, 1, kWhiteFadeSeconds));
}

void UIManager::SkipEffectBGOffDirect() { _skipEffectBG->node().SetActive(false); }

void UIManager::SkipEffectBGActive(bool flag) {
  if (flag) {
    _skipEffectBG->node().SetActive(true);
    StartRoutine(UtilFuncs::ImageFadeTo(_skipEffectBG, 1, kSkipFadeSeconds));
  } else {
    // The picture takes a second to fade, while the particles below are switched off at once.
    StartRoutine(UtilFuncs::ImageFadeToAndDisapear(_skipEffectBG, 0, kSkipFadeSeconds));
  }
  _skipPlayerParticle->node().SetActive(flag);
}

void UIManager::SkipAttackEffect() { ShowNextSkipHit(_skipAttackObj, _skipattackeffectOrder); }

void UIManager::SkipAttackEffectSmall() { ShowNextSkipHit(_skipAttackObjSmall, _skipattackeffectOrder1); }

}  // namespace vorne

/*
 * Draws the progress toward the next skill bullet as a ring of segments. InitGauge builds the
 * ring, and SkillOn then lights the segment of the latest hit. A hit count of 0 with a bullet
 * loaded starts one SkillLoad routine for each segment. These turn together, and each one, at its
 * own share of the turn, moves the charge picture on and puts its segment out unless new hits have
 * reached it. _playAnimation keeps a second spin from starting before the last segment has been
 * passed.
 */
#include "interface/hud/SkillGaugeController.h"

#include "battle/flow/GameManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/sound/SoundManager.h"

namespace vorne {
namespace {

constexpr float kSpinSeconds = 0.5f;
/// The button's own pictures come before the segments.
constexpr int kChildrenBehindSegments = 3;

/// How much of the ring lies up to and including a segment. Exactly 1 for the last.
float ShareOf(int index, int count) { return static_cast<float>(index + 1) / count; }

// With six segments the first rests at 150 and the last at 450, which is 90 after a full turn.
float RestAngle(int index, int count) { return 90 + 360 * ShareOf(index, count); }

}  // namespace

void SkillGaugeController::InitGauge(int count) {
  for (int i = 0; i < count; ++i) {
    Node& segment = node().Instantiate(_segment, kHub);
    segment.rotation = RestAngle(i, count);
    segment.SetSiblingIndex(kChildrenBehindSegments + i);
    _gaugeObjs.push_back(segment.Get<SkillGauge>());
  }
}

void SkillGaugeController::SkillOn(int loadedBulletCount, int index) {
  _reloadCount = index - 1;
  _loadedBulletCount = loadedBulletCount;
  if (index >= 1 && index <= SegmentCount()) _gaugeObjs[_reloadCount]->_onImg->node().SetActive(true);
  if (index != 0 || _loadedBulletCount <= 0) return;

  _skillBulletCharge->node().SetActive(true);
  _skillBulletCharge->node().scale = Vec2(0);
  _skillBulletCharge->color = kWhite;
  PlaySFX("SFX_SkillShotDraw");
  if (_playAnimation) return;
  _playAnimation = true;
  for (int i = 0; i < SegmentCount(); ++i) StartRoutine(SkillLoad(i));
}

Routine SkillGaugeController::SkillLoad(int index) {
  PlaySFX("SFX_SkillShotReload");
  SkillGauge& segment = *_gaugeObjs[index];
  const float from = segment.node().rotation;
  const Stopwatch watch;
  bool passed = false;
  for (float turn = 0; turn < 1;) {
    co_await EndOfFrame{};
    turn = watch.Fraction(kSpinSeconds);
    segment.node().rotation = from - 360 * turn;
    // Acts once per segment: the third of six waits for half a turn. The last has a share of
    // exactly 1, so it passes just as the loop ends.
    if (passed || turn < ShareOf(index, SegmentCount())) continue;
    passed = true;
    SkillBulletCharge(index);
    // Hits that came during the spin keep their segments.
    if (_reloadCount < index) segment._onImg->node().SetActive(false);
  }
  co_await EndOfFrame{};
  segment.node().rotation = RestAngle(index, SegmentCount());
}

void SkillGaugeController::SkillBulletCharge(int index) {
  const float share = ShareOf(index, SegmentCount());
  _skillBulletCharge->node().scale = Vec2(1 + share);
  _skillBulletCharge->color = kWhite.WithAlpha(1 - share);
  // With six segments this is index 2, so the bullet's load effect starts halfway through the
  // spin.
  if (index == SegmentCount() / 3) Reset();
  if (index == SegmentCount() - 1) _playAnimation = false;
}

void SkillGaugeController::Reset() { Game().DisplayLoadedSkillBullet(); }

}  // namespace vorne

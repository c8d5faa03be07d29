#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class Image;

/// One segment of the ring around the skill button.
class SkillGauge : public Component {
 public:
  /// Shown, over the unlit look, while the segment is lit.
  Image* _onImg = nullptr;
};

/// The ring around the skill button. Each hit lights a segment; a full ring spins once and loads a bullet.
class SkillGaugeController : public Component {
 public:
  /// The ring's centre on this node.
  static constexpr Vec2 kHub{6, 0};

  void InitGauge(int count);
  /// `index` is the number of hits toward the next bullet: 0 right after one has been completed.
  void SkillOn(int loadedBulletCount, int index);
  /// The spin has passed a segment.
  void SkillBulletCharge(int index);
  /// Asks for the newest bullet's load effect.
  void Reset();

  /// Grows and fades while the ring spins.
  Image* _skillBulletCharge = nullptr;
  /// Builds a SkillGauge that lies to the right of its node.
  Template _segment;
  std::vector<SkillGauge*> _gaugeObjs;

 private:
  Routine SkillLoad(int index);
  int SegmentCount() const { return static_cast<int>(_gaugeObjs.size()); }

  /// The last segment that hits have lit, or -1.
  int _reloadCount = 0;
  int _loadedBulletCount = 0;
  bool _playAnimation = false;
};

}  // namespace vorne

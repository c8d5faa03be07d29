#pragma once

#include <string_view>
#include <vector>

#include "foundation/services/Singleton.h"

namespace vorne {

class SpriteRenderer;
struct Sprite;

/// One theme's sprites for the scenery's layers.
struct StageBackground {
  using Sprites = std::vector<const Sprite*>;
  /// The layer numbers, in the order of the lists.
  enum LayerLv { kLv1, kLv2, kTile, kLv3, kLv4, kLv5, kLv6, kLv7, kSky };

  const Sprites& OfLayer(int layerLv) const;

  Sprites _lv1Sprite, _lv2Sprite, _tileSprite, _lv3Sprite, _lv4Sprite, _lv5Sprite, _lv6Sprite, _lv7Sprite,
      _sky;
};

/// A piece of scenery. Its node has a SpriteRenderer, and is named after the sprite that it is to show.
class BGObject : public Component {
 public:
  /// Without a sprite it stays as it is.
  void InitObject(const Sprite* sprite);
  /// Also places it, somewhere in its range from `x`.
  void InitObject(const Sprite* sprite, float x);

  Vec2 _placePosMin{0, 0};
  Vec2 _placePosMax{0, 0};
  Vec2 _imgSize{0, 0};

 private:
  void OnStart() override;
  SpriteRenderer& _objectImg() const;
};

/// A layer of scenery: the BGObjects below its node.
class BGController : public Component {
 public:
  explicit BGController(int layerLv) : _layerLv(layerLv) {}

  void InitObject();
  /// Scrolls the layer; what leaves on the left comes back on the right.
  void MoveObjects(float offset);

  float _moveSpeed = 0;
  float _testLastGapMin = 0;
  float _testLastGapMax = 0;
  float _testLastPos = 0;

 private:
  /// Before any start step, so that the manager finds the layers complete.
  void OnCreate() override { _placedObjects = node().GetAllBelow<BGObject>(); }

  int _layerLv;
  std::vector<BGObject*> _placedObjects;
};

/// Dresses the scenery's layers, once, when the battle begins.
class BackgroundManager : public Singleton<BackgroundManager, Lifespan::Scene> {
 public:
  /// Of the current theme. A tile that it lacks is its first tile; anything else, null.
  const Sprite* GetStageSprite(int layerLv, std::string_view name) const;
  /// Any of the layer's sprites, or null.
  const Sprite* GetStageSprite(int layerLv) const;
  void SettingBackground();

  // The gunner holds his ground, so the layers do not move with the fight.
  void NextStage() {}
  void KillEnemy() {}
  void MoveBG() {}

  /// By theme.
  std::vector<StageBackground> _images;
  std::vector<BGController*> _bgLayers;

 private:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override { SettingBackground(); }
  const StageBackground::Sprites& SpritesOf(int layerLv) const;
};

/// Stretches its node's sprite over all that the camera sees.
class BGStretch : public Component {
  void OnStart() override { OnUpdate(); }
  void OnUpdate() override;
};

}  // namespace vorne

/*
 * Gives each piece of scenery the current theme's sprite for its layer. BackgroundManager sets its
 * layers to work, each BGController asks back for a sprite by layer number and node name, and each
 * BGObject takes what it gets. Null means "no change", so the piece keeps its picture. BGStretch
 * works apart from this and fits one sprite to the camera.
 */
#include "battle/scenery/BackgroundManager.h"

#include <array>

#include "battle/flow/GameManager.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace vorne {

const StageBackground::Sprites& StageBackground::OfLayer(int layerLv) const {
  // Must follow the order of LayerLv. The tile sits at 2, so number 3 is _lv3Sprite but number 1
  // is _lv2Sprite.
  const std::array layers{&_lv1Sprite, &_lv2Sprite, &_tileSprite, &_lv3Sprite, &_lv4Sprite,
                          &_lv5Sprite, &_lv6Sprite, &_lv7Sprite,  &_sky};
  return *layers.at(layerLv);
}

SpriteRenderer& BGObject::_objectImg() const { return *node().Get<SpriteRenderer>(); }

void BGObject::OnStart() { _imgSize = _objectImg().SpriteSize(); }

void BGObject::InitObject(const Sprite* sprite) {
  if (!sprite) return;
  _objectImg().sprite = sprite;
  _imgSize = _objectImg().SpriteSize();
}

void BGObject::InitObject(const Sprite* sprite, float x) {
  if (!sprite) return;
  InitObject(sprite);
  // x is set outright, but y is shifted from where it stands, so a second call shifts the piece
  // again.
  node().position.x = x + CosmeticRandom().Float(_placePosMin.x, _placePosMax.x);
  node().position.y += CosmeticRandom().Float(_placePosMin.y, _placePosMax.y);
}

void BGController::InitObject() {
  for (BGObject* object : _placedObjects) {
    object->InitObject(BackgroundManager::Instance()->GetStageSprite(_layerLv, object->node().name));
  }
}

void BGController::MoveObjects(float offset) {
  constexpr float kMargin = 0.5f;
  for (BGObject* object : _placedObjects) {
    float& x = object->node().position.x;
    x -= _moveSpeed * offset;
    if (x < -(object->_imgSize.x + kMargin)) {
      // Adding to x keeps the overshoot. A piece 4 wide wraps below -4.5: from -4.6, a gap of 1
      // and a last position of 20 put it at 16.4.
      x += CosmeticRandom().Float(_testLastGapMin, _testLastGapMax) + _testLastPos;
    }
  }
}

const StageBackground::Sprites& BackgroundManager::SpritesOf(int layerLv) const {
  return _images.at(Game().GetStageTheme()).OfLayer(layerLv);
}

const Sprite* BackgroundManager::GetStageSprite(int layerLv, std::string_view name) const {
  if (layerLv == StageBackground::kLv5) return nullptr;
  const StageBackground::Sprites& sprites = SpritesOf(layerLv);
  const auto found = std::ranges::find(sprites, name, &Sprite::name);
  if (found != sprites.end()) return *found;
  return layerLv == StageBackground::kTile && !sprites.empty() ? sprites.front() : nullptr;
}

const Sprite* BackgroundManager::GetStageSprite(int layerLv) const {
  const StageBackground::Sprites& sprites = SpritesOf(layerLv);
  return sprites.empty() ? nullptr : sprites[CosmeticRandom().Int(0, static_cast<int>(sprites.size()))];
}

void BackgroundManager::SettingBackground() {
  for (BGController* layer : _bgLayers) layer->InitObject();
}

void BGStretch::OnUpdate() {
  const auto* image = node().Get<SpriteRenderer>();
  const Camera* camera = Camera::Main();
  if (!image || !image->sprite || !camera) return;
  const Vec2 screen = World::Get().ScreenSize();
  // The camera sees 2 * orthographicSize units in height. At size 5 on 1920 by 1080 that is about
  // 17.8 by 10 units, so a sprite of 8.9 by 5 gets a scale of 2.
  node().scale = screen * (2 * camera->orthographicSize / screen.y) / image->SpriteSize();
}

}  // namespace vorne

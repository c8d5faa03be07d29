#pragma once

#include <vector>

#include "foundation/services/Singleton.h"

namespace vorne {

class SpriteRenderer;
struct Sprite;

/// Switches sky, backdrop and weather between the themes, and scrolls the sky.
class BackgroundChanger : public Singleton<BackgroundChanger, Lifespan::Scene> {
 public:
  static constexpr int kCurrentTheme = -1;
  /// The sky is back where it began after this many units, so its picture must repeat at that length.
  static constexpr float kSkyLoop = 31.09f;

  void ImageChange(int stage);

  // By theme.
  std::vector<const Sprite*> _useSkyImgs;
  std::vector<const Sprite*> _useBackgroundImgs;
  std::vector<Color> _fogColors;
  std::vector<Node*> _bgEffect;

  std::vector<SpriteRenderer*> _sky;
  Node* _skyObj = nullptr;
  SpriteRenderer* _skyBackground = nullptr;
  /// Ties the road, which never changes, to the theme.
  SpriteRenderer* _fog = nullptr;
  /// The last theme's smoke, before the backdrop.
  Node* _frontSky = nullptr;
  /// Units a second.
  float _speed = 0.8f;

 private:
  void OnCreate() override { ClaimInstance(); }
  void OnStart() override { StartRoutine(SkyMover()); }
  void OnDestroy() override;
  Routine SkyMover();
};

}  // namespace vorne

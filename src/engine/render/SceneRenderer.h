#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Graphics.h"

namespace vorne {

class Camera;
class GlyphAtlas;
class World;
struct RenderTexture;
struct Sheet;

/// Draws a world, and owns the textures that takes. It must not outlive the graphics.
class SceneRenderer {
 public:
  explicit SceneRenderer(Graphics& graphics);
  ~SceneRenderer();

  /// Loads one more of the resident sheets, so that none is read from disk in play. False when all are in.
  bool PreloadNext();
  /// Draws the game's screen as large as fits the output, with bars where the shapes differ.
  void Draw(const World& world);
  /// Draws what a camera sees over a rectangle of the target's pixels.
  void DrawView(const World& world, const Camera* camera, Rect viewport, TextureId target);

  Graphics& graphics() const { return _graphics; }
  GlyphAtlas& glyphs() const { return *_glyphs; }
  TextureId TextureOf(const Sheet& sheet);
  std::size_t LoadedSheets() const { return _textures.size(); }

 private:
  void DrawRequestedTextures(const World& world);
  void DropSceneTextures();

  Graphics& _graphics;
  std::unique_ptr<GlyphAtlas> _glyphs;
  std::map<const Sheet*, TextureId> _textures;
  std::map<std::shared_ptr<RenderTexture>, TextureId> _targets;
  std::vector<std::string> _toPreload;
  DrawList _list;
  int _sceneLoads = 0;
};

/// Where a screen of that shape lies in an output of that size, in the output's pixels.
Rect Letterbox(Vec2 screen, Vec2 output);

}  // namespace vorne

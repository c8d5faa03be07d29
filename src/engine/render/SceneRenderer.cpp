/*
 * Draws a world by walking its placements through a Painter into one reused DrawList, which then
 * goes to the graphics. Draw first drops textures of a past scene and trims the glyphs, then fills
 * the cameras' own textures, and draws the main view last. Sheet textures are cached by the
 * sheet's address, so a sheet must stay where it is while its texture is held.
 */
#include "engine/render/SceneRenderer.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/text/GlyphAtlas.h"

namespace vorne {

Rect Letterbox(Vec2 screen, Vec2 output) {
  // The smaller ratio wins: a 1280 by 720 screen in a 1920 by 1200 output is scaled by 1.5 to 1920
  // by 1080, leaving 60 pixels above and below.
  return Rect::Around(output / 2.0f, screen * std::min(output.x / screen.x, output.y / screen.y));
}

SceneRenderer::SceneRenderer(Graphics& graphics)
    : _graphics(graphics),
      _glyphs(std::make_unique<GlyphAtlas>(graphics)),
      _toPreload(Assets::SheetNames()) {}

SceneRenderer::~SceneRenderer() {
  // This also erases what it releases, so the loop below meets only resident sheets and releases
  // nothing twice.
  DropSceneTextures();
  for (const auto& [sheet, texture] : _textures) _graphics.ReleaseTexture(texture);
}

bool SceneRenderer::PreloadNext() {
  if (_toPreload.empty()) return false;
  const Sheet& sheet = *Assets::GetSheet(_toPreload.back());
  _toPreload.pop_back();
  // A sheet that is not resident is passed over, yet the call still returns true, as more names
  // may be waiting.
  if (sheet.resident) TextureOf(sheet);
  return true;
}

TextureId SceneRenderer::TextureOf(const Sheet& sheet) {
  const auto found = _textures.find(&sheet);
  if (found != _textures.end()) return found->second;
  const TextureId loaded = _graphics.LoadTexture(Assets::TextureFile(sheet));
  return _textures[&sheet] = loaded;
}

void SceneRenderer::DropSceneTextures() {
  std::erase_if(_textures, [this](const auto& entry) {
    if (!entry.first->resident) _graphics.ReleaseTexture(entry.second);
    return !entry.first->resident;
  });
  for (const auto& [target, texture] : _targets) _graphics.ReleaseTexture(texture);
  _targets.clear();
}

void SceneRenderer::Draw(const World& world) {
  // The exchange stores the new count while comparing the old, so the textures are dropped once
  // for each change.
  if (std::exchange(_sceneLoads, world.SceneLoads()) != world.SceneLoads()) DropSceneTextures();
  // Trimming may release glyph pages, so it has to come before any view puts them into batches.
  _glyphs->Trim();
  DrawRequestedTextures(world);
  const Camera* camera = Camera::Main();
  const Rect screen = Letterbox(world.ScreenSize(), _graphics.OutputSize());
  DrawView(world, camera, screen.Part(camera ? camera->viewport : kUnitRect), 0);
}

void SceneRenderer::DrawRequestedTextures(const World& world) {
  // Cameras stand at the top of a scene.
  for (const auto& top : world.root().children()) {
    Camera* camera = top->Get<Camera>();
    // The exchange comes last, so a request is used up only by a camera that has a texture to draw
    // into.
    if (!camera || !camera->targetTexture || !std::exchange(camera->renderRequested, false)) continue;
    const auto [width, height] = *camera->targetTexture;
    TextureId& target = _targets[camera->targetTexture];
    if (!target) target = _graphics.CreateTexture(width, height, true);
    DrawView(world, camera, {{0, 0}, Vec2(width, height)}, target);
  }
}

void SceneRenderer::DrawView(const World& world, const Camera* camera, Rect viewport, TextureId target) {
  _list.vertices.clear();
  _list.indices.clear();
  _list.batches.clear();
  // Puts the design origin at the viewport's centre and turns y over, as pixels count downwards.
  Painter painter(*this, _list,
                  Transform::Of(viewport.Centre(), 0, viewport.Size() / kDesignSize * Vec2(1, -1)));
  for (const Placement& placement : BackToFront(world.root(), camera)) {
    painter.Begin(placement);
    placement.visual->Draw(painter);
  }
  // Target 0 is the output and starts opaque black; a camera's texture starts transparent.
  _graphics.Draw(_list, kBlack.WithAlpha(target ? 0 : 1), target);
}

}  // namespace vorne

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace vorne {

/// 0 is no texture: plain colour when drawing, the screen as a target.
using TextureId = int;

/// Laid out as the back end wants it. Colours are premultiplied, so alpha 0 with some colour adds light.
struct Vertex {
  /// Pixels of the target, from its top left corner.
  Vec2 position;
  std::uint8_t color[4];
  Vec2 uv;
};

/// A frame's triangles, in runs that share a texture and a clip rectangle.
struct DrawList {
  struct Batch {
    TextureId texture = 0;
    std::optional<Rect> clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;
  };

  std::vector<Vertex> vertices;
  /// Counted from the batch's first vertex.
  std::vector<int> indices;
  std::vector<Batch> batches;
};

/// The drawing back end. Textures hold premultiplied RGBA and are filtered linearly.
class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Draws with no window or display. Throws if OpenGL cannot be had.
  static std::unique_ptr<Graphics> CreateOffscreen(int width, int height);

  /// Reads and premultiplies a PNG. Throws with the file's name if it cannot.
  virtual TextureId LoadTexture(const std::filesystem::path& png) = 0;
  /// A transparent texture, to be filled by `UpdateTexture` or, as a target, by `Draw`.
  virtual TextureId CreateTexture(int width, int height, bool isTarget) = 0;
  virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                             std::span<const std::uint8_t> rgba) = 0;
  virtual void ReleaseTexture(TextureId texture) = 0;

  /// The size of what `Draw` paints on, in real pixels. A window's may change from frame to frame.
  virtual Vec2 OutputSize() const = 0;
  /// Clears the target to `background` and draws the list on it.
  virtual void Draw(const DrawList& list, Color background, TextureId target = 0) = 0;
  /// Waits until everything asked for has really been drawn.
  virtual void Finish() = 0;
  /// Writes what was last drawn on the screen.
  virtual void SavePng(const std::filesystem::path& png) = 0;
};

}  // namespace vorne

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace vorne::preview {

/// A world of its own with one canvas, on which cells are laid out in rows and then saved as a picture.
class Page {
 public:
  static constexpr float kWidth = 2000;

  Page();

  World& world() { return _world; }
  /// Where to build things until they get their cell.
  Node& canvas() { return *_canvas; }

  /// Begins a new row under a line of text.
  void Heading(const std::string& text);
  /// Moves `content`, a child of the canvas, to the next cell. `view` is the part of it that the cell shows.
  void Place(Node& content, Rect view, float zoom, const std::string& caption);
  void Save(const std::filesystem::path& png);

 private:
  void NewRow();
  void Write(const std::string& text, Vec2 topLeft, Vec2 size, Color color);

  World _world;
  Node* _canvas;
  Vec2 _cursor{0, 0};
  float _rowHeight = 0;
  float _usedWidth = 0;
};

}  // namespace vorne::preview

#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// The top of a tree of widgets. Below it, lengths are design pixels and the origin is the middle of the
/// screen.
class Canvas : public Component {
 public:
  enum class Kind {
    /// In world units (scale 0.01) and seen through the camera: labels that belong to the battlefield.
    World,
    /// In world units too, so things can fly to it, but it stays put when the camera shakes or closes in.
    Screen,
    /// Its world positions are design pixels. It stays put as well.
    Pixels,
    /// Part of another canvas, with a sorting layer of its own.
    Nested,
  };

  Canvas(Kind kind, Layer layer) : _kind(kind), _layer(layer) {}

  Kind kind() const { return _kind; }
  Layer sortingLayer() const { return *node().layer; }
  void sortingLayer(Layer layer) { node().layer = layer; }

 private:
  void OnAttach() override {
    node().layer = _layer;
    if (_kind == Kind::Nested) return;
    node().MeasureInPixels();
    node().size = kDesignSize;
    if (_kind != Kind::Pixels) node().scale = Vec2(1 / kPixelsPerUnit);
  }

  Kind _kind;
  Layer _layer;
};

/// Fades everything below it. At alpha 0 that takes no pointer either.
class CanvasGroup : public Component {
 public:
  float alpha() const { return node().opacity; }
  void alpha(float value) { node().opacity = value; }
};

}  // namespace vorne

#pragma once

#include <string>
#include <vector>

#include "engine/render/Painter.h"

namespace vorne {

/// Design pixels, y up, degrees counter-clockwise. docs/assets.md describes each field.
struct Emitter {
  struct Range {
    float min = 0, max = 0;
  };

  std::vector<const Sprite*> sprites;
  Blend blend = Blend::Normal;
  int burst = 0;
  float rate = 0;
  float delay = 0;
  Range life{1, 1};
  Vec2 at{0, 0}, box{0, 0};
  Range radius, speed, angle{0, 360};
  Vec2 gravity{0, 0};
  float drag = 0;
  float wander = 0;
  Range size{16, 16};
  float aspect = 1;
  std::vector<float> grow{1}, alpha{1};
  std::vector<Color> color{kWhite};
  Range rotation, spin;
  bool align = false;
  float stretch = 0;
};

struct Effect {
  std::string name;
  float duration = 1;
  bool loop = false;
  bool local = false;
  float prewarm = 0;
  std::vector<Emitter> emitters;
};

}  // namespace vorne

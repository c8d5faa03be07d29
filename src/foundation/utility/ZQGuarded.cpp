#include "foundation/utility/ZQGuarded.h"

#include <random>

namespace vorne::ZQ {

ZQUnion DrawSecurityKey() {
  // Not the game's generator: a key must not shift the course of a seeded run.
  static std::minstd_rand generator{std::random_device()()};
  std::uniform_real_distribution<float> unit;
  ZQUnion key;
  while (key.unionFloat == 0) key = {.unionFloat = unit(generator), .unionFloat2 = unit(generator)};
  return key;
}

}  // namespace vorne::ZQ

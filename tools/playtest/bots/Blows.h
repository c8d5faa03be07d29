#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace vorne::playtest {

/// A blow that can be seen coming: a swing that has begun, or something in flight.
struct Blow {
  /// Stays the same for as long as the blow is in sight.
  using Id = std::pair<const void*, int>;

  Id id;
  /// Game seconds until it lands.
  float in = 0;
};

std::vector<Blow> BlowsInSight();

/// Whether a clip event of that name is the moment at which the gunner is struck.
bool IsStrike(std::string_view event);

}  // namespace vorne::playtest

#pragma once

#include "foundation/GameOptions.h"

namespace vorne {

/// The switches of the review prompt.
struct GameDef {
  static constexpr bool IsShowReview = true;
  static const std::string& StoreReviewUrl() { return GameOptions::Current().storeUrl; }
};

}  // namespace vorne

#pragma once

#include <functional>

namespace vorne {

/// What follows a move, a popup's button or an advert. It may be empty.
using CallbackDelegate = std::function<void()>;

}  // namespace vorne

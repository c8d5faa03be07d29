#pragma once

#include <functional>
#include <vector>

namespace vorne::ZQ {

using ZQCallbackOnFinish = std::function<void(bool isSuccess)>;
/// A request: it reports its outcome to the callback that it is given.
using ZQCallbackVoidFromFinish = std::function<void(ZQCallbackOnFinish)>;
using ZQCallbackVoidFromVoid = std::function<void()>;
template <class T>
using ZQCallbackBoolFromT = std::function<bool(T)>;

class ZQCallback {
 public:
  /// Starts every request. `callback` hears once: of the first failure, or that all have succeeded.
  static void JoinRequest(ZQCallbackOnFinish callback, const std::vector<ZQCallbackVoidFromFinish>& requests);
};

}  // namespace vorne::ZQ

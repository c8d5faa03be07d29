#pragma once

#include <functional>
#include <vector>

namespace vorne::ZQ {

using ZQCallbackOnFinish = std::function<void(bool isSuccess)>;
/// A request: it reports its outcome to the callback that it is given.
using ZQCallbackVoidFromFinish = std::function<void(ZQCallbackOnFinish)>;
using ZQCallbackVoidFromVoid = std::function<void()>;
using ZQCallbackVoidFromBool = std::function<void(bool)>;
using ZQCallbackBoolFromVoid = std::function<bool()>;
using ZQCallbackBoolFromBool = std::function<bool(bool)>;
template <class T>
using ZQCallbackBoolFromT = std::function<bool(T)>;
template <class T>
using ZQCallbackBooFromTs = std::function<bool(std::vector<T>)>;
template <class T>
using ZQCallbackTFromVoid = std::function<T()>;
template <class T>
using ZQCallbackTFromBool = std::function<T(bool)>;
template <class T>
using ZQCallbackTFromT = std::function<T(T)>;
template <class T>
using ZQCallbackTFromTs = std::function<T(std::vector<T>)>;
template <class T>
using ZQCallbackVoidFromT = std::function<void(T)>;
template <class T>
using ZQCallbackVoidFromTs = std::function<void(std::vector<T>)>;

class ZQCallback {
 public:
  /// Starts every request. `callback` hears once: of the first failure, or that all have succeeded.
  static void JoinRequest(ZQCallbackOnFinish callback, const std::vector<ZQCallbackVoidFromFinish>& requests);
};

}  // namespace vorne::ZQ

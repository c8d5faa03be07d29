/*
 * Joins several requests into one outcome by counting their answers in a shared Join.
 */
#include "foundation/utility/ZQCallback.h"

#include <fmt/format.h>

#include <memory>

#include "foundation/utility/ZQDebug.h"

namespace vorne::ZQ {
namespace {

struct Join {
  ZQCallbackOnFinish callback;
  std::size_t requestCountMax = 0;
  std::size_t requestCount = 0;
  bool isFinish = false;

  void Report(bool isSuccess) {
    ZQDebug::CoreLog(fmt::format("{} / {} = {}", requestCount + 1, requestCountMax, isSuccess));
    // If the second of three requests fails, the callback hears false then, and the third answer
    // is only logged.
    if (isFinish) return;
    isFinish = !isSuccess || ++requestCount == requestCountMax;
    if (isFinish && callback) callback(isSuccess);
  }
};

}  // namespace

void ZQCallback::JoinRequest(ZQCallbackOnFinish callback,
                             const std::vector<ZQCallbackVoidFromFinish>& requests) {
  // Each request's callback shares ownership, so an answer may come after JoinRequest has
  // returned.
  const auto join = std::make_shared<Join>(Join{std::move(callback), requests.size()});
  for (const auto& request : requests) request([join](bool isSuccess) { join->Report(isSuccess); });
}

}  // namespace vorne::ZQ

/*
 * Fetches a URL through the platform's network, polling once a frame, and hands the response to
 * the subscribers of _OnHttpRequest.
 */
#include "foundation/data/WWWManager.h"

#include "engine/core/World.h"
#include "engine/platform/Platform.h"

namespace vorne {
namespace {

constexpr HttpLimits kLimits{.maxBytes = 1 << 20, .timeout = std::chrono::seconds(10)};

}  // namespace

WWWManager* WWWManager::Instance() {
  if (!_WWWManager) {
    _GameObject = &World::Get().root().AddChild("_WWWManager");
    _WWWManager = &_GameObject->Add<WWWManager>();
  }
  return _WWWManager.Get();
}

Routine WWWManager::RequestURL(std::string url) {
  const Routine wait = StartRoutine(WaitForRequest(Platform::Get().Network().Get(url, kLimits)));
  co_await wait;
}

Routine WWWManager::WaitForRequest(std::unique_ptr<HttpRequest> download) {
  while (!download->Poll()) co_await NextFrame{};
  _HttpEventListner = _OnHttpRequest.HasHandlers();
  // The pointer leads into `download`, which this routine owns, so a handler must copy what it
  // wants to keep.
  _OnHttpRequest.Fire(&download->Response());
}

}  // namespace vorne

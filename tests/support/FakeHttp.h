#pragma once

#include <map>
#include <utility>

#include "engine/platform/Http.h"

namespace vorne {

/// Answers from a table, on the second poll.
class FakeHttp final : public Http {
 public:
  std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits) override {
    const auto found = responses.find(url.substr(0, url.find('?')));
    return std::make_unique<CannedRequest>(
        found != responses.end() ? found->second : HttpResponse{0, "", "Couldn't connect to server"});
  }

  /// By address, without its query. Any other address cannot be reached.
  std::map<std::string, HttpResponse> responses;

 private:
  class CannedRequest final : public HttpRequest {
   public:
    explicit CannedRequest(HttpResponse response) { _response = std::move(response); }
    bool Poll() override { return std::exchange(_polled, true); }

   private:
    bool _polled = false;
  };
};

}  // namespace vorne

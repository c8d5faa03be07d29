#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace vorne {

struct HttpResponse {
  int status = 0;     ///< 0 if no answer came.
  std::string body;   ///< Empty when there is an error.
  std::string error;  ///< Why the transfer failed: no route, too slow, too large. Empty if it did not.

  bool Ok() const { return error.empty() && status == 200; }
};

struct HttpLimits {
  size_t maxBytes = 4 << 20;
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

/// A request under way. Letting it go cancels it.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  /// Moves the transfer on without blocking. True once the response is complete.
  virtual bool Poll() = 0;
  const HttpResponse& Response() const { return _response; }

 protected:
  HttpResponse _response;
};

class Http {
 public:
  virtual ~Http() = default;

  virtual std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits = {}) = 0;
};

class CurlHttp final : public Http {
 public:
  std::unique_ptr<HttpRequest> Get(const std::string& url, HttpLimits limits = {}) override;
};

}  // namespace vorne

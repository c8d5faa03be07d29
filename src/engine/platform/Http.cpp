/*
 * Fetches a URL with libcurl, one multi handle and one transfer to a request, moved on by calls to
 * `Poll`. Bytes that arrive pass through `Receive` into the response's body. When the transfer
 * ends, `Finish` records the status and, after a failure, puts an error text in place of the body.
 * `Poll` then keeps returning true without touching libcurl again.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <cstring>
#include <utility>

namespace vorne {
namespace {

constexpr long kMaxRedirects = 5;

class CurlRequest final : public HttpRequest {
 public:
  CurlRequest(const std::string& url, HttpLimits limits) : _maxBytes(limits.maxBytes) {
    curl_easy_setopt(_transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(_transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(_transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals, which belong to the whole process, for its timeouts.
    curl_easy_setopt(_transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(_transfer, CURLOPT_WRITEFUNCTION, &Receive);
    // libcurl keeps the addresses of this object and of `_detail`, so a request must stay where it
    // was built.
    curl_easy_setopt(_transfer, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(_transfer, CURLOPT_ERRORBUFFER, _detail);
    // A transfer that cannot be added is finished at once, so the first `Poll` returns true and
    // the error is there to read.
    if (curl_multi_add_handle(_driver, _transfer) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }

  ~CurlRequest() override {
    // The transfer has to leave the multi handle before either of them is cleaned up.
    curl_multi_remove_handle(_driver, _transfer);
    curl_easy_cleanup(_transfer);
    curl_multi_cleanup(_driver);
  }

  bool Poll() override {
    if (_done) return true;
    int count = 0;
    if (curl_multi_perform(_driver, &count) != CURLM_OK)
      Finish(CURLE_RECV_ERROR);
    else if (const CURLMsg* message = curl_multi_info_read(_driver, &count))
      Finish(message->data.result);
    return _done;
  }

 private:
  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& request = *static_cast<CurlRequest*>(self);
    // Taking fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
    // `Finish` reports as too large. A body of exactly `_maxBytes` still passes.
    if (request._response.body.size() + count > request._maxBytes) return 0;
    request._response.body.append(bytes, count);
    return count;
  }

  void Finish(CURLcode result) {
    _done = true;
    long status = 0;
    curl_easy_getinfo(_transfer, CURLINFO_RESPONSE_CODE, &status);
    // Set after a failure too: an answer that outgrew the limit can have status 200 and an error.
    _response.status = static_cast<int>(status);
    if (result == CURLE_OK) return;
    _response.body.clear();
    // The library takes anything but a status line for an HTTP that it does not speak, and says so only in
    // its detail.
    const bool notHttp = result == CURLE_WEIRD_SERVER_REPLY ||
                         (result == CURLE_UNSUPPORTED_PROTOCOL &&
                          (std::strstr(_detail, "HTTP/0.9") || std::strstr(_detail, "HTTP version")));
    _response.error = result == CURLE_WRITE_ERROR ? "The answer is too large"
                      : notHttp                   ? "The server's answer is not HTTP"
                                                  : curl_easy_strerror(result);
  }

  CURL* _transfer = curl_easy_init();
  CURLM* _driver = curl_multi_init();
  size_t _maxBytes;
  char _detail[CURL_ERROR_SIZE] = {};
  bool _done = false;
};

}  // namespace

std::unique_ptr<HttpRequest> CurlHttp::Get(const std::string& url, HttpLimits limits) {
  return std::make_unique<CurlRequest>(url, limits);
}

}  // namespace vorne

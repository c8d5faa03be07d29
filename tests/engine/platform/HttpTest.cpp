#include "engine/platform/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace vorne {
namespace {

using namespace std::chrono_literals;

/// Fetches from a local socket that is served between polls, so a poll that blocked would never end.
/// An empty `reply` is never sent.
HttpResponse Fetch(std::string_view reply, HttpLimits limits) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
  listen(listener, 1);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
  setenv("no_proxy", "127.0.0.1", 1);

  const auto request = CurlHttp().Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)), limits);
  int client = -1;
  while (!request->Poll()) {
    if (client < 0 && (client = accept(listener, nullptr, nullptr)) >= 0)
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(1ms);
  }
  close(client);
  close(listener);
  return request->Response();
}

TEST(HttpTest, ReportsStatusAndBodyAndKeepsToItsLimits) {
  constexpr std::string_view kFound = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";
  const HttpResponse found = Fetch(kFound, {});
  EXPECT_TRUE(found.Ok()) << found.error;
  EXPECT_EQ(found.body, "hello");

  EXPECT_EQ(Fetch("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", {}).status, 404);
  EXPECT_FALSE(Fetch(kFound, {.maxBytes = 4}).Ok());
  EXPECT_NE(Fetch("", {.timeout = 50ms}).error, "");
}

}  // namespace
}  // namespace vorne

#include "engine/platform/Http.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "support/LoopbackListener.h"

namespace vorne {
namespace {

using namespace std::chrono_literals;

/// Fetches from a local socket that is served between polls, so a poll that blocked would never end.
/// An empty `reply` is never sent.
HttpResponse Fetch(std::string_view reply, HttpLimits limits) {
  const LoopbackListener listener(SOCK_NONBLOCK);
  const auto request = CurlHttp().Get("http://" + listener.Address(), limits);
  int client = -1;
  while (!request->Poll()) {
    if (client < 0 && (client = listener.Accept()) >= 0)
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    std::this_thread::sleep_for(1ms);
  }
  close(client);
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
  for (const std::string_view notHttp : {"SSH-2.0-OpenSSH_9.2\r\n", "hello\r\n\r\n", "HTTP/1.1 abc\r\n\r\n"})
    EXPECT_EQ(Fetch(notHttp, {}).error, "The server's answer is not HTTP") << notHttp;
}

}  // namespace
}  // namespace vorne

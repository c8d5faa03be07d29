#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace vorne {

/// A socket that listens on a free port of this machine, reached through no proxy.
class LoopbackListener {
 public:
  explicit LoopbackListener(int flags = 0) : _socket(socket(AF_INET, SOCK_STREAM | flags, 0)) {
    _address.sin_family = AF_INET;
    _address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof _address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&_address), length), 0);
    listen(_socket, SOMAXCONN);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&_address), &length);
    setenv("no_proxy", "127.0.0.1", 1);
  }
  ~LoopbackListener() { close(_socket); }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  std::string Address() const { return "127.0.0.1:" + std::to_string(ntohs(_address.sin_port)); }
  /// A client's socket, or -1.
  int Accept() const { return accept(_socket, nullptr, nullptr); }
  /// Ends an Accept that is waiting.
  void ShutDown() const { shutdown(_socket, SHUT_RDWR); }

 private:
  int _socket;
  sockaddr_in _address{};
};

}  // namespace vorne

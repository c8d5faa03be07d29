// Makes every sync to storage as slow as a busy phone's flash: preload it, and each fsync, fdatasync and
// syncfs first sleeps SLOW_SYNC_MS milliseconds (40 by default).
// The build makes it beside the programs:
//   LD_PRELOAD=build/release/libslow-sync.so build/release/vorne-playtest bench
#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

void Wait() {
  const char* text = std::getenv("SLOW_SYNC_MS");
  std::this_thread::sleep_for(std::chrono::milliseconds(text ? std::atol(text) : 40));
}

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int descriptor) {
  Wait();
  static const auto real = Real<int (*)(int)>("fsync");
  return real(descriptor);
}

int fdatasync(int descriptor) {
  Wait();
  static const auto real = Real<int (*)(int)>("fdatasync");
  return real(descriptor);
}

int syncfs(int descriptor) {
  Wait();
  static const auto real = Real<int (*)(int)>("syncfs");
  return real(descriptor);
}
}

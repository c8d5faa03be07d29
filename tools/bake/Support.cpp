/*
 * Holds what the stages of the bake share: writing files, hashing content, starting outside
 * programs and spreading jobs over the cores. A job that has succeeded can store its Digest with
 * WriteFile, and IsFresh later compares that stamp with a new digest. The functions keep no state
 * between calls.
 */
#include "bake/Support.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/sha.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>
#include "engine/platform/Files.h"

namespace vorne::bake {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view content) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out << content << std::flush;
  // The flush comes first, so that a full disk shows in the stream's state here and not in the
  // destructor, which would stay silent.
  if (!out) throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
}

std::string Digest(std::string_view content) {
  unsigned char hash[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(content.data()), content.size(), hash);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

bool IsFresh(const fs::path& stamp, std::string_view digest) {
  return fs::exists(stamp) && Files::ReadOrThrow(stamp) == digest;
}

void RunTool(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int output[2];
  // Close-on-exec keeps these ends out of tools that other threads start meanwhile; a stray copy
  // of the write end would hold up the read loop below.
  if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
  pid_t child = 0;
  const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a write end itself, the read loop would never meet the end of the
  // output.
  close(output[1]);

  std::string said;
  char chunk[4096];
  // The pipe is emptied before the wait, since a tool that fills it would block and never exit.
  for (ssize_t got; (got = read(output[0], chunk, sizeof chunk)) > 0;) said.append(chunk, got);
  close(output[0]);

  if (!started) throw std::runtime_error(fmt::format("{} is not installed", arguments[0]));
  int status = 0;
  waitpid(child, &status, 0);
  if (status == 0) return;
  std::ranges::replace(said, '\n', ' ');
  throw std::runtime_error(fmt::format("{} failed: {}", arguments[0], said));
}

void SayStage(std::string_view kind, std::size_t stale, std::size_t all, std::string_view verb) {
  if (stale == 0)
    fmt::print("{}: all {} up to date\n", kind, all);
  else
    fmt::print("{}: {} of {} to {}\n", kind, stale, all, verb);
  std::fflush(stdout);  // A pipe would hold the line back until the end.
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& job) {
  std::atomic<std::size_t> next = 0;
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto work = [&] {
    // Each index is handed out once. A failed job does not stop the others.
    for (std::size_t index; (index = next++) < count;) {
      try {
        job(index);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
      }
    }
  };
  {
    // The threads join at the end of this block, so `failure` can then be read without the lock.
    std::vector<std::jthread> workers;
    // The library may report 0 cores.
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t i = 0; i < std::min(cores, count); ++i) workers.emplace_back(work);
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace vorne::bake

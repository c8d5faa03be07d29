/*
 * Writes messages to stderr through one logger and keeps warnings and errors in lists until they
 * are taken. Info lines are printed but not kept. The console level has no effect on what is kept.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <utility>

namespace vorne::Log {
namespace {

constexpr std::size_t kLinesKept = 100;

std::vector<std::string> errors;
std::vector<std::string> warnings;

spdlog::logger& Console() {
  static spdlog::logger console = [] {
    spdlog::logger logger("vorne", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    logger.set_pattern("%n: %l: %v");
    logger.set_level(spdlog::level::warn);
    return logger;
  }();
  return console;
}

void Keep(std::vector<std::string>& lines, std::string_view text) {
  if (lines.size() < kLinesKept) lines.emplace_back(text);
}

}  // namespace

void SetVerbose(bool verbose) { Console().set_level(verbose ? spdlog::level::info : spdlog::level::warn); }

// The text goes in as a finished message, not as a format string, so braces in it are harmless.
void Info(std::string_view text) { Console().info(text); }

void Warning(std::string_view text) {
  Keep(warnings, text);
  Console().warn(text);
}

void Error(std::string_view text) {
  Keep(errors, text);
  Console().error(text);
}

std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

void Failure(std::string_view place, const std::exception& error) {
  Error(fmt::format("{}: {}", place, error.what()));
}

}  // namespace vorne::Log

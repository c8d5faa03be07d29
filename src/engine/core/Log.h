#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace vorne::Log {

/// Plain lines reach the console only when verbose; warnings and errors always do.
void SetVerbose(bool verbose);
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// The errors or warnings since the last call (the first hundred), for tests and the playtest driver.
std::vector<std::string> TakeErrors();
std::vector<std::string> TakeWarnings();

/// Logs an exception as an error, with the place where it was caught.
void Failure(std::string_view place, const std::exception& error);

/// Runs `action`; an exception stops only that and is logged.
template <class Action>
void Guarded(std::string_view place, Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Failure(place, error);
  }
}

}  // namespace vorne::Log

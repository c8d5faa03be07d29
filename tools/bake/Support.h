#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorne::bake {

// Everything here throws std::runtime_error, with one line that names the file or tool and the cause.

/// Makes the folder if need be. It does not wait for the disk, as the game's saves do.
void WriteFile(const std::filesystem::path& file, std::string_view content);

/// A hash in hexadecimal. Written to a stamp file once a job has succeeded, it tells the next bake to skip
/// it.
std::string Digest(std::string_view content);
bool IsFresh(const std::filesystem::path& stamp, std::string_view digest);

/// Runs a program, found on the PATH, with no shell in between.
void RunTool(const std::vector<std::string>& arguments);
/// One line of the bake's progress, said before a kind of asset is made: "Sounds: 12 of 143 to render".
void SayStage(std::string_view kind, std::size_t stale, std::size_t all, std::string_view verb);
/// Runs `job` for 0 to `count` - 1 on all cores, and rethrows the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);

}  // namespace vorne::bake

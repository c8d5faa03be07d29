/*
 * Writes and checks a plain text list of baked files, each line holding a size, a space and a path
 * relative to the folder. Write gathers the files that kListed selects, and Check parses the same
 * format back and compares it with the disk.
 */
#include "engine/render/PackingList.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/platform/Files.h"

namespace vorne::PackingList {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "contents.txt";
constexpr std::pair<const char*, const char*> kListed[] = {
    {"art", ".json"}, {"art", ".png"}, {"rigs", ".json"}, {"effects", ".json"}, {"fonts", ".otf"}};

}  // namespace

void Write(const fs::path& folder) {
  std::string list;
  for (const auto& [part, extension] : kListed)
    for (const fs::path& file : Files::Under(folder / part, extension))
      list += fmt::format("{} {}\n", fs::file_size(file), file.lexically_relative(folder).string());
  if (list != Files::Read(folder / kFileName).bytes) Files::Write(folder / kFileName, list);
}

void Check(const fs::path& folder) {
  std::istringstream list(Files::Read(folder / kFileName).bytes);
  std::uintmax_t size = 0;
  // The size stands first so that the rest of the line, spaces included, can be read as the name.
  for (std::string name; std::getline(list >> size >> std::ws, name);) {
    std::error_code error;
    // On an error file_size returns the largest uintmax_t, so a missing file differs from its
    // listed size and lands here too.
    if (fs::file_size(folder / name, error) != size)
      throw std::runtime_error((folder / name).string() +
                               (error ? " is missing" : " is not as it was baked"));
  }
}

}  // namespace vorne::PackingList

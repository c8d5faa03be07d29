/*
 * Turns the environment and the command line into one Options, or into an exception with a short
 * message. The environment is read first, the command line then writes over the same object
 * through references, and the save folder's default is filled in last. The checks return an empty
 * string for a good value and the complaint for a bad one, as CLI11 expects of a validator.
 */
#include "app/Options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <climits>
#include <random>

#include "engine/core/ParseExactly.h"
#include "engine/platform/Files.h"

namespace vorne {
namespace {

constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;
constexpr int kLastPort = 65535;
/// Room under a folder for the longest name that the game puts after it, "/RWSaveData.torvik.good.tmp" or an
/// asset's path, with some to spare.
constexpr std::size_t kRoomForNames = 64;
// PATH_MAX counts the closing null byte, hence the 1. Where it is 4096, a folder may have 4096 - 1
// - 64 = 4031 bytes.
constexpr std::size_t kLongestPath = PATH_MAX - 1 - kRoomForNames;

/// The number, if the text is nothing else and it lies in the range.
template <class Number>
std::optional<Number> NumberWithin(std::string_view text, Number min, Number max) {
  const std::optional<Number> number = ParseExactly<Number>(text);
  return number && *number >= min && *number <= max ? number : std::nullopt;
}

bool IsHostLetter(char letter) {
  // isalnum() is undefined for most negative values, which a plain char may hold, hence the cast.
  return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-' || letter == '.';
}

/// A name or an IPv4 address, or an IPv6 address in brackets, then a port: nothing that the address of a
/// table could take for a scheme, a user, a path or a query.
std::string CheckServer(const std::string& address) {
  // The last colon splits off the port, since an IPv6 host has colons of its own: [::1]:8080 gives
  // the host [::1] and the port 8080.
  const size_t colon = address.rfind(':');
  const std::string_view host = std::string_view(address).substr(0, colon);
  const bool bracketed =
      host.size() > 2 && host.front() == '[' && host.back() == ']' &&
      std::ranges::all_of(host.substr(1, host.size() - 2), [](char letter) {
        return std::isxdigit(static_cast<unsigned char>(letter)) || letter == ':' || letter == '.';
      });
  // Without its brackets, ::1:8080 fails here, because a colon is no host letter.
  const bool named =
      !host.empty() && std::ranges::all_of(host, IsHostLetter) && host.front() != '-' && host.front() != '.';
  // The colon must be tested first: without one, colon + 1 wraps round to 0, and a bare 8080 would
  // pass as both host and port.
  const bool good = colon != std::string::npos && (bracketed || named) &&
                    NumberWithin(address.substr(colon + 1), 1, kLastPort);
  return good ? "" : address + " is not HOST:PORT, with a port from 1 to 65535 and nothing else";
}

/// The system refuses longer paths with an error of its own, which would quote the whole path.
CLI::Validator FolderPath() {
  return CLI::Validator(
      [](const std::string& folder) -> std::string {
        if (folder.empty()) return "the folder's name is empty";
        if (folder.size() > kLongestPath)
          return fmt::format(
              "the path is {} bytes long, and one may have at most {}, to leave room for the "
              "names of the files in it",
              folder.size(), kLongestPath);
        // A path within the whole limit can still hold a single name that is too long, so each
        // part is measured as well, in bytes.
        for (const auto& name : std::filesystem::path(folder)) {
          if (name.native().size() > NAME_MAX)
            return fmt::format("a name in the path is {} bytes long, and one may have at most {}",
                               name.native().size(), NAME_MAX);
        }
        return "";
      },
      "");
}

std::string CheckSeed(const std::string& seed) {
  return NumberWithin<std::uint64_t>(seed, 0, UINT64_MAX) ? "" : seed + " is not a whole number of 0 or more";
}

}  // namespace

std::optional<Options> ReadOptions(int argc, const char* const* argv) {
  Options options{.assetFolder = DefaultAssetFolder(), .seed = std::random_device()()};
  GameOptions& game = options.game = GameOptionsOfEnvironment();

  CLI::App app("Vorne: a gunner holds his ground against the night.", "vorne");
  app.set_version_flag("--version", "Vorne " VORNE_VERSION, "Print the version and exit");
  app.add_option("--save-dir", options.saveFolder, "The folder that holds the save files")
      ->check(FolderPath())
      ->type_name("DIR");
  app.add_option("--assets", options.assetFolder, "The folder that holds the baked assets")
      ->check(FolderPath())
      ->type_name("DIR");
  app.add_option("--table-server", game.tableServer, "Fetch the game's tables from a web server")
      ->type_name("HOST:PORT")
      ->check(CheckServer);
  // ParseScreenSize() throws a plain runtime_error, which neither catch below takes, so its
  // message arrives without the hint at --help.
  app.add_option_function<std::string>(
         "--size", [&](const std::string& size) { options.windowSize = ParseScreenSize(size); },
         "The size of the window (1280x720)")
      ->type_name("WxH");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_flag("--reset-preferences", game.resetPreferences, "Delete the preferences at start");
  app.add_flag("--no-adverts", game.noAdverts, "No advert is ever available");
  app.add_flag("--developer", game.developer, "Turn on the developer's aids");
  app.add_option("--seed", options.seed, "Seed the random numbers")->type_name("N")->check(CheckSeed);
  app.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
  app.footer(
      "Environment:\n"
      "  LANG                        The language of the game\n"
      "  VORNE_SAVE_KEY              32 characters that encipher the save files\n"
      "  VORNE_STORE_URL             The page that the review prompt opens");

  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& request) {
    // Help and version arrive as Success, which is itself a ParseError and must therefore be
    // caught first. exit() prints the text.
    app.exit(request);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
  }
  if (app.count("--save-dir") == 0) options.saveFolder = Files::UserDataFolder() / "vorne";
  return options;
}

GameOptions GameOptionsOfEnvironment() {
  GameOptions options;
  if (const char* url = std::getenv("VORNE_STORE_URL"); url && *url) options.storeUrl = url;
  // An empty URL counts as unset, but an empty key is taken as given and goes on to the length
  // check.
  if (const char* key = std::getenv("VORNE_SAVE_KEY")) options.saveKey = key;
  const std::string& key = options.saveKey;
  // The cipher takes the key's bytes, so a key typed with accents would not be the key that was meant.
  if (std::ranges::any_of(key, [](unsigned char byte) { return byte > 0x7f; })) {
    throw std::runtime_error(fmt::format("VORNE_SAVE_KEY must be {} ASCII characters, and it holds others",
                                         GameOptions::kSaveKeyLength));
  }
  // Bytes are counted, which equals characters only because the test above has ruled out all but
  // ASCII: in UTF-8, 32 characters with one é among them would count as 33.
  if (key.size() != GameOptions::kSaveKeyLength) {
    throw std::runtime_error(fmt::format("VORNE_SAVE_KEY must be {} ASCII characters long, not {}",
                                         GameOptions::kSaveKeyLength, key.size()));
  }
  return options;
}

glm::ivec2 ParseScreenSize(std::string_view text) {
  const size_t cross = text.find('x');
  // Without an x, both halves are the whole text, as npos + 1 is 0. A lone 720 would then read as
  // 720x720, so the test below looks at cross as well.
  const auto width = NumberWithin(text.substr(0, cross), kSmallestSide, kLargestSide);
  const auto height = NumberWithin(text.substr(cross + 1), kSmallestSide, kLargestSide);
  if (cross == std::string_view::npos || !width || !height) {
    throw std::runtime_error(fmt::format("the size {} is not WIDTHxHEIGHT with sides from {} to {}", text,
                                         kSmallestSide, kLargestSide));
  }
  return {*width, *height};
}

// Programs in /game/bin take their assets from /game/assets.
std::filesystem::path DefaultAssetFolder() { return Files::ProgramFolder().parent_path() / "assets"; }

}  // namespace vorne

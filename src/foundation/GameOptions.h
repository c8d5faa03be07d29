#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace vorne {

/// What the command line and the environment decide about one start of the game.
struct GameOptions {
  static constexpr std::size_t kSaveKeyLength = 32;

  /// "host:port" of a web server that holds the tables. Empty: use the packaged ones.
  std::string tableServer;
  bool resetPreferences = false;
  /// No advert is ever available.
  bool noAdverts = false;
  /// Shows the developer's aids.
  bool developer = false;
  /// Enciphers the save files. It keeps idle hands out of them; it is no secret.
  std::string saveKey = "vorne-holds-his-ground-till-dawn";
  /// The page that the review prompt opens.
  std::string storeUrl = "https://store.example/apps/vorne";

  /// The options of the running game.
  static const GameOptions& Current() { return Slot(); }
  static void Current(GameOptions options) { Slot() = std::move(options); }

 private:
  static GameOptions& Slot() {
    static GameOptions options;
    return options;
  }
};

}  // namespace vorne

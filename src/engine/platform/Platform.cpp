/*
 * Fills a platform with its default services and keeps a list of those alive, newest last, for
 * `Get`. A platform joins the list at the end of its constructor, so one that throws while it is
 * being built is never on it. Each is removed by address, so they may go in any order.
 */
#include "engine/platform/Platform.h"

#include <stdexcept>
#include <vector>

#include "engine/audio/SilentMixer.h"

namespace vorne {
namespace {

std::vector<Platform*> living;

std::filesystem::path Created(std::filesystem::path folder) {
  // A folder that already exists sets no error.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    throw std::runtime_error("cannot use the save folder " + folder.string() + ": " + error.message());
  return folder;
}

}  // namespace

// `_preferences` is built from `_saveFolder`, so the class must go on declaring the folder first.
Platform::Platform(std::filesystem::path assetFolder, std::filesystem::path saveFolder)
    : _assetFolder(std::move(assetFolder)),
      _saveFolder(Created(std::move(saveFolder))),
      _preferences(_saveFolder / Preferences::kFileName),
      _language(LanguageOfEnvironment()),
      _clock(std::make_shared<SystemClock>()),
      _http(std::make_shared<CurlHttp>()),
      _device(std::make_shared<HeadlessDevice>()),
      _mixer(std::make_shared<SilentMixer>()) {
  living.push_back(this);
}

Platform::~Platform() { std::erase(living, this); }

bool Platform::Exists() { return !living.empty(); }

Platform& Platform::Get() {
  if (living.empty()) throw std::logic_error("there is no platform");
  return *living.back();
}

}  // namespace vorne

#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/AdvertService.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Http.h"
#include "engine/platform/Language.h"
#include "engine/platform/Preferences.h"

namespace vorne {

class Mixer;

/// The game's one door to the machine it runs on. `main` or a test makes it before the world and lets it go
/// after. It starts with a silent mixer, a HeadlessDevice and no advert service, and with the real clock,
/// language and network; `Use` swaps any of them.
class Platform {
 public:
  /// Creates the save folder if need be and reads the preferences in it. Throws if there is no such folder
  /// to be had.
  Platform(std::filesystem::path assetFolder, std::filesystem::path saveFolder);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  /// The newest platform alive. Throws if there is none.
  static Platform& Get();
  static bool Exists();

  const std::filesystem::path& AssetFolder() const { return _assetFolder; }
  const std::filesystem::path& SaveFolder() const { return _saveFolder; }

  Preferences& Prefs() { return _preferences; }
  Clock& WallClock() { return *_clock; }
  Http& Network() { return *_http; }
  Device& Host() { return *_device; }
  const std::shared_ptr<Mixer>& Audio() { return _mixer; }
  /// Null until one is installed.
  AdvertService* Adverts() { return _adverts.get(); }

  SystemLanguage Language() const { return _language; }
  void Language(SystemLanguage language) { _language = language; }

  /// Builds a service, puts it in the place of the one of its kind and returns it:
  /// `auto& clock = platform.Use<ManualClock>(start);`
  template <class Service, class... Args>
  Service& Use(Args&&... args) {
    auto service = std::make_shared<Service>(std::forward<Args>(args)...);
    Install(service);
    return *service;
  }
  void Install(std::shared_ptr<Clock> clock) { _clock = std::move(clock); }
  void Install(std::shared_ptr<Http> http) { _http = std::move(http); }
  void Install(std::shared_ptr<Device> device) { _device = std::move(device); }
  void Install(std::shared_ptr<Mixer> mixer) { _mixer = std::move(mixer); }
  void Install(std::shared_ptr<AdvertService> adverts) { _adverts = std::move(adverts); }

 private:
  std::filesystem::path _assetFolder;
  std::filesystem::path _saveFolder;
  Preferences _preferences;
  SystemLanguage _language;
  std::shared_ptr<Clock> _clock;
  std::shared_ptr<Http> _http;
  std::shared_ptr<Device> _device;
  std::shared_ptr<Mixer> _mixer;
  std::shared_ptr<AdvertService> _adverts;
};

}  // namespace vorne

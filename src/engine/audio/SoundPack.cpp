/*
 * Mounts packs in PhysFS and passes their entries to the platform's mixer as clips. PhysFS keeps
 * one state for the whole process, so the packs share a count: the first one starts the library
 * and the last one shuts it down. Each pack is mounted under its file name, so "hit" in "sfx.zip"
 * is read from "sfx.zip/hit.ogg".
 */
#include "engine/audio/SoundPack.h"

#include <physfs.h>

#include <stdexcept>

#include "engine/audio/Mixer.h"
#include "engine/platform/Platform.h"

namespace vorne {
namespace {

int packsOpen = 0;

std::string LastError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

std::string ReadEntry(const std::string& path) {
  const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(PHYSFS_openRead(path.c_str()),
                                                                   PHYSFS_close);
  const PHYSFS_sint64 length = file ? PHYSFS_fileLength(file.get()) : -1;
  std::string bytes(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  // A file that did not open has length -1, so the test ends before the null handle is read from.
  if (length < 0 || PHYSFS_readBytes(file.get(), bytes.data(), bytes.size()) != length)
    throw std::runtime_error("cannot read the sound " + path + ": " + LastError());
  return bytes;
}

}  // namespace

SoundPack::SoundPack(const std::filesystem::path& file) : _mountPoint(file.filename()) {
  if (packsOpen == 0) PHYSFS_init(nullptr);
  if (!PHYSFS_mount(file.c_str(), _mountPoint.c_str(), 1)) {
    // Fetched before the shutdown below, which discards the library's error state.
    const std::string cause = LastError();
    if (packsOpen == 0) PHYSFS_deinit();
    throw std::runtime_error("cannot open the sound pack " + file.string() + ": " + cause);
  }
  ++packsOpen;
}

SoundPack::~SoundPack() {
  if (--packsOpen == 0) PHYSFS_deinit();
}

AudioClipPtr SoundPack::Load(const std::string& name) const {
  const std::string path = _mountPoint + "/" + name + ".ogg";
  if (!PHYSFS_exists(path.c_str())) return nullptr;
  // The callback borrows the local path, so it may be called only until this function returns.
  return Platform::Get().Audio()->Load(name, [&] { return ReadEntry(path); });
}

}  // namespace vorne

#pragma once

#include <memory>

#include "engine/audio/Mixer.h"

namespace vorne {

/// A mixer on the machine's sound device. Where there is none it warns once and returns a silent one.
std::shared_ptr<Mixer> OpenSoundDevice();

}  // namespace vorne

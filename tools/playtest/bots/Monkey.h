#pragma once

#include <cstdint>

namespace vorne::playtest {

class Driver;

/// Taps, drags, types, pauses and looks away at random for that long, under a stall watch. In a fight a bot
/// plays along for stretches, so that the mischief also reaches the bosses and the ending.
void RunAmok(Driver& driver, double minutes, std::uint64_t seed);

}  // namespace vorne::playtest

#pragma once

#include "playtest/Actions.h"

namespace vorne::playtest {

/// The words after `stage`. These actions set a scene directly, as no player could, so that the gallery's
/// pictures take no long play and do not depend on how the tables are tuned.
Action ReadStage(Words& words);

}  // namespace vorne::playtest

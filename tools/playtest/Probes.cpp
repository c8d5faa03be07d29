/*
 * Answers questions about the running game from a table of named read functions. Each takes the
 * driver and the word after the probe's name, and returns a Reading that holds text or nothing.
 * Screen probes find nodes by path, run probes go through OfRun, and the others ask the driver's
 * platform, mixer or device, or the save sheets. Numbers and flags become text in the constructors
 * of Reading.
 */
#include "playtest/Probes.h"

#include <fmt/core.h>

#include "battle/flow/GameManager.h"
#include "battle/gauge/DarkGauge.h"
#include "enemies/boss/EnemyBoss.h"
#include "enemies/enemy/EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "foundation/save/TKManager.h"
#include "playtest/Driver.h"
#include "playtest/Profiles.h"
#include "playtest/Sight.h"

namespace vorne::playtest {
namespace {

using Word = const std::string&;

// The path picks one node, and the first T that GetAllBelow lists there with its own node shown is
// the answer. A path can therefore name a container. Null means that no node fits or no such
// component is shown, which the callers turn into an empty Reading.
template <class T>
const T* VisibleComponent(Word path) {
  const Node* node = FindVisible(path);
  if (!node) return nullptr;
  for (const T* component : node->GetAllBelow<T>())
    if (component->node().IsShown()) return component;
  return nullptr;
}

// The names stand in the order of the scene indices, so index 2 reads "battle". An index outside
// the table gives no reading.
Reading Scene(Driver& driver, Word) {
  constexpr const char* kNames[] = {"launch", "title", "battle", "loading", "ending"};
  const int index = driver.world().SceneIndex();
  return index >= 0 && index < std::ssize(kNames) ? Reading(kNames[index]) : std::nullopt;
}

Reading Text(Driver&, Word path) {
  const Label* label = VisibleComponent<Label>(path);
  return label ? Reading(label->text()) : std::nullopt;
}

// A slider is preferred over a scroll view. The scroll position is a pair reduced to its length:
// (0, 0.5) reads 0.5, but (0.6, 0.8) reads 1.
Reading Value(Driver&, Word path) {
  if (const auto* slider = VisibleComponent<Slider>(path)) return slider->value();
  const auto* view = VisibleComponent<ScrollView>(path);
  return view ? Reading(Length(view->NormalizedPosition())) : std::nullopt;
}

Reading Playing(Driver&, Word path) {
  const Animator* animator = VisibleComponent<Animator>(path);
  return animator ? Reading(std::string(animator->StateName())) : std::nullopt;
}

// With nothing to list it reads "none" rather than no reading, so a journey has a word to compare
// with.
Reading Overflowing(Driver&, Word) {
  std::string labels;
  for (const std::string& label : IllegibleLabels()) labels += (labels.empty() ? "" : "; ") + label;
  return labels.empty() ? "none" : labels;
}

Reading Preference(Driver& driver, Word key) {
  const Preferences& preferences = driver.platform().Prefs();
  // The integer's text is the fallback, because WriteProfile stores whole numbers with SetInt and
  // other values with SetString.
  return preferences.GetString(key, std::to_string(preferences.GetInt(key)));
}

// Looks at the sheets as loaded in memory, not at the files.
Reading Saved(Driver&, Word name) {
  const TableRow* row = SavedRow(name);
  return row ? Reading(std::string(row->Text(TKManager::kValueColumn))) : std::nullopt;
}

/// A look at the run, of which there is none outside the battle.
template <auto read>
Reading OfRun(Driver&, Word) {
  // Instance() is tested first, so Game() is reached only while there is a run.
  return GameManager::Instance() ? Reading(read(Game())) : std::nullopt;
}

const char* StateName(const GameManager& run) {
  // The state's index picks the name directly, so index 3 reads PLAY. A new state needs its name
  // here at the same position.
  constexpr const char* kNames[] = {"MENU", "READY",       "TUTORIAL",  "PLAY", "PAUSED", "OVER",
                                    "SKIP", "BOSS_APPEAR", "BOSS_DEAD", "JUMP", "TIMEOUT"};
  return kNames[E::Index(run._gameState())];
}

const char* BossPhase(const GameManager& run) {
  const EnemyBoss& boss = *run._enemyManager->_bossEnemy;
  // The first test that holds wins: a boss that is not live reads "none" whatever its other flags
  // say, and one still entering is not called stunned.
  return !boss._live ? "none" : boss._notReady ? "entering" : boss._stun ? "stunned" : "fighting";
}

int Enemies(const GameManager& run) { return static_cast<int>(run._enemyManager->_enemyLive.size()); }
int Kills(const GameManager& run) { return run.GameScore(); }
int Gold(const GameManager& run) { return run.CurrentCoin(); }
int Wave(const GameManager& run) { return run._gameWave; }
float Gauge(const GameManager& run) { return run._darkGauge->_currentCP; }
// A smaller camera size shows less of the world, so half of kWideSize reads 2.
float Zoom(const GameManager& run) { return Camera::kWideSize / run._camera->orthographicSize; }

/// Keep docs/playtest.md in step with this table.
constexpr Probe kProbes[] = {
    // The screen
    {"scene", "", Scene},
    {"text", "NODE", Text},
    {"value", "NODE", Value},
    {"count", "NODE", [](Driver&, Word path) -> Reading { return FindAllVisible(path).size(); }},
    {"playing", "NODE", Playing},
    {"overflowing", "", Overflowing},
    {"timescale", "", [](Driver&, Word) -> Reading { return Time::Scale(); }},

    // The run
    {"state", "", OfRun<StateName>},
    {"kills", "", OfRun<Kills>},
    {"gold", "", OfRun<Gold>},
    {"wave", "", OfRun<Wave>},
    {"gauge", "", OfRun<Gauge>},
    {"zoom", "", OfRun<Zoom>},
    {"enemies", "", OfRun<Enemies>},
    {"boss", "", OfRun<BossPhase>},

    // The machine
    {"played", "CLIP", [](Driver& driver, Word clip) -> Reading { return driver.mixer().TimesPlayed(clip); }},
    {"looping", "CLIP",
     [](Driver& driver, Word clip) -> Reading { return bool(driver.mixer().Sounding(clip)); }},
    {"urls", "", [](Driver& driver, Word) -> Reading { return driver.device().openedUrls.size(); }},
    {"quit", "", [](Driver& driver, Word) -> Reading { return driver.device().QuitRequested(); }},

    // Progress
    {"preference", "KEY", Preference},
    {"saved", "NAME", Saved},
};

}  // namespace

// Seven significant digits hide the tail of a widened float: 0.1f reads 0.1, not 0.10000000149.
// Larger numbers turn to exponents, so 12345678 reads 1.234568e+07.
Reading::Reading(double value) : text(fmt::format("{:.7g}", value)) {}

// The names passed over are gathered on the way, so a failed search has the full list ready for
// its message. The reference points into the static table and stays good.
const Probe& ProbeNamed(std::string_view name) {
  std::string names;
  for (const Probe& probe : kProbes) {
    if (probe.name == name) return probe;
    names += fmt::format(" {}", probe.name);
  }
  throw std::runtime_error(fmt::format("there is no probe {}; there are:{}", name, names));
}

}  // namespace vorne::playtest

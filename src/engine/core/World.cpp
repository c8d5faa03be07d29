/*
 * Drives the game in fixed steps and runs the life of components. Step takes input, start steps,
 * the phases and the routines in a fixed order, then frees what was destroyed, and changes the
 * scene last, when no component step is running. Components enter through Build, which queues
 * them, and Wake, which creates and shows them; Hide and FreeDoomed lead them out. Flags on each
 * component keep a step from running twice, as handlers may show, hide or destroy things at nearly
 * any point.
 */
#include "engine/core/World.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Scheduler.h"
#include "engine/platform/Files.h"
#include "engine/ui/PointerRouter.h"

namespace vorne {
namespace {

World* current = nullptr;

/// Runs one of a component's steps; an exception stops only that.
void Call(Component& component, void (Component::*step)()) {
  try {
    (component.*step)();
  } catch (const std::exception& error) {
    Log::Failure(component.node().Path(), error);
  }
}

void CollectActive(const Node& node, std::vector<Component*>& found) {
  for (const auto& component : node.components()) found.push_back(component.get());
  // Children that are switched off are skipped, but the given node is not tested: Hide calls this
  // when its switch is already off.
  for (const auto& child : node.children()) {
    if (child->IsActive()) CollectActive(*child, found);
  }
}

}  // namespace

World::World(std::uint64_t seed, Vec2 screenSize)
    : _root(std::make_unique<Node>()),
      _scheduler(std::make_unique<Scheduler>()),
      _pointers(std::make_unique<PointerRouter>()),
      _screenSize(screenSize),
      _random(seed),
      _cosmeticRandom(~seed) {
  if (current) throw std::logic_error("there is already a world");
  current = this;
}

World::~World() {
  // The newest first, so that a scene goes before the services that it uses.
  while (!_root->_children.empty()) {
    const bool sceneRemains =
        std::ranges::any_of(_root->_children, [](const auto& top) { return !top->_kept; });
    for (std::size_t i = _root->_children.size(); i-- > 0;) {
      // Kept nodes go in a later round, once no others remain. The outer loop repeats because
      // destruction steps may add nodes.
      if (!sceneRemains || !_root->_children[i]->_kept) _root->_children[i]->Destroy();
    }
    FreeDoomed();
  }
  _scheduler.reset();
  // Cleared last, since hiding and destroying nodes reach the world through Get.
  current = nullptr;
}

World& World::Get() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

void World::RegisterScene(int index, SceneBuilder builder) { _scenes[index] = std::move(builder); }

void World::LoadScene(int index) {
  if (!_scenes.contains(index)) throw std::out_of_range("there is no scene " + std::to_string(index));
  // The first request wins, and the change waits for the end of the step. An unknown index throws
  // here, in the caller.
  if (!_pendingScene) _pendingScene = index;
}

std::size_t World::RoutineCount() const { return _scheduler->Count(); }

void World::Step() {
  ++_steps;
  // Fixed for the whole step, so a scale set during it counts from the next. At a scale of 0.5,
  // game time gains 1/120 second while real time gains 1/60.
  _delta = kStepSeconds * _timeScale;
  _now += _delta;

  DispatchInput();
  RunStarts();
  RunPhase(Component::kUpdate, &Component::OnUpdate);
  _scheduler->ResumeTimed();
  RunPhase(Component::kAnimate, &Component::OnAnimate);
  RunPhase(Component::kPhysics, &Component::OnPhysics);
  RunPhase(Component::kLateUpdate, &Component::OnLateUpdate);
  _scheduler->ResumeAtEndOfFrame();
  FreeDoomed();
  if (_pendingScene) ChangeScene();
}

void World::DispatchInput() {
  for (const InputEvent& event : _input.Take()) {
    _pointers->Dispatch(event);
    if (event.kind == InputEvent::Kind::FocusLost) {
      appPaused.Fire(true);
      // The system may end a game in the background without a word, so what its handlers saved is waited for.
      Files::WaitForSaves(Files::kLongestSaveWait);
    }
    if (event.kind == InputEvent::Kind::FocusGained) appPaused.Fire(false);
  }
}

void World::RunStarts() {
  // Start steps may show more components; the loop starts those in this step too.
  while (!_awaitingStart.empty()) {
    std::vector<Component*> starting = std::exchange(_awaitingStart, {});
    std::ranges::sort(starting, {}, &Component::_serial);
    for (Component* component : starting) {
      // A component hidden before its turn is passed over, and Wake queues it again when it is
      // shown. Hidden and shown again before its start, it is queued twice, but `_started` lets it
      // start once.
      if (component->_shown && !std::exchange(component->_started, true))
        Call(*component, &Component::OnStart);
    }
  }
}

void World::RunPhase(Component::Phase phase, void (Component::*step)()) {
  // Animation and physics do not wait for a start step, so what was shown this step is drawn right at once.
  const bool needsStart = phase == Component::kUpdate || phase == Component::kLateUpdate;
  std::vector<Component*>& stepping = _stepping[phase];
  // By index, as a step may show components that are appended to this list, and these are then
  // reached in the same pass.
  for (std::size_t i = 0; i < stepping.size(); ++i) {
    Component& component = *stepping[i];
    if (component._shown && (component._started || !needsStart)) Call(component, step);
  }
  std::erase_if(stepping, [phase](Component* component) {
    // The assignment keeps `_listed` true to the list. Hidden components leave only here, so one
    // that is shown again before this keeps its place and is not added twice.
    return !(component->_listed[phase] = component->_shown && !component->_unused[phase]);
  });
}

void World::Build(const std::function<void()>& build) {
  ++_building;
  try {
    build();
  } catch (...) {
    // A failed outermost build drops its queue, so nothing half-built is woken.
    if (--_building == 0) _awaitingCreation.clear();
    throw;
  }
  // Only the outermost build wakes. A template that adds three components goes from depth 1 to 2
  // and back three times, and all three wake together at 0.
  if (--_building == 0) Wake(std::exchange(_awaitingCreation, {}));
}

void World::Wake(std::vector<Component*> components) {
  std::ranges::sort(components, {}, &Component::_serial);
  for (Component* component : components) {
    // Asked anew for each component, because an earlier creation step may have hidden it. What is
    // hidden now is skipped, and Show collects it again later.
    if (component->node().IsShown() && !std::exchange(component->_created, true)) {
      Call(*component, &Component::OnCreate);
    }
  }
  // A second loop, so that the creation steps of the batch come before its first show step and
  // OnShow can use its neighbours.
  for (Component* component : components) {
    if (!component->node().IsShown() || std::exchange(component->_shown, true)) continue;
    if (!component->_started) _awaitingStart.push_back(component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
      if (component->_unused[phase] || std::exchange(component->_listed[phase], true)) continue;
      _stepping[phase].push_back(component);
    }
    Call(*component, &Component::OnShow);
  }
}

void World::Show(Node& node) {
  // Collected inside a build, so that within a larger one these wait for the rest.
  Build([&] { CollectActive(node, _awaitingCreation); });
}

void World::Hide(Node& node) {
  std::vector<Component*> components;
  CollectActive(node, components);
  // All routines stop before the first hide step, so a routine that a hide step starts is not
  // stopped by this loop.
  for (Component* component : components) component->StopAllRoutines();
  for (Component* component : components) {
    // An earlier hide step may have shown it again.
    if (component->node().IsShown()) continue;
    if (std::exchange(component->_shown, false)) Call(*component, &Component::OnHide);
  }
}

void World::FreeDoomed() {
  if (_doomed.empty()) return;

  // Destruction steps may doom more. Nothing is freed until all of them have run.
  for (std::size_t i = 0; i < _doomed.size(); ++i) {
    std::vector<Component*> components;
    _doomed[i]->Visit([&](const Node& node) {
      for (const auto& component : node.components()) components.push_back(component.get());
    });
    for (Component* component : components) {
      // A component that was never created gets no destroy step. Clearing the flag also prevents a
      // second one when both a node and its parent are doomed, and marks the component for removal
      // from the lists below.
      if (std::exchange(component->_created, false)) Call(*component, &Component::OnDestroy);
    }
  }

  const auto isGone = [](const Component* component) { return !component->_created; };
  std::erase_if(_awaitingStart, isGone);
  for (auto& stepping : _stepping) std::erase_if(stepping, isGone);

  // Holds the nodes until the loop is done. If a parent was doomed before its child, the child's
  // `_parent` must still exist when its turn comes.
  std::vector<std::unique_ptr<Node>> freed;
  for (Node* node : std::exchange(_doomed, {})) {
    auto& siblings = node->_parent->_children;
    const auto place = std::ranges::find(siblings, node, &std::unique_ptr<Node>::get);
    freed.push_back(std::move(*place));
    siblings.erase(place);
  }
}

void World::ChangeScene() {
  // Fired while the old scene still stands. The pending index is cleared only after the old nodes
  // are gone, so a LoadScene call from their last steps changes nothing.
  sceneEnding.Fire();
  for (std::size_t i = _root->_children.size(); i-- > 0;) {
    if (!_root->_children[i]->_kept) _root->_children[i]->Destroy();
  }
  FreeDoomed();

  _sceneIndex = *std::exchange(_pendingScene, std::nullopt);
  _sceneStart = _now;
  ++_sceneLoads;
  Log::Guarded("building scene " + std::to_string(_sceneIndex),
               [this] { Build([this] { _scenes.at(_sceneIndex)(*_root); }); });
  // Started at once, so that the first picture of a scene is already a true one.
  RunStarts();
}

double Time::Now() { return World::Get()._now; }
double Time::SinceSceneLoad() { return Now() - World::Get()._sceneStart; }
// Multiplied from the step count, so rounding does not pile up as it can in the summed game time.
double Time::Real() { return static_cast<double>(World::Get().StepCount()) * kStepSeconds; }
float Time::Delta() { return static_cast<float>(World::Get()._delta); }
float Time::Scale() { return World::Get()._timeScale; }
void Time::SetScale(float scale) { World::Get()._timeScale = scale; }

float Stopwatch::Fraction(float seconds) const {
  constexpr float kSlack = 1e-5f;
  // The slack ends a length of whole steps on time despite rounding. A length of 0 gives 1 before
  // the division is reached; 0.5 seconds into 2 gives 0.25.
  return Elapsed() + kSlack >= seconds ? 1 : Elapsed() / seconds;
}

// Both streams belong to the world, so drawing before one exists throws, and a new world starts
// them afresh from its seed.
RandomStream& Random() { return World::Get()._random; }
RandomStream& CosmeticRandom() { return World::Get()._cosmeticRandom; }

}  // namespace vorne

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "engine/core/Time.h"

namespace vorne {

class PointerRouter;
class Scheduler;

/// Everything that runs: the scene, what is kept across scenes, and time. There is one at a time.
class World {
 public:
  /// Builds a scene's objects under the root that it is given.
  using SceneBuilder = std::function<void(Node& root)>;

  explicit World(std::uint64_t seed = 0, Vec2 screenSize = kDesignSize);
  ~World();
  static World& Get();

  void RegisterScene(int index, SceneBuilder builder);
  /// Takes effect at the end of the step. A second request while one is pending is ignored.
  void LoadScene(int index);
  /// -1 before the first load.
  int SceneIndex() const { return _sceneIndex; }
  int SceneLoads() const { return _sceneLoads; }

  /// Advances everything by one sixtieth of a real second.
  void Step();
  std::uint64_t StepCount() const { return _steps; }

  /// The parent of every top-level node.
  Node& root() const { return *_root; }
  Input& input() { return _input; }
  /// The game's screen in pixels, as it was at start.
  Vec2 ScreenSize() const { return _screenSize; }
  std::size_t RoutineCount() const;

  /// Just before the old scene is destroyed.
  Signal<> sceneEnding;
  /// True when the app goes to the background or loses focus, false when it is back.
  Signal<bool> appPaused;

 private:
  friend class Node;
  friend class Scheduler;
  friend double Time::Now();
  friend double Time::SinceSceneLoad();
  friend float Time::Delta();
  friend float Time::Scale();
  friend void Time::SetScale(float);
  friend RandomStream& Random();
  friend RandomStream& CosmeticRandom();

  void Build(const std::function<void()>& build);
  void Wake(std::vector<Component*> components);
  void Show(Node& node);
  void Hide(Node& node);
  void DispatchInput();
  void RunStarts();
  void RunPhase(Component::Phase phase, void (Component::*step)());
  void FreeDoomed();
  void ChangeScene();

  std::unique_ptr<Node> _root;
  std::unique_ptr<Scheduler> _scheduler;
  std::unique_ptr<PointerRouter> _pointers;
  Input _input;
  Vec2 _screenSize;
  RandomStream _random;
  RandomStream _cosmeticRandom;

  std::map<int, SceneBuilder> _scenes;
  std::optional<int> _pendingScene;
  int _sceneIndex = -1;
  int _sceneLoads = 0;

  std::uint64_t _steps = 0;
  double _now = 0;
  double _sceneStart = 0;
  double _delta = 0;
  float _timeScale = 1;

  std::uint64_t _nextSerial = 0;
  int _building = 0;
  std::vector<Component*> _awaitingCreation;
  std::vector<Component*> _awaitingStart;
  std::vector<Component*> _stepping[Component::kPhaseCount];
  std::vector<Node*> _doomed;
};

}  // namespace vorne

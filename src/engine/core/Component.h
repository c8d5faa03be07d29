#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace vorne {

class Node;

/// A piece of behaviour on a node. Subclasses override the steps they need.
class Component : public Object {
 public:
  Node& node() const { return *_node; }

  /// Runs the routine's first step at once. It stops when this node is hidden or destroyed, and does not
  /// start while the node is hidden.
  Routine StartRoutine(Routine routine);
  /// Several routines may run under one name.
  Routine StartRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  /// Starts a routine that does `action` after `seconds` of game time.
  Routine After(float seconds, std::function<void()> action);

 private:
  friend class Node;
  friend class World;

  /// At once, when added to a node: for making child nodes. The scene may be half built.
  virtual void OnAttach() {}
  /// When its node is first shown. In a new scene that is after everything has been built and wired.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  /// Once, at the beginning of the first step that finds it shown.
  virtual void OnStart() {}
  virtual void OnHide() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}

  // The per-frame steps, in their order. One that is not overridden is not called again.
  enum Phase { kUpdate, kAnimate, kPhysics, kLateUpdate, kPhaseCount };
  virtual void OnUpdate() { _unused[kUpdate] = true; }
  virtual void OnAnimate() { _unused[kAnimate] = true; }
  virtual void OnPhysics() { _unused[kPhysics] = true; }
  virtual void OnLateUpdate() { _unused[kLateUpdate] = true; }

  struct NamedRoutine {
    std::string name;
    Routine routine;
  };

  Node* _node = nullptr;
  std::uint64_t _serial = 0;
  bool _created = false;
  bool _shown = false;
  bool _started = false;
  bool _listed[kPhaseCount] = {};
  bool _unused[kPhaseCount] = {};
  std::vector<NamedRoutine> _routines;
};

}  // namespace vorne

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vorne {

/// Sorting layers, back to front. Within one, greater depth is further back, and then the tree's order
/// decides.
enum class Layer { Scenery, Default, Foreground, Effects, Labels, UI, TopUI, Panels, Popups, Overlay };

/// Builds an object into the fresh node that it is given.
using Template = std::function<void(Node&)>;

/// An object of a scene. It owns its children and components, which stay valid to the end of the step in
/// which they are destroyed. y points up and angles are degrees counter-clockwise.
class Node final : public Object {
 public:
  std::string name;
  std::string tag;

  // Relative to the parent. Depth only sorts, and adds up down the tree.
  Vec2 position{0, 0};
  float depth = 0;
  float rotation = 0;
  Vec2 scale{1, 1};
  /// Multiplies down the tree.
  float opacity = 1;
  /// Without one, the parent's holds.
  std::optional<Layer> layer;

  /// A widget's rectangle, and the point of it (as fractions) that sits on `position`.
  Vec2 size{0, 0};
  Vec2 pivot{0.5f, 0.5f};
  Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }

  Node& AddChild(std::string childName, Vec2 at = {0, 0}, Vec2 childSize = {0, 0});
  /// Builds a child from a template, and only then runs its components' creation steps.
  Node& Instantiate(const Template& recipe, Vec2 at = {0, 0});
  Node* parent() const { return _parent; }
  const std::vector<std::unique_ptr<Node>>& children() const { return _children; }
  void SetSiblingIndex(int index);

  /// The first node of that name below this one, shown or not; null if there is none.
  Node* Find(std::string_view wanted) const;
  /// The same, but a missing node is an error.
  Node& Require(std::string_view wanted) const;
  /// The names from the top of the scene down to here, joined by '/'.
  std::string Path() const;

  /// Components are created, and started, in the order in which they were added to the scene.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The first on this node or below it, shown or not.
  template <class T>
  T* GetBelow() const {
    if (T* own = Get<T>()) return own;
    for (const auto& child : _children) {
      if (T* match = child->GetBelow<T>()) return match;
    }
    return nullptr;
  }
  /// One for each node that has one, from this node down, shown or not.
  template <class T>
  std::vector<T*> GetAllBelow() const {
    std::vector<T*> found;
    Visit([&](const Node& each) {
      if (T* match = each.Get<T>()) found.push_back(match);
    });
    return found;
  }
  /// The nearest on this node or above it.
  template <class T>
  T* GetAbove() const {
    T* own = Get<T>();
    return own || !_parent ? own : _parent->GetAbove<T>();
  }
  void Visit(const std::function<void(const Node&)>& visitor) const;

  /// Showing runs the creation and show steps at once; hiding stops the routines at once.
  void SetActive(bool active);
  /// Hides and shows it, so that whatever plays when shown plays again.
  void Restart();
  /// Its own switch.
  bool IsActive() const { return _active; }
  /// Whether it and everything above it is switched on.
  bool IsShown() const { return _active && (!_parent || _parent->IsShown()); }

  /// Hides it now and frees it at the end of the step.
  void Destroy();
  /// Lets the top-level node that this one belongs to survive scene loads.
  void KeepAcrossScenes();

  Transform LocalTransform() const { return Transform::Of(position, rotation, scale); }
  Transform WorldTransform() const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 world);
  float WorldDepth() const { return depth + (_parent ? _parent->WorldDepth() : 0); }

  /// The length of a design pixel here: 1 inside a canvas, a hundredth of a unit outside.
  float pixel() const { return _pixel; }
  /// For a canvas, before anything is put on it.
  void MeasureInPixels() { _pixel = 1; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component);

  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  float _pixel = 1 / kPixelsPerUnit;
  bool _active = true;
  bool _doomed = false;
  bool _kept = false;
};

}  // namespace vorne

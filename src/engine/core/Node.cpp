/*
 * Edits the tree of nodes and hands the consequences to the world. Adding a component, showing and
 * hiding go through World, which runs the component steps; destroying hides the node and queues
 * it, and it stays in the tree until World::FreeDoomed. World transforms are worked out through
 * the parents on each call, not cached.
 */
#include "engine/core/Node.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace vorne {

Node& Node::AddChild(std::string childName, Vec2 at, Vec2 childSize) {
  Node& child = *_children.emplace_back(std::make_unique<Node>());
  child.name = std::move(childName);
  child.position = at;
  child.size = childSize;
  child._parent = this;
  child._pixel = _pixel;
  return child;
}

Node& Node::Instantiate(const Template& recipe, Vec2 at) {
  Node& child = AddChild({}, at);
  World::Get().Build([&] { recipe(child); });
  return child;
}

void Node::Attach(std::unique_ptr<Component> component) {
  World& world = World::Get();
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  added._serial = world._nextSerial++;
  // OnAttach runs inside the build, so components that it adds join the same batch, and creation
  // steps wait for the outermost build to end.
  world.Build([&] {
    world._awaitingCreation.push_back(&added);
    added.OnAttach();
  });
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  // Moved out first, since erasing a filled slot would free the node. The index counts the
  // remaining siblings: moving A to 1 in A, B, C gives B, A, C.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  siblings.insert(siblings.begin() + std::clamp<std::ptrdiff_t>(index, 0, std::ssize(siblings)),
                  std::move(self));
}

Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : _children) {
    // A child's whole subtree is searched before its next sibling, so a deep match can win over a
    // later direct child.
    if (child->name == wanted) return child.get();
    if (Node* deeper = child->Find(wanted)) return deeper;
  }
  return nullptr;
}

Node& Node::Require(std::string_view wanted) const {
  if (Node* found = Find(wanted)) return *found;
  throw std::runtime_error(Path() + " has no node named " + std::string(wanted));
}

std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + '/' + name : name; }

void Node::Visit(const std::function<void(const Node&)>& visitor) const {
  visitor(*this);
  for (const auto& child : _children) child->Visit(visitor);
}

void Node::SetActive(bool active) {
  if (active == _active || (active && _doomed)) return;
  // Set before the world is told, because World::Wake and World::Hide ask IsShown. Under a hidden
  // parent the switch alone changes, and it counts once the parent is shown.
  _active = active;
  if (_parent && !_parent->IsShown()) return;
  if (active) {
    World::Get().Show(*this);
  } else {
    World::Get().Hide(*this);
  }
}

void Node::Restart() {
  SetActive(false);
  SetActive(true);
}

void Node::Destroy() {
  if (_doomed) return;
  // Doomed first, so that no hide step can show it again or doom it twice.
  _doomed = true;
  SetActive(false);
  World::Get()._doomed.push_back(this);
}

void Node::KeepAcrossScenes() {
  if (_parent && _parent->_parent) return _parent->KeepAcrossScenes();
  _kept = true;
}

Transform Node::WorldTransform() const {
  return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const { return _parent ? _parent->WorldTransform() * position : position; }

void Node::SetWorldPosition(Vec2 world) {
  // A parent with a zero scale on either axis has no inverse, so the position then becomes (0, 0).
  position = _parent ? _parent->WorldTransform().Inverse() * world : world;
}

}  // namespace vorne

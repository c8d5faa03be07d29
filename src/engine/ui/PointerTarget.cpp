#include "engine/ui/PointerTarget.h"

#include <vector>

namespace vorne {
namespace {

/// Never freed, so that a target that outlives the end of the program's statics can still leave it.
std::vector<PointerTarget*>& Listed() {
  static auto* const listed = new std::vector<PointerTarget*>;
  return *listed;
}

}  // namespace

// A target is made only by Node::Add, which attaches it before anything else runs, so every listed one has
// a node.
PointerTarget::PointerTarget() : _listed(Listed().size()) { Listed().push_back(this); }

PointerTarget::~PointerTarget() {
  std::vector<PointerTarget*>& listed = Listed();
  listed[_listed] = listed.back();
  listed[_listed]->_listed = _listed;
  listed.pop_back();
}

std::span<PointerTarget* const> PointerTarget::All() { return Listed(); }

}  // namespace vorne

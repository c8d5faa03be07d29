#include "engine/ui/PointerTarget.h"

#include <algorithm>
#include <vector>

namespace vorne {
namespace {

struct Targets {
  std::vector<PointerTarget*> all;
  /// The nodes of all of them and every node above those, sorted, or empty while it has to be made anew.
  std::vector<const Node*> holders;
};

/// Never freed, so that a target that outlives the end of the program's statics can still leave it.
Targets& Listed() {
  static auto* const listed = new Targets;
  return *listed;
}

}  // namespace

PointerTarget::PointerTarget() : _listed(Listed().all.size()) {
  Listed().all.push_back(this);
  Listed().holders.clear();
}

PointerTarget::~PointerTarget() {
  std::vector<PointerTarget*>& all = Listed().all;
  all[_listed] = all.back();
  all[_listed]->_listed = _listed;
  all.pop_back();
  Listed().holders.clear();
}

bool PointerTarget::AnyAtOrBelow(const Node& node) {
  // A node keeps its parent for life, and a node above a target cannot go before the target does, so the
  // nodes that hold targets change only when a target comes or goes.
  std::vector<const Node*>& holders = Listed().holders;
  if (holders.empty()) {
    // A target is made only by Node::Add, which attaches it before anything else runs, so each has a node.
    for (const PointerTarget* target : Listed().all) {
      for (const Node* above = &target->node(); above; above = above->parent()) holders.push_back(above);
    }
    std::ranges::sort(holders);
    holders.erase(std::ranges::unique(holders).begin(), holders.end());
  }
  return std::ranges::binary_search(holders, &node);
}

}  // namespace vorne

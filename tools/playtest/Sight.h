#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Node.h"

namespace vorne {
class Label;
}

/// What a player would see of the running world.
namespace vorne::playtest {

/// Shown, not faded out or shrunk to nothing, and at least partly on the screen and inside its masks.
bool IsVisible(const Node& node);

/// The part of its rectangle that the screen and its masks leave, in design space; none if it is not visible.
std::optional<Rect> SeenPart(const Node& node);

/// The middle of the part of it that can be seen, in design space.
Vec2 CentreOf(const Node& node);

/// Whether a press on its centre would go to it, or to a target above or below it in the tree.
bool IsReachable(const Node& node);

/// The visible nodes that fit a path, in the tree's order. "Shop/Buy" is a node named Buy anywhere below one
/// named Shop, and "Item[2]/Buy" looks only below the second visible Item.
std::vector<Node*> FindAllVisible(std::string_view path);

/// The first of those that is reachable, or else the first; null if there is none.
Node* FindVisible(std::string_view path);

/// Every node whose presses or clicks something listens to, and that a press would reach.
std::vector<Node*> ReachableButtons();

/// Its text sticks out of its box or is too small to read.
bool IsIllegible(const Label& label);

/// The visible labels that are, each with its text and size.
std::vector<std::string> IllegibleLabels();

/// Its lines as they are drawn, without tags, spaces at their ends or line breaks.
std::vector<std::string> LinesOf(const Label& label);

/// What is wrong with where its lines break, in the language that the game speaks (`LineFaults`).
std::vector<std::string> LineFaultsOf(const Label& label);

/// Every visible label, in the tree's order.
std::vector<const Label*> VisibleLabels();

/// An outline of what is visible from a node down, with texts and places.
std::string DescribeTree(const Node& top);

}  // namespace vorne::playtest

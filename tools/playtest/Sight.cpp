/*
 * Works out what a player could see, touch and read in the node tree. SeenPart is the base: it
 * clips a node's box by the masks above it and by the screen, and visibility, touch points and
 * path searches all rest on it. Reachability then asks the pointer router what a touch at that
 * point would hit. The label functions check the text that is laid out, at the size it was fitted
 * to. Everything is computed from the tree as it stands at the call.
 */
#include "playtest/Sight.h"

#include <fmt/core.h>

#include "engine/animation/Figure.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/PointerTarget.h"
#include "foundation/data/DataManager.h"
#include "playtest/Words.h"
#include "playtest/checks/Checks.h"

namespace vorne::playtest {
namespace {

/// In design pixels.
constexpr float kSmallestReadable = 14;

Rect BoundsOf(const Node& node) { return ToDesignSpace(node).Bounds(node.LocalRect()); }

// Climbs the parents until it meets top or runs out. A node counts as within itself.
bool IsWithin(const Node* node, const Node& top) {
  return node && (node == &top || IsWithin(node->parent(), top));
}

// Goes depth first, so matches come in tree order, and leaves out whatever lies below an inactive
// node. It also searches below a match. When one scope lies inside another, both lead to the same
// node, and the count keeps it from being listed twice.
void CollectNamed(const Node& top, std::string_view name, std::vector<Node*>& found) {
  for (const auto& child : top.children()) {
    if (!child->IsActive()) continue;
    if (child->name == name && std::ranges::count(found, child.get()) == 0) found.push_back(child.get());
    CollectNamed(*child, name, found);
  }
}

/// The nodes below `scopes` that fit one step of a path, such as "Item" or "Item[2]".
std::vector<Node*> Narrow(const std::vector<Node*>& scopes, std::string_view step) {
  // In "Item[2]" the bracket is at 4, so the name is the first four characters and the number is
  // the 7 - 4 - 2 = 1 character after the bracket.
  const std::size_t bracket = step.ends_with(']') ? step.rfind('[') : std::string_view::npos;
  std::vector<Node*> found;
  for (const Node* scope : scopes) CollectNamed(*scope, step.substr(0, bracket), found);
  if (bracket == std::string_view::npos) return found;

  // Numbers count visible nodes only. Without a number the hidden ones stay in, since a node that
  // is itself out of sight may have children that show.
  std::erase_if(found, [](const Node* node) { return !IsVisible(*node); });
  const auto place = Parse<std::size_t>(step.substr(bracket + 1, step.size() - bracket - 2));
  // Places start at 1; 0 or a number past the last match finds nothing.
  return place >= 1 && place <= found.size() ? std::vector{found[place - 1]} : std::vector<Node*>{};
}

// Inactive and fully transparent nodes are left out with all below them, but a node that is merely
// out of sight is listed and its children are still visited.
void Describe(const Node& node, int indent, std::string& outline) {
  if (!node.IsActive() || node.opacity <= 0) return;
  outline += std::string(indent * 2, ' ') + node.name;
  if (const Label* label = node.Get<Label>())
    outline += fmt::format(" \"{}\"{}", label->text(), IsIllegible(*label) ? " (overflows)" : "");
  if (!IsVisible(node)) {
    outline += " (out of sight)";
  } else if (node.Get<PointerTarget>()) {
    // Given in screen pixels, the same measure that the driver's touches use.
    const Vec2 at = DesignToScreen(CentreOf(node));
    outline += fmt::format(" @{:.0f},{:.0f}{}", at.x, at.y, IsReachable(node) ? "" : " (covered)");
  }
  outline += '\n';
  // A figure's bones would drown everything else.
  if (node.Get<Figure>()) return;
  for (const auto& child : node.children()) Describe(*child, indent + 1, outline);
}

}  // namespace

// Starts with the node's whole box and shrinks it on the way up. If the box spans 0 to 100 across
// and a mask spans 60 to 200, then 60 to 100 is left. Nothing is left if the node or one above it
// is inactive, transparent or scaled to zero.
std::optional<Rect> SeenPart(const Node& node) {
  Rect seen = BoundsOf(node);
  const auto keepInside = [&](Rect area) {
    // Tested before the box is replaced by its intersection.
    const bool overlaps = seen.Overlaps(area);
    seen = seen.Intersection(area);
    return overlaps;
  };
  for (const Node* above = &node; above; above = above->parent()) {
    if (!above->IsActive() || above->opacity <= 0 || above->scale.x * above->scale.y == 0)
      return std::nullopt;
    const Mask* mask = above->Get<Mask>();
    // A mask may clip by another node's box; without one it clips by its own. The walk begins at
    // the node itself, so its own mask counts too.
    if (mask && !keepInside(BoundsOf(mask->area ? *mask->area : *above))) return std::nullopt;
  }
  return keepInside(Rect::Around({0, 0}, kDesignSize)) ? std::optional(seen) : std::nullopt;
}

bool IsVisible(const Node& node) { return SeenPart(node).has_value(); }

// The middle of the part that shows: with 60 to 100 left of a box from 0 to 100 this is 80, where
// 50 would land outside the mask. A node out of sight gives the middle of its whole box.
Vec2 CentreOf(const Node& node) { return SeenPart(node).value_or(BoundsOf(node)).Centre(); }

bool IsReachable(const Node& node) {
  const PointerTarget* target = IsVisible(node) ? TargetAt(CentreOf(node)) : nullptr;
  // The hit may be on something inside the node, or on a target that contains it, as when a label
  // sits in a button. A target elsewhere in the tree means that the node is covered.
  return target && (IsWithin(&target->node(), node) || IsWithin(&node, target->node()));
}

// Each step searches at any depth below the matches of the step before, so a path may leave out
// the nodes between.
std::vector<Node*> FindAllVisible(std::string_view path) {
  std::vector<Node*> found{&World::Get().root()};
  for (std::size_t start = 0, end = 0; end != std::string_view::npos; start = end + 1) {
    end = path.find('/', start);
    found = Narrow(found, path.substr(start, end - start));
  }
  // Narrow keeps hidden nodes for a step without a number, so the last step's matches are filtered
  // here.
  std::erase_if(found, [](const Node* node) { return !IsVisible(*node); });
  return found;
}

// A single match is returned even if it is covered. Among several, the first reachable one is
// preferred, and failing that the first in tree order.
Node* FindVisible(std::string_view path) {
  const std::vector<Node*> found = FindAllVisible(path);
  if (found.size() <= 1) return found.empty() ? nullptr : found.front();
  const auto reachable = std::ranges::find_if(found, [](const Node* node) { return IsReachable(*node); });
  return reachable == found.end() ? found.front() : *reachable;
}

std::vector<Node*> ReachableButtons() {
  std::vector<Node*> buttons;
  for (const Placement& placement : BackToFront(World::Get().root(), Camera::Main())) {
    const auto* target = dynamic_cast<const PointerTarget*>(placement.visual);
    const bool listens =
        target && target->interactable && (target->click.HasHandlers() || target->down.HasHandlers());
    // Stricter than IsReachable: the touch must hit this very target, not one inside or around it.
    if (listens && IsVisible(target->node()) && TargetAt(CentreOf(target->node())) == target) {
      buttons.push_back(&target->node());
    }
  }
  return buttons;
}

// Text that was shrunk to fit can still fail: a label fitted at 12 px does not overflow but is
// below the limit of 14.
bool IsIllegible(const Label& label) { return label.Overflows() || label.FittedSize() < kSmallestReadable; }

std::vector<std::string> IllegibleLabels() {
  std::vector<std::string> found;
  for (const Label* label : VisibleLabels()) {
    if (IsIllegible(*label))
      found.push_back(
          fmt::format("{} \"{}\" at {} px", label->node().Path(), label->text(), label->FittedSize()));
  }
  return found;
}

std::vector<std::string> LinesOf(const Label& label) {
  std::u32string plain;
  // The layout's positions count characters without markup, so the markup has to go before the
  // lines are cut out.
  for (const StyledChar& each : ParseMarkup(label.text())) plain += each.code;
  std::vector<std::string> lines;
  for (const TextLayout::Line& line : label.Layout().lines) {
    std::u32string_view drawn = std::u32string_view(plain).substr(line.first, line.count);
    const auto isBlank = [](char32_t code) { return code == U' ' || code == U'\u3000' || code == U'\n'; };
    while (!drawn.empty() && isBlank(drawn.front())) drawn.remove_prefix(1);
    while (!drawn.empty() && isBlank(drawn.back())) drawn.remove_suffix(1);
    // A blank line stays as an empty string, so the result has one entry for each line of the
    // layout.
    lines.push_back(EncodeUtf8(drawn));
  }
  return lines;
}

std::vector<std::string> LineFaultsOf(const Label& label) {
  // Lays the text out unwrapped at the label's fitted size and compares its width with the box. A
  // box without width sets no limit, so everything fits.
  const auto fits = [&](std::string_view line) {
    TextStyle style = label.style;
    style.size = label.FittedSize();
    style.wrap = false;
    const float width = label.Box().x;
    return width <= 0 || LayOutText(line, style, {0, 0}).size.x <= width;
  };
  return LineFaults(Data()._languageKey(), label.text(), LinesOf(label), fits);
}

std::vector<const Label*> VisibleLabels() {
  std::vector<const Label*> found;
  for (const Label* label : World::Get().root().GetAllBelow<Label>()) {
    if (IsVisible(label->node())) found.push_back(label);
  }
  return found;
}

std::string DescribeTree(const Node& top) {
  std::string outline;
  Describe(top, 0, outline);
  return outline;
}

}  // namespace vorne::playtest

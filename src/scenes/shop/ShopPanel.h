#pragma once

#include <functional>

namespace vorne {

class Node;
class ShopController;

/// The shop with its popups, on a canvas of its own. The controller's node starts hidden.
ShopController& BuildShop(Node& root);

/// The shop's forerunner, with its revolver dials. Returns the hidden node to show; its close button calls
/// `close`.
Node& BuildOlderUpgradeScreen(Node& root, std::function<void()> close);

}  // namespace vorne

#pragma once

namespace vorne {

class Node;
class SkipController;
class SkipMinimapController;

// Each makes a canvas of its own among the panels. The component's node starts hidden.
SkipMinimapController& BuildSkipMap(Node& root);
SkipController& BuildOlderSkipPrompt(Node& root);

}  // namespace vorne

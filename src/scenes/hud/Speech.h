#pragma once

#include "engine/core/Math.h"

namespace vorne {

class Node;
class TextBoxManager;

/// The gunner's bubble, hidden. It grows up and to the left of its tail.
TextBoxManager& AddSpeechBubble(Node& canvas, Vec2 tailAt, float textWidth);

}  // namespace vorne

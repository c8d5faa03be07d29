/*
 * Places the icon anew on each update, since the text's width can change.
 */
#include "interface/hud/ImgNearbyText.h"

#include "engine/ui/Label.h"

namespace vorne {

void ImgNearbyText::OnStart() {
  rect = &text->node();
  objRect = &node();
}

void ImgNearbyText::OnUpdate() {
  if (text->style.verticalAlign != VerticalAlign::Middle) return;
  const Align align = text->style.align;
  const float shareOnTheLeft = align == Align::Right ? 1 : align == Align::Centre ? 0.5f : 0;
  // A centred text 100 wide and an icon 20 wide give -50 - 20 = -70.
  objRect->position.x = -rect->size.x * shareOnTheLeft - objRect->size.x;
}

}  // namespace vorne

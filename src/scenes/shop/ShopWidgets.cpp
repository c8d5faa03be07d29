#include "scenes/shop/ShopBuilders.h"

namespace vorne {

Image& AddPicture(Node& parent, std::string name, Vec2 at, Vec2 box) {
  Image& picture = AddImage(parent, std::move(name), "guns/shopImg_wep_basic", at, box);
  picture.preserveAspect = true;
  return picture;
}

Image& AddSkillIcon(Node& parent, Vec2 at, float side) {
  return AddIcon(parent, "SkillIcon", "skills/skill_0", at, side);
}

PriceButton AddPriceButton(Node& parent, Vec2 at, Vec2 size) {
  const TextButton buy = AddTextButton(parent, "Buy", "", at, size, ButtonLook::Primary);
  Node& node = buy.button.node();
  buy.label.node().position.x = 18;
  buy.label.node().size.x -= 36;
  // The cards put their currency at its own size and a little low; the holder makes up for both.
  Node& holder = node.AddChild("CurrencyHolder", {36 - size.x / 2, 3});
  holder.scale = Vec2(0.62f);
  return {buy.button, node.Add<CanvasGroup>(), AddImage(holder, "Currency", "icons/gold", {0, -3.6f}),
          buy.label};
}

Node& AddTopLevelMark(Node& parent, Vec2 at, Vec2 size) {
  Node& mark = AddImage(parent, "Max", "ui/button", at, size).node();
  mark.SetActive(false);
  AddIcon(mark, "Star", "icons/star", {38 - size.x / 2, 2}, 40);
  AddText(mark, "TEXT_MAX", {18, 1}, size - Vec2(80, 24), {.size = 26, .color = Palette::kBrass});
  return mark;
}

SkillBlock AddSkillBlock(Node& parent, Vec2 at) {
  Node& frame = AddImage(parent, "Skill", "ui/row", at, kSkillBlockSize).node();
  return {frame, AddSkillIcon(frame, {-154, 0}, 65),
          AddLabel(frame, "Name", "", {40, 26}, {300, 28},
                   {.size = 21, .color = Palette::kBrass, .align = Align::Left}),
          AddLabel(frame, "Effect", "", {40, -14}, {300, 54},
                   {.size = 19, .align = Align::Left, .wrap = true, .bold = false, .outline = 0})};
}

ItemHeading AddItemHeading(Node& parent) {
  AddGlow(parent, "Light", {-124, -78}, {200, 150}, Palette::kBrass.WithAlpha(0.25f));
  AddImage(parent, "Divider", "ui/divider", {0, -144});
  return {AddPicture(parent, "Picture", {-124, -78}, {150, 112}),
          AddLabel(parent, "Name", "", {84, -60}, {232, 42}, {.size = 30, .align = Align::Left}),
          AddLabel(parent, "Damage", "", {84, -100}, {232, 34},
                   {.color = Palette::kAttack, .align = Align::Left}),
          AddLabel(parent, "Story", "", {0, -188}, {392, 62},
                   {.size = 20, .wrap = true, .bold = false, .outline = 0})};
}

}  // namespace vorne

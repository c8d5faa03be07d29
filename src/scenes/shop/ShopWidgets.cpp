#include "scenes/shop/ShopBuilders.h"

namespace vorne {
namespace {

/// In front of the result screen, which opens it.
constexpr float kFrameDepth = -20;
constexpr Vec2 kFrameSize{1256, 680};
constexpr Vec2 kFrameCentre{0, -14};
constexpr Vec2 kTabSize{264, 72};

struct TabLook {
  const char* name;
  const char* icon;
  const char* key;
};
/// By SHOP.
constexpr TabLook kTabs[] = {{"StatsTab", "icons/upgrade", "TEXT_UPGRADE"},
                             {"GunTab", "icons/gun", "TEXT_WEAPON"},
                             {"CostumeTab", "icons/costume", "TEXT_COSTUME"}};

}  // namespace

ShopFrame AddShopFrame(Node& root, const std::string& name, const std::string& titleKey) {
  Node& canvas = AddCanvas(root, name + "Canvas", Canvas::Kind::Screen, Layer::Panels);
  canvas.depth = kFrameDepth;
  const Window window = AddWindow(canvas, name,
                                  {.size = kFrameSize,
                                   .at = kFrameCentre,
                                   .titleKey = titleKey,
                                   .closeName = "Close" + name,
                                   .ribbonWidth = 420});
  // Whatever is behind would only peep out in scraps round the frame.
  window.root.Require("Veil").Get<Image>()->color.a = 1;
  window.close->node().position.x -= 10;
  Node& body = window.body.AddChild("Contents", -kFrameCentre);
  AddImage(body, "Well", "ui/panel_inset", kShopPageCentre, kShopPageSize);
  return {window.root, body, *window.close};
}

ShopTab AddShopTab(Node& body, E::SHOP page) {
  const int place = E::Index(page);
  const Vec2 at =
      kShopPageCentre + Vec2((place - 1) * (kTabSize.x + 4), (kShopPageSize.y + kTabSize.y) / 2 - 2);
  Image& image =
      AddImage(body, kTabs[place].name, page == E::SHOP::STATS ? "ui/tab_on" : "ui/tab_off", at, kTabSize);
  Node& tab = image.node();
  // The caption takes all the tab beside the icon, so that the longest, the French "Améliorations", is drawn
  // as large as the others.
  AddIcon(tab, "Icon", kTabs[place].icon, {-98, -5}, 44);
  return {tab.Add<Button>(), image, AddText(tab, kTabs[place].key, {26, -4}, {196, 44}, {.size = 26})};
}

Tooltip AddTooltip(Node& parent, std::string name, Vec2 size) {
  Node& node = AddImage(parent, std::move(name), "ui/tooltip", {0, 0}, size).node();
  node.depth = -2;
  PointerTarget& close = AddBlocker(node, "CloseInfo");
  close.node().depth = 1;
  close.node().Add<Image>(Palette::kVeil.WithAlpha(0.4f));
  return {node, close};
}

Image& AddPicture(Node& parent, std::string name, Vec2 at, Vec2 box) {
  Image& picture = AddImage(parent, std::move(name), "guns/shopImg_wep_basic", at, box);
  picture.preserveAspect = true;
  return picture;
}

Image& AddSkillIcon(Node& parent, Vec2 at, float side) {
  return AddIcon(parent, "SkillIcon", "skills/skill_0", at, side);
}

PriceButton AddPriceButton(Node& parent, Vec2 at, Vec2 size) {
  Node& node = parent.AddChild("Buy", at, size);
  // The figures are not dimmed with the plate: a price that is too dear must still be easy to read.
  Node& plate = AddImage(node, "Plate", "ui/button_primary", {0, 0}, size).node();
  Label& price = AddLabel(node, "Price", "", {18, 1}, size - Vec2(76, 20),
                          {.size = 26, .color = Palette::kInk, .outline = 0});
  // The cards put their currency at its own size and a little low; the holder makes up for both.
  Node& holder = plate.AddChild("CurrencyHolder", {36 - size.x / 2, 3});
  holder.scale = Vec2(0.62f);
  return {node.Add<Button>(), plate.Add<CanvasGroup>(),
          AddImage(holder, "Currency", "icons/gold", {0, -3.6f}), price};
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
          AddLabel(frame, "Name", "", {40, 23}, {300, 28},
                   {.size = 21, .color = Palette::kBrass, .align = Align::Left}),
          AddLabel(frame, "Effect", "", {40, -16}, {300, 54},
                   {.size = 19, .align = Align::Left, .wrap = true, .bold = false, .outline = 0})};
}

}  // namespace vorne

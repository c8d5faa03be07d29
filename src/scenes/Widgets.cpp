/*
 * Assembles widgets from nodes that carry a component or two, the larger builders calling the
 * smaller: a text button is an image with a Button and a label on it, and a window is a blocker,
 * an optional veil and a framed body. Children are placed from the centre of the node they hang
 * on, so many offsets are worked out from the widget's size. The builders keep no state between
 * calls; callers set texts, values and click handlers through what is returned.
 */
#include "scenes/Widgets.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "foundation/services/FitCamera.h"
#include "foundation/text/LocalText.h"

namespace vorne {
namespace {

/// Reaches past the screen's edges, even on a parent that is off centre or popping in.
constexpr Vec2 kBeyondTheScreen{3 * kDesignSize.x, 3 * kDesignSize.y};
// Height of a slider's node; the track drawn in it is only 24 high.
constexpr float kThumbTarget = 72;

// An empty key never reaches LocalText, so the label starts without a key.
KeyedText TextOrNone(std::string_view key) { return key.empty() ? KeyedText() : LocalText(key); }

const char* SpriteOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::Primary: return "ui/button_primary";
    case ButtonLook::Danger: return "ui/button_danger";
    default: return "ui/button";
  }
}

}  // namespace

Camera& AddCamera(Node& root) {
  Node& node = root.AddChild("Camera");
  Camera& camera = node.Add<Camera>();
  node.Add<FitCamera>();
  return camera;
}

Node& AddCanvas(Node& parent, std::string name, Canvas::Kind kind, Layer layer) {
  return parent.AddChild(std::move(name)).Add<Canvas>(kind, layer).node();
}

Image& AddImage(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
  return parent.AddChild(std::move(name), at, size).Add<Image>(sprite);
}

Image& AddIcon(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side) {
  Image& icon = AddImage(parent, std::move(name), sprite, at, Vec2(side));
  icon.preserveAspect = true;
  return icon;
}

Image& AddGlow(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  Image& glow = AddImage(parent, std::move(name), "ui/halo", at, size);
  glow.color = color;
  glow.blend = Blend::Additive;
  return glow;
}

Image& AddVeil(Node& parent, std::string name, Color color) {
  return parent.AddChild(std::move(name), {0, 0}, kBeyondTheScreen).Add<Image>(color);
}

Node& AddBackdrop(Node& parent) {
  // The veil's own alpha of 0.7 would let the screen show through. The glow hangs on this node, so
  // both are hidden together.
  Node& backdrop = AddVeil(parent, "Backdrop", Palette::kVeil.WithAlpha(1)).node();
  AddGlow(backdrop, "Moonlight", {0, -40}, {2400, 1400}, Color::Hex(0x34426e, 0.6f));
  return backdrop;
}

PointerTarget& AddBlocker(Node& parent, std::string name) {
  return parent.AddChild(std::move(name), {0, 0}, kBeyondTheScreen).Add<PointerTarget>();
}

Label& AddLabel(Node& parent, std::string name, KeyedText text, Vec2 at, Vec2 box, TextLook look) {
  const TextStyle style{
      .size = look.size, .bold = look.bold, .outline = look.outline, .align = look.align, .wrap = look.wrap};
  return parent.AddChild(std::move(name), at, box).Add<Label>(std::move(text), style, look.color);
}

Label& AddText(Node& parent, const std::string& key, Vec2 at, Vec2 box, TextLook look) {
  return AddLabel(parent, key, LocalText(key), at, box, look);
}

// Each round lowers every label to the smallest fitted size. Labels that fit at 24, 20 and 22 are
// all set to 20; if one then breaks anew and fits only at 19, the next round sets 19. The styles
// are overwritten, so a later call starts from the reduced size.
void ShareOneSize(std::span<Label* const> labels) {
  // A wrapped text may break otherwise at the smaller size and shrink again, so until they agree.
  for (;;) {
    float size = std::numeric_limits<float>::max();
    for (const Label* label : labels) size = std::min(size, label->FittedSize());
    // `size` came from these same labels, so floats can be compared exactly. An empty span returns
    // here in the first round.
    if (std::ranges::all_of(labels, [&](const Label* label) { return label->FittedSize() == size; })) return;
    for (Label* label : labels) label->style.size = size;
  }
}

Button& AddButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size) {
  return AddImage(parent, std::move(name), sprite, at, size).node().Add<Button>();
}

Button& AddRoundButton(Node& parent, std::string name, std::string_view icon, Vec2 at, float diameter) {
  Button& button = AddButton(parent, std::move(name), "ui/button_round", at, Vec2(diameter));
  AddIcon(button.node(), "Icon", icon, {0, 0}, diameter * 0.58f);
  return button;
}

TextButton AddTextButton(Node& parent, std::string name, std::string_view key, Vec2 at, Vec2 size,
                         ButtonLook look) {
  Button& button = AddButton(parent, std::move(name), SpriteOf(look), at, size);
  const TextLook caption = look == ButtonLook::Primary
                               ? TextLook{.size = 26, .color = Palette::kInk, .outline = 0}
                               : TextLook{.size = 26};
  // The caption keeps 20 clear at either side and 10 above and below: 180 by 52 on the default 220
  // by 72.
  return {button, AddLabel(button.node(), "Caption", TextOrNone(key), {0, 1}, size - Vec2(40, 20), caption)};
}

Image& AddButtonIcon(const TextButton& button, std::string_view icon) {
  constexpr float kSide = 44;
  Node& node = button.button.node();
  Node& caption = button.label.node();
  // Moving by half of what the width loses keeps the right edge in place. On a button 220 wide the
  // caption goes from -90..90 to -46..90. A second call would narrow it again.
  caption.position.x += kSide / 2;
  caption.size.x -= kSide;
  // The icon starts 18 inside the left edge: on a width of 220 its centre is at -70 and it covers
  // -92..-48.
  return AddIcon(node, "Icon", icon, {18 + (kSide - node.size.x) / 2, 1}, kSide);
}

Window AddWindow(Node& parent, std::string name, const WindowLook& look) {
  Node& root = parent.AddChild(std::move(name));
  root.SetActive(false);
  AddBlocker(root);
  if (look.veil) AddVeil(root, "Veil");

  Node& body = AddImage(root, "Body", "ui/panel", look.at, look.size).node();
  // The blocker and veil hang on the root, so only the frame and its contents pop in.
  AddPopIn(body);
  // The top right corner from the body's centre. At 640 by 420 it is (320, 210), which puts the
  // ribbon at (0, 196) and the close button at (300, 190).
  const Vec2 corner = look.size / 2.0f;
  const Vec2 ribbonAt{0, corner.y - 14};
  if (look.crest) AddImage(body, "Crest", "ui/crest", ribbonAt + Vec2(0, 58));
  Node& ribbon = AddImage(body, "Ribbon", "ui/ribbon", ribbonAt, {look.ribbonWidth, 80}).node();
  Label& title = AddLabel(ribbon, "Title", TextOrNone(look.titleKey), {0, 5}, {look.ribbonWidth - 160, 46},
                          {.size = 32});
  Button* close =
      look.closeName.empty() ? nullptr : &AddButton(body, look.closeName, "ui/close", corner - Vec2(20));
  return {root, body, title, close};
}

void AddPopIn(Node& node) { node.Add<Animator>("pop_in").realTime = true; }

Label& AddCurrencyPill(Node& parent, std::string name, std::string_view icon, Vec2 at, float width) {
  Node& pill = AddImage(parent, std::move(name), "ui/pill", at, {width, 48}).node();
  // At a width of 200 the icon covers -98..-54 and the amount's box -50..80, so the digits end 20
  // short of the right edge.
  AddIcon(pill, "Icon", icon, {24 - width / 2, 0}, 44);
  return AddLabel(pill, "Amount", "0", {15, 0}, {width - 70, 38}, {.size = 26, .align = Align::Right});
}

Node& AddBadge(Node& parent, std::string name, Vec2 at) {
  Node& badge = parent.AddChild(std::move(name), at);
  badge.SetActive(false);
  AddImage(badge, "Glow", "ui/badge_glow");
  AddImage(badge, "Mark", "ui/badge");
  badge.Add<Animator>("badge_pulse").realTime = true;
  return badge;
}

Image& AddProgressBar(Node& parent, std::string name, Vec2 at, Vec2 size, Color color) {
  Node& frame = AddImage(parent, std::move(name), "ui/bar_frame", at, size).node();
  // Leaves 3 of the frame visible on each side. To hide the whole bar, hide this image's parent,
  // not the image.
  Image& fill = AddImage(frame, "Fill", "ui/bar_fill", {0, 0}, size - Vec2(6));
  fill.color = color;
  fill.fill = Image::Fill::FromLeft;
  return fill;
}

Slider& AddSlider(Node& parent, std::string name, Vec2 at, float width) {
  Node& node = parent.AddChild(std::move(name), at, {width, kThumbTarget});
  Slider& slider = node.Add<Slider>();
  AddImage(node, "Track", "ui/slider_track", {0, 0}, {width + 10, 24});
  slider.fill = &AddImage(node, "Fill", "ui/slider_fill", {0, 0}, {width, 14});
  slider.fill->fill = Image::Fill::FromLeft;
  slider.knob = &AddImage(node, "Knob", "ui/slider_knob").node();
  // Set last, once the slider has the fill and knob that show its value.
  slider.value(0);
  return slider;
}

}  // namespace vorne

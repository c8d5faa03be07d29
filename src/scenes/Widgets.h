#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// The builders that every screen is put together from. Each adds one named node to `parent`; scripts tap
// buttons by that name. Lengths are design pixels from the parent's centre, with y up. A size of 0 is the
// sprite's own.
namespace vorne {

namespace Palette {
inline constexpr Color kCream = Color::Hex(0xf3e6c0);
/// Headings and prices.
inline constexpr Color kBrass = Color::Hex(0xe8c068);
inline constexpr Color kDim = Color::Hex(0x8a90a8);
/// Text on brass.
inline constexpr Color kInk = Color::Hex(0x2a1a0a);
inline constexpr Color kBad = Color::Hex(0xff6a58);
inline constexpr Color kAttack = Color::Hex(0xff7a60);
inline constexpr Color kSpeed = Color::Hex(0x8ce87a);
inline constexpr Color kDefence = Color::Hex(0x6cc8ff);
inline constexpr Color kGem = Color::Hex(0xd49cff);
inline constexpr Color kSelected = Color::Hex(0xa8f2ff);
inline constexpr Color kProgress = Color::Hex(0xe8b04a);
/// Behind windows.
inline constexpr Color kVeil = Color::Hex(0x05060c, 0.7f);
}  // namespace Palette

/// A place on a canvas, from screen pixels counted from the top left corner.
constexpr Vec2 OnScreen(float x, float y) { return {x - kDesignSize.x / 2, kDesignSize.y / 2 - y}; }

/// The scene's camera, fitted to the screen.
Camera& AddCamera(Node& root);
Node& AddCanvas(Node& parent, std::string name, Canvas::Kind kind, Layer layer);

Image& AddImage(Node& parent, std::string name, std::string_view sprite, Vec2 at = {0, 0},
                Vec2 size = {0, 0});
/// Keeps its shape inside a square, whichever sprite it is given later.
Image& AddIcon(Node& parent, std::string name, std::string_view sprite, Vec2 at, float side);
/// A soft light.
Image& AddGlow(Node& parent, std::string name, Vec2 at, Vec2 size, Color color);
/// Plain colour over the whole screen. It lets the pointer through.
Image& AddVeil(Node& parent, std::string name, Color color = Palette::kVeil);
/// Night over the whole screen, for a panel that the counters and buttons behind it must not show through.
Node& AddBackdrop(Node& parent);
/// Unseen, and keeps the pointer from whatever is behind it on the whole screen.
PointerTarget& AddBlocker(Node& parent, std::string name = "Blocker");

/// Name what differs: `{.size = 30, .color = Palette::kBrass}`.
struct TextLook {
  float size = 24;
  Color color = Palette::kCream;
  Align align = Align::Centre;
  bool wrap = false;
  bool bold = true;
  float outline = 2;
};

/// `at` is the centre of `box`. A text too large for the box shrinks.
Label& AddLabel(Node& parent, std::string name, KeyedText text, Vec2 at, Vec2 box, TextLook look = {});
/// A label with the text of a key, and named after that.
Label& AddText(Node& parent, const std::string& key, Vec2 at, Vec2 box, TextLook look = {});
/// Sets labels that are read side by side, such as tabs, to the size of the one that had to shrink most, so
/// that no language shows one of them smaller than its neighbours. Their texts must be set already.
void ShareOneSize(std::span<Label* const> labels);

Button& AddButton(Node& parent, std::string name, std::string_view sprite, Vec2 at, Vec2 size = {0, 0});
/// `icon` is a sprite such as "icons/home".
Button& AddRoundButton(Node& parent, std::string name, std::string_view icon, Vec2 at, float diameter = 96);

enum class ButtonLook { Plain, Primary, Danger };

struct TextButton {
  Button& button;
  Label& label;
};

/// With an empty `key`, the caption is left for code to set.
TextButton AddTextButton(Node& parent, std::string name, std::string_view key, Vec2 at, Vec2 size = {220, 72},
                         ButtonLook look = ButtonLook::Plain);
/// Puts an icon before a text button's caption.
Image& AddButtonIcon(const TextButton& button, std::string_view icon);

struct Window {
  /// Show and hide this, and put the window's component on it.
  Node& root;
  /// The frame, which pops in when shown. The contents go here, 40 from its edges and 70 from its top.
  Node& body;
  Label& title;
  /// Null if it has none.
  Button* close;
};

struct WindowLook {
  Vec2 size{640, 420};
  Vec2 at{0, -10};
  /// Empty leaves the ribbon's text for code to set.
  std::string titleKey;
  /// The close button's name; empty for none.
  std::string closeName;
  float ribbonWidth = 460;
  /// The ornament over the ribbon, which reaches 75 above the frame.
  bool crest = false;
  /// Dims the screen behind it.
  bool veil = true;
};

/// A panel with a title ribbon that blocks whatever is behind it. It starts hidden.
Window AddWindow(Node& parent, std::string name, const WindowLook& look);
/// Makes a node pop in whenever it is shown, in a pause too.
void AddPopIn(Node& node);

/// `icon` is "icons/gold" or "icons/gem". Returns the label for the amount.
Label& AddCurrencyPill(Node& parent, std::string name, std::string_view icon, Vec2 at, float width = 200);
/// The pulsing mark that says there is something to be had. It starts hidden.
Node& AddBadge(Node& parent, std::string name, Vec2 at);
/// Returns the fill: set its `fillAmount`.
Image& AddProgressBar(Node& parent, std::string name, Vec2 at, Vec2 size, Color color = Palette::kProgress);
Slider& AddSlider(Node& parent, std::string name, Vec2 at, float width);

}  // namespace vorne

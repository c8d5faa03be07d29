/*
 * Builds what the battle puts into words: the gunner's bubble, the dialogue balloons of player and
 * boss, and the card that names a stage. Bubble and balloons come from AddBalloon, which anchors
 * them at the tail so that longer text grows away from it. Small components then correct a size,
 * place or outline on each late update, while UIManager and TextBoxManager receive pointers to the
 * parts.
 */
#include "scenes/hud/Speech.h"

#include "engine/animation/Animator.h"
#include "engine/render/Assets.h"
#include "engine/render/Camera.h"
#include "interface/hud/TextBoxManager.h"
#include "interface/hud/UIManager.h"
#include "scenes/Widgets.h"
#include "scenes/hud/HudParts.h"

namespace vorne {
namespace {

constexpr Vec2 kPadding = TextBoxManager::kPadding;

/// Keeps its node, a balloon, around a text.
class WrapAround : public Component {
 public:
  explicit WrapAround(const Label& text) : _text(text) {}

 private:
  // The text sits half the padding in from the anchored corner, so adding the whole padding leaves
  // equal margins on opposite sides.
  void OnLateUpdate() override { node().size = _text.node().size + kPadding; }

  const Label& _text;
};

/// Gives a label a pale edge while its colour is too dark to read on the night.
class EdgeAgainstDark : public Component {
 public:
  // The style is copied here, so it must be final before this component is added; later changes to
  // the outline are overwritten.
  explicit EdgeAgainstDark(Label& text) : _text(text), _usual(text.style) {}

 private:
  void OnLateUpdate() override {
    constexpr float kLeastLight = 0.45f;
    const Color ink = _text.color.WithAlpha(1);
    // Green counts most and blue least. An ink of (0.5, 0.2, 0.2) gives 0.15 + 0.12 + 0.02 = 0.29,
    // below 0.45, and gets the pale edge.
    const bool dark = 0.3f * ink.r + 0.6f * ink.g + 0.1f * ink.b < kLeastLight;
    _text.style.outline = dark ? 2 : _usual.outline;
    _text.style.outlineColor = dark ? Lerp(ink, Palette::kCream, 0.85f) : _usual.outlineColor;
  }

  Label& _text;
  const TextStyle _usual;
};

/// In a close-up the gunner fills the place of his bubble, so it becomes a subtitle.
class SubtitleInCloseUp : public Component {
 public:
  // Needs a finished balloon: the tail is looked up by name, and the bubble's position at this
  // moment is the one restored after a close-up.
  SubtitleInCloseUp(const Camera& camera, Node& bubble)
      : _camera(camera), _bubble(bubble), _tail(bubble.Require("Tail")), _usualPlace(bubble.position) {}

 private:
  void OnLateUpdate() override {
    constexpr Vec2 kSubtitlePlace = OnScreen(720, 700);
    const bool close = _camera.orthographicSize < Camera::kWideSize;
    _bubble.position = close ? kSubtitlePlace : _usualPlace;
    _tail.SetActive(!close);
  }

  const Camera& _camera;
  Node& _bubble;
  Node& _tail;
  const Vec2 _usualPlace;
};

enum class Speaker { OnTheLeft, OnTheRight };

struct BalloonLook {
  std::string sprite;
  /// Where the tail joins it. It grows up, and away from the speaker.
  Vec2 tailAt;
  Speaker speaker;
  float textSize;
  float textWidth;
};

// Holds references, so copies still mean the same nodes.
struct Balloon {
  Node& root;
  Image& frame;
  Label& text;
};

// For a speaker on the right, away is -1: the corner lies 36 right of the tail and the pivot is
// (1, 0), so the frame's bottom right corner stays fixed while it grows up and left. For one on
// the left the corner is at -36 with pivot (0, 0), and the frame grows up and right.
Balloon AddBalloon(Node& parent, std::string name, const BalloonLook& look) {
  constexpr float kTailInset = 36;
  const float away = look.speaker == Speaker::OnTheLeft ? 1 : -1;
  const Vec2 corner{-away * kTailInset, 0};
  const Vec2 pivot{(1 - away) / 2, 0};

  Node& root = parent.AddChild(std::move(name), look.tailAt);
  root.SetActive(false);
  root.Add<Animator>("balloon");
  Image& frame = AddImage(root, "Frame", look.sprite, corner);
  frame.node().pivot = pivot;
  AddImage(root, "Tail", look.sprite + "_tail").node().scale.x = away;

  Label& text = AddLabel(root, "Line", "", corner + Vec2(away, 1) * kPadding / 2.0f, {0, 0},
                         {.size = look.textSize, .wrap = true, .outline = 0});
  text.node().pivot = pivot;
  text.fit = Label::Fit::Both;
  text.maxWidth = look.textWidth;
  return {root, frame, text};
}

}  // namespace

TextBoxManager& AddSpeechBubble(Node& canvas, Vec2 tailAt, float textWidth) {
  const Balloon bubble =
      AddBalloon(canvas, "Bubble", {"ui/balloon", tailAt, Speaker::OnTheRight, 19, textWidth});
  TextBoxManager& talk = canvas.AddChild("Talk").Add<TextBoxManager>();
  talk._textBox = &bubble.root;
  talk._textBoxImg = &bubble.frame;
  talk._text = &bubble.text;
  return talk;
}

void BuildSpeechBubble(BattleScene& scene, Node& hud) {
  // Behind his head, where it is clear of the stage card, his balloon and the fight.
  scene.ui._textBoxMgr = &AddSpeechBubble(hud, OnScreen(196, 322), 172);
  hud.Add<SubtitleInCloseUp>(scene.camera, *scene.ui._textBoxMgr->_textBox);
}

void BuildBalloons(BattleScene& scene) {
  Node& canvas = AddCanvas(scene.root, "Balloons", Canvas::Kind::Screen, Layer::Labels);
  // Between the pendant's backdrop at -0.5 and the wave wall's canvas at -2, on the same layer.
  canvas.depth = -1;
  // His opens away from the fight, as the front enemy's numbers rise beside him.
  const Balloon player =
      AddBalloon(canvas, "PlayerBalloon", {"ui/balloon", OnScreen(310, 226), Speaker::OnTheRight, 22, 280});
  const Balloon boss = AddBalloon(canvas, "BossBalloon",
                                  {"ui/balloon_boss", OnScreen(680, 198), Speaker::OnTheRight, 23, 310});
  for (const Balloon& balloon : {player, boss}) balloon.frame.node().Add<WrapAround>(balloon.text);

  scene.ui._dialoguePlayer = &player.root;
  scene.ui._dialoguePlayerText = &player.text;
  scene.ui._dialogueBoss = &boss.root;
  scene.ui._dialogueBossText = &boss.text;
}

void BuildStageCard(BattleScene& scene) {
  UIManager& ui = scene.ui;
  Node& canvas = AddCanvas(scene.root, "StageCard", Canvas::Kind::Pixels, Layer::UI);
  Node& card = canvas.AddChild("Card", OnScreen(640, 190));
  ui._displayStageNameBG = &AddImage(card, "Banner", "hud/stage_banner");
  ui._displayStageNameImg = &AddImage(card, "Emblem", "theme_grave/emblem", {-250, 0});
  ui._displayStageNameName = &AddLabel(card, "StageName", "", {70, 0}, {490, 66}, {.size = 46, .outline = 3});
  card.Add<EdgeAgainstDark>(*ui._displayStageNameName);
  ui._displayStageNameSub = &AddLabel(card, "Subtitle", "", {70, -32}, {490, 34}, {.size = 24});
  for (Color* color : {&ui._displayStageNameBG->color, &ui._displayStageNameImg->color,
                       &ui._displayStageNameName->color, &ui._displayStageNameSub->color})
    color->a = 0;
  // The order sets each theme's index: grave is 0 and burning 4.
  for (const std::string theme : {"grave", "forest", "city", "abyss", "burning"})
    ui._displayStageImgs.push_back(Assets::GetSprite("theme_" + theme + "/emblem"));
}

}  // namespace vorne

/*
 * Builds the tutorial's canvas: a shade, blockers over the buttons, and the prompts, with pointers
 * to them kept in UIManager, which runs the lessons. The controls must be built first, because
 * blockers and prompts take their places from the button nodes that UIManager already holds.
 * Prompts are kept in a list indexed by TutorialArrow, and start hidden. The texts that change are
 * gathered in a second list, whose order depends on the order of the calls in BuildTutorial.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Platform.h"
#include "engine/render/Assets.h"
#include "interface/hud/UIManager.h"
#include "interface/tutorial/TutorialArrowEvent.h"
#include "scenes/Widgets.h"
#include "scenes/battle/BattleScene.h"

// The tutorial's prompts. They share a layer with the buttons that it raises: the dark background lies behind
// those, and all else before them.
namespace vorne {
namespace {

using enum TutorialArrow;

// The greater depth lies further back. The shade and the blockers take 5 and the prompts -5, which
// leaves the room between for the raised buttons.
constexpr float kBehindButtons = 5;
constexpr float kBeforeButtons = -5;
/// A blocker is a little larger than its button.
constexpr float kBlockerSide = 200;
constexpr float kSkillBlockerSide = 150;

/// Where a control is on the tutorial's canvas.
Vec2 PlaceOf(const Node* control) { return control->WorldPosition() * kPixelsPerUnit; }

// Hides the node before it has children, so whatever is added to it later stays unseen until the
// node is switched on.
Node& AddHidden(Node& parent, std::string name, Vec2 at = {0, 0}) {
  Node& node = parent.AddChild(std::move(name), at);
  node.SetActive(false);
  return node;
}

// Stores the prompt at its enum index and returns the same node. The list must already have its
// full size, as the index is not checked and the list does not grow.
Node& AddPrompt(UIManager& ui, Node& prompts, TutorialArrow arrow, std::string name, Vec2 at = {0, 0}) {
  return *(ui._tutorialArrow[E::Index(arrow)] = &AddHidden(prompts, std::move(name), at));
}

/// The key that stands for a button, where there is a keyboard.
void AddKeyCap(Node& parent, const char* letter, Vec2 at) {
  if (!Platform::Get().Host().HasKeyboard()) return;
  Node& cap = AddImage(parent, "Key", "tutorial/key", at).node();
  AddLabel(cap, "Letter", letter, {0, 6}, {44, 44}, {.size = 32, .color = Palette::kInk, .outline = 0});
}

// The animator sits on the prompt itself, above both images, so that one rig can move them
// together.
void AddHand(Node& prompt, const char* rig) {
  AddImage(prompt, "Ripple", "hud/press_ring").color = Palette::kBrass;
  AddImage(prompt, "Hand", "hud/hand", {18, -8}).node().rotation = 24;
  prompt.Add<Animator>(rig);
}

// Adds a pointer target without a picture or a handler, so a press that lands on it does nothing.
// It is centred on the button, which must exist. The canvas is returned for UIManager to keep.
Canvas* AddButtonBlocker(Node& canvas, std::string name, const Node* button, float side) {
  Node& blocker = canvas.AddChild(std::move(name), PlaceOf(button), Vec2(side));
  blocker.depth = kBehindButtons;
  blocker.Add<PointerTarget>();
  return &blocker.Add<Canvas>(Canvas::Kind::Nested, Layer::TopUI);
}

void AddBackground(UIManager& ui, Node& canvas) {
  ui._tutorialBG = &AddVeil(canvas, "TutorialShade", Palette::kVeil.WithAlpha(0.6f)).node();
  ui._tutorialBG->depth = kBehindButtons;
  ui._tutorialBG->SetActive(false);
  ui._tutorialAttackBtnBlock = AddButtonBlocker(canvas, "AttackBlocker", ui._tutorialAttackBtn, kBlockerSide);
  ui._tutorialShieldBtnBlock = AddButtonBlocker(canvas, "GuardBlocker", ui._tutorialSheildBtn, kBlockerSide);
  ui._tutorialSkillBtnBlock =
      AddButtonBlocker(canvas, "SkillBlocker", ui._tutorialSkillBtn, kSkillBlockerSide);
}

// The label starts empty and the whole box hidden. UIManager gets the label, the animator and the
// node separately, to write, animate and show the speech.
void AddSpeechBox(UIManager& ui, Node& prompts) {
  Node& speech = AddHidden(prompts, "TutorialSpeech", OnScreen(640, 148));
  Node& box = AddImage(speech, "Box", "ui/toast", {0, 0}, {800, 80}).node();
  AddGlow(box, "Alarm", {0, 0}, {900, 150}, Color::Hex(0xe02818));
  ui._tutorialDialogue = &AddLabel(box, "TutorialLine", "", {0, 1}, {700, 54}, {.size = 30});
  ui._tutorialDialogueAnim = &speech.Add<Animator>("tutorial_speech");
  ui._tutorialDialogueObject = &speech;
}

void AddFirePrompt(UIManager& ui, Node& prompts) {
  Node& prompt = AddPrompt(ui, prompts, Attack, "FirePrompt", PlaceOf(ui._tutorialAttackBtn));
  AddHand(prompt, "tutorial_fire");
  // The event component reports to UIManager, so it needs the pointer before the prompt is first
  // animated.
  prompt.Add<TutorialArrowEvent>()._uiMgr = &ui;
  AddKeyCap(prompt, "Z", {0, 124});
}

void AddSkillPrompts(UIManager& ui, Node& prompts) {
  const Vec2 button = PlaceOf(ui._tutorialSkillBtn);
  Node& counter = AddPrompt(ui, prompts, HitCounter, "HitCounter", button + Vec2(-210, 40));
  AddImage(counter, "Plate", "ui/tooltip", {0, 0}, {250, 64});
  ui._tutorialSkillBulletCount =
      &AddLabel(counter, "Count", "", {0, 1}, {214, 44}, {.size = 30, .color = Palette::kBrass});
  ui._tutorialSkillBulletCountAnim = &counter.Add<Animator>("tutorial_count");

  Node& prompt = AddPrompt(ui, prompts, Skill, "SkillPrompt", button);
  AddHand(prompt, "tutorial_tap");
  // Stands clear of the hit counter's plate. That is 250 wide and centred at -210, so it ends at
  // -335, while the letter's box, 44 wide about -376, ends at -354.
  AddKeyCap(prompt, "A", {-376, 40});
}

void AddGuardPrompts(UIManager& ui, Node& prompts) {
  const Vec2 button = PlaceOf(ui._tutorialSheildBtn);
  Node& prompt = AddPrompt(ui, prompts, Guard, "GuardPrompt", button);
  AddHand(prompt, "tutorial_hold");
  AddKeyCap(prompt, "D", {146, -14});

  Node& counter = AddPrompt(ui, prompts, GuardCounter, "GuardCounter", OnScreen(560, 624));
  AddImage(counter, "Plate", "ui/tooltip", {0, 0}, {460, 68});
  // The same words in black, two pixels right and down. The shadow is a label of its own, so a new
  // text has to be written to both.
  Label& shadow = AddLabel(counter, "Shadow", "", {2, -2}, {420, 46}, {.size = 30, .color = kBlack});
  Label& count =
      AddLabel(counter, "GuardCount", "", {0, 1}, {420, 46}, {.size = 30, .color = Palette::kBrass});
  // Assigns the list, so it drops whatever was there. AddExplanation appends its two labels
  // afterwards, which makes the order count, shadow, explanation, continue. Run the other way
  // round, those two would be lost.
  ui._tutorialText = {&count, &shadow};
  AddPopIn(counter);
}

/// "Now!" stands over the arrow, but a longer word grows inward: even at the height of its beat it keeps a
/// margin from the screen's edge, which the guard button is close to.
void AddNow(Node& now, Vec2 button) {
  Label& word = AddText(now, "TEXT_TUTO_NOW", {0, 228}, {380, 60},
                        {.size = 44, .color = Palette::kBrass, .outline = 3});
  const float beat = Peak(*Assets::GetRig(kNowRig), "TEXT_TUTO_NOW", kScaleX, 1);
  // Half the width at the largest beat, because the word is centred and grows to both sides.
  const float reach = word.TextSize().x * beat / 2;
  // Moves the word right by just what it lacks, and never left. For a button 122 pixels from the
  // screen's left edge, margin and reach of 150 together shift it by 28; with 100 it stays centred
  // over the arrow.
  word.node().position.x = std::max(0.0f, -kDesignSize.x / 2 + kNowMargin + reach - button.x);
}

// The ring and its mark are no part of the prompt list: UIManager holds each by its own pointer
// and shows them apart from "Now!". All three share the guard button's centre.
void AddTimingRing(UIManager& ui, Node& prompts) {
  const Vec2 button = PlaceOf(ui._tutorialSheildBtn);
  ui._tutorialShieldTiming = &AddHidden(prompts, "TimingRing", button).Add<Image>("hud/timing_ring");
  ui._tutorialShiledTimingJust = &AddHidden(prompts, "TimingMark", button).Add<Image>("hud/timing_mark");

  Node& now = AddPrompt(ui, prompts, GuardNow, "GuardNow", button);
  AddGlow(now, "Flash", {0, 0}, Vec2(380), Palette::kBrass);
  AddImage(now, "Arrow", "hud/pointer_arrow", {0, 150});
  AddNow(now, button);
  AddKeyCap(now, "D", {146, -14});
  now.Add<Animator>(kNowRig);
}

void AddPraise(UIManager& ui, Node& prompts) {
  Node& praise = AddHidden(prompts, "TutorialPraise", OnScreen(800, 310));
  Image& rays = AddImage(praise, "Rays", "ui/rays");
  rays.color = Palette::kBrass;
  rays.blend = Blend::Additive;
  AddImage(praise, "Seal", "hud/ok_seal");
  // The sparks start when shown, so switching on the praise is enough to set them off.
  praise.AddChild("Sparks").Add<ParticleSystem>("tutorial_praise", ParticleSystem::Start::WhenShown);
  praise.Add<Animator>("tutorial_praise");
  ui._tutorialOKEffect = &praise;
}

/// Three lamps, and the wave that they earn.
void AddSuperGuardPicture(Node& parent, Vec2 at) {
  Node& picture = AddImage(parent, "Picture", "ui/panel_inset", at, {560, 170}).node();
  // Lamps 80 wide at a pitch of 85 leave gaps of 5, and the last ends at 0. The arrow covers 22 to
  // 78 and the big icon 110 to 240, inside the panel's half width of 280.
  for (const float x : {-210.0f, -125.0f, -40.0f})
    AddIcon(picture, "JustGuard", "icons/achieve_7", {x, 0}, 80);
  AddIcon(picture, "Then", "ui/arrow", {50, 0}, 56);
  AddGlow(picture, "Glow", {175, 0}, Vec2(220), Palette::kBrass.WithAlpha(0.6f));
  AddIcon(picture, "SuperGuard", "icons/achieve_super", {175, 0}, 130);
}

// A click on the blocker is what leads on from here, through UIManager. The panel has no button of
// its own.
void AddExplanation(UIManager& ui, Node& prompts) {
  Node& explanation = AddPrompt(ui, prompts, Explanation, "SuperGuardExplanation");
  AddVeil(explanation, "Veil");
  AddBlocker(explanation, "TutorialContinue")
      .click.Subscribe(&ui, &UIManager::EventTutorialSuperCounterExplain);

  Node& panel = AddImage(explanation, "Panel", "ui/panel", OnScreen(640, 300), {860, 400}).node();
  AddPopIn(panel);
  AddSuperGuardPicture(panel, {0, 66});
  ui._tutorialText.push_back(
      &AddLabel(panel, "SuperGuardText", "", {0, -92}, {740, 110}, {.size = 32, .wrap = true}));

  Label& tap = AddLabel(explanation, "ContinueText", "", OnScreen(640, 560), {700, 50},
                        {.size = 30, .color = Palette::kBrass});
  tap.node().Add<Animator>("tutorial_breathe").realTime = true;
  ui._tutorialText.push_back(&tap);
}

void AddClosing(UIManager& ui, Node& prompts) {
  Node& closing = AddPrompt(ui, prompts, Closing, "TutorialClosing", OnScreen(640, 200));
  AddImage(closing, "Arrow", "hud/pointer_arrow", {0, 84}).node().rotation = 180;
  ui._tutorialEndTextImg = &AddImage(closing, "Plate", "ui/toast", {0, 0}, {600, 80}).node();
  // Starts with no size and takes that of its text in both directions. The plate behind is fixed
  // at 600 by 80 until UIManager, which holds its node, changes it.
  ui._tutorialEndText = &AddLabel(closing, "ClosingText", "", {0, 1}, {0, 0}, {.size = 32});
  ui._tutorialEndText->fit = Label::Fit::Both;
  AddPopIn(closing);
}

}  // namespace

void BuildTutorial(BattleScene& scene) {
  UIManager& ui = scene.ui;
  Node& canvas = AddCanvas(scene.root, "Tutorial", Canvas::Kind::Screen, Layer::TopUI);
  AddBackground(ui, canvas);

  Node& prompts = canvas.AddChild("Prompts");
  prompts.depth = kBeforeButtons;
  // Comes before the first prompt is added. The new entries are null, so a value of TutorialArrow
  // for which no prompt is built stays null.
  ui._tutorialArrow.resize(E::Index(TutorialArrow::Count));
  AddPraise(ui, prompts);
  AddSpeechBox(ui, prompts);
  AddFirePrompt(ui, prompts);
  AddSkillPrompts(ui, prompts);
  AddGuardPrompts(ui, prompts);
  AddTimingRing(ui, prompts);
  AddExplanation(ui, prompts);
  AddClosing(ui, prompts);
}

}  // namespace vorne

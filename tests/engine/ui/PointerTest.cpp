/*
 * Drives pointer events through a bare World and checks which UI target receives them and what it
 * does in response. Posted events are handled by the next step of the world, so the tests work as
 * a chain of single steps, with longer runs where a view has to coast. Buttons append their down,
 * up and click to one shared record, which is emptied each time it is read, so an expectation
 * covers exactly one event. Positions are given in design units around the middle of the screen
 * and converted just before posting.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace vorne {
namespace {

using enum InputEvent::Kind;

class PointerTest : public testing::Test {
 protected:
  // Member initialisers run before this body, so the node exists by the time it receives its
  // Canvas.
  PointerTest() { _canvas.Add<Canvas>(Canvas::Kind::Screen, Layer::UI); }

  /// A button that writes what happens to it in the record.
  Button& AddButton(Node& parent, const std::string& name, Vec2 at) {
    auto& button = parent.AddChild(name, at, {100, 100}).Add<Button>();
    // The lambdas copy the name, since the caller's string may be a temporary that is gone by the
    // time an event arrives.
    button.down.Subscribe(&button, [=, this](const PointerEvent&) { _record += name + ".down "; });
    button.up.Subscribe(&button, [=, this](const PointerEvent&) { _record += name + ".up "; });
    button.click.Subscribe(&button, [=, this] { _record += name + ".click "; });
    return button;
  }

  /// 400 wide around the middle of the screen, with 600 to scroll.
  ScrollView& AddScrollView() {
    auto& view = _canvas.AddChild("view", {0, 0}, {400, 200}).Add<ScrollView>(ScrollView::Axis::Horizontal);
    // The view shows 400 of these 1000, which leaves 600 to scroll: the divisor behind the
    // normalised positions expected below.
    view.content().size = {1000, 200};
    return view;
  }

  /// Takes one step with the event, and returns what the buttons saw of it.
  std::string Send(InputEvent::Kind kind, Vec2 at = {0, 0}, int pointer = 1) {
    _world.input().Post({kind, pointer, DesignToScreen(at)});
    _world.Step();
    // Reading also clears, so a test that ignores the result still starts its next event with an
    // empty record.
    return std::exchange(_record, "");
  }

  void Settle() {
    for (int step = 0; step < 240; ++step) _world.Step();
  }

  World _world;
  // Must stay declared after _world, because members are initialised in order of declaration and
  // this one is taken from the world's root.
  Node& _canvas = _world.root().AddChild("canvas");
  std::string _record;
};

TEST_F(PointerTest, TwoFingersHoldTwoButtons) {
  const Button& guard = AddButton(_canvas, "guard", {-300, 0});
  const Button& fire = AddButton(_canvas, "fire", {300, 0});
  EXPECT_EQ(Send(PointerDown, {300, 0}, 1), "fire.down ");
  EXPECT_EQ(Send(PointerDown, {-300, 0}, 2), "guard.down ");
  // The button spans 50 to each side of its centre, so a release 30 off in both directions is
  // still inside and counts as a click.
  EXPECT_EQ(Send(PointerUp, {-270, 30}, 2), "guard.up guard.click ");
  EXPECT_TRUE(fire.IsPressed());
  EXPECT_FALSE(guard.IsPressed());
  // Pointer 1 lets go over guard, yet fire hears it: the release belongs to the target that took
  // the press. It is outside fire, so no click follows.
  EXPECT_EQ(Send(PointerUp, {-300, 0}, 1), "fire.up ");
}

TEST_F(PointerTest, TheFrontMostShownTargetUnderThePointerTakesIt) {
  const auto target = [](Node& parent, const char* name, Vec2 at = {0, 0}, Vec2 size = {100, 100}) -> Node& {
    Node& node = parent.AddChild(name, at, size);
    node.Add<PointerTarget>();
    return node;
  };
  // The inner target is 100 wide and its parent 300, so x = 120 lies past the inner edge at 50 but
  // within the outer one at 150.
  const auto nested = [&](Node& stage) { target(target(stage, "outer", {0, 0}, {300, 100}), "inner"); };
  // The child reaches to x = 200 but its masking window only to 50, so a pointer at 150 is over
  // the child's rectangle and must still miss it.
  const auto masked = [&](Node& stage) {
    Node& window = stage.AddChild("window", {0, 0}, {100, 100});
    window.Add<Mask>();
    target(window, "wide", {0, 0}, {400, 100});
  };
  struct Case {
    const char* what;
    std::function<void(Node& stage)> build;
    Vec2 at;
    const char* hit;
  };
  const Case cases[] = {
      {"the later sibling",
       [&](Node& s) {
         target(s, "a");
         target(s, "b");
       },
       {0, 0},
       "b"},
      {"a higher layer over the tree's order",
       [&](Node& s) {
         target(s, "a").layer = Layer::TopUI;
         target(s, "b");
       },
       {0, 0},
       "a"},
      {"less depth over the tree's order",
       [&](Node& s) {
         target(s, "a").depth = -1;
         target(s, "b");
       },
       {0, 0},
       "a"},
      {"depth adds up down the tree",
       [&](Node& s) {
         target(s, "b");
         Node& far = s.AddChild("far");
         far.depth = 5;
         // Depths sum to 5 - 4 = 1, which puts this behind b. Taken alone, -4 would win, and so
         // would the later place in the tree if depth were ignored.
         target(far, "a").depth = -4;
       },
       {0, 0},
       "b"},
      {"a target on a target", nested, {0, 0}, "inner"},
      {"the outer one around it", nested, {120, 0}, "outer"},
      {"not under a transparent parent",
       [&](Node& s) {
         Node& faded = s.AddChild("faded");
         faded.Add<CanvasGroup>().alpha(0);
         target(faded, "a");
       },
       {0, 0},
       "back"},
      {"not under an inactive parent",
       [&](Node& s) {
         Node& off = s.AddChild("off");
         target(off, "a");
         off.SetActive(false);
       },
       {0, 0},
       "back"},
      {"a visual that is no target does not block",
       [&](Node& s) {
         target(s, "a");
         s.AddChild("picture", {0, 0}, {100, 100}).Add<Visual>();
       },
       {0, 0},
       "a"},
      {"a flattened target does not block",
       [&](Node& s) {
         target(s, "a");
         target(s, "flat").scale = {0, 1};
       },
       {0, 0},
       "a"},
      {"a masked target inside its mask", masked, {0, 0}, "wide"},
      {"not a masked target outside its mask", masked, {150, 0}, "back"},
  };
  for (const Case& each : cases) {
    Node& stage = _canvas.AddChild("stage");
    // Fills the screen and comes first in the stage, so a pointer that misses what the case builds
    // lands on "back" instead of on nothing.
    target(stage, "back", {0, 0}, kDesignSize);
    each.build(stage);
    const PointerTarget* hit = TargetAt(each.at);
    EXPECT_EQ(hit ? hit->node().name : "nothing", each.hit) << each.what;
    // Each case gets a stage of its own, and the step after its removal comes before the next is
    // built, so targets from one case cannot answer for another.
    stage.Destroy();
    _world.Step();
  }
}

TEST_F(PointerTest, ATargetMadeAfterAHitTestIsFoundAtOnce) {
  // As a popup's buttons are, under a node that held no target until then.
  AddButton(_canvas, "far", {500, 0});
  Node& popup = _canvas.AddChild("popup");
  // This hit test has to come before the popup gets its button: a list of targets remembered from
  // here would lack "ok" and fail the press below.
  EXPECT_EQ(TargetAt({0, 0}), nullptr);
  AddButton(popup, "ok", {0, 0});
  EXPECT_EQ(Send(PointerDown), "ok.down ");
  EXPECT_EQ(Send(PointerUp), "ok.up ok.click ");
}

TEST_F(PointerTest, UpReachesATargetThatIsHiddenCoveredOrDisabledButNoClickDoes) {
  Button& button = AddButton(_canvas, "b", {0, 0});
  // Added after the button and as large as the screen, so it lies in front as soon as it is
  // active. It records nothing, which is why a press it takes reads as an empty string.
  Node& cover = _canvas.AddChild("cover", {0, 0}, kDesignSize);
  cover.Add<PointerTarget>();
  cover.SetActive(false);
  const std::function<void(bool)> obstacles[] = {[&](bool on) { button.node().SetActive(!on); },
                                                 [&](bool on) { cover.SetActive(on); },
                                                 [&](bool on) { button.interactable = !on; }};
  for (const auto& obstacle : obstacles) {
    EXPECT_EQ(Send(PointerDown), "b.down ");
    obstacle(true);
    EXPECT_EQ(Send(PointerUp), "b.up ");
    // With the obstacle still in place, a fresh press must not reach the button, unlike the
    // release of a press that began before it.
    EXPECT_EQ(Send(PointerDown), "");
    EXPECT_EQ(Send(PointerUp), "");
    obstacle(false);
  }

  Send(PointerDown);
  // The button goes away while held, so the release that follows has no target left to reach.
  button.node().Destroy();
  _world.Step();
  EXPECT_EQ(Send(PointerUp), "");
}

TEST_F(PointerTest, LosingTheFocusLetsGoWithoutAClick) {
  AddButton(_canvas, "b", {0, 0});
  Send(PointerDown);
  EXPECT_EQ(Send(FocusLost), "b.up ");
  // The lost focus has already ended the press, so the real release must not send a second up.
  EXPECT_EQ(Send(PointerUp), "");
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndTheViewClipsThePointer) {
  ScrollView& view = AddScrollView();
  AddButton(view.content(), "near", {200, 0});
  AddButton(view.content(), "far", {500, 0});
  // Content coordinates start at the view's left edge, x = -200, so "far" at 500 lies under 300 on
  // the canvas. The view ends at 200, so the press is clipped.
  EXPECT_EQ(Send(PointerDown, {300, 0}), "");

  Send(PointerDown);
  // A move of 4 is too short to count as a drag: the click survives, and the next drag still
  // starts from an unscrolled view.
  Send(PointerMove, {-4, 0});
  EXPECT_EQ(Send(PointerUp, {-4, 0}), "near.up near.click ");

  Send(PointerDown);
  Send(PointerMove, {-150, 0});
  // 150 dragged out of 600 gives 0.25. The button has moved along with the pointer and is still
  // under it, so it is the drag that costs it the click, not a release outside.
  EXPECT_NEAR(view.NormalizedPosition().x, 0.25f, 1e-3f);
  EXPECT_EQ(Send(PointerUp, {-150, 0}), "near.up ");
}

TEST_F(PointerTest, AFlungViewCoastsToItsEndEvenInAPause) {
  Time::SetScale(0);
  ScrollView& view = AddScrollView();
  Vec2 reported{0, 0};
  view.valueChanged.Subscribe(&view, [&](Vec2 value) { reported = value; });
  Send(PointerDown, {150, 0});
  // Three moves of 100 a step drag the content 300, half of its range. The speed they leave behind
  // must carry it over the other 300 after the release, though game time stands still.
  for (const float x : {50, -50, -150}) Send(PointerMove, {x, 0});
  Send(PointerUp, {-150, 0});
  Settle();
  EXPECT_EQ(view.content().position.x, -600);
  EXPECT_EQ(reported, Vec2(1, 0));

  _world.input().Post({.kind = Wheel, .position = DesignToScreen({0, 0}), .wheel = 50});
  Settle();
  EXPECT_EQ(reported, Vec2(0, 0));
}

TEST_F(PointerTest, ASliderFollowsThePointerBeyondItsEnds) {
  auto& slider = _canvas.AddChild("slider", {100, 0}, {200, 40}).Add<Slider>();
  slider.knob = &slider.node().AddChild("knob");
  Send(PointerDown, {50, 0});
  // The slider is centred on 100 and 200 wide, so it runs from 0 to 200 and a press at 50 is a
  // quarter of the way.
  EXPECT_NEAR(slider.value(), 0.25f, 1e-3f);
  Send(PointerMove, {600, 300});
  EXPECT_EQ(slider.value(), 1);
  // The knob's position is relative to the slider's centre, so the full value puts it at half the
  // width, 100.
  EXPECT_EQ(slider.knob->position.x, 100);
}

}  // namespace
}  // namespace vorne

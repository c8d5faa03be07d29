/*
 * Runs short journey scripts against a tiny scene in place of the game's own and reads the tally
 * of errors and stalls. Scripts with mistakes must already fail when the Journey is built.
 */
#include "playtest/Journey.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "playtest/Driver.h"

namespace vorne::playtest {
namespace {

/// Two buttons that count their clicks, and one that is off the screen.
void BuildCounters(Node& root) {
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>(Canvas::Kind::Screen, Layer::UI);
  // The one at 2000 lies off the screen: scripts count two Counters, and tapping Counter[3] is an
  // error.
  for (const float x : {-200, 200, 2000}) {
    Node& counter = canvas.AddChild("Counter", {x, 0}, {100, 100});
    auto& label = counter.AddChild("Count").Add<Label>("0");
    counter.Add<Button>().click.Subscribe(
        &label, [&label] { label.text(std::to_string(std::stoi(label.text()) + 1)); });
  }
}

Tally Play(const std::string& script) {
  // The start hook registers the counters under the title scene's name, so "wait until scene
  // title" holds.
  const Journey journey("test", script, {.start = [](World& world, const GameOptions&) {
                          world.RegisterScene(kTitleScene, BuildCounters);
                          world.LoadScene(kTitleScene);
                        }});
  Driver driver(journey.setup());
  journey.Run(driver, {});
  return driver.tally();
}

TEST(JourneyTest, FindsTapsAndReadsWhatIsVisible) {
  // Ten clicks on the second counter must leave the first at "0", which shows that the index picks
  // the right one.
  EXPECT_TRUE(Play(R"(
      profile max  # a comment
      saved Gold=50
      wait until scene title
      expect count Counter 2
      tap Counter[2] until text Counter[2]/Count >= 10
      expect text Canvas/Count "0"
      expect saved Gold 50
      expect preference Tutorial 1
  )")
                  .Clean());
}

TEST(JourneyTest, WhatDoesNotHoldFailsTheJourney) {
  for (const std::string line : {"expect hidden Counter", "expect text Nothing != 1", "tap Counter[3]"})
    EXPECT_EQ(Play("wait 0.1\n" + line).errors, 1) << line;
  // Running out of time counts as a stall, not as an error.
  EXPECT_EQ(Play("wait until scene battle within 1").stalls, 1);
}

TEST(JourneyTest, MistakesAreFoundBeforeAnythingRuns) {
  // No Driver exists here, so the constructor itself has to throw.
  for (const char* script : {"jump", "wait soon", "expect luck > 1", "tap A B", "wait 1\nseed 2", "tap \"A"})
    EXPECT_THROW(Journey("test", script), std::runtime_error) << script;
}

}  // namespace
}  // namespace vorne::playtest

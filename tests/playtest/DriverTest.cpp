/*
 * Checks that a run repeats exactly and that input acts in the very next step. Play reduces the
 * node tree to a number at each step, and the lists from runs with equal and different seeds are
 * compared.
 */
#include <bit>

#include "battle/flow/GameManager.h"
#include "playtest/bots/Autopilot.h"
#include "support/GameFixture.h"

namespace vorne::playtest {
namespace {

/// Where everything in the world stands, boiled down to a number.
std::uint64_t Fingerprint(const World& world) {
  // Multiplying before each addition makes the order count, so two nodes that trade places change
  // the result. Overflow merely wraps, as the type is unsigned.
  std::uint64_t hash = 0;
  world.root().Visit([&](const Node& node) {
    for (const float value : {node.position.x, node.position.y, node.rotation, node.scale.x, node.size.x,
                              node.opacity, node.IsActive() ? 1.0f : 0.0f}) {
      // The bits and not the rounded value, so even the smallest drift shows.
      hash = hash * 1000003 + std::bit_cast<std::uint32_t>(value);
    }
  });
  return hash;
}

class DriverTest : public GameFixture {
 protected:
  DriverTest() { _setup.profile = Profile::Starter; }

  /// A fingerprint for each step from the launch to the third kill. The bot has the same whims every time.
  std::vector<std::uint64_t> Play(std::uint64_t seed, bool drawn) {
    _setup.seed = seed;
    _setup.drawn = drawn;
    _setup.screenSize = {320, 180};
    std::vector<std::uint64_t> steps;
    Driver& driver = Launch();
    // Hooked in before the bot starts, so the steps through the menus count too.
    driver.onStep = [&](double, double) { steps.push_back(Fingerprint(driver.world())); };
    Autopilot pilot(driver, SkillNamed("average"), 1);
    pilot.StartRun();
    pilot.PlayUntil([] { return Game().GameScore() >= 3; }, 60, "three kills");
    Close();
    return steps;
  }
};

TEST_F(DriverTest, TheSameSeedAndInputsGiveTheSameRunDrawnOrNot) {
  const auto undrawn = Play(7, false), drawn = Play(7, true);
  // Stops at the end of the shorter list if one run merely lasts longer.
  const auto parting = std::ranges::mismatch(undrawn, drawn).in1;
  EXPECT_TRUE(undrawn == drawn) << "they part in step " << parting - undrawn.begin();
  EXPECT_FALSE(undrawn == Play(8, false));
}

TEST_F(DriverTest, APressTakesEffectInTheNextStep) {
  Driver& driver = Launch();
  Autopilot(driver, SkillNamed("idle"), 1).StartRun();
  const auto guardsInOneStep = [&] {
    const int before = driver.mixer().TimesPlayed("SFX_GuardOn");
    driver.Step();
    return driver.mixer().TimesPlayed("SFX_GuardOn") == before + 1;
  };

  driver.Wait(1);
  driver.Press(driver.PlaceOf("GuardButton"));
  EXPECT_TRUE(guardsInOneStep());
  // Let go, so that the second guard can come only from the key.
  driver.ReleaseAll();

  driver.Wait(1);
  driver.SetKey(Key::D, true);
  EXPECT_TRUE(guardsInOneStep());
}

}  // namespace
}  // namespace vorne::playtest

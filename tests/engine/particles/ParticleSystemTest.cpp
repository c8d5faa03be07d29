/*
 * Plays one effect at two time scales and expects the same number of particles from both.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/WorldFixture.h"

namespace vorne {
namespace {

using ParticleSystemTest = WorldFixture;

TEST_F(ParticleSystemTest, BurstAndStreamDoNotDependOnTheTimeScale) {
  static const Sprite sprite;
  static const Effect effect{.duration = 0.5f,
                             .emitters = {{.sprites = {&sprite}, .burst = 5, .rate = 20, .life = {9, 9}}}};
  for (const float scale : {1.0f, 0.2f}) {
    Time::SetScale(scale);
    const auto& system = NewNode().Add<ParticleSystem>(&effect, ParticleSystem::Start::WhenShown);
    Steps(200);
    // The burst gives 5 and the stream 20 * 0.5 = 10; with a life of 9 none has gone yet.
    EXPECT_EQ(system.ParticleCount(), 15u);
    EXPECT_FALSE(system.IsPlaying());
  }
}

}  // namespace
}  // namespace vorne

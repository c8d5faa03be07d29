/*
 * Checks the battle's small scenery components on nodes put together by hand, without launching
 * the game. Each test wires components to a node, moves the world on with Steps, sixty to the
 * second, and then reads particle counts, positions, scales or draw calls. WatchedGraphics stands
 * between the scene renderer and a real offscreen one to count where the pictures go. Components
 * that look at their neighbours when they are created need those in place first, hence the nodes
 * that start out hidden.
 */
#include "battle/scenery/AnimationEndEvent.h"
#include "battle/scenery/BackgroundManager.h"
#include "battle/scenery/ParticleAnimation.h"
#include "battle/scenery/ParticleCamera.h"
#include "battle/scenery/ParticlePlayEmit.h"
#include "engine/WorldFixture.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/AssetJson.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace vorne {
namespace {

/// Real drawing, with a note of where each picture went.
class WatchedGraphics : public Graphics {
 public:
  TextureId LoadTexture(const std::filesystem::path& png) override { return _real->LoadTexture(png); }
  TextureId CreateTexture(int width, int height, bool isTarget) override {
    // Only render targets are noted, and a later one would overwrite the size of an earlier one.
    if (isTarget) targetSize = {width, height};
    return _real->CreateTexture(width, height, isTarget);
  }
  void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                     std::span<const std::uint8_t> rgba) override {
    _real->UpdateTexture(texture, x, y, width, height, rgba);
  }
  void ReleaseTexture(TextureId texture) override { _real->ReleaseTexture(texture); }
  Vec2 OutputSize() const override { return _real->OutputSize(); }
  void Draw(const DrawList& list, Color background, TextureId target) override {
    // A target of zero means the screen.
    ++(target ? drawsOnTextures : drawsOnScreen);
    _real->Draw(list, background, target);
  }
  void Finish() override { _real->Finish(); }
  void SavePng(const std::filesystem::path& png) override { _real->SavePng(png); }

  Vec2 targetSize{0, 0};
  int drawsOnTextures = 0;
  int drawsOnScreen = 0;

 private:
  std::unique_ptr<Graphics> _real = CreateOffscreen(64, 36);
};

class SceneryTest : public WorldFixture {
 protected:
  /// Twenty lasting particles a second, for half a second.
  static ParticleSystem& AddSparks(Node& node, ParticleSystem::Start start = {}) {
    // Both are static because the system is given the effect's address, and the effect the
    // sprite's. They have to outlive the nodes that use them.
    static const Sprite sprite;
    static const Effect effect{.duration = 0.5f,
                               .emitters = {{.sprites = {&sprite}, .rate = 20, .life = {9, 9}}}};
    return node.Add<ParticleSystem>(&effect, start);
  }

  /// Components are created when their node is shown, so one that is wired up first starts out hidden.
  Node& HiddenNode() {
    Node& node = NewNode();
    node.SetActive(false);
    return node;
  }
};

TEST_F(SceneryTest, AHitEffectBurstsAtOnceAndStreamsForItsDuration) {
  ParticleSystem &burst = AddSparks(NewNode()), &inPlace = AddSparks(NewNode()),
                 &stream = AddSparks(NewNode());
  auto& effect = NewNode().Add<ParticlePlayEmit>();
  // Each entry holds a system, the size of its burst, and whether it moves to the place of the
  // hit.
  effect._particles = {{&burst, 3, true}, {&inPlace, 2, false}, {&stream, 0, true}};
  effect.PlayEmit({1, 2});
  // No step has passed yet, so the bursts must come from PlayEmit itself.
  EXPECT_EQ(burst.ParticleCount(), 3u);
  EXPECT_EQ(burst.node().position, Vec2(1, 2));
  EXPECT_EQ(inPlace.ParticleCount(), 2u);
  EXPECT_EQ(inPlace.node().position, Vec2(0, 0));
  EXPECT_EQ(stream.ParticleCount(), 0u);

  // Two seconds, four times the effect's duration: 20 a second for half a second gives 10, and the
  // stream must have stopped there. With a life of 9 seconds none has gone out.
  Steps(120);
  EXPECT_NEAR(stream.ParticleCount(), 10, 1);
  EXPECT_EQ(stream.node().position, Vec2(1, 2));
}

TEST_F(SceneryTest, RealTimeParticlesIgnoreTheTimeScale) {
  // At 0, particles on game time would not appear at all. At 1, the same count shows that time is
  // not added twice. With 1 last, the scale is back to normal at the end.
  for (const float scale : {0.0f, 1.0f}) {
    Time::SetScale(scale);
    Node& node = HiddenNode();
    const auto& own = AddSparks(node, ParticleSystem::Start::WhenShown);
    const auto& below = AddSparks(node.AddChild("Below"), ParticleSystem::Start::WhenShown);
    // Added after both systems, and expected to reach the one on the child node as well as its
    // own.
    node.Add<ParticleAnimation>();
    node.SetActive(true);
    // A quarter of a second, which at 20 a second makes 5 particles.
    Steps(15);
    EXPECT_NEAR(own.ParticleCount(), 5, 1) << scale;
    EXPECT_NEAR(below.ParticleCount(), 5, 1) << scale;
  }
}

TEST_F(SceneryTest, TheParticleCameraDrawsOnceIntoHalfTheScreen) {
  const Camera& main = NewNode().Add<Camera>();
  Node& node = HiddenNode();
  const Camera& camera = node.Add<Camera>();
  node.Add<ParticleCamera>();
  node.SetActive(true);
  // The component switches its own node off, so the camera takes no part in the ordinary drawing
  // and the main camera stays what it was.
  EXPECT_FALSE(node.IsActive());
  EXPECT_EQ(camera.orthographicSize, _world.ScreenSize().y / 2);
  EXPECT_EQ(Camera::Main(), &main);

  WatchedGraphics graphics;
  SceneRenderer renderer(graphics);
  // The step between two frames gives a repeated drawing into the texture its chance to happen.
  // Three frames must still count one drawing there and three on the screen.
  for (int frame = 0; frame < 3; ++frame, Steps(1)) renderer.Draw(_world);
  graphics.Finish();
  EXPECT_EQ(graphics.targetSize, _world.ScreenSize() / 2.0f);
  EXPECT_EQ(graphics.drawsOnTextures, 1);
  EXPECT_EQ(graphics.drawsOnScreen, 3);
}

TEST_F(SceneryTest, AStretchedSpriteCoversTheViewAtAnyZoom) {
  Sprite sprite;
  // Four to one, unlike the view's 16 to 9, so the two axes need different scales.
  sprite.size = {200, 50};
  Camera& camera = NewNode().Add<Camera>();
  Node& node = NewNode();
  auto& image = node.Add<SpriteRenderer>();
  image.sprite = &sprite;
  node.Add<BGStretch>();
  for (const float size : {3.6f, 1.5f}) {
    camera.orthographicSize = size;
    Steps(2);
    const Vec2 covered = image.SpriteSize() * node.scale;
    // The camera's size is half the height of its view: 3.6 gives 7.2 high and 12.8 wide.
    EXPECT_FLOAT_EQ(covered.y, 2 * size);
    EXPECT_FLOAT_EQ(covered.x, 2 * size * 16 / 9);
  }
}

TEST_F(SceneryTest, AClipCanHideOrDestroyItsOwnNode) {
  // Each clip calls a method of AnimationEndEvent by its name, at the clip's very end. The rig is
  // static because the animator keeps to its address.
  static const Rig rig = ReadRig(AssetJson::parse(R"({
    "clips": {"Hide": {"length": 0.1, "events": [[0.1, "AnimationEndActiveFalse"]]},
              "Destroy": {"length": 0.1, "events": [[0.1, "AnimationEndDestroy"]]}},
    "default": "Hide",
    "states": {"Hide": {}, "Destroy": {}}
  })"));
  // A handle turns false once its node is destroyed, where a plain reference would dangle.
  const Handle<Node> node = &NewNode();
  auto& animator = node->Add<Animator>(&rig);
  node->Add<AnimationEndEvent>();
  Steps(10);
  EXPECT_FALSE(node->IsActive());

  node->SetActive(true);
  // Follows the showing without a step between, so the default clip has no time to hide the node
  // again.
  animator.Play("Destroy");
  Steps(10);
  EXPECT_FALSE(node);
}

}  // namespace
}  // namespace vorne

/*
 * Checks the order in which a world calls component handlers, loads scenes, fires signals and
 * passes on input. Witness writes each of its calls to the fixture's trace, so one comparison
 * shows both which handlers ran and in what order.
 */
#include "engine/WorldFixture.h"

namespace vorne {
namespace {

class Witness : public Component {
 public:
  Witness(std::vector<std::string>& trace, std::string name) : _trace(trace), _name(std::move(name)) {}
  // Read in OnCreate, so it has to be set before that runs. A scene's builder can still set it on
  // what Add returns, because creation comes later there.
  bool hidesWhenCreated = false;

 private:
  void OnCreate() override {
    Note("create");
    if (hidesWhenCreated) node().SetActive(false);
  }
  void OnShow() override { Note("show"); }
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const char* step) { _trace.push_back(_name + ' ' + step); }

  std::vector<std::string>& _trace;
  std::string _name;
};

using WorldTest = WorldFixture;

TEST_F(WorldTest, EveryCreationComesBeforeAnyStartInTheOrderOfAdding) {
  _world.RegisterScene(0, [this](Node& root) {
    Node& first = root.AddChild("First");
    // Added before "b" although its node is the second child, to tell the order of adding from the
    // order in the tree.
    root.AddChild("Second").Add<Witness>(_trace, "a");
    first.Add<Witness>(_trace, "b");
    root.AddChild("Shy").Add<Witness>(_trace, "c").hidesWhenCreated = true;
  });
  _world.LoadScene(0);
  Steps(1);
  // "c" hides its node while being created, so it is neither shown nor started.
  EXPECT_EQ(_trace, (Trace{"a create", "b create", "c create", "a show", "b show", "a start", "b start"}));
}

TEST_F(WorldTest, ANodeThatAHideStepShowsAgainKeepsAllItsComponents) {
  struct Stubborn : Component {
    void OnHide() override { node().SetActive(true); }
  };
  Node& node = NewNode();
  node.Add<Stubborn>();
  node.Add<Witness>(_trace, "a");
  node.SetActive(false);
  Steps(1);
  // Hidden and shown again within its first step, the witness is still started, and its show is
  // traced once.
  EXPECT_EQ(_trace, (Trace{"a create", "a show", "a start"}));
}

TEST_F(WorldTest, ALoadFromAHandlerWaitsForTheEndOfTheStepAndHappensOnce) {
  for (const int index : {0, 1}) {
    _world.RegisterScene(index, [this](Node& root) { root.AddChild("New").Add<Witness>(_trace, "new"); });
  }
  const Handle<Node> kept = &NewNode();
  kept->KeepAcrossScenes();
  Witness& old = NewNode().Add<Witness>(_trace, "old");
  Steps(1);
  _trace.clear();

  _world.appPaused.Subscribe(&old, [&](bool) {
    // The first request wins: the scene index ends as 1, and "new" is created once.
    _world.LoadScene(1);
    _world.LoadScene(0);
    // The old scene still stands here, so old and its node can be used after the load was asked
    // for.
    _trace.push_back(old.node().name);
  });
  _world.input().Post({.kind = InputEvent::Kind::FocusLost});
  Steps(2);

  EXPECT_EQ(_trace, (Trace{"Node", "old destroy", "new create", "new show", "new start"}));
  EXPECT_EQ(_world.SceneIndex(), 1);
  EXPECT_TRUE(kept);
  // The subscription went with its owner, old.
  EXPECT_FALSE(_world.appPaused.HasHandlers());
}

TEST_F(WorldTest, AFiringIsNotDisturbedByUnsubscribingButSkipsTheDead) {
  Signal<> signal;
  Object first, second;
  auto third = std::make_unique<Object>();
  signal.Subscribe(&first, [&] {
    signal.UnsubscribeAll(&first);
    // The second handler is unsubscribed in mid-firing but still gets this one, while the
    // destroyed third is skipped. The next Fire reaches nobody.
    signal.UnsubscribeAll(&second);
    third.reset();
  });
  signal.Subscribe(&second, [&] { _trace.push_back("second"); });
  signal.Subscribe(third.get(), [&] { _trace.push_back("third"); });
  signal.Fire();
  signal.Fire();
  EXPECT_EQ(_trace, Trace{"second"});
}

TEST_F(WorldTest, AKeyTappedBetweenTwoStepsIsSeenGoingDownAndThenUp) {
  Input& input = _world.input();
  input.Post({.kind = InputEvent::Kind::KeyDown, .key = Key::D});
  // Both events wait for the same step, yet each step shows one change of the key, so a quick tap
  // is not lost.
  input.Post({.kind = InputEvent::Kind::KeyUp, .key = Key::D});
  Steps(1);
  EXPECT_TRUE(input.WentDown(Key::D) && !input.WentUp(Key::D));
  Steps(1);
  EXPECT_TRUE(input.WentUp(Key::D) && !input.WentDown(Key::D));
}

}  // namespace
}  // namespace vorne

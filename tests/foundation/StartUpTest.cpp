/*
 * Starts the game against tables served in several ways and judges the start by the scene reached
 * and by the text of the progress label. A test fills in _setup, launches through the fixture,
 * then steps the game until the title scene comes or the label tells of a refusal. Tables that
 * arrive whole come from a TableServer thread on loopback, while failed downloads come from
 * FakeHttp. Game time moves by steps but sockets run on real time, so waits on a server are
 * bounded by the steady clock. Further tests cover the loading screen, the choice of text column
 * and the text sheet that a package must have.
 */
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/LoadingManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/DataIOManager.h"
#include "foundation/text/LocalText.h"
#include "foundation/text/LocalTextData.h"
#include "playtest/Commands.h"
#include "playtest/Profiles.h"
#include "playtest/bots/Autopilot.h"
#include "support/FakeHttp.h"
#include "support/GameFixture.h"
#include "support/LoopbackListener.h"

namespace vorne {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Shared by the server, which strips it from requests, and by LaunchWith, which builds the fake
// addresses from it, so that both agree on where the tables lie.
constexpr std::string_view kServedPath = "/Web/Vorne/";

/// A static web server on loopback that holds a folder under kServedPath.
class TableServer {
 public:
  // The thread uses _folder and _listener, so it starts in the body, after the members are built.
  // A negative result from Accept ends the loop. Clients are answered one after another, and each
  // is closed before the next is accepted.
  explicit TableServer(fs::path folder) : _folder(std::move(folder)) {
    _thread = std::thread([this] {
      for (int client; (client = _listener.Accept()) >= 0; close(client)) Answer(client);
    });
  }

  // The order matters: shutting the listener down makes Accept give up, and only then can the join
  // return. Destroying a thread that is still joinable would end the whole process.
  ~TableServer() {
    _listener.ShutDown();
    _thread.join();
  }

  std::string Address() const { return _listener.Address(); }

 private:
  // Answers one request and leaves closing the socket to the loop in the constructor. It is const
  // and touches nothing but _folder, since it runs on the server's own thread.
  void Answer(int client) const {
    std::string request;
    // Reads byte by byte so as to stop exactly at the blank line that ends the headers. A client
    // that hangs up early ends the loop too, because read then no longer returns 1.
    for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
    const std::string prefix = fmt::format("GET {}", kServedPath);
    Files::Contents file;
    // The prefix "GET /Web/Vorne/" is 15 characters long, so for "GET /Web/Vorne/A.json?t=7
    // HTTP/1.1" the name is cut from index 15 up to "?t=", which gives "A.json". A request for
    // another path leaves the contents unread.
    if (request.starts_with(prefix))
      file = Files::Read(_folder / request.substr(prefix.size(), request.find("?t=") - prefix.size()));
    const std::string reply = fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}",
                                          file ? "200 OK" : "404 Not Found", file.bytes.size(), file.bytes);
    // Without MSG_NOSIGNAL, a client that has already closed its end would raise SIGPIPE here and
    // kill the test process instead of just failing the send.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  fs::path _folder;
  // Declared before _thread, as is _folder, because members are destroyed in reverse order and the
  // thread works on both.
  LoopbackListener _listener;
  std::thread _thread;
};

// The path is relative, so the tests have to run from the directory that holds assets.
std::string Shipped(Table table) { return Files::ReadOrThrow(fs::path("assets/tables") / FileName(table)); }

// Gives a whole 200 answer whose body is the shipped table with a single value replaced, so
// whatever the game then complains of stems from that value.
HttpResponse Changed(Table table, const char* pointer, Json value) {
  Json json = Json::parse(Shipped(table));
  // at() throws when the pointer leads nowhere, so a row that names a missing field fails loudly
  // instead of adding a new key and testing nothing. A replacement may have another type than the
  // value it displaces, such as null or an array for a number.
  json.at(Json::json_pointer(pointer)) = std::move(value);
  return {200, json.dump()};
}

/// The shipped table with `edit` done to each element of the array at `pointer`.
HttpResponse EachChanged(Table table, const char* pointer, const std::function<void(Json&)>& edit) {
  Json json = Json::parse(Shipped(table));
  for (Json& element : json.at(Json::json_pointer(pointer))) edit(element);
  return {200, json.dump()};
}

/// A value that JSON can be written with but a document cannot hold, such as 1e400.
HttpResponse Written(Table table, const char* pointer, std::string_view text) {
  // The marker goes in as a JSON string, then its four characters, quotes included, give way to
  // the raw text: "hp":"@@" becomes "hp":1e400. The number thus reaches the game without passing
  // through a Json value here.
  std::string body = Changed(table, pointer, "@@").body;
  body.replace(body.find("\"@@\""), 4, text);
  return {200, body};
}

// Adds to the fixture the ways of launching on a chosen set of tables. The server and its folder
// are kept as members so that they outlive the launch call, and the next LaunchServing replaces
// them.
class StartUpTest : public GameFixture {
 protected:
  static const std::string& Progress() { return Data().ShowProgress->text(); }

  /// Starts with one answer of the test's choosing: a table that is sent whole comes from a web server on
  /// this machine, and a failed download from a stand-in. Returns once the title has come or the start is
  /// refused.
  void LaunchWith(Table odd, const HttpResponse& answer) {
    // An answer that is Ok and has no error text can be sent by a real server, so it takes that
    // route. A 404, or a status of 0 with "Timeout was reached", goes on to the fake below.
    if (answer.Ok() && answer.error.empty()) return LaunchServing({{odd, answer.body}});
    _setup.game.tableServer = "tables";
    // The fake is put in place inside the start function, before StartGame, so that the first
    // download already meets it. The capture is by value because the function is kept in _setup,
    // beyond the life of the answer parameter's reference.
    _setup.start = [=](World& world, const GameOptions& options) {
      auto& responses = Platform::Get().Use<FakeHttp>().responses;
      // Fills in the tables from index 0 up to and including Settings. A table placed after
      // Settings in the enum would get no answer here until this bound is moved.
      for (int i = 0; i <= E::Index(Table::Settings); ++i) {
        const auto table = static_cast<Table>(i);
        responses[fmt::format("http://tables{}{}", kServedPath, FileName(table))] =
            table == odd ? answer : HttpResponse{200, Shipped(table)};
      }
      StartGame(world, options);
    };
    Launch();
    // The fake needs no real network time, so a fixed eight seconds of game time is used instead
    // of the loop in LaunchFromServer.
    game().Wait(8);
  }

  /// Serves the shipped tables, but for the ones given.
  void LaunchServing(const std::vector<std::pair<Table, std::string>>& odd) {
    // Stops the old server, joining its thread, before the folder that it reads from is replaced
    // on the next line.
    _server.reset();
    _served = std::make_unique<Files::TemporaryFolder>();
    fs::copy("assets/tables", _served->Path());
    // Written over the shipped copies, so this has to follow the copy. With an empty list the
    // server offers the shipped tables as they are.
    for (const auto& [table, body] : odd) Files::Write(_served->Path() / FileName(table), body);
    _server.emplace(_served->Path());
    _setup.game.tableServer = _server->Address();
    LaunchFromServer();
  }

  /// Launches on the table server that is set, and returns once the title has come or the start is refused.
  void LaunchFromServer() {
    // Puts the plain start back, since an earlier LaunchWith in the same test may have left the
    // one that installs FakeHttp.
    _setup.start = StartGame;
    Launch();
    // Steps take no real time here, and downloads do.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Ends in one of three ways: the scene changes, the label tells of a refusal, or twenty real
    // seconds pass. It reports none of them, so the caller has to check the scene or the label.
    while (game().world().SceneIndex() == kLaunchScene && !Progress().starts_with("The game cannot start") &&
           std::chrono::steady_clock::now() < deadline)
      game().Step();
  }

 private:
  // Declared before _server so that it is destroyed after it: the server's thread is joined while
  // the folder still exists.
  std::unique_ptr<Files::TemporaryFolder> _served;
  std::optional<TableServer> _server;
};

// Samples the label before each step and keeps a text only when it differs from the last one kept.
// The list therefore shows the order without repeats, though a text may return later, as "LOADING
// EnemyData" does in second and fourth place.
TEST_F(StartUpTest, GoesThroughItsTextsToTheTitleWithinSixSeconds) {
  _setup.preferences = {{"Tutorial", "1"}};
  _setup.game.resetPreferences = true;
  Launch();
  std::vector<std::string> texts;
  while (game().world().SceneIndex() == kLaunchScene && game().Seconds() < 6) {
    if (texts.empty() || texts.back() != Progress()) texts.push_back(Progress());
    game().Step();
  }
  EXPECT_EQ(game().world().SceneIndex(), kTitleScene);
  EXPECT_EQ(std::vector(texts.begin(), texts.begin() + 4),
            (std::vector<std::string>{"LOADING PlayerData", "LOADING EnemyData", "LOADING StageData",
                                      "LOADING EnemyData"}));
  // Only the head and the tail of the list are fixed, so texts in the middle may change without
  // breaking the test.
  EXPECT_EQ(std::vector(texts.end() - 2, texts.end()), (std::vector<std::string>{"Init Sound", "COMPLETE"}));
  EXPECT_EQ(game().mixer().TimesPlayed("SFX_IWillKillYou"), 1);
  // The preference was set before the launch, so its absence now shows that resetPreferences took
  // effect.
  EXPECT_FALSE(game().platform().Prefs().HasKey("Tutorial"));
  EXPECT_EQ(SoundManager::Instance()->GetVolBGMSound(), Data().BGMVolume());
  // A sound effect's name is not accepted as background music, and the refusal comes as an
  // exception.
  EXPECT_THROW(SoundManager::Instance()->PlayBGMSound("SFX_rain"), std::runtime_error);
}

TEST_F(StartUpTest, StartsFromAWebServer) {
  const Files::TemporaryFolder folder;
  fs::copy("assets/tables", folder.Path());
  Files::Write(folder.Path() / FileName(Table::Player),
               Changed(Table::Player, "/PlayerData/damage", 123).body);
  // Built after the folder and its edited table, so it is destroyed first and serves the edit from
  // its first request. The damage of 123 must come out as _attack at the end.
  const TableServer server(folder.Path());
  _setup.game.tableServer = server.Address();

  // Steps take no real time here, and downloads do.
  Launch();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (game().world().SceneIndex() != kTitleScene && std::chrono::steady_clock::now() < deadline)
    game().Step();
  EXPECT_EQ(game().world().SceneIndex(), kTitleScene);
  EXPECT_EQ(Data()._playerData._attack, 123);
}

// Goes through many faulty answers, one launch for each, against a single save folder. Every
// launch must stay on the launch scene, with a label that holds the table's file name and the
// row's cause, and the folder must end up byte for byte as it was.
TEST_F(StartUpTest, ABadTableIsNamedWithItsCauseAndTouchesNoSave) {
  using enum Table;
  // Each row gives the table to spoil, the answer to send for it, and a part of the message that
  // must appear. The part is matched anywhere in the label, so it holds just enough to tell this
  // cause from others: the path of the value, the bound, or the second table involved.
  const std::tuple<Table, HttpResponse, const char*> cases[] = {
      {Player, {404, "Not here"}, "status 404"},
      {Talk, {0, "", "Timeout was reached"}, "Timeout"},
      {Enemy, {200, "<html>"}, "not valid JSON"},
      {Enemy, {200, std::string(100000, '[')}, "nested"},
      {Player, {200, "[]"}, "\"Idle\""},
      {Player, Changed(Player, "/PlayerData/damage", 1e30), "out of range"},
      {Weapon, Changed(Weapon, "/SPWeaponData/2/unlockPrice", 3e9),
       "SPWeaponData[2].unlockPrice is 3000000000.0, out of range"},
      {Player, Changed(Player, "/PlayerStateData/3/stateChangeableTime", -1),
       "stateChangeableTime that is not"},
      {Player, Changed(Player, "/PlayerData/skillShotReloadCount", INT_MAX), "skillShotReloadCount"},
      {Player, Changed(Player, "/PlayerStateData/13/rank", 0), "rank"},
      {Passive, Changed(Passive, "/PassiveSkillData/1/id", "damage_1"),
       "PassiveSkillData[1].id is \"damage_1\", which is listed before"},
      {Stage, Changed(Stage, "/StageLevelData/0/enemyPoolData/0/type", "MON_NOBODY"), "MON_NOBODY"},
      {Stage, Changed(Stage, "/StageGoldMonster/3/clearScore", 101), "split"},
      {Sequence, Changed(Sequence, "/Sequence/GUARDIAN_1", Json::array()), "GUARDIAN_1"},
      {Upgrade, Changed(Upgrade, "/UpgradePrice/1", {1, 2}), "15 prices"},
      {Weapon, Changed(Weapon, "/SPWeaponData/2/shopImg", "blank"), "blank"},
      {Weapon, Changed(Weapon, "/SPWeaponData/2/hitEffect", 1.5), "hitEffect"},
      {Talk, Changed(Talk, "/Talk_Title/4", "TEXT_NOWHERE"), "TEXT_NOWHERE"},
      {Achievement, {200, "header\n0,\"a,b\",c,PLAYCOUNT,many,GOLD,1"}, "\"many\""},
      {Settings, Changed(Settings, "/GameSettings/secret_hp", {1, 2, 3}), "tiers"},
      // Sums that would wrap.
      {Enemy, Changed(Enemy, "/Enemy/8/goldDrop", {INT_MAX, INT_MAX}),
       "\"MON_GOLD_1_NORMAL\" needs goldDrop"},
      {Enemy, Changed(Enemy, "/Enemy/0/goldDrop", {100000000, 100000000}), "goldDrop from 1 to 100000,"},
      {Weapon, Changed(Weapon, "/SPWeaponData/2/unlockPrice", INT_MAX), "\"wasp\" needs unlockPrice"},
      {Achievement,
       {200, "h\n0,TEXT_GOAL_RUNS_1,TEXT_GOAL_RUNS_1_DESC,PLAYCOUNT,3,GOLD,2147483647"},
       "reward"},
      // Waits that nothing would end.
      {Sequence, Changed(Sequence, "/Sequence/BOSS1_NORMAL/0/stateTime", 0),
       "stateTime above 0 for \"Idle\" at step 0"},
      {Sequence, Changed(Sequence, "/Sequence/GUARDIAN_1/0", {{"stateName", "Idle"}, {"stateTime", "NaN"}}),
       "its clip on the rig guardian"},
      {Sequence, Changed(Sequence, "/Sequence/BOSS1_NORMAL/1/stateName", "Attack6"),
       "\"Attack6\" at step 1, as its clip"},
      // Times that read as none.
      {Sequence, Changed(Sequence, "/Sequence/GUARDIAN_1/0", {{"stateName", "Idle"}, {"stateTime", nullptr}}),
       "for \"Idle\" at step 0"},
      {Sequence, Changed(Sequence, "/Sequence/GUARDIAN_1/0", {{"stateName", "Idle"}, {"stateTime", true}}),
       "for \"Idle\" at step 0"},
      {Sequence,
       Changed(Sequence, "/Sequence/GUARDIAN_1/0", {{"stateName", "Idle"}, {"stateTime", Json::array()}}),
       "for \"Idle\" at step 0"},
      {Sequence, Changed(Sequence, "/Sequence/SWIFTER_1/0/stateTime", 1e6),
       "stateTime of step 0 from 0 to 10"},
      {Settings, Changed(Settings, "/GameSettings/justGuardStopMotionTime", 1e6), "justGuardStopMotionTime"},
      {Player, Changed(Player, "/PlayerData/justGuardTime", -1), "\"PlayerData\" needs justGuardTime"},
      {Stage, Changed(Stage, "/StageLevelData/3/enemyRegenCooltime", 0),
       "\"WAVE1_BOSS\" needs enemyRegenCooltime"},
      {Settings, Changed(Settings, "/GameSettings/ghost_reviveSec/2", 0), "ghost_reviveSec[2] from 1"},
      {Stage, Changed(Stage, "/StageLevelData/5/secondCP", 1e-6),
       "\"WAVE2_B\" needs secondCP from 0.04166667"},
      {Passive, Changed(Passive, "/PassiveSkillData/7/value", -1), "\"speed_1\" needs value"},
      // Each blamed on the table that holds it.
      {Player, Changed(Player, "/PlayerData/skillShotReloadCount", 1),
       "\"PlayerData\" needs a skillShotReloadCount above"},
      {Upgrade, Changed(Upgrade, "/UpgradeData/2/increaseAmount", 1e6),
       "\"UpgradeData[2]\" needs increaseAmount"},
      {Enemy, Changed(Enemy, "/Enemy/0/hp", 1e6), "\"MON_GUARDIAN_1_NORMAL\" needs hp"},
      {Enemy, Changed(Enemy, "/Enemy/0/hp", 5000),
       "\"MON_GUARDIAN_1_NORMAL\" needs hp from 0 to 1250, not 5000, for the tutorial's blows"},
      {Upgrade, Changed(Upgrade, "/UpgradeData/2/increaseAmount", 10),
       "not 10, for a defence under 100 at the top level, as defence is 5 in PlayerData.json"},
      // Sums of two tables name both.
      {Player, Changed(Player, "/PlayerData/attackRate", 30), "as attackRate is 30 in PlayerData.json"},
      {Player, Changed(Player, "/PlayerData/defence", 99), "as defence is 99 in PlayerData.json"},
      {Upgrade, Changed(Upgrade, "/UpgradeData/2/increaseAmount", 5),
       "under 100 at the top level, from defence in PlayerData.json and increaseAmount in UpgradeData.json"},
      {Passive, Changed(Passive, "/PassiveSkillData/9/value", 20),
       "above 20, the hits that the value of the skills of the levels, of gun \"basic\" and of costume "
       "\"hunter\" in PassiveSkillData.json"},
      // Answers that say where they went wrong.
      {Talk, {200, ""}, "it is empty"},
      {Enemy, Changed(Enemy, "/Enemy/4/type", ""), "it needs a type in each row"},
      {Passive, EachChanged(Passive, "/PassiveSkillData", [](Json& row) { row.erase("id"); }),
       "PassiveSkillData[1].id is \"\", which is listed before"},
      {Passive, Changed(Passive, "/PassiveSkillData/20/id", nullptr), "it needs an id in each row"},
      {Enemy, Written(Enemy, "/Enemy/3/hp", "1e400"), "too large to read, in Enemy[3].hp"},
      {Stage, Written(Stage, "/StageLevelData/2/enemyPoolData/1/ratio", "-1e999"),
       "in StageLevelData[2].enemyPoolData[1].ratio"},
  };
  // This launch with good tables provides the save that the refused ones must leave alone. The
  // values are cleared afterwards so that the later launches are not handed them again.
  _setup.savedValues = {{"Gold", "500"}, {"EquippedGun", "3"}};
  Launch();
  _setup.savedValues.clear();
  const fs::path save = _setup.saveFolder / "RWSaveData.torvik";
  const auto written = fs::last_write_time(save);
  // A sheet without its copy is given one only by a start that goes through.
  ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
  fs::remove(Files::LastGoodCopy(save));
  // Nor is a damaged sheet set aside, or a missing one written from its default.
  Files::Write(_setup.saveFolder / "RWCostumeData.torvik", std::string(212, '\0'));
  fs::remove(_setup.saveFolder / "RWItemData.torvik");
  fs::remove(_setup.saveFolder / "RWItemData.torvik.good");
  // Maps each file name to its bytes, so comparing two results reveals files that were added,
  // removed or altered.
  const auto folder = [this] {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(_setup.saveFolder))
      files[entry.path().filename().string()] = Files::Read(entry.path()).bytes;
    return files;
  };
  // Has to be taken after the sheets above are removed and damaged, and before the first refused
  // launch, since that state is the one to be preserved.
  const auto before = folder();

  for (const auto& [table, answer, cause] : cases) {
    LaunchWith(table, answer);
    // An assertion, not an expectation: a table that is let through would take the game on to a
    // real start, after which the folder comparison would mean nothing for the remaining rows.
    ASSERT_EQ(game().world().SceneIndex(), kLaunchScene) << cause;
    EXPECT_NE(Progress().find(FileName(table)), std::string::npos) << Progress();
    EXPECT_NE(Progress().find(cause), std::string::npos) << Progress();
    // Every refusal adds one to the errors that the fixture is told to expect, so the count
    // follows the number of rows by itself.
    ++_expectedErrors;
  }
  // Lets pending saves finish first, because a write still under way could land after the
  // comparison. The time stamp is checked besides the bytes, as rewriting a file with equal
  // contents would otherwise go unnoticed.
  EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
  EXPECT_EQ(fs::last_write_time(save), written);
  EXPECT_EQ(folder(), before);
}

TEST_F(StartUpTest, AServerThatDoesNotSpeakHttpIsSaidToBeSo) {
  LoopbackListener listener;
  std::thread answering([&listener] {
    for (int client; (client = listener.Accept()) >= 0; close(client)) {
      std::string request;
      // The whole request is read before the greeting goes out. Closing a TCP socket with unread
      // input can reset the connection, and the client might then lose the greeting and report
      // another error.
      for (char byte; !request.ends_with("\r\n\r\n") && read(client, &byte, 1) == 1;) request += byte;
      constexpr std::string_view kGreeting = "SSH-2.0-Server\r\n";
      send(client, kGreeting.data(), kGreeting.size(), MSG_NOSIGNAL);
    }
  });
  _setup.game.tableServer = listener.Address();
  LaunchFromServer();
  // As in TableServer, shutting down comes before joining. Both come before the function ends,
  // since the thread holds the listener by reference.
  listener.ShutDown();
  answering.join();
  EXPECT_NE(Progress().find("PlayerData.json: the download failed: The server's answer is not HTTP"),
            std::string::npos)
      << Progress();
  ++_expectedErrors;
}

// A boss wears the body of the wave it closes, whatever its name says, and is judged on that body's clips.
TEST_F(StartUpTest, ABossIsJudgedOnTheBodyThatItWears) {
  using enum Table;
  // The name is changed in the enemy's own row and in the stage's pool together, so that the pool
  // still refers to an enemy that exists. The refusal must then be about the clip: it names the
  // rig boss1 next to the new name.
  const auto renamed = [](Table table, const char* pointer) {
    std::string body = Changed(table, pointer, "MON_BOSS1_GOLD_NORMAL").body;
    return std::pair{table, body};
  };
  LaunchServing(
      {renamed(Enemy, "/Enemy/47/type"),
       renamed(Stage, "/StageLevelData/3/enemyPoolData/0/type"),
       {Sequence,
        Changed(Sequence, "/Sequence/BOSS1_NORMAL/1", {{"stateName", "PreAttack"}, {"stateTime", 0}}).body}});
  ASSERT_EQ(game().world().SceneIndex(), kLaunchScene);
  EXPECT_NE(Progress().find(
                "\"BOSS1_NORMAL\" needs a state other than \"PreAttack\" at step 1, as the rig boss1 of "
                "MON_BOSS1_GOLD_NORMAL has no clip"),
            std::string::npos)
      << Progress();
  ++_expectedErrors;
}

// What the bounds let through at their edges still makes a run that comes to its result, with gold that fills
// up rather than wraps, and a tutorial whose just guard can be made. Each row starts from a profile of its
// own.
TEST_F(StartUpTest, TablesAtTheEdgesOfTheirBoundsArePlayedToTheRunsEnd) {
  using enum Table;
  using playtest::Profile;
  // The two bounds of the drop are equal, so there is no spread in it, and a single point of
  // health makes kills quick.
  const auto richAndFrail = [](Json& row) {
    row["goldDrop"] = {100000, 100000};
    row["hp"] = 1;
  };
  // A paced blow as short as a step may be: the clip is played at its greatest speed and must still end it.
  const Json quickBlow = {{"stateName", "Attack"}, {"stateTime", 0.01}};
  // Leaves room for just 1000 more. One drop of 100000 would go past INT_MAX, so the first row
  // expects the purse to stand at exactly INT_MAX.
  constexpr int kPurse = INT_MAX - 1000;
  struct Case {
    Table table;
    HttpResponse answer;
    Profile profile;
    /// The kills that the run must reach, and the gold that the purse must then hold, where the row changes
    /// it.
    int kills;
    // Empty where the row does not bear on gold, in which case the purse is not checked.
    std::optional<int> gold;
  };
  const Case cases[] = {
      {Enemy, EachChanged(Enemy, "/Enemy", richAndFrail), Profile::Starter, 49, INT_MAX},
      {Settings, Changed(Settings, "/GameSettings/justGuardStopMotionTime", 0.5), Profile::Starter, 1, {}},
      {Sequence, Changed(Sequence, "/Sequence/GUARDIAN_1/0", quickBlow), Profile::Starter, 1, {}},
      // The first boss comes at the 25th kill.
      {Sequence, Changed(Sequence, "/Sequence/BOSS1_NORMAL/0", quickBlow), Profile::Max, 25, {}},
      {Player, Changed(Player, "/PlayerData/justGuardTime", 0.05), Profile::Fresh, 1, {}},
      {Player, Changed(Player, "/PlayerData/skillShotReloadCount", 100), Profile::Fresh, 1, {}},
  };
  const fs::path saves = _setup.saveFolder;
  for (int row = 0; row < std::ssize(cases); ++row) {
    const auto& [table, answer, profile, kills, gold] = cases[row];
    SCOPED_TRACE(FileName(table));
    // Rows get the subfolders 0, 1, 2 and so on below the fixture's folder, whose path was kept
    // aside because this member is overwritten each time. Without it, one row's progress would
    // carry over into the next.
    _setup.saveFolder = saves / std::to_string(row);
    fs::create_directories(_setup.saveFolder);
    _setup.profile = profile;
    _setup.savedValues = {{"Gold", std::to_string(kPurse)}};
    LaunchWith(table, answer);
    ASSERT_TRUE(game().WaitUntil([this] { return game().world().SceneIndex() == kTitleScene; }, 8))
        << Progress();
    playtest::Autopilot pilot(game(), playtest::SkillNamed("expert"), 1);
    pilot.StartRun();
    const playtest::RunRecord run = pilot.PlayRun(playtest::kLongestRunMinutes);
    // The pilot is allowed the same limit, so a time below it means that the run came to its own
    // end and was not cut off.
    EXPECT_LT(run.seconds, playtest::kLongestRunMinutes * 60) << "no result after " << run.kills << " kills";
    EXPECT_GE(run.kills, kills);
    // Checked for all rows, but it tells most for the Fresh ones, where the run has to get through
    // the tutorial.
    EXPECT_EQ(game().platform().Prefs().GetInt("Tutorial"), 1);
    if (gold) {
      EXPECT_EQ(Data()._coin(), *gold) << "after " << run.kills << " kills";
    }
  }
}

TEST_F(StartUpTest, ASoundThatCannotBeLoadedIsNamed) {
  // Keeps the silent mixer's behaviour except for loading, which throws. The label must then carry
  // the text of that exception.
  struct ChokingMixer : SilentMixer {
    AudioClipPtr Load(std::string, const std::function<std::string()>&) override {
      throw std::runtime_error("it is noise");
    }
  };
  std::shared_ptr<Mixer> replaced;  // The driver goes on updating it.
  // The old mixer is held on to before Use puts another in its place, and the swap precedes
  // StartGame so that the sounds are loaded through the failing one.
  _setup.start = [&replaced](World& world, const GameOptions& options) {
    replaced = Platform::Get().Audio();
    Platform::Get().Use<ChokingMixer>();
    StartGame(world, options);
  };
  Launch().Wait(8);
  ASSERT_EQ(game().world().SceneIndex(), kLaunchScene);
  EXPECT_NE(Progress().find("it is noise"), std::string::npos) << Progress();
  _expectedErrors = 1;
}

TEST_F(StartUpTest, PicksTheTextColumnByTheSystemLanguage) {
  using enum SystemLanguage;
  // Pairs a system language with the column whose text must be shown. Italian stands for a
  // language that falls back to English.
  const std::pair<SystemLanguage, const char*> cases[] = {{Korean, "ko_KR"},
                                                          {Chinese, "zh_CN"},
                                                          {ChineseTraditional, "zh_TW"},
                                                          {French, "FR"},
                                                          {Italian, "en_US"}};
  for (const auto& [language, column] : cases) {
    _setup.language = language;
    Launch();
    EXPECT_EQ(LocalText("TEXT_EXIT_DESC"), LocalTextData::GetLocalText("TEXT_EXIT_DESC", column)) << column;
  }
  EXPECT_NE(LocalText("TEXT_ADVERT_BODY").find('\n'), std::string::npos);
  // Keys are matched with their case, so the lower-case one is unknown: it yields an empty text
  // and accounts for the one expected error.
  EXPECT_EQ(LocalText("text_exit_desc"), "");
  _expectedErrors = 1;
}

TEST_F(StartUpTest, ALoadingScreenStartsItsLoadOnce) {
  LaunchToTitle();
  Node& keeper = game().world().root().AddChild("Keeper");
  // The screen must live on through the scene changes below, or the label pointer and the manager
  // would go with the first scene.
  keeper.KeepAcrossScenes();
  Label& label = keeper.AddChild("Label").Add<Label>("");
  keeper.Add<LoadingManager>().progressLabel = &label;
  const int loads = game().world().SceneLoads();
  game().Step();
  EXPECT_EQ(game().world().SceneIndex(), kLoadingScene);

  // Its load is done, even when the game has moved on from that scene before the screen looks again.
  LoadScene(kTitleScene);
  game().Wait(1);
  // One load is the screen's own and the other is the LoadScene call above. A third would mean
  // that the screen had started its load again on finding itself outside the loading scene.
  EXPECT_EQ(game().world().SceneLoads(), loads + 2);
  EXPECT_EQ(game().world().SceneIndex(), kTitleScene);
  EXPECT_EQ(label.text(), "COMPLTETE");
}

TEST_F(StartUpTest, TheLoadingSceneStaysPutAndASecondLaunchSceneKeepsTheServices) {
  LaunchTo(kLoadingScene);
  const int loads = game().world().SceneLoads();
  game().Wait(3);
  EXPECT_EQ(game().world().SceneLoads(), loads);
  EXPECT_EQ(TextOf("Progress"), "COMPLTETE");

  // Kept as an address, so the later comparison shows that the very same object survives and not
  // an equal one made anew.
  const DataManager* hub = DataManager::Instance();
  LoadScene(kLaunchScene);
  game().Wait(3);
  EXPECT_EQ(game().world().SceneIndex(), kTitleScene);
  EXPECT_EQ(DataManager::Instance(), hub);
  EXPECT_NO_THROW(PlaySFX("SFX_bt_ok"));
}

TEST(TextSheetTest, APackageWithoutAReadableTextSheetIsRefusedAtStart) {
  const Files::TemporaryFolder folder;
  // Not used by name again, but it has to exist during the checks, since it sets the folder in
  // which RequireTexts looks for the sheet.
  const Platform platform(folder.Path(), folder.Path());
  EXPECT_THROW(DataIOManager::RequireTexts(), std::runtime_error) << "no sheet at all";

  const fs::path sheet = folder.Path() / "DataStorage/LocalText.tsv";
  fs::create_directories(sheet.parent_path());
  // A sheet passes with a header whose first cell is exactly ID and at least one row below it,
  // with or without a UTF-8 byte order mark. Blank lines do not count as rows, and "IDX junk" does
  // not count as a header.
  const std::pair<std::string, bool> cases[] = {{"ID\ten_US\nTEXT_OK\tOK\n", true},
                                                {"\xEF\xBB\xBFID\ten_US\nTEXT_OK\tOK\n", true},
                                                {"", false},
                                                {"TEXT_OK\tOK\n", false},
                                                {"ID\ten_US\n", false},
                                                {"ID\ten_US\r\n\r\n", false},
                                                {"IDX junk\nTEXT_OK\tOK\n", false},
                                                {"\x01\x02 not a sheet", false}};
  for (const auto& [text, good] : cases) {
    Files::Write(sheet, text);
    if (good)
      EXPECT_NO_THROW(DataIOManager::RequireTexts()) << text;
    else
      EXPECT_THROW(DataIOManager::RequireTexts(), std::runtime_error) << text;
  }
}

}  // namespace
}  // namespace vorne

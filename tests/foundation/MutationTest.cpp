// Whatever has happened to the saves, the preferences or the tables, the game either plays or says why not.
// To try other cases than the suite's: vorne-tests --gtest_filter='MutationTest.*' --gtest_random_seed=N
#include <fmt/format.h>

#include "app/Options.h"
#include "battle/flow/GameManager.h"
#include "engine/core/Random.h"
#include "engine/render/Assets.h"
#include "engine/ui/Label.h"
#include "foundation/data/DataManager.h"
#include "foundation/utility/ZQSecurity.h"
#include "support/GameFixture.h"

namespace vorne {
namespace {

namespace fs = std::filesystem;
using Tessark::TKSecurity;

// Also the stride between seeds: each random_seed covers its own block, so 3 gives 30 to 39 and no
// case is shared with 2 or 4.
constexpr int kCases = 10;
constexpr std::array kOddNumbers = {"0", "1", "-1", "2", "16", "400", "99999", "2147483647", "-2147483647"};
constexpr std::array kOddValues = {"0.001", "-0.5", "1e30", "-1e30", "1e-30", "\"\"", "\"On\"", "null", "[]"};

/// Damages texts: mostly a value at a time, which gets past the parsers, and sometimes blindly.
class Vandal {
 public:
  explicit Vandal(std::uint64_t seed) : _random(seed) {}

  // The limit is exclusive, which lets the result serve directly as an index. It must be above
  // zero for there to be anything to pick.
  int Below(std::size_t limit) { return _random.Int(0, static_cast<int>(limit)); }
  const auto& OneOf(const auto& list) { return list[Below(list.size())]; }

  std::string Damage(std::string text, int blows) {
    // Drawn once per call, so all blows of one call are of the same kind; about one call in five
    // works on raw bytes.
    const bool blindly = Below(5) == 0;
    while (blows-- > 0) blindly ? HitBytes(text) : HitValue(text);
    return text;
  }

  // Grows with each replacement and is printed with a failing case, so the damage can be read
  // without running the case again.
  std::string history;

 private:
  void Replace(std::string& text, std::size_t at, std::size_t length, const std::string& with) {
    constexpr std::size_t kContext = 30;
    // The min keeps this from wrapping below zero: a hit at 10 shows the 10 characters before it,
    // a hit at 100 only those from 70 on.
    const std::size_t from = at - std::min(at, kContext);
    history += testing::PrintToString(text.substr(from, at - from) + " -> " + with.substr(0, kContext));
    text.replace(at, length, with);
  }

  void HitBytes(std::string& text) {
    // The hit is replaced by nothing, by one arbitrary byte or by up to 60 bytes copied from
    // elsewhere in the same text.
    const std::string choices[] = {"", std::string(1, static_cast<char>(Below(256))),
                                   text.substr(Below(text.size()), 60)};
    // Length 0 inserts without removing, and npos cuts off all the rest of the text.
    const std::size_t lengths[] = {0, 1, 40, text.npos};
    const std::size_t at = Below(text.size()), length = lengths[Below(std::size(lengths))];
    Replace(text, at, length, choices[Below(std::size(choices))]);
  }

  /// Swaps a number for an odd value, or a name for another from the same text.
  void HitValue(std::string& text) {
    constexpr std::string_view kBounds = " \t\n,:[]{}";
    std::vector<std::pair<std::size_t, std::size_t>> numbers, names;
    for (std::size_t at = 0, end; at < text.size(); at = end + 1) {
      end = std::min(text.find_first_of(kBounds, at), text.size());
      // A token followed by a colon is a key and is left alone, so in "Gold": 5000 only the 5000
      // can be hit. At the end of the text, text[end] reads the string's terminator, which is
      // allowed.
      if (end == at || text[end] == ':') continue;
      (ParseNumber(text.substr(at, end - at)) ? numbers : names).emplace_back(at, end - at);
    }
    // Names are hit one time in four, or whenever there are no numbers. A text with neither is
    // left unchanged.
    if (!names.empty() && (numbers.empty() || Below(4) == 0)) {
      const auto [at, length] = OneOf(names);
      // Both draws may pick the same name, in which case the blow changes nothing.
      const auto [otherAt, otherLength] = OneOf(names);
      Replace(text, at, length, text.substr(otherAt, otherLength));
    } else if (!numbers.empty()) {
      const auto [at, length] = OneOf(numbers);
      // Two times in three the new value is still a whole number, which parses and so tests the
      // code behind the parser; otherwise the type or the magnitude is off.
      Replace(text, at, length, Below(3) ? OneOf(kOddNumbers) : OneOf(kOddValues));
    }
  }

  RandomStream _random;
};

class MutationTest : public GameFixture {
 protected:
  /// Runs the cases, each on the files of a player who has come some way.
  void Try(const std::function<void(Vandal&)>& damage, bool mayRefuse) {
    // Stops at the first failing case, so that its trace is not buried under later ones.
    for (int number = 0; number < kCases && !HasFailure(); ++number) {
      _setup.seed = GTEST_FLAG_GET(random_seed) * kCases + number;
      Vandal vandal(_setup.seed);
      // The damage is done in this hook, right before the game starts, so that it falls on files
      // already written for the player described below.
      _setup.start = [&](World& world, const GameOptions& options) {
        damage(vandal);
        // The platform has read the preferences by now.
        Platform::Get().Prefs() = Preferences(_setup.saveFolder / Preferences::kFileName);
        StartGame(world, options);
      };
      // Draws from the same random stream as the damage and must keep its place before it, or a
      // seed would no longer reproduce its case.
      DescribePlayer(vandal);
      Launch();
      // Formatted after the launch, because the history is only filled while the start hook runs.
      SCOPED_TRACE(fmt::format("seed {}: {}", _setup.seed, vandal.history));
      game().WaitUntil([this] { return InScene(kTitleScene); }, 6);
      // A refusal has to be clean: the game stays in the launch scene, shows its message and logs
      // exactly one error, which is then counted as expected.
      if (mayRefuse && InScene(kLaunchScene)) {
        EXPECT_TRUE(Data().ShowProgress->text().starts_with("The game cannot start."));
        EXPECT_EQ(game().tally().errors, 1);
        ++_expectedErrors;
      } else {
        Play();
        EXPECT_EQ(game().tally().errors, 0);
      }
    }
  }

  static void Rewrite(const fs::path& file, const std::function<std::string(std::string)>& change) {
    Files::Write(file, change(Files::Read(file).bytes));
  }

 private:
  void DescribePlayer(Vandal& vandal) {
    _setup.game.noAdverts = true;
    _setup.profile = vandal.Below(2) ? playtest::Profile::Max : playtest::Profile::Starter;
    // The best score is a multiple of 24 from 0 to 408.
    _setup.savedValues = {{"Gold", "5000"}, {"BestScore", std::to_string(24 * vandal.Below(18))}};
    _setup.preferences = {{"DailyAchieve", _setup.date.ToString()},
                          {"reviewRemindDate", _setup.date.ToString()}};
    for (const char* key : {"PlayCountForReview", "ShowReviewCount", "reviewDone", "CanSkipOrder", "LastBoss",
                            "LastBossReward", "Boss1Normal"})
      _setup.preferences[key] = "0";
    // Each slot gets its own number under the bare key and zeros for the rest: Daily2 is "2",
    // Daily2Value and Daily2Reward are "0".
    for (int slot = 0; slot < kDailySlots; ++slot)
      for (const char* field : {"", "Value", "Reward"})
        _setup.preferences[fmt::format("Daily{}{}", slot, field)] = *field ? "0" : std::to_string(slot);
  }

  bool InScene(SceneIndex scene) { return game().world().SceneIndex() == scene; }

  /// Taps those of the buttons that show, until `done` or for so many seconds.
  bool TapUntil(std::initializer_list<const char*> buttons, const std::function<bool()>& done,
                double seconds) {
    // The condition is checked before each round of taps and then every quarter of a second, so
    // nothing is tapped once it holds.
    for (const double end = game().Seconds() + seconds; !done(); game().Wait(0.25)) {
      if (game().Seconds() > end) return false;
      for (const char* button : buttons)
        if (IsVisible(button)) Tap(button);
    }
    return true;
  }

  void Play() {
    ASSERT_TRUE(InScene(kTitleScene));
    for (const std::string_view button :
         {"GunsButton", "RecordsButton", "AchievementsButton", "DailyButton"}) {
      game().Wait(1);
      Tap(button);
      game().Wait(0.5);
      if (button != "RecordsButton") game().TapKey(Key::Escape);
    }
    ASSERT_TRUE(TapUntil(
        {"BuffCancel", "StartButton"}, [this] { return InScene(kBattleScene); }, 10));
    const auto begun = [] {
      using enum E::GAMESTATE;
      const E::GAMESTATE state = GameManager::Instance()->_gameState();
      return state == PLAY || state == TUTORIAL || state == OVER;
    };
    // The result is ignored, since the skip button need not appear; the Start button on the next
    // line has to lead into the battle.
    TapUntil({"SkipMap/Skip"}, begun, 2);
    ASSERT_TRUE(TapUntil({"SkipMap/Start"}, begun, 60));
    // Also unchecked: a damaged player may still be fighting after 60 seconds. What counts is that
    // the caller finds no errors.
    TapUntil(
        {"AttackButton", "SkillButton", "GoldCancel"}, [] { return IsVisible("Result"); }, 60);
    game().Wait(4);
  }
};

TEST_F(MutationTest, TheGamePlaysOnDamagedSaves) {
  const auto damage = [this](Vandal& vandal) {
    for (const char* sheet : {"SaveData", "ItemData", "CostumeData", "NAchieveData"}) {
      Rewrite(_setup.saveFolder / fmt::format("RW{}.torvik", sheet), [&vandal](const std::string& bytes) {
        // One file in eight is damaged in its encrypted form. The others are opened, damaged with
        // 0 to 11 blows and encrypted again, so the damage gets past decryption to the code that
        // reads the values.
        if (vandal.Below(8) == 0) return vandal.Damage(bytes, 1);
        return TKSecurity::EncryptBytesByZQAES(vandal.Damage(*TKSecurity::Open(bytes), vandal.Below(12)));
      });
    }
  };
  Try(damage, /*mayRefuse=*/false);
}

TEST_F(MutationTest, TheGamePlaysOnDamagedPreferences) {
  const auto damage = [this](Vandal& vandal) {
    Rewrite(_setup.saveFolder / Preferences::kFileName,
            [&vandal](const std::string& text) { return vandal.Damage(text, 1 + vandal.Below(5)); });
  };
  Try(damage, /*mayRefuse=*/false);
}

TEST_F(MutationTest, TheGamePlaysOnADamagedTableOrSaysWhyNot) {
  const Files::TemporaryFolder assets;
  // Everything but the tables is linked, and only the tables are copied, so the damage never
  // touches the real assets.
  for (const auto& part : fs::directory_iterator(DefaultAssetFolder()))
    if (part.path().filename() != "tables") fs::create_symlink(part, assets.Path() / part.path().filename());
  _setup.assetFolder = assets.Path();

  const auto damage = [tables = assets.Path() / "tables"](Vandal& vandal) {
    // Copies afresh for each case, overwriting the table damaged by the previous one, so damage
    // does not pile up.
    fs::copy(DefaultAssetFolder() / "tables", tables,
             fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    const char* file = FileName(static_cast<Table>(vandal.Below(E::Index(Table::DailyAchievement) + 1)));
    // Set rather than appended, and before the damage, so the history starts with the name of the
    // table that was hit.
    vandal.history = file;
    Rewrite(tables / file,
            [&vandal](const std::string& text) { return vandal.Damage(text, 1 + vandal.Below(3)); });
  };
  Try(damage, /*mayRefuse=*/true);
  Close();
  // The temporary folder goes when this test ends, so the assets are pointed back at the default
  // folder for the tests after it, once the game using them is closed.
  Assets::Open(DefaultAssetFolder());
}

}  // namespace
}  // namespace vorne

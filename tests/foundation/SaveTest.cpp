#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <tuple>

#include "app/Options.h"
#include "engine/platform/Cipher.h"
#include "engine/render/Assets.h"
#include "foundation/data/DataManager.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/save/DataClass.h"
#include "foundation/save/TKManager.h"
#include "support/GameFixture.h"
#include "support/TestDisk.h"

namespace vorne {
namespace {

namespace fs = std::filesystem;

class SaveTest : public GameFixture {
 protected:
  fs::path FileOf(std::string_view sheet, std::string_view suffix = "") const {
    return _setup.saveFolder / fmt::format("RW{}.torvik{}", sheet, suffix);
  }

  /// A plain sheet with these values, a row each.
  static std::string Sheet(const std::vector<std::string>& values) {
    std::string text = "saveID\tsaveName\tsaveValue\tsaveState";
    for (std::size_t row = 0; row < values.size(); ++row)
      text += fmt::format("\n{}\tRow\t{}\tOff", row, values[row]);
    return text;
  }

  std::string Sealed(std::string_view plain, const std::string& key) const {
    return "TK\x80R" + Cipher::Encrypt(key, plain);
  }

  /// Every file in the save folder, by name. Without `follow`, a link or a pipe is told by its kind alone.
  std::map<std::string, std::string> Folder(bool follow = true) const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(_setup.saveFolder)) {
      const auto kind = entry.symlink_status().type();
      std::string& file = files[entry.path().filename().string()];
      if (kind == fs::file_type::directory)
        file = "(a folder)";
      else if (!follow && kind != fs::file_type::regular)
        file = fmt::format("(kind {})", static_cast<int>(kind));
      else
        file = Files::Read(entry.path()).bytes;
    }
    return files;
  }

  /// The message with which the start was refused.
  std::string RefusedStart() {
    try {
      Launch();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    ADD_FAILURE() << "the game started";
    return "";
  }

  std::string OpenSsl(std::string_view direction, std::string_view input) const {
    const fs::path in = _setup.saveFolder / "in", out = _setup.saveFolder / "out";
    Files::Write(in, input);
    const std::string command =
        fmt::format("openssl enc {} -aes-256-ecb -K {:02x} -in '{}' -out '{}'", direction,
                    fmt::join(_setup.game.saveKey, ""), in.string(), out.string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Files::Read(out).bytes;
  }
};

TEST_F(SaveTest, FilesGoBothWaysThroughOpenSsl) {
  _setup.game.saveKey = "0123456789abcdef0123456789ABCDEF";
  // A German player reads a decimal comma, but the file keeps the point whatever the language.
  _setup.language = SystemLanguage::German;
  Files::Write(FileOf("SaveData"), "TK\x80R" + OpenSsl("-e", Sheet({"77", "1234"})));
  LaunchToTitle();
  EXPECT_EQ(Data()._highScore(), 77);
  Data().AddCoin(1);
  Data().BGMVolume(0.25f);

  const std::string file = Files::ReadOrThrow(FileOf("SaveData"));
  EXPECT_EQ(file.substr(0, 4), "TK\x80R");
  const std::string text = OpenSsl("-d", file.substr(4));
  EXPECT_TRUE(text.starts_with(Sheet({"77", "1235"}))) << text;
  EXPECT_NE(text.find("\t0.25\t"), text.npos) << text;
}

TEST_F(SaveTest, ADamagedSheetIsKeptAndCostsOnlyItself) {
  LaunchToTitle();
  Data()._aCoin(9);
  // A sheet under another key among good ones is damage too. A power cut can leave a file that was renamed
  // before its bytes reached the disk full of zeros.
  const std::pair<std::string, const char*> damages[] = {
      {"TK\x80R cut short", ".damaged"},
      {"no header here", ".2.damaged"},
      {Sealed(Sheet({"1", "2"}), "another key, just as long as his"), ".3.damaged"},
      {std::string(212, '\0'), ".4.damaged"}};
  for (const auto& [bytes, suffix] : damages) {
    Data()._coin(500);
    ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    Files::Write(FileOf("SaveData"), bytes);
    Log::TakeWarnings();
    LaunchToTitle();
    EXPECT_EQ(Log::TakeWarnings().size(), 1u);
    EXPECT_EQ(Data()._coin(), 500) << "from the last good copy";
    EXPECT_EQ(Data()._aCoin(), 9);
  }
  for (const auto& [bytes, suffix] : damages) EXPECT_EQ(Files::Read(FileOf("SaveData", suffix)).bytes, bytes);

  // With its last good copy damaged as well, the sheet starts afresh, and both are kept.
  ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
  Files::Write(FileOf("SaveData"), "no header");
  Files::Write(FileOf("SaveData", ".good"), "TK\x80R cut");
  Log::TakeWarnings();
  LaunchToTitle();
  EXPECT_EQ(Log::TakeWarnings().size(), 2u);
  EXPECT_EQ(Data()._coin(), 0);
  EXPECT_EQ(Data()._aCoin(), 9);
  EXPECT_EQ(Files::Read(FileOf("SaveData", ".good.damaged")).bytes, "TK\x80R cut");
}

TEST_F(SaveTest, ARowOutOfPlaceSetsTheSheetAsideInsteadOfShiftingTheRest) {
  const std::vector<std::string> values = {"11", "222", "3", "4", "5", "6", "0.5", "0.5"};
  const std::string plain = Sheet(values);
  // The cipher's blocks stand alone: one that is garbled loses the line break after row 1 and no more.
  std::string garbled = Sealed(plain, _setup.game.saveKey);
  garbled.replace(4 + plain.find("\n2\t") / 16 * 16, 16, std::string(16, 'Z'));
  std::vector<std::string> lost = values;
  lost.erase(lost.begin() + 3);
  std::string missingRow = Sheet(lost);
  missingRow.replace(missingRow.find("\n3\t"), 3, "\n4\t");
  // Only the achievement sheet may have rows numbered as in the older sheet they were moved from.
  std::string olderNumber = plain;
  olderNumber.replace(olderNumber.find("\n2\t"), 3, "\n6\t");
  const std::pair<std::string, std::string> damages[] = {{"a garbled block", garbled},
                                                         {"a row that is not there", missingRow},
                                                         {"a row numbered as an older sheet's", olderNumber}};
  for (const auto& [damage, bytes] : damages) {
    Close();
    for (const auto& entry : fs::directory_iterator(_setup.saveFolder)) fs::remove_all(entry);
    Files::Write(FileOf("SaveData"), bytes);
    LaunchToTitle();
    EXPECT_EQ(Files::Read(FileOf("SaveData", ".damaged")).bytes, bytes) << damage;
    EXPECT_EQ((std::vector{Data()._highScore(), Data().PlayerAtkLv(), Data().PlayerSpeedLv()}),
              (std::vector{0, 0, 0}))
        << damage;
  }
}

TEST_F(SaveTest, RowsAreCheckedByTheirNumbersAloneAndShortRowsRead) {
  // Shipped here with an attack level of 4, so that a missing level is told from the shipped one.
  const Files::TemporaryFolder assets;
  for (const auto& part : fs::directory_iterator(DefaultAssetFolder()))
    if (part.path().filename() != "DataStorage")
      fs::create_symlink(part, assets.Path() / part.path().filename());
  fs::copy(DefaultAssetFolder() / "DataStorage", assets.Path() / "DataStorage");
  const fs::path shipped = assets.Path() / "DataStorage" / "SaveData.tsv";
  std::string defaults = Files::ReadOrThrow(shipped);
  defaults.replace(defaults.find("AttackLevel\t0"), 13, "AttackLevel\t4");
  Files::Write(shipped, defaults);
  _setup.assetFolder = assets.Path();

  const std::string whole = Sheet({"11", "222", "3", "4", "5", "6", "0.5", "0.5"});
  const auto without = [&](std::string_view cells) {
    std::string text = whole;
    text.erase(text.find(cells), cells.size());
    return text;
  };
  std::string extraCell = whole;
  extraCell.replace(extraCell.find("\n5\t"), 3, "\n5\tRow\t");
  // The reader takes what a row has: a missing cell is empty, and a missing number 0, also once the row has
  // been saved with an empty cell in its place.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"the last row without its state cell", whole.substr(0, whole.rfind("\tOff")), 3},
      {"a row without its value", without("\t3\tOff"), 0},
      {"a row with a cell too many", extraCell, 3}};
  for (const auto& [what, text, attack] : cases) {
    Close();
    for (const auto& entry : fs::directory_iterator(_setup.saveFolder)) fs::remove_all(entry);
    Files::Write(FileOf("SaveData"), text);
    for (const bool saved : {false, true}) {
      LaunchToTitle();
      EXPECT_FALSE(fs::exists(FileOf("SaveData", ".damaged"))) << what;
      EXPECT_EQ((std::vector{Data()._highScore(), Data()._coin(), Data().PlayerAtkLv()}),
                (std::vector{11, 222 + saved, attack}))
          << what << (saved ? ", saved" : "");
      Data().AddCoin(1);
    }
  }

  // Only "Off" locks, so a gun whose row lacks its lock is owned.
  Close();
  for (const auto& entry : fs::directory_iterator(_setup.saveFolder)) fs::remove_all(entry);
  Files::Write(FileOf("ItemData"),
               "saveID\tsaveName\tsaveValue\tsaveState\n0\tbasic\tOn\tOff\n1\tgravedigger");
  LaunchToTitle();
  EXPECT_EQ((std::vector{Data().GetItemData(1), Data().GetItemData(2)}), (std::vector{false, true}));
  Close();
  Assets::Open(DefaultAssetFolder());
}

TEST_F(SaveTest, AnAchievementSheetMovedByAnEarlierBuildKeepsItsOlderRowNumbers) {
  // Earlier builds moved the older sheet's rows with the numbers they had there: row 2 came from row 6.
  std::string moved = Sheet({"1", "2", "3", "4"});
  moved.replace(moved.find("\n2\t"), 3, "\n6\t");
  Files::Write(FileOf("NAchieveData"), moved);
  LaunchToTitle();
  EXPECT_FALSE(fs::exists(FileOf("NAchieveData", ".damaged")));
  EXPECT_TRUE(Log::TakeWarnings().empty());
}

TEST_F(SaveTest, AWrongKeyStopsTheStartAndTouchesNothingWhateverLiesBeside) {
  LaunchToTitle();
  Data()._coin(777);
  Close();
  const std::string key = _setup.game.saveKey;
  _setup.game.saveKey = "another key, just as long as his";
  // Files without their copies, as an older build left them, are not given any either.
  fs::remove(FileOf("ItemData", ".good"));
  fs::remove(_setup.saveFolder / "preferences.json.good");
  // Damage that no key opens, beside the sheets sealed with the right one, does not make this key right.
  // Now and then a wrong key leaves padding that looks right, but what it deciphers is no sheet.
  const std::pair<fs::path, std::string> besides[] = {
      {FileOf("NAchieveData", ".good"), Sealed("\x93\x07 no sheet at all", _setup.game.saveKey)},
      {FileOf("SaveData"), std::string(212, '\0')},
      {FileOf("CostumeData"), "no header here"},
      {_setup.saveFolder / "preferences.json", "{\"Tutorial\": "},
      // A plain sheet opens under any key, and so says nothing of this one.
      {FileOf("ItemData"), Sheet({"On", "Off"})}};
  for (const auto& [file, bytes] : besides) {
    Files::Write(file, bytes);
    const auto before = Folder();
    const std::string refusal = RefusedStart();
    EXPECT_NE(refusal.find(_setup.saveFolder.string()), refusal.npos) << refusal;
    EXPECT_NE(refusal.find("VORNE_SAVE_KEY"), refusal.npos) << refusal;
    EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    EXPECT_EQ(Folder(), before) << file;
  }

  _setup.game.saveKey = key;
  LaunchToTitle();
  EXPECT_EQ(Data()._coin(), 777) << "from its copy";
}

TEST_F(SaveTest, ASheetThatCannotBeReadStopsTheStartAndTouchesNothing) {
  LaunchToTitle();
  Data()._coin(55);
  Close();
  // A folder in a file's place is something that not even root can read.
  fs::remove(FileOf("ItemData"));
  fs::create_directory(FileOf("ItemData"));
  const auto before = Folder();
  std::string refusal = RefusedStart();
  EXPECT_NE(refusal.find(FileOf("ItemData").string() + ": " + std::strerror(EISDIR)), refusal.npos)
      << refusal;
  EXPECT_EQ(Folder(), before);
  fs::remove(FileOf("ItemData"));

  // Every save of the file would fail on a folder with files in it at its draft's name.
  for (const fs::path& draft :
       {FileOf("SaveData", ".tmp"), _setup.saveFolder / "preferences.json.good.tmp"}) {
    fs::remove(draft);
    fs::create_directories(draft / "kept");
    const auto folderBefore = Folder();
    refusal = RefusedStart();
    EXPECT_NE(refusal.find(draft.string() + ": it is a folder with files in it"), refusal.npos) << refusal;
    EXPECT_EQ(Folder(), folderBefore);
    fs::remove_all(draft);
  }

  {
    TestDisk disk(_setup.saveFolder, 1);
    Files::Write(FileOf("SaveData"), Sheet({"1", "2"}));
    disk.FailReads(FileOf("SaveData", ".good"), EIO);
    refusal = RefusedStart();
    EXPECT_NE(refusal.find(FileOf("SaveData", ".good").string() + ": " + std::strerror(EIO)), refusal.npos)
        << refusal;
    EXPECT_EQ(disk.Read(FileOf("SaveData"), true).bytes, Sheet({"1", "2"}));
    EXPECT_FALSE(disk.Exists(FileOf("SaveData", ".damaged")));
  }
}

TEST_F(SaveTest, OnlyPlainFilesAreReadAndRefusalsHangNothing) {
  LaunchToTitle();
  Data()._coin(55);
  Close();
  const auto fifo = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); };
  const auto zeros = [](const fs::path& file) { fs::create_symlink("/dev/zero", file); };
  const auto huge = [](const fs::path& file) {
    Files::Write(file, std::string(Files::kLongestStored + 1, 'x'));
  };
  const std::tuple<fs::path, std::function<void(const fs::path&)>, std::string> cases[] = {
      {FileOf("SaveData"), zeros, "it is not a plain file"},
      {FileOf("ItemData", ".good"), zeros, "it is not a plain file"},
      {_setup.saveFolder / "preferences.json", zeros, "it is not a plain file"},
      {FileOf("SaveData"), fifo, "it is not a plain file"},
      {_setup.saveFolder / "preferences.json.good", fifo, "it is not a plain file"},
      {FileOf("CostumeData"), huge, std::strerror(EFBIG)}};
  for (const auto& [file, make, cause] : cases) {
    const fs::path kept = file.string() + ".kept";
    fs::rename(file, kept);
    make(file);
    const auto before = Folder(/*follow=*/false);
    const std::string refusal = RefusedStart();
    EXPECT_NE(refusal.find(file.string() + ": " + cause), refusal.npos) << refusal;
    EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    EXPECT_EQ(Folder(/*follow=*/false), before) << file;
    fs::remove(file);
    fs::rename(kept, file);
  }
  LaunchToTitle();
  EXPECT_EQ(Data()._coin(), 55);
}

TEST_F(SaveTest, ADraftThatIsNoPlainFileIsReplaced) {
  const fs::path outside =
      _setup.saveFolder.parent_path() / fmt::format("{}-outside", _setup.saveFolder.filename().string());
  Files::Write(outside, "not the game's");
  const auto link = [&](const fs::path& draft) { fs::create_symlink(outside, draft); };
  const auto fifo = [](const fs::path& draft) { ASSERT_EQ(mkfifo(draft.c_str(), 0644), 0); };
  const auto folder = [](const fs::path& draft) { fs::create_directory(draft); };
  const auto hardLink = [&](const fs::path& draft) { fs::create_hard_link(outside, draft); };
  const fs::path drafts[] = {FileOf("SaveData", ".tmp"), FileOf("SaveData", ".good.tmp"),
                             _setup.saveFolder / "preferences.json.tmp",
                             _setup.saveFolder / "HVLocalText.hvd.tmp"};
  for (const auto& make : std::vector<std::function<void(const fs::path&)>>{link, fifo, folder, hardLink}) {
    Close();
    for (const auto& entry : fs::directory_iterator(_setup.saveFolder)) fs::remove_all(entry);
    for (const fs::path& draft : drafts) make(draft);
    LaunchToTitle();
    Data()._coin(12);
    game().platform().Prefs().SetInt("Drafted", 7);
    ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    LaunchToTitle();
    EXPECT_EQ(Data()._coin(), 12);
    EXPECT_EQ(game().platform().Prefs().GetInt("Drafted"), 7);
    EXPECT_EQ(Files::Read(outside).bytes, "not the game's");
    for (const fs::path& draft : drafts) {
      const fs::file_type kind = fs::symlink_status(draft).type();
      EXPECT_TRUE(kind == fs::file_type::regular || kind == fs::file_type::not_found) << draft;
    }
  }
  fs::remove(outside);
}

TEST_F(SaveTest, ASheetOfAHundredThousandColumnsIsReadInOnePass) {
  std::string text = "saveID\tsaveName\tsaveValue\tsaveState";
  for (int column = 4; column < 100'000; ++column) text += fmt::format("\textra{}", column);
  for (int row = 0; row < 8; ++row) {
    text += fmt::format("\n{}\tRow\t{}\tOff", row, row == 1 ? 4321 : 0);
    for (int column = 4; column < 100'000; ++column) text += "\t-";
  }
  Files::Write(FileOf("SaveData"), text);
  // Read cell by cell, by a search through the row for each, it would take minutes, not a few seconds even
  // under the sanitizers.
  const auto start = std::chrono::steady_clock::now();
  LaunchToTitle();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(Data()._coin(), 4321);
}

TEST_F(SaveTest, AFailedWriteIsToldOnceAndMadeAgainWithTheNextChange) {
  TestDisk disk(_setup.saveFolder, 1);
  LaunchToTitle();
  ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
  Log::TakeWarnings();
  disk.FailWrites(ENOSPC);
  for (int gold = 1; gold <= 5; ++gold) Data()._coin(gold);
  const auto warnings = Log::TakeWarnings();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(std::strerror(ENOSPC)), std::string::npos) << warnings[0];

  disk.FailWrites(0);
  Data()._coin(6);
  EXPECT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
  LaunchToTitle();
  EXPECT_EQ(Data()._coin(), 6);
  EXPECT_TRUE(Log::TakeWarnings().empty());
}

TEST_F(SaveTest, APowerCutLeavesTheNewestSaveOrAnOlderWholeOne) {
  constexpr int kLastGold = 24;
  // The saves run in step on the test disk, so each cut falls on the same call in every run, and each is
  // tried with the worst that the disk may do as well as with a draw.
  for (const TestDisk::Outcome outcome : {TestDisk::Outcome::Worst, TestDisk::Outcome::Drawn})
    for (int cut = 0; cut < 70; ++cut) {
      TestDisk disk(_setup.saveFolder, cut);
      LaunchToTitle();
      Data().PlayerAtkLv(3);
      ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
      disk.CutBefore(cut, outcome);
      // What is on the disk for sure.
      int floor = 0;
      for (int gold = 1; gold <= kLastGold; ++gold) {
        Data()._coin(gold);
        if (gold % 8 == 0 && Files::WaitForSaves(Files::kLongestSaveWait) && !disk.IsCut()) floor = gold;
      }
      disk.Cut(outcome);
      Close();
      disk.Restore();
      Log::TakeWarnings();
      LaunchToTitle();
      const int gold = Data()._coin();
      EXPECT_TRUE(gold >= floor && gold <= kLastGold)
          << gold << " after a cut at " << cut << ", with " << floor << " on the disk";
      EXPECT_EQ(Data().PlayerAtkLv(), 3) << "after a cut at " << cut;
      Close();
    }
}

TEST_F(SaveTest, AFileWithoutAWholeCopyGetsOneBeforeItIsReplaced) {
  std::vector<std::string> older;
  for (int row = 0; row < 12; ++row) older.push_back(std::to_string(100 + row));
  // As a folder from before the copies is: files that are on the disk, and nothing beside them; or one from
  // before the newer achievement sheet, which the start writes from the older.
  for (const bool migrating : {false, true})
    for (int cut = 0; cut < 60; ++cut) {
      TestDisk disk(_setup.saveFolder, cut);
      if (migrating) {
        Files::Write(FileOf("AchieveData"), Sheet(older));
      } else {
        Files::Write(FileOf("SaveData"), Sheet({"3", "40"}));
        Files::Write(_setup.saveFolder / "preferences.json", "{\"Tutorial\": 1}");
      }
      disk.Sync(_setup.saveFolder);
      disk.CutBefore(cut);
      LaunchToTitle();
      // A start that the cut stopped short saves nothing more.
      if (game().WaitUntil([this] { return game().world().SceneIndex() == kTitleScene; }, 6))
        for (int gold = 41; gold <= 44; ++gold) Data()._coin(gold);
      disk.Cut();
      // A game that runs on after its power went reads nothing, which it reports.
      _expectedErrors += game().tally().errors;
      Close();
      disk.Restore();
      Log::TakeWarnings();
      LaunchToTitle();
      if (migrating) {
        EXPECT_EQ(Data().GetUserAchieveProgress(0), 100) << "after a cut at " << cut;
      } else {
        EXPECT_GE(Data()._coin(), 40) << "after a cut at " << cut;
        EXPECT_EQ(game().platform().Prefs().GetInt("Tutorial"), 1) << "after a cut at " << cut;
      }
      Close();
    }
}

TEST_F(SaveTest, ASheetThatHoldsLessThanItsCopyNeverReplacesIt) {
  // Best score, gold, attack level, ..., and the two volumes.
  const auto sheet = [](std::string_view gold, std::string_view music = "1") {
    return Sheet({"3", std::string(gold), "2", "0", "0", "0", std::string(music), "0.5"});
  };
  const std::string copy = sheet("15462");
  // Each cell is judged as the game reads it: gold as a whole number, a volume as a fraction. The gold that
  // the start reads is the copy's wherever the file holds less.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"a quoted number", sheet("\"15462\""), 15462},
      {"a decimal point", sheet("15462.0"), 15462},
      {"an exponent", sheet("1e4"), 15462},
      {"a hexadecimal number", sheet("0x10"), 15462},
      {"a negative number", sheet("-5"), 15462},
      {"an empty cell", sheet(""), 15462},
      {"the header alone", Sheet({}), 15462},
      {"one row of eight", Sheet({"3"}), 15462},
      {"blanks around the number", sheet(" 12 "), 12},
      {"a plus sign", sheet("+5"), 5},
      {"a fraction where the copy has a whole volume", sheet("20", "0.25"), 20}};
  for (const auto& [what, file, gold] : cases) {
    Close();
    for (const auto& entry : fs::directory_iterator(_setup.saveFolder)) fs::remove_all(entry);
    Files::Write(FileOf("SaveData"), file);
    Files::Write(FileOf("SaveData", ".good"), copy);
    LaunchToTitle();
    EXPECT_EQ(Data()._coin(), gold) << what;
    EXPECT_EQ(Data().PlayerAtkLv(), 2) << what;
    if (gold == 15462)
      EXPECT_EQ(Files::Read(FileOf("SaveData", ".damaged")).bytes, file) << what;
    else
      EXPECT_FALSE(fs::exists(FileOf("SaveData", ".damaged"))) << what;
    Data().AddCoin(1);
    ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    LaunchToTitle();
    EXPECT_EQ(Data()._coin(), gold + 1) << what;
  }
}

TEST_F(SaveTest, ARowShorterThanInItsCopyHoldsLess) {
  LaunchToTitle();
  constexpr int kLast = 40;
  Data().SetAchieveSuccess(kLast, true);
  ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
  Close();
  const std::string sealed = Files::ReadOrThrow(FileOf("NAchieveData"));
  const std::string plain = *Cipher::Decrypt(_setup.game.saveKey, sealed.substr(4));
  ASSERT_TRUE(plain.ends_with("\tOn\tOff")) << plain.substr(plain.size() - 40);
  // Torn inside the value cell of the last row: "On" is left as "O", which reads as a flag all the same.
  const std::string torn = plain.substr(0, plain.size() - 5);
  Files::Write(FileOf("NAchieveData"), torn);
  LaunchToTitle();
  EXPECT_TRUE(Data().GetAchieveSuccess(kLast)) << "the copy holds it";
  EXPECT_EQ(Files::Read(FileOf("NAchieveData", ".damaged")).bytes, torn);
  Close();

  // A short row typed by hand into both reads as it stands.
  const std::string typed = Sheet({"3", "40"}) + "\n2\tRow";
  Files::Write(FileOf("SaveData"), typed);
  Files::Write(FileOf("SaveData", ".good"), typed);
  LaunchToTitle();
  EXPECT_EQ(Data()._coin(), 40);
  EXPECT_FALSE(fs::exists(FileOf("SaveData", ".damaged")));
}

TEST_F(SaveTest, ASheetWithoutAWholeCopyIsGivenOneOnceTheStartIsSure) {
  // As a folder from before the copies is, or one whose copy was lost or torn: the next save is not waited
  // for.
  for (const std::string& copy : {std::string(), std::string(212, '\0')}) {
    Files::Write(FileOf("SaveData"), Sheet({"3", "40"}));
    Files::Write(FileOf("SaveData", ".good"), copy);
    LaunchToTitle();
    ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    EXPECT_EQ(Files::Read(FileOf("SaveData", ".good")).bytes, Files::Read(FileOf("SaveData")).bytes);
    Close();
    fs::remove(FileOf("SaveData"));
    LaunchToTitle();
    EXPECT_EQ(Data()._coin(), 40) << "from the copy alone";
    ASSERT_TRUE(Files::WaitForSaves(Files::kLongestSaveWait));
    EXPECT_EQ(Files::Read(FileOf("SaveData")).bytes, Files::Read(FileOf("SaveData", ".good")).bytes)
        << "the file is written again";
    Close();
  }
}

TEST_F(SaveTest, GoingToTheBackgroundPutsTheSavesOnTheDisk) {
  TestDisk disk(_setup.saveFolder, 1);
  LaunchToTitle();
  for (int gold = 1; gold <= 3; ++gold) Data()._coin(gold);
  game().SetFocus(false);
  game().Step();
  // The system ends the game in the background, and then the power goes.
  disk.Cut();
  Close();
  disk.Restore();
  Log::TakeWarnings();
  LaunchToTitle();
  EXPECT_EQ(Data()._coin(), 3);
}

TEST_F(SaveTest, OddCellsReadAsTheDefaultsAndSumsSaturate) {
  Files::Write(FileOf("SaveData"), Sheet({"lots", "2147483640", "16", "-1", "15", "99", "0,5", "7"}));
  Files::Write(FileOf("ItemData"), Sheet({"On", "On", ""}));
  LaunchToTitle();
  DataManager& data = Data();
  EXPECT_EQ((std::vector{data._highScore(), data.PlayerAtkLv(), data.PlayerSpeedLv(), data.PlayerDefLv(),
                         data.PlayerEquipID()}),
            (std::vector{0, 0, 0, 15, 0}));
  EXPECT_EQ(data.BGMVolume(), 0.5f);
  EXPECT_EQ(GeneralNumber(data.SFXVolume()), TKManager::Default("SaveData")[7].Text("saveValue"));
  // Only "Off" locks; a row that the file lacks is shipped locked.
  EXPECT_EQ((std::vector{data.GetItemData(1), data.GetItemData(2), data.GetItemData(11)}),
            (std::vector{false, false, true}));

  data.AddCoin(100);
  data.AddACoin(-1);
  EXPECT_EQ(data._coin(), INT_MAX);
  EXPECT_EQ(data._aCoin(), 0);
}

TEST_F(SaveTest, TheOlderAchievementSheetIsMovedOnce) {
  std::vector<std::string> older;
  for (int row = 0; row < 12; ++row) older.push_back(std::to_string(100 + row));
  older.insert(older.end(), {"Off", "On"});
  Files::Write(FileOf("AchieveData"), Sheet(older));
  LaunchToTitle();
  std::vector<int> counters;
  for (int kind = 0; kind < 9; ++kind) counters.push_back(Data().GetUserAchieveProgress(kind));
  EXPECT_EQ(counters, (std::vector{100, 101, 106, 107, 108, 109, 110, 111, 0}));
  EXPECT_TRUE(Data().GetAchieveSuccess(1));

  Data().SetUserAchieveProgress(0, 5);
  LaunchToTitle();
  EXPECT_EQ(Data().GetUserAchieveProgress(0), 5);
  EXPECT_EQ(Files::Read(FileOf("AchieveData")).bytes, Sheet(older));
}

TEST_F(SaveTest, ADamagedNewerAchievementSheetIsSetAsideAndTheOlderIsNotMovedOverIt) {
  std::vector<std::string> older;
  for (int row = 0; row < 12; ++row) older.push_back(std::to_string(100 + row));
  Files::Write(FileOf("AchieveData"), Sheet(older));
  Files::Write(FileOf("NAchieveData"), "no header here");
  LaunchToTitle();
  // The move is for a folder that never had the newer sheet; this one had it, and it is damage like any
  // other.
  EXPECT_EQ(Files::Read(FileOf("NAchieveData", ".damaged")).bytes, "no header here");
  EXPECT_EQ(Data().GetUserAchieveProgress(0), 0);
  EXPECT_EQ(Files::Read(FileOf("AchieveData")).bytes, Sheet(older));
  EXPECT_FALSE(Log::TakeWarnings().empty());
}

/// Where the game that is killed tells each coin that it saved.
constexpr int kToldCoins = 3;

TEST_F(SaveTest, BeingKilledLosesAtMostTheChangeUnderWay) {
  // The game is killed in a process of its own: this program again, running only the test below.
  setenv("VORNE_KILLED_SAVES", _setup.saveFolder.c_str(), 1);
  for (int round = 0; round < 10; ++round) {
    int saved[2];
    ASSERT_EQ(pipe2(saved, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, saved[1], kToldCoins);
    char program[] = "vorne-tests", filter[] = "--gtest_filter=SavingUntilKilled.*",
         disabled[] = "--gtest_also_run_disabled_tests";
    char* const arguments[] = {program, filter, disabled, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/proc/self/exe", &actions, nullptr, arguments, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(saved[1]);
    int gold = 0;
    EXPECT_GT(read(saved[0], &gold, sizeof gold), 0) << "the game did not save";
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(saved[0], &gold, sizeof gold) > 0) continue;
    close(saved[0]);

    LaunchToTitle();
    EXPECT_TRUE(Data()._coin() == gold || Data()._coin() == gold + 1) << Data()._coin() << " after " << gold;
    Close();
  }
  unsetenv("VORNE_KILLED_SAVES");
}

/// Run by the test above, which kills it: saves a coin at a time, and tells each once it is saved.
TEST(SavingUntilKilled, DISABLED_SavesCoinsAndTellsEach) {
  const char* folder = std::getenv("VORNE_KILLED_SAVES");
  ASSERT_NE(folder, nullptr);
  playtest::Setup setup;
  setup.saveFolder = folder;
  playtest::Driver game(setup);
  game.Step();
  ASSERT_TRUE(game.WaitUntil([&] { return game.world().SceneIndex() == kTitleScene; }, 6));
  for (int gold = 1;; ++gold) {
    Data()._coin(gold);
    if (write(kToldCoins, &gold, sizeof gold) < 0) return;
  }
}

TEST_F(SaveTest, ASnapshotCarriesSheetsAndPreferences) {
  _setup.preferences = {{"Tutorial", "1"}};
  LaunchToTitle();
  Data()._coin(321);
  const std::string bytes = DataClass().ToByteArray();
  Data()._coin(0);
  game().platform().Prefs().DeleteAll();
  DataClass::FromByteArray(bytes).value().SaveDataToTKManager();
  game().Relaunch();
  game().Step();
  EXPECT_EQ(Data()._coin(), 321);
  EXPECT_EQ(game().platform().Prefs().GetInt("Tutorial"), 1);
}

TEST_F(SaveTest, BadgesFollowTheGoldExceptInPlay) {
  LaunchTo(kLoadingScene);
  DataManager& data = Data();
  const Object listener;
  int events = 0;
  bool inPlay = true;
  data.eventOnCoinChangeValue.Subscribe(&listener, [&events] { ++events; });
  const int price = data._weaponData[1]._unlockGoldPrice;

  // Between runs, as on the title.
  data._coin(price);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(data._GunNotiState && data._StatsNotiState);

  data._run = {&listener, [&inPlay] { return inPlay; }, [] { return 0; }};
  data._coin(0);
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(data._GunNotiState);
  inPlay = false;
  data._coin(price);
  EXPECT_EQ(events, 2);
  EXPECT_TRUE(data._GunNotiState && data._StatsNotiState);

  for (const auto stat : {E::STATSTYPE::ATK, E::STATSTYPE::SPD, E::STATSTYPE::DEF}) data.SetUpgrade(stat, 15);
  data._coin(price - 1);
  EXPECT_FALSE(data._GunNotiState || data._StatsNotiState);
}

TEST_F(SaveTest, PassivesComeFromLevelsAboveTheirUnlockAndFromGear) {
  LaunchTo(kLoadingScene);
  DataManager& data = Data();
  data._passiveData["shield"] = {._id = "shield", ._type = E::PASSIVETYPE::SHIELD, ._amount = 1.9f};
  data._passiveData["drain"] = {._id = "drain", ._type = E::PASSIVETYPE::CPDOWN, ._amount = 0.2f};
  data._upgradeData[0]._data._skillUnlock[0] = {4, "drain"};
  data._weaponData[0]._passive = data._costumeData[0]._passive = {"shield"};

  data.PlayerAtkLv(4);
  EXPECT_EQ(PassiveManager::Instance()->GetPassiveData()._caDmgUp, 0);
  data.PlayerAtkLv(5);
  const PassiveEffect sum = PassiveManager::Instance()->GetPassiveData();
  EXPECT_EQ(sum._caDmgUp, 0.2f);
  EXPECT_EQ(sum._shieldUp, 2);
  EXPECT_EQ(data._playerData.Clone()._testatklv, 5);
}

}  // namespace
}  // namespace vorne

// Start-up: from the launch scene's creation to "COMPLETE".
#include "foundation/data/DataManager.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/render/Assets.h"
#include "engine/text/LineBreaks.h"
#include "engine/ui/Label.h"
#include "foundation/GameOptions.h"
#include "foundation/data/EnemyBodies.h"
#include "foundation/data/PassiveManager.h"
#include "foundation/data/TableChecks.h"
#include "foundation/data/WWWManager.h"
#include "foundation/save/SaveSheet.h"
#include "foundation/services/AdvertMgr.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/text/DataIOManager.h"
#include "foundation/text/LocalTextData.h"

namespace vorne {
namespace {

constexpr float kSecondsBetweenTables = 0.1f;
constexpr float kSecondsBeforeComplete = 2;
constexpr Color kFailureColor = Color::Hex(0xff6a58);

std::string PackagedText(Table table) {
  Files::Contents file = Files::Read(Platform::Get().AssetFolder() / "tables" / FileName(table));
  if (!file) throw TableError(table, "the file is missing or cannot be read");
  return std::move(file.bytes);
}

// The result refers into the response, so it must be used while that lives. The transfer error is
// tested first, because without an answer the status says nothing about the table.
const std::string& DownloadedText(Table table, const HttpResponse& download) {
  if (!download.error.empty()) throw TableError(table, "the download failed: " + download.error);
  if (!download.Ok())
    throw TableError(table, fmt::format("the server answered with status {}", download.status));
  return download.body;
}

/// The message may quote a stranger's table: keep it short, and to what any font and console can show.
std::string Printable(std::string text) {
  constexpr std::size_t kLongest = 240;
  // This cuts bytes, not characters. A character split here leaves no broken half, because the
  // next step turns each byte outside plain ASCII into a question mark.
  text.resize(std::min(text.size(), kLongest));
  std::ranges::replace_if(
      text, [](unsigned char c) { return c < ' ' || c > '~' || c == '<'; }, '?');
  return text;
}

}  // namespace

void DataManager::OnCreate() {
  AdvertMgr::MakeIfMissing(advertMgrPre);
  // A second hub stops here with _holdingChanges still false, so its destructor leaves the first
  // one's held changes alone.
  if (!ClaimInstance()) return;
  // Nothing in the save folder changes until the start is sure.
  Files::HoldChanges();
  _holdingChanges = true;
  TKManager::InitializeSaveKeyList();
  TKManager::LoadAllData();
  DataIOManager::LoadBaseAll();
  SetLanguageKey(LocalTextData::CheckLanguage());
}

DataManager::~DataManager() {
  if (_holdingChanges) Files::DropHeld();
}

void DataManager::OnStart() { StartRoutine(StartUp()); }

void DataManager::SetLanguageKey(ZQ::ZQ_LANGUAGE language) {
  languageKey = LocalTextData::ColumnOf(language);
  // The columns are named after their locales.
  SetLineBreakLocale(languageKey);
}

// Runs the start in order: tables, checks across them, achievements, sounds, and only then the
// held changes. Each step relies on the ones before it. A failure ends the routine early with its
// message on screen and the changes still held, for the destructor to drop.
Routine DataManager::StartUp() {
  _DoubleState = GetDoubleState();
  if (GameOptions::Current().developer) ShowProgress->color = kBlack;
  if (_resetPlayerpref) Platform::Get().Prefs().DeleteAll();

  const Routine tables = _buildLocal ? ReadLocalTables() : DownloadTables();
  co_await tables;
  RequestDailyAchievemantData();
  CheckAllTables();
  // One test is enough for all the reading above: once _failed is set, Request and CheckAllTables
  // return without touching the message.
  if (_failed) co_return;

  PassiveManager::Instance()->SetPassiveData();
  for (const auto& step : _achievementSetUp) co_await step();

  ShowProgress->text("Init Sound");
  co_await SoundManager::Instance()->Init();
  if (const auto& cause = SoundManager::Instance()->Failure()) co_return Fail(*cause);
  co_await Seconds{kSecondsBeforeComplete};

  ShowProgress->text("Init Social Platform");
  PlaySFX("SFX_IWillKillYou");
  TKManager::GiveCopies();
  Platform::Get().Prefs().Settle();
  // Only a start without failure gets here. There is no co_await from here to the end, so the
  // routine cannot be suspended between settling the files and clearing the flag that would make
  // the destructor drop them. The final text comes last, as it declares the start complete.
  Files::Settle();
  _holdingChanges = false;
  ShowProgress->text(kComplete);
}

// The order here is the order of reading. Both loaders walk this list, so a new entry is read from
// the package as well as from a server. Costumes and daily goals are not in it and come from the
// package either way.
const std::vector<DataManager::ServedTable>& DataManager::ServedTables() {
  static const std::vector<ServedTable> kTables = {
      {&DataManager::_PlayerDataURL, &DataManager::RequestPlayerData},
      {&DataManager::_EnemyDataURL, &DataManager::RequestEnemyData},
      {&DataManager::_StageDataURL, &DataManager::RequestStageData},
      {&DataManager::_EnemySeqURL, &DataManager::RequestEenemySeqData},
      {&DataManager::_UpgradeDataURL, &DataManager::RequestUpgradeData},
      {&DataManager::_WeaponDataURL, &DataManager::RequestWeaponData},
      {&DataManager::_PassiveSkillDataURL, &DataManager::RequestPassiveSkillData},
      {&DataManager::_TalkDataURL, &DataManager::RequestTalkData},
      {&DataManager::_AchieveDataURL, &DataManager::RequestAchievemantData},
      {&DataManager::_GameSettingsURL, &DataManager::RequestGameSettings}};
  return kTables;
}

// The address members call this while the hub is being constructed, so the options must be set
// before then.
std::string DataManager::AddressOf(Table table) {
  return fmt::format("http://{}/Web/Vorne/{}?t=", GameOptions::Current().tableServer, FileName(table));
}

Routine DataManager::ReadLocalTables() {
  // There is no test for failure here, because Request ignores the remaining tables; the loop then
  // merely waits out its pauses.
  for (const ServedTable& entry : ServedTables()) {
    (this->*entry.reader)(nullptr);
    co_await Seconds{kSecondsBetweenTables};
  }
  RequestCostumeData();
  co_await Seconds{kSecondsBetweenTables};
}

Routine DataManager::DownloadTables() {
  WWWManager* web = WWWManager::Instance();
  for (const ServedTable& entry : ServedTables()) {
    if (_failed) co_return;
    // The reader listens for its own download only. If it stayed subscribed, the next table's
    // answer would reach it too and be read as the wrong table.
    web->_OnHttpRequest.Subscribe(this, entry.reader);
    // The random number keeps caches from answering.
    std::string& address = this->*entry.address;
    // AddressOf ends the address with "?t=", so a draw of 0.25 makes it "?t=0.2500000".
    address += fmt::format("{:.7f}", CosmeticRandom().Float());
    const Routine download = web->RequestURL(address);
    co_await download;
    web->_OnHttpRequest.Unsubscribe(this, entry.reader);
  }
  RequestCostumeData();
}

/// After a failure nothing more is read, so that the message stays up.
void DataManager::Request(Table table, const char* progress, Download download) {
  if (_failed) return;
  ShowProgress->text(progress);
  try {
    // The text is fetched inside the try, so a missing file or a failed download ends in Fail just
    // as a bad table does.
    Read(table, download ? DownloadedText(table, *download) : PackagedText(table));
  } catch (const TableError& error) {
    Fail(error.what());
  }
}

void DataManager::CheckAllTables() {
  if (_failed) return;
  using namespace SaveRows;
  const UpgradeItemSprite& sprites = *PassiveManager::Instance()->_sprite;
  // Tells the checks what exists outside the tables. For costumes the smaller count holds: 12 rows
  // from the first costume on but 10 front sprites give 10.
  const TableSurroundings surroundings{
      .hasText = &LocalTextData::HasText,
      .hasGunSprite = [&sprites](const std::string& name) { return sprites._userGunIcon.contains(name); },
      .hasSkillIcon = [&sprites](const std::string& name) { return sprites._userSkillIcon.contains(name); },
      .clipEnds =
          [](std::string_view rig, const std::string& state, bool boss) {
            const Clip* clip = StateClip(*Assets::GetRig(rig), state);
            // A state without a clip counts as one that does not report its end.
            return clip && ReportsItsEnd(*clip, boss);
          },
      .skillIcons = static_cast<int>(sprites._skillOn.size()),
      .enemyAnimators = static_cast<int>(_enemyAnimatorData.size()),
      .guns = kGunSheet.ShippedRows(),
      .costumes = std::min(kCostumeSheet.ShippedRows() - kFirstCostume,
                           static_cast<int>(sprites._playerFront.size())),
      .achievements = kAchievementSheet.ShippedRows() - kFirstAchievement};
  try {
    CheckTables(*this, surroundings);
  } catch (const TableError& error) {
    Fail(error.what());
  }
}

// This only records and shows the failure. It stops nothing by itself, so callers must return or
// test _failed before they go on.
void DataManager::Fail(std::string cause) {
  _failed = true;
  // Cleaned before both uses, so the log and the label get the same text. Line breaks in the cause
  // become question marks too.
  cause = Printable(std::move(cause));
  Log::Error("cannot start: " + cause);
  if (!GameOptions::Current().developer) ShowProgress->color = kFailureColor;
  ShowProgress->text("The game cannot start.\n" + cause);
}

}  // namespace vorne

/*
 * Gathers the pictures for guns, costumes, skills, upgrades, tabs and toasts in one
 * UpgradeItemSprite, on the same node as the PassiveManager that points to it. The lists are
 * filled in order, so the position of a name here decides which index its picture gets.
 */
#include <array>

#include "engine/animation/Animator.h"
#include "engine/render/Assets.h"
#include "foundation/data/PassiveManager.h"
#include "scenes/Widgets.h"
#include "scenes/launch/LaunchScene.h"

namespace vorne {
namespace {

using Assets::GetSprite;

// The position is the index in _itemOnSprite: basic is 0, dragon 10 and dawn 11.
constexpr std::array kGuns = {"basic",       "gravedigger", "wasp",      "pepperbox",
                              "silverthorn", "blunderbuss", "frostbite", "warden",
                              "stormcaller", "widow",       "dragon",    "dawn"};
/// The gunner's skins, by costume id.
constexpr std::array kCostumes = {"hunter",   "plague",      "duelist", "templar",
                                  "revenant", "dawnbringer", "pilgrim"};
constexpr int kSkillIcons = 11;

// A template: whoever calls it supplies the node, which is why the name is set here.
void BuildIconLight(Node& node) {
  node.name = "IconLight";
  AddGlow(node, "Light", {0, 0}, {150, 150}, Palette::kBrass.WithAlpha(0.45f));
  node.Add<Animator>("icon_light").realTime = true;
}

// Appends to the lists, so it must run once on a fresh component; a second run would double the
// entries.
void RegisterWares(UpgradeItemSprite& sprites) {
  for (const std::string gun : kGuns) sprites._itemOnSprite.push_back(GetSprite("guns/shopImg_wep_" + gun));
  for (const std::string skin : kCostumes) {
    sprites._playerFront.emplace_back(Assets::GetSheet("gunner." + skin));
    sprites._costumeUnlock.push_back(GetSprite("portraits/" + skin));
    sprites._costumeLock.push_back(GetSprite("portraits/" + skin + "_locked"));
  }
  // Copied after the loop, when the front list is complete; back and front use the same sheets.
  // The skill icons below are copied in the same way.
  sprites._playerBack = sprites._playerFront;

  for (int i = 0; i < kSkillIcons; ++i) {
    const std::string icon = "skills/skill_" + std::to_string(i);
    sprites._skillOn.push_back(GetSprite(icon));
    sprites._skillOff.push_back(GetSprite(icon + "_off"));
  }
  sprites._skillIcon = sprites._skillOn;
}

void RegisterFittings(UpgradeItemSprite& sprites) {
  // Gold comes first here, so atk, spd and def are at 1 to 3, one higher than in the list of pips
  // below.
  sprites._toastNoti = {GetSprite("icons/gold"), GetSprite("icons/atk"), GetSprite("icons/spd"),
                        GetSprite("icons/def")};
  sprites._onUpgradelist = {GetSprite("ui/pip_atk"), GetSprite("ui/pip_spd"), GetSprite("ui/pip_def")};
  sprites._onUpgrade = GetSprite("ui/pip_atk");
  sprites._offUpgrade = GetSprite("ui/pip_off");
  sprites._isUpgrade = GetSprite("ui/pip_spd");
  sprites._iconLight = BuildIconLight;
  sprites._selectSprite = GetSprite("ui/card_selected");
  sprites._tabOnSprite = GetSprite("ui/tab_on");
  sprites._tabOffSprite = GetSprite("ui/tab_off");
  sprites._tabOnCostumeSprite = GetSprite("ui/tab_costume_on");
  sprites._tabOffCostumeSprite = GetSprite("ui/tab_costume_off");
  sprites._weaponUnlockBG = GetSprite("ui/card_owned");
  sprites._weaponLockBG = GetSprite("ui/card_locked");
  sprites._costuneUnlockBG = GetSprite("ui/card_costume_owned");
  sprites._costuneLockBG = GetSprite("ui/card_costume_locked");
  sprites._coinPurchase = GetSprite("icons/gold");
  sprites._aCoinPurchase = GetSprite("icons/gem");
}

}  // namespace

void BuildPassiveService(Node& root) {
  Node& node = root.AddChild("PassiveManager");
  UpgradeItemSprite& sprites = node.Add<UpgradeItemSprite>();
  RegisterWares(sprites);
  RegisterFittings(sprites);
  node.Add<PassiveManager>()._sprite = &sprites;
}

}  // namespace vorne

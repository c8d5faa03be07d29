#include "engine/ui/ScrollView.h"
#include "foundation/data/DataManager.h"
#include "progression/shop/CostumeItem.h"
#include "progression/shop/ShopController.h"
#include "progression/shop/WeaponItem.h"
#include "scenes/shop/ShopBuilders.h"

namespace vorne {
namespace {

constexpr Vec2 kCardSize{192, 488};
constexpr Vec2 kViewSize{4 * ShopController::kCardPitch, 500};
constexpr Vec2 kActionAt{0, -196};
constexpr Vec2 kActionSize{168, 72};
/// The details open 10 left or 135 right of this, so equally far from the card's middle either way.
constexpr Vec2 kInfoAnchor{-62.5f, 0};
/// An arrow scrolls its list by about three cards.
constexpr float kNotchesPerArrow = 5.5f;

ScrollView& AddList(Node& body, std::string name, std::size_t cards, ShopController& shop) {
  Node& page = body.AddChild(std::move(name), kShopPageCentre, kViewSize);
  page.SetActive(false);
  ScrollView& list = page.Add<ScrollView>(ScrollView::Axis::Horizontal);
  list.content().size = {ShopController::kCardPitch * cards, kViewSize.y};
  list.valueChanged.Subscribe(&shop, &ShopController::OnValueChanged);
  return list;
}

/// The whole card is the button for its details.
Button& AddCard(ScrollView& list, const std::string& name, int place) {
  return AddButton(list.content(), name, "ui/card_locked", {(place + 0.5f) * ShopController::kCardPitch, 0},
                   kCardSize);
}

/// The card's head, above its picture. A name too long for one line at its size takes two there, rather than
/// being drawn smaller than its neighbours'.
Label& AddCardName(Node& card) {
  return AddLabel(card, "Name", "", {0, 206}, {172, 60}, {.size = 23, .wrap = true});
}

/// Small print. What a skill does goes under its icon's node, so that they are hidden together.
constexpr TextLook kEffectLook{.size = 15, .align = Align::Left, .wrap = true, .bold = false, .outline = 0};

/// Where a gun card's skills go: their icons' middles, and how far below the middle an effect's words begin.
constexpr float kFirstSkill = 20;
constexpr float kSkillPitch = 98;
constexpr float kSkillIcon = 40;
constexpr float kEffectTop = 21;
/// The least room between the words of one skill and what comes under them.
constexpr float kSkillGap = 10;

void BuildGunSkills(Node& card, ShopItem& item, const std::vector<std::string>& passives) {
  std::vector<Label*> effects;
  for (std::size_t slot = 0; slot < kGunSkillSlots; ++slot) {
    Image& icon = AddSkillIcon(card, {-62, kFirstSkill - kSkillPitch * slot}, kSkillIcon);
    item._skillSprite.push_back(&icon);
    if (slot >= passives.size()) continue;
    const PassiveData& skill = Data().GetPassiveData(passives[slot]);
    AddText(icon.node(), skill._name, {87, 0}, {126, 37},
            {.size = 15, .color = Palette::kBrass, .align = Align::Left, .wrap = true});
    Label& effect = AddText(icon.node(), skill._desc, {62, -kEffectTop - 27}, {168, 54}, kEffectLook);
    effect.style.verticalAlign = VerticalAlign::Top;
    effects.push_back(&effect);
  }
  if (effects.size() < 2) return;
  // A first effect of three lines, as some languages need, would touch the second skill, which then moves
  // down as far as its own words leave room above the button.
  const float firstEnds = kFirstSkill - kEffectTop - effects[0]->TextSize().y;
  const float lowest =
      kActionAt.y + kActionSize.y / 2 + kSkillGap / 2 + kEffectTop + effects[1]->TextSize().y;
  Node& second = item._skillSprite[1]->node();
  second.position.y = std::min(second.position.y, std::max(firstEnds - kSkillGap - kSkillIcon / 2, lowest));
}

/// Between the portrait and the button, where a costume's skills go.
constexpr float kCostumeSkillsTop = 28;
constexpr float kCostumeSkillsBottom = kActionAt.y + kActionSize.y / 2 + 6;
constexpr float kCostumeSkillIcon = 36;
/// The least room between one skill's words and the next one's.
constexpr float kCostumeSkillGap = 8;

/// The portrait leaves no room for the skills' names. Each skill takes a row as tall as its words, and no
/// less than its share of the room; rows of three or four lines, as French and Japanese have, take room from
/// the short ones so that the words of two skills never touch.
void BuildCostumeSkills(Node& card, ShopItem& item, const std::vector<std::string>& passives) {
  const float share = passives.size() < kCostumeSkillSlots ? 76 : 57;
  std::vector<Label*> effects;
  for (std::size_t slot = 0; slot < kCostumeSkillSlots; ++slot) {
    // The words take the card's width up to its frame: French needs it for "du tir spécial -20 %".
    Image& icon = AddSkillIcon(card, {-68, kCostumeSkillsTop - share * (slot + 0.5f)}, kCostumeSkillIcon);
    item._skillSprite.push_back(&icon);
    if (slot < passives.size())
      effects.push_back(&AddText(icon.node(), Data().GetPassiveData(passives[slot])._desc, {88, 0},
                                 {134, share}, kEffectLook));
  }
  if (effects.empty()) return;

  std::vector<float> heights;
  float words = 0;
  float rows = 0;
  for (const Label* effect : effects) {
    const float needs = std::max(
        kCostumeSkillIcon, LayOutText(effect->text(), effect->style, {effect->node().size.x, 0}).size.y);
    heights.push_back(needs);
    words += needs;
    rows += std::max(share, needs + kCostumeSkillGap);
  }
  const float room = kCostumeSkillsTop - kCostumeSkillsBottom;
  // Too many long rows for their shares: the room that is left is spread evenly between them. With none
  // left, each row gets its part of the room, and its words shrink to it.
  const float spare = rows > room ? (room - words) / effects.size() : 0;
  const float squeeze = (room - kCostumeSkillGap * static_cast<float>(effects.size())) / words;
  float top = kCostumeSkillsTop;
  for (std::size_t slot = 0; slot < effects.size(); ++slot) {
    const float height = rows <= room ? std::max(share, heights[slot] + kCostumeSkillGap)
                         : spare > 0  ? heights[slot] + spare
                                      : heights[slot] * squeeze + kCostumeSkillGap;
    item._skillSprite[slot]->node().position.y = top - height / 2;
    effects[slot]->node().size.y = height;
    top -= height;
  }
}

/// The foot of a card: its price, its equip button or the equipped mark. Returns the price's label.
Label& BuildActions(Node& card, ShopItem& item, WeaponItemInfo& itemInfo) {
  item._info = &itemInfo;
  item._infoTransform = &card.AddChild("InfoAnchor", kInfoAnchor);
  AddIcon(card, "InfoMark", "icons/info", {70, 164}, 28);

  item._lockInfo = &card.AddChild("Locked");
  AddIcon(*item._lockInfo, "Lock", "icons/lock", {-70, 164}, 30);
  const PriceButton buy = AddPriceButton(*item._lockInfo, kActionAt, kActionSize);
  buy.button.click.Subscribe(&item, &ShopItem::OnWeaponBuy);
  item._deemd = &buy.dimmer;
  item._paymantSprite = &buy.currency;

  Button& equip = AddTextButton(card, "Equip", "TEXT_EQUIP", kActionAt, kActionSize).button;
  equip.click.Subscribe(&item, &ShopItem::OnItemSelectToEquip);
  item._unlockInfo = &equip.node();

  item._selectedSprite = &AddImage(card, "Equipped", "ui/card_selected", {0, 0}, kCardSize + Vec2(8)).node();
  AddGlow(*item._selectedSprite, "Light", kActionAt, {190, 90}, Palette::kSelected.WithAlpha(0.3f));
  AddIcon(*item._selectedSprite, "Check", "icons/check", kActionAt + Vec2(-60, 0), 34);
  AddText(*item._selectedSprite, "TEXT_EQUIPPED", kActionAt + Vec2(18, 0), {116, 36},
          {.size = 22, .color = Palette::kSelected});
  return buy.price;
}

/// Takes the room of the skills that a gun lacks.
void AddGunStory(Node& card, const WeaponData& gun) {
  const float top = gun._passive.empty() ? 20 : -64;
  AddImage(card, "Divider", "ui/divider", {0, top}, {168, 12});
  // As wide as the divider: eleven Japanese characters, as many as a clause there may need.
  AddText(card, gun._desc, {0, top - 50}, {168, 84},
          {.size = 15, .color = Palette::kCream.WithAlpha(0.8f), .wrap = true, .bold = false, .outline = 0});
}

WeaponItem& AddGunCard(ScrollView& list, int id, WeaponItemInfo& itemInfo) {
  const WeaponData& gun = Data()._weaponData[id];
  Button& button = AddCard(list, gun._id, id);
  Node& card = button.node();
  WeaponItem& item = card.Add<WeaponItem>();
  button.click.Subscribe(&item, [&item] { item.OnWeaponShowInfo(); });
  item._data = &gun;
  item._weaponBG = card.Get<Image>();
  item._weaponName = &AddCardName(card);
  AddGlow(card, "Rarity", {0, 120}, {210, 160}, item.Tint(0.5f));
  item._weaponSprite = &AddPicture(card, "Picture", {0, 118}, {160, 96});
  item._weaponDmg =
      &AddLabel(card, "Damage", "", {0, 60}, {160, 34}, {.size = 26, .color = Palette::kAttack});
  BuildGunSkills(card, item, gun._passive);
  if (gun._passive.size() < kGunSkillSlots) AddGunStory(card, gun);
  item._weaponPrice = &BuildActions(card, item, itemInfo);
  return item;
}

CostumeItem& AddCostumeCard(ScrollView& list, int id, WeaponItemInfo& itemInfo) {
  const CostumeData& costume = Data()._costumeData[id];
  Button& button = AddCard(list, costume._id, id);
  Node& card = button.node();
  CostumeItem& item = card.Add<CostumeItem>();
  button.click.Subscribe(&item, &CostumeItem::ShowInfo);
  item._costumeBG = card.Get<Image>();
  item._costumeName = &AddCardName(card);
  // Low enough to leave the head room for a name of two lines.
  // Small enough to leave the skills the room that their words take when each keeps its short words
  // with the next, as French does in three lines for a skill.
  item._costumeSprite = &AddPicture(card, "Picture", {0, 102}, {130, 144});
  BuildCostumeSkills(card, item, costume._passive);
  item._costumePrice = &BuildActions(card, item, itemInfo);
  return item;
}

/// `side` is -1 for the left and 1 for the right.
Node& AddArrow(Node& body, std::string name, float side, ScrollView& guns, ScrollView& costumes) {
  Node& arrow =
      body.AddChild(std::move(name), kShopPageCentre + Vec2(side * (kShopPageSize.x / 2 + 6), 76), {72, 96});
  arrow.SetActive(false);
  AddImage(arrow, "Icon", "ui/arrow").node().scale.x = side;
  arrow.Add<Button>().click.Subscribe(&arrow, [side, &guns, &costumes] {
    (guns.node().IsShown() ? guns : costumes).wheel.Fire(-side * kNotchesPerArrow);
  });
  return arrow;
}

}  // namespace

void BuildWarePages(Node& body, ShopController& shop, WeaponItemInfo& itemInfo) {
  ScrollView& guns = AddList(body, "GunPage", Data()._weaponData.size(), shop);
  shop._gunShop = &guns.node();
  shop._verticalScrollRect = &guns.content();
  for (int id = 0; id < std::ssize(Data()._weaponData); ++id)
    shop._weaponList.push_back(&AddGunCard(guns, id, itemInfo));

  ScrollView& costumes = AddList(body, "CostumePage", Data()._costumeData.size(), shop);
  shop._costume = &costumes.node();
  for (int id = 0; id < std::ssize(Data()._costumeData); ++id)
    shop._costumeList.push_back(&AddCostumeCard(costumes, id, itemInfo));

  shop._arrowLeft = &AddArrow(body, "ArrowLeft", -1, guns, costumes);
  shop._arrowRight = &AddArrow(body, "ArrowRight", 1, guns, costumes);
}

}  // namespace vorne

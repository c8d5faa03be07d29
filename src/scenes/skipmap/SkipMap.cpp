#include "scenes/skipmap/SkipMap.h"

#include "engine/animation/Animator.h"
#include "engine/render/Assets.h"
#include "engine/ui/ScrollView.h"
#include "foundation/data/GameTables.h"
#include "interface/hud/StageNames.h"
#include "interface/skipmap/SkipMinimapController.h"
#include "scenes/Widgets.h"
#include "scenes/skipmap/SkipButtons.h"

namespace vorne {
namespace {

using Map = SkipMinimapController;

/// The lands that the road passes through in turn, each with its boss at the end.
constexpr int kLands = 4;
// The drawings of the lands join up at this pitch and at these heights.
constexpr float kPitch = 200;
constexpr float kPointHeights[kLands] = {-70, -30, -80, -40};
/// The room before the start, and the burning land after the last point.
constexpr float kLeadIn = 130;
constexpr float kLeadOut = 590;
constexpr Vec2 kViewSize{1120, 380};
constexpr float kButtonsY = -285;

Vec2 PlaceOfPoint(int index) { return {index * kPitch, kPointHeights[index % kLands]}; }

/// The land that follows a point, under the name of its stage, which is as wide as the land but for a gap
/// that keeps it clear of its neighbours' names.
Label& AddLand(Node& road, int point) {
  constexpr float kGapBetweenNames = 8;
  const bool last = point == kWaves;
  const float width = last ? kLeadOut : kPitch;
  const std::string sprite = "map/land_" + std::to_string(last ? kLands : point % kLands);
  Node& land = AddImage(road, "Land", sprite, {point * kPitch + width / 2, 0}).node();
  return AddLabel(land, "Stage", StageName(point), {0, 160}, {width - kGapBetweenNames, 52},
                  {.size = 19, .color = Map::ColorTextButtonClear, .wrap = true, .outline = 0});
}

void AddPoint(Node& road, int index, Map& map) {
  Button& point =
      AddButton(road, "Point", index == 0 ? "map/start" : "map/point_locked", PlaceOfPoint(index));
  point.interactable = false;
  if (index > 0) AddImage(point.node(), "Boss", "map/boss_" + std::to_string((index - 1) % kLands));
  AddLabel(point.node(), "Kills", "0", {0, -66}, {110, 42},
           {.size = 32, .color = Map::ColorTextButtonClear, .outline = 0});
  point.beginDrag.Subscribe(&map, &Map::OnBeginDrag);
  point.drag.Subscribe(&map, &Map::OnDrag);
  point.endDrag.Subscribe(&map, &Map::OnEndDrag);
  map._skipGradeButtons.push_back(&point);
}

void AddCursor(Node& road, Map& map) {
  Node& cursor = road.AddChild("Cursor");
  cursor.SetActive(false);
  Node& pennant = AddImage(cursor, "Pennant", "map/cursor", {0, 84}).node();
  pennant.Add<Animator>("bob");
  map._currentScoreBestText = &AddLabel(pennant, "Best", "", {0, 13}, {140, 36});
  map._currentScoreCursor = &cursor;
}

/// The shadow of the roll that the road passes under. `side` is -1 for the left edge.
Node* AddEdgeShade(Node& view, float side) {
  Node& shade = AddImage(view, "Shade", "map/edge", {0, -8}).node();
  shade.position.x = side * (kViewSize.x - shade.size.x) / 2;
  shade.scale.x = -side;
  shade.depth = -3;
  return &shade;
}

void AddRoad(Node& parchment, Map& map) {
  Node& view = parchment.AddChild("Road", {0, 8}, kViewSize);
  map._scrollRect = &view.Add<ScrollView>(ScrollView::Axis::Horizontal);
  map._scrollRect->valueChanged.Subscribe(&map, &Map::OnValueChanged);
  map._miniMapObject = &map._scrollRect->content();
  map._miniMapObject->size = {kLeadIn + kWaves * kPitch + kLeadOut, kViewSize.y};

  Node& road = map._miniMapObject->AddChild("Points", {kLeadIn, 0});
  AddImage(road, "Compass", "map/compass", {-62, 70});
  // Read one after another along the road, the names share the size of the one that had to shrink most.
  std::vector<Label*> names;
  for (int i = 0; i <= kWaves; ++i) names.push_back(&AddLand(road, i));
  ShareOneSize(names);
  for (int i = 0; i <= kWaves; ++i) AddPoint(road, i, map);
  AddCursor(road, map);
  map._gradationLeft = AddEdgeShade(view, -1);
  map._gradationRight = AddEdgeShade(view, 1);

  map._mapPointStartSelected = Assets::GetSprite("map/start_selected");
  map._mapPointUnlockNormal = Assets::GetSprite("map/point_reached");
  map._mapPointUnlockPush = Assets::GetSprite("map/point_pressed");
  map._mapPointOnNormal = Assets::GetSprite("map/point_on");
  map._mapPointOnSelected = Assets::GetSprite("map/point_selected");
}

/// Each view shows the ones that it needs.
void AddButtons(Node& panel, Map& map) {
  Node& choice = panel.AddChild("Choice");
  const SkipButtons buttons = AddSkipButtons(choice, map, {0, kButtonsY}, OnScreen(1080, 44));
  buttons.skip.click.Subscribe(&map, &Map::EventSkip);
  buttons.start.click.Subscribe(&map, &Map::OnClose);
  map._canSkipButtons = &choice;

  const TextButton start = AddTextButton(panel, "Start", "", {0, kButtonsY}, {340, 84}, ButtonLook::Primary);
  start.button.click.Subscribe(&map, &Map::OnClose);
  map._onlycancel = &start.label;
  map._startButton = &start.button.node();

  Button& close = AddTextButton(panel, "Close", "TEXT_CLOSE", {0, kButtonsY}, {280, 80}).button;
  close.click.Subscribe(&map, &Map::OnClose);
  map._closeButton = &close.node();

  for (Node* node : {map._canSkipButtons, map._startButton, map._closeButton}) node->SetActive(false);
}

}  // namespace

SkipMinimapController& BuildSkipMap(Node& root) {
  Node& panel = AddCanvas(root, "SkipMapCanvas", Canvas::Kind::Screen, Layer::Panels).AddChild("SkipMap");
  panel.SetActive(false);
  Map& map = panel.Add<Map>();
  AddBlocker(panel);
  AddBackdrop(panel);

  Node& parchment = AddImage(panel, "Parchment", "map/parchment", {0, 30}).node();
  AddPopIn(parchment);
  AddRoad(parchment, map);
  Node& ribbon = AddImage(parchment, "Ribbon", "ui/ribbon", {0, 252}, {420, 80}).node();
  AddText(ribbon, "TEXT_MAP", {0, 5}, {260, 46}, {.size = 32});
  map._skipHelperText = &AddLabel(parchment, "Help", "", {0, -196}, {1000, 36},
                                  {.size = 24, .color = Map::ColorTextButtonClear, .outline = 0});
  AddButtons(panel, map);
  return map;
}

}  // namespace vorne

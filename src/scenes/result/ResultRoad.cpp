/*
 * Builds the result screen's road as a masked view in its own units, then enlarges the whole view.
 * The ground and the milestones hang from one strip, while the signs and the runner hang from the
 * view itself, so moving the strip slides the road beneath them. Nodes that have to change later
 * are stored in GameResultManager's fields; nothing here moves them.
 */
#include "scenes/result/ResultRoad.h"

#include "engine/animation/Animator.h"
#include "foundation/data/GameTables.h"
#include "interface/result/GameResultManager.h"
#include "scenes/ShowGunner.h"
#include "scenes/Widgets.h"

namespace vorne {
namespace {

// Lengths are the road's own units, with the origin in the middle of the view.
constexpr Vec2 kViewSize{760, 190};
constexpr float kMagnification = 1.4f;
/// Where the runner stands at the first kill.
constexpr Vec2 kRoadStart{-325, -58};
constexpr int kFarPieces = 7;
constexpr int kFirstBossMedal = 8;

// The count is a whole-number division, so a wave that kVisibleKills cuts short gets no medal. The
// medal for n kills stands (n - 1) * kRoadPerKill to the right of kRoadStart, because the first
// kill is at the start itself.
void AddMilestones(Node& strip) {
  for (int i = 0; i < GameResultManager::kVisibleKills / kKillsPerWave; ++i) {
    const int kills = (i + 1) * kKillsPerWave;
    const float x = kRoadStart.x + (kills - 1) * GameResultManager::kRoadPerKill;
    Node& medal =
        AddIcon(strip, "Boss", "icons/achieve_" + std::to_string(kFirstBossMedal + i), {x, -78}, 30).node();
    AddLabel(medal, "Kills", std::to_string(kills), {-38, 0}, {40, 22},
             {.size = 15, .color = Palette::kBrass, .align = Align::Right, .outline = 1.5f});
  }
}

void AddStrip(Node& view, GameResultManager& result) {
  Node& strip = view.AddChild("Strip");
  result._miniRoadMoveFirst = &strip;
  for (int i = 0; i < kFarPieces; ++i) {
    // Centres lie kRoadWrap apart, the first of them half a wrap beyond the view's right edge at
    // 380.
    const float x = kViewSize.x / 2 + (i + 0.5f) * GameResultManager::kRoadWrap;
    result._miniRoad.push_back(&AddImage(strip, "FarRoad", "result/road_far", {x, 0}).node());
    result._miniRoad.back()->SetActive(false);
  }
  AddImage(strip, "NearRoad", "result/road_near");
  AddMilestones(strip);
}

/// The word and the number on a sign's board. Returns the number.
Label* AddBestScore(Node& sign, Vec2 at) {
  AddText(sign, "TEXT_BEST", at + Vec2(0, 9), {62, 18}, {.size = 14, .outline = 1});
  return &AddLabel(sign, "Score", "", at - Vec2(0, 7), {54, 24},
                   {.size = 18, .color = Palette::kBrass, .outline = 1});
}

void AddBestSigns(Node& view, GameResultManager& result) {
  result._bestSign = &view.AddChild("BestSign", kRoadStart);
  Node& post = AddImage(*result._bestSign, "Post", "result/best_sign").node();
  result._bestText = AddBestScore(post, {0, 121});
  // The clip is on the post, not on its holder, so the holder can be placed along the road without
  // disturbing the animation.
  result._bestSignKick = &post.Add<Animator>("best_sign");

  result._nextBestSign = &AddImage(view, "NextBestSign", "result/next_best_sign", {334, 72}).node();
  result._nextBestText = AddBestScore(*result._nextBestSign, {-5, 0});

  result._bestSign->SetActive(false);
  result._nextBestSign->SetActive(false);
}

void AddRunner(Node& view, GameResultManager& result) {
  result._playerObj = &view.AddChild("Runner", kRoadStart);
  result._playerAnim = &AddShowGunner(*result._playerObj, "Model", {0, 0}, 0.33f);
  result._playerAnim->Play("Run");
  result._playerScoreText = &AddLabel(*result._playerObj, "Count", "0", {0, 88}, {70, 24}, {.size = 18});
}

}  // namespace

void AddResultRoad(Node& parent, GameResultManager& result, Vec2 at) {
  // 760 by 190 at 1.4 is 1064 by 266. The frame adds 12 to both, which leaves a rim of 6 all
  // round.
  AddImage(parent, "RoadFrame", "ui/panel_inset", at, kViewSize * kMagnification + Vec2(12));
  Node& view = parent.AddChild("Road", at, kViewSize);
  view.scale = Vec2(kMagnification);
  view.Add<Mask>();
  AddImage(view, "Sky", "result/sky");
  AddStrip(view, result);
  AddBestSigns(view, result);
  AddRunner(view, result);
}

}  // namespace vorne

/*
 * Builds a cut-out figure from a rig and draws it. OnAttach makes the bone nodes, renderers and
 * effects in the rig's order, so that the rig's indices serve for all three lists. Draw gathers
 * opacity and transforms down the bones from the nodes as they stand, then paints the pieces in
 * the rig's order: a piece on one bone as a plain sprite, a piece on a chain as a mesh through
 * DrawBent.
 */
#include "engine/animation/Figure.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Assets.h"

namespace vorne {
namespace {

/// The side of a bending piece's cells, in pixels.
constexpr float kCellSize = 14;
constexpr int kMostCells = 14;
/// How much of the shorter bone, on each side of a joint, takes part in its bend.
constexpr float kJointShare = 0.45f;
/// The part of a renderer's extent that is sure to be covered by it.
constexpr float kHeartShare = 0.35f;

/// Greys, and so fades, are left as they are. Light resists wholly, if at all: a glow would only go out.
Color TintOf(const Renderer& renderer, Blend blend) {
  const Color tint = renderer.material._TintColor;
  if (renderer.tintResistance <= 0) return tint;
  const auto [least, most] = std::minmax({tint.r, tint.g, tint.b});
  const float resistance = blend == Blend::Additive ? 1 : renderer.tintResistance;
  // The tint moves towards a white as bright as its strongest channel, and its alpha towards 1. A
  // pure red (1, 0, 0) with resistance 0.5 becomes (1, 0.5, 0.5).
  return Lerp(tint, Color{most, most, most, 1}, resistance * (most - least));
}

/// How far `point` has passed the joint at `chain[joint]`: 0 well before it, 1 well after.
float PastJoint(const std::vector<Vec2>& chain, std::size_t joint, Vec2 point) {
  const Vec2 in = chain[joint] - chain[joint - 1];
  // The last bone of a chain has no joint after it, so its direction is taken from the bone
  // before.
  const Vec2 out = joint + 1 < chain.size() ? chain[joint + 1] - chain[joint] : in;
  const float width = std::min(Length(in), Length(out)) * kJointShare;
  // Joints that share a place have no width to bend over; returning here also avoids dividing by a
  // zero length.
  if (width <= 0) return 1;
  const Vec2 along = in / Length(in) + out / Length(out);
  // The distance is measured along the mean direction of both bones. With bones 40 long the width
  // is 18, so the result rises from 0 at 18 before the joint, through 0.5 at the joint, to 1 at 18
  // after it.
  const float t =
      Clamp01(0.5f + Dot(point - chain[joint], along) / std::max(Length(along), 0.01f) / (2 * width));
  return t * t * (3 - 2 * t);
}

}  // namespace

Figure::Figure(std::string_view rigName) : _rig(Assets::GetRig(rigName)) {}

void Figure::OnAttach() {
  const float pixel = node().pixel();
  const auto nodeOf = [this](int bone) -> Node& { return bone == Rig::kNone ? node() : *_bones[bone]; };
  const auto placeOf = [this](int bone) { return bone == Rig::kNone ? Vec2(0) : _rig->bones[bone].at; };

  for (const Rig::Bone& bone : _rig->bones) {
    // A parent must stand before its children in the rig, as its node is looked up here. Places in
    // the rig are measured from its origin, so the parent's is subtracted.
    _bones.push_back(&nodeOf(bone.parent).AddChild(bone.name, (bone.at - placeOf(bone.parent)) * pixel));
    _bones.back()->opacity = bone.opacity;
  }

  for (int i = 0; i < std::ssize(_rig->groups); ++i) {
    const Rig::Group& group = _rig->groups[i];
    std::optional<Rect> extent;
    for (const Rig::Piece& piece : _rig->pieces) {
      // Sprites with their own place, and pieces whose first bone is invisible at rest, do not
      // count towards the bounds.
      if (piece.group != i || piece.sprite || _rig->bones[piece.bones[0]].opacity <= 0) continue;
      const Sprite& sprite = *_rig->sheet->Find(piece.name);
      if (sprite.size.x > 0) extent = RestBounds(sprite).Union(extent.value_or(RestBounds(sprite)));
    }
    // A group without such pieces gets an empty box at its bone.
    const Rect whole = extent.value_or(Rect::Around(placeOf(group.bone), {0, 0}));
    _renderers.push_back({.name = group.name,
                          .rigid = group.rigid,
                          .visible = !group.hidden,
                          .node = &nodeOf(group.bone),
                          .localBounds = Rect::Around((whole.Centre() - placeOf(group.bone)) * pixel,
                                                      whole.Size() * kHeartShare * pixel),
                          .material = {.name = group.material}});
  }

  for (const Rig::Attachment& attachment : _rig->attachments) {
    Node& holder =
        nodeOf(attachment.bone).AddChild(attachment.name, (attachment.at - placeOf(attachment.bone)) * pixel);
    if (attachment.behind) holder.depth = 0.001f;
    using Start = ParticleSystem::Start;
    // Effects that do not play by themselves wait for the bursts of a clip, which find them here
    // by the attachment's index.
    _effects.push_back(
        &holder.Add<ParticleSystem>(attachment.effect, attachment.play ? Start::WhenShown : Start::OnDemand));
  }
}

void Figure::SetSkin(const Sheet* skin) {
  // This changes a renderer's own material. One that wears a shared material goes on taking its
  // texture from there.
  for (Renderer& renderer : _renderers) renderer.material.mainTexture = skin;
}

void Figure::Wear(std::initializer_list<std::shared_ptr<const Material>> materials) {
  for (Renderer& renderer : _renderers) {
    for (const auto& worn : materials) {
      if (renderer.material.name == worn->name) renderer.sharedMaterial = worn;
    }
  }
}

Rect Figure::RestBounds(const Sprite& sprite) const {
  // The sheet has y down and the figure y up. With the origin at (100, 200), a sprite of 20 by 30
  // drawn at (90, 150) has its top left at (-10, 50) and covers (-10, 20) to (10, 50).
  const Vec2 topLeft{sprite.drawnAt.x - _rig->origin.x, _rig->origin.y - sprite.drawnAt.y};
  return {topLeft - Vec2(0, sprite.size.y), topLeft + Vec2(sprite.size.x, 0)};
}

void Figure::Draw(Painter& painter) const {
  const float pixel = node().pixel();
  // The incoming transform is kept, because the loop below replaces the painter's for each piece.
  const Transform figure = painter.transform;
  if (_rig->clipBelow) painter.Clip({Vec2(-4000, *_rig->clipBelow) * pixel, Vec2(4000) * pixel});

  // For each bone: its opacity, its place, and what takes a point of the rest pose (in pixels) along with it.
  std::vector<float> opacities;
  std::vector<Transform> places, moves;
  for (std::size_t i = 0; i < _bones.size(); ++i) {
    const Rig::Bone& bone = _rig->bones[i];
    const bool isTop = bone.parent == Rig::kNone;
    // Opacity multiplies down the chain, so 0.5 below 0.5 shows at 0.25, and an inactive bone
    // hides all that hangs from it.
    opacities.push_back((isTop ? 1 : opacities[bone.parent]) *
                        (_bones[i]->IsActive() ? _bones[i]->opacity : 0));
    places.push_back((isTop ? Transform{} : places[bone.parent]) * _bones[i]->LocalTransform());
    // Read from right to left: a rest point is scaled to pixels, made relative to its bone, then
    // placed where the bone is now.
    moves.push_back(places.back() * Transform::Of(-bone.at * pixel, 0, Vec2(pixel)));
  }

  for (const Rig::Piece& piece : _rig->pieces) {
    const Renderer& renderer = _renderers[piece.group];
    // For a bent piece, the opacity of its first bone counts for the whole.
    const Color color =
        piece.color * TintOf(renderer, piece.blend) * kWhite.WithAlpha(opacities[piece.bones[0]]);
    if (!renderer.visible || color.a <= 0) continue;

    // The shared material gives just the texture; the tint above comes from the renderer's own.
    const Texture& texture =
        (renderer.sharedMaterial ? *renderer.sharedMaterial : renderer.material).mainTexture;
    if (piece.sprite) {
      const Sprite& sprite = texture.sprite ? *texture.sprite : *piece.sprite;
      painter.transform = figure * moves[piece.bones[0]] * piece.placement;
      painter.DrawSprite(sprite, sprite.Bounds(), color, piece.blend);
      continue;
    }
    const Sprite* sprite = (texture.skin ? texture.skin : _rig->sheet)->Find(piece.name);
    if (!sprite || sprite->size.x <= 0) continue;
    if (piece.bones.size() > 1) {
      // The corners have been moved by their bones already, so the figure's transform is all that
      // remains.
      painter.transform = figure;
      DrawBent(painter, piece, *sprite, moves, color);
    } else {
      painter.transform = figure * moves[piece.bones[0]];
      painter.DrawSprite(*sprite, RestBounds(*sprite), color, piece.blend);
    }
  }
}

void Figure::DrawBent(Painter& painter, const Rig::Piece& piece, const Sprite& sprite,
                      const std::vector<Transform>& moves, Color color) const {
  const Rect bounds = RestBounds(sprite);
  const auto cells = [](float length) {
    // A length of 10 gives 2 cells, 100 gives 7 and 300 is held at 14.
    return std::clamp(static_cast<int>(length / kCellSize), 2, kMostCells);
  };
  const int columns = cells(sprite.size.x), rows = cells(sprite.size.y);
  std::vector<Vec2> chain;
  for (const int bone : piece.bones) chain.push_back(_rig->bones[bone].at);

  std::vector<Painter::Corner> corners;
  std::vector<int> indices;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 fraction = Vec2(column, row) / Vec2(columns, rows);
      const Vec2 rest = bounds.At(fraction);
      Vec2 moved = moves[piece.bones[0]] * rest;
      float reached = 1;
      for (std::size_t joint = 1; joint < chain.size() && reached > 0; ++joint) {
        // The factors multiply, so a later joint takes hold of a point just as far as the earlier
        // ones have let it through. At 0 the rest of the chain is skipped.
        reached *= PastJoint(chain, joint, rest);
        moved = Lerp(moved, moves[piece.bones[joint]] * rest, reached);
      }
      corners.push_back({moved, sprite.uv.At(fraction)});

      // There is one more row and column of corners than of cells, so the last ones start no cell.
      if (row == rows || column == columns) continue;
      // With 2 columns a row has 3 corners: the cell at row 1, column 0 starts at 3, and the
      // corner above it is 6.
      const int here = row * (columns + 1) + column, above = here + columns + 1;
      indices.insert(indices.end(), {here, here + 1, above + 1, here, above + 1, above});
    }
  }
  painter.DrawMesh(painter.TextureOf(*sprite.sheet), corners, indices, color, piece.blend);
}

Animator& AddFigure(Node& node, std::string_view rigName) {
  // The animator's Bind takes its targets from the figure's bones, so the node needs both.
  node.Add<Figure>(rigName);
  return node.Add<Animator>(rigName);
}

}  // namespace vorne

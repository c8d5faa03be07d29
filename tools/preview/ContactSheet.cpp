/*
 * Draws rigs, effects and sprite sheets as pages of small pictures. For rigs and effects, each
 * frame gets a copy of its own on the page's canvas, and RunToTheirTimes steps the shared world
 * until each copy has reached its time and stands still. LayOut then measures each row with a
 * Ruler and hands the cells to the Page, which must come last because placing a cell scales and
 * moves it. Sprites neither move nor need measuring, so DrawSheet places them directly.
 */
#include "preview/ContactSheet.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Assets.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Image.h"
#include "preview/Page.h"

namespace vorne::preview {
namespace {

constexpr float kStep = static_cast<float>(kStepSeconds);
/// Whatever flies further than this from its node is cut off.
constexpr Rect kFurthestView{{-760, -380}, {640, 560}};

// The cell belongs to the page's canvas. It must be set before the frame is run or measured, as
// neither checks for null.
struct Frame {
  float time;
  std::string caption;
  Node* cell = nullptr;
};

/// Finds how much room things take by drawing them into a list that is never shown.
class Ruler {
 public:
  // Puts all frames into one list, so that the whole row shares one extent and its pictures can be
  // compared. The cells must not have been placed yet: the extent is taken around the world's
  // origin.
  Rect Measure(const std::vector<Frame>& frames) {
    DrawList list;
    for (const Frame& frame : frames) {
      // Shrunk, so that all of it falls inside the painter's view.
      Painter painter(_renderer, list, {});
      for (Placement placement : BackToFront(*frame.cell, nullptr)) {
        placement.transform =
            Transform::Of({0, 0}, 0, Vec2(kShrink)) * placement.visual->node().WorldTransform();
        painter.Begin(placement);
        placement.visual->Draw(painter);
      }
    }
    // Starting from a box rather than from nothing leaves an extent even if no frame draws a
    // vertex; LayOut divides by its width.
    Rect extent = Rect::Around({0, 0}, {40, 40});
    for (const Vertex& vertex : list.vertices)
      extent = extent.Union(Rect::Around(vertex.position / kShrink, {12, 12}));
    return extent.Intersection(kFurthestView);
  }

 private:
  static constexpr float kShrink = 0.1f;
  // Declared before the renderer, which is built from it. The size hardly matters, since only the
  // vertices are read.
  std::unique_ptr<Graphics> _graphics = Graphics::CreateOffscreen(8, 8);
  SceneRenderer _renderer{*_graphics};
};

/// Runs every frame's copy up to its own time and holds it there.
void RunToTheirTimes(World& world, const std::vector<Frame>& frames) {
  // The cells are moved to their places afterwards, and must take their particles along.
  for (const Frame& frame : frames) {
    for (ParticleSystem* particles : frame.cell->GetAllBelow<ParticleSystem>()) particles->space = frame.cell;
  }
  // There must be at least one frame, as the maximum of an empty range is undefined.
  const float last = std::ranges::max(frames, {}, &Frame::time).time;
  for (float now = 0; now <= last + kStep; now += kStep) {
    for (const Frame& frame : frames) {
      // For a frame 2.4 steps in, the animator runs at speed 1, 1 and 0.4 and is frozen at the
      // next step, so it stops at the exact time. Particles take whole steps only, here three.
      const float left = frame.time - now;
      if (Animator* animator = frame.cell->GetBelow<Animator>()) {
        animator->speed = Clamp01(left / kStep);
        if (left < -kStep / 2) animator->Freeze();
      }
      for (ParticleSystem* particles : frame.cell->GetAllBelow<ParticleSystem>())
        particles->advancesItself = left > -kStep / 2;
    }
    world.Step();
  }
  // The loop can end before the latest frames are held: with the last at 2.6 steps, the final pass
  // has 0.4 of a step behind it, less than the half that stops them. DrawRig steps the same world
  // again for later rows, so everything must stand still by now.
  for (const Frame& frame : frames) {
    if (Animator* animator = frame.cell->GetBelow<Animator>()) animator->Freeze();
    for (ParticleSystem* particles : frame.cell->GetAllBelow<ParticleSystem>())
      particles->advancesItself = false;
  }
}

/// Evenly spread times, each moved on to an event where one is near.
std::vector<Frame> FramesOf(const Clip& clip, int count) {
  // Needs a count of at least 2 and a clip longer than the 0.002 s by which the last frame stays
  // short of its end. A clip of 1.402 s in 8 frames gives a spacing of 0.2 s.
  const float end = clip.length - 0.002f, spacing = end / static_cast<float>(count - 1);
  std::vector<Frame> frames;
  for (int i = 0; i < count; ++i) frames.push_back({spacing * static_cast<float>(i), {}});
  for (const ClipEvent& event : clip.events) {
    // With that spacing, an event at 0.47 s rounds to frame 2 and moves it from 0.4 to 0.47. A
    // further event on the same frame only adds its name, as the caption is no longer empty. The
    // minimum keeps events at the very end on the last frame.
    Frame& nearest = frames[std::min<std::size_t>(std::lround(event.time / spacing), count - 1)];
    if (nearest.caption.empty()) nearest.time = std::min(event.time, end);
    nearest.caption += ' ' + (event.name.starts_with("Event") ? event.name.substr(5) : event.name);
  }
  return frames;
}

void BuildCopy(Node& cell, const Rig& rig, const Rig::State& state, const std::string& skin) {
  Animator& animator = AddFigure(cell.AddChild("Figure"), rig.name);
  if (!skin.empty()) {
    // Swaps what follows the first dot: "guard.plain" with the skin "red" gives "guard.red". A
    // name without a dot is kept whole.
    const std::string drawing = rig.sheet->name.substr(0, rig.sheet->name.find('.'));
    animator.node().Get<Figure>()->SetSkin(Assets::GetSheet(drawing + '.' + skin));
  }
  // Gives the events of all clips a listener that does nothing, so that each has a receiver
  // whichever clip plays.
  for (const Clip& clip : rig.clips) {
    for (const ClipEvent& event : clip.events) animator.Listen({{event.name, [](const ClipEvent&) {}}});
  }
  animator.SetBool(state.heldBy, true);
  animator.Play(state.name);
}

struct Row {
  std::string heading;
  std::vector<Frame> frames;
  Rect view = {};
};

/// Measures first, with graphics that are gone again before the page is drawn.
void LayOut(Page& page, std::vector<Row> rows, float zoom, int perLine) {
  {
    Ruler ruler;
    for (Row& row : rows) row.view = ruler.Measure(row.frames);
  }
  constexpr float kLeastZoom = 0.4f, kMostZoom = 1.5f;
  for (const Row& row : rows) {
    page.Heading(row.heading);
    // With 8 to a line, each cell may be 245 wide, and the 5 taken off covers the page's gap. A
    // view 200 wide gets a zoom of 1.225; one 700 wide would get 0.35, is held at 0.4, and the
    // line wraps sooner.
    const float fitting = (Page::kWidth / static_cast<float>(perLine) - 5) / row.view.Size().x;
    for (const Frame& frame : row.frames) {
      // A thin line at the height of the cell's origin. It is added after measuring, so it does
      // not affect the view.
      frame.cell->AddChild("Level", {row.view.Centre().x, 0}, {row.view.Size().x, 1})
          .Add<Image>(kWhite.WithAlpha(0.3f));
      page.Place(*frame.cell, row.view, zoom > 0 ? zoom : std::clamp(fitting, kLeastZoom, kMostZoom),
                 fmt::format("{:.2f}{}", frame.time, frame.caption));
    }
  }
}

}  // namespace

void DrawRig(const std::string& name, const RigOptions& options, const std::filesystem::path& png) {
  const Rig& rig = *Assets::GetRig(name);
  if (!rig.isFigure) throw std::runtime_error(name + " is no figure");
  const bool oneClip = !options.clip.empty();

  Page page;
  std::vector<Row> rows;
  // Goes by states, so a clip that two states share gets two rows, and --clip may name either the
  // state or the clip.
  for (int i = 0; i < std::ssize(rig.states); ++i) {
    const Rig::State& state = rig.states[i];
    const Clip& clip = rig.clips[state.clip];
    if (oneClip && options.clip != clip.name && options.clip != state.name) continue;
    // A time without a clip shows only the idle state, or the only state there is.
    if (!oneClip && options.at && state.name != "Idle" && rig.states.size() > 1) continue;

    Row& row = rows.emplace_back(
        Row{fmt::format("{}: {} ({} s)", name, clip.name, clip.length),
            options.at ? std::vector<Frame>{{*options.at, {}}} : FramesOf(clip, oneClip ? 15 : 8)});
    for (Frame& frame : row.frames) {
      frame.cell = &page.canvas().Instantiate([&](Node& cell) { BuildCopy(cell, rig, state, options.skin); });
    }
    RunToTheirTimes(page.world(), row.frames);
  }
  if (rows.empty()) throw std::runtime_error(name + " has no such clip");
  LayOut(page, std::move(rows), options.at && options.zoom <= 0 ? 2.4f : options.zoom, oneClip ? 5 : 8);
  page.Save(png);
}

void DrawEffect(const std::string& name, const std::filesystem::path& png) {
  constexpr int kFrames = 8;
  const Effect& effect = *Assets::GetEffect(name);
  float length = 0;
  for (const Emitter& emitter : effect.emitters) {
    // An emitter with a rate can emit until the effect's duration is over, so its last particle
    // may live on after that. With a delay of 0.2, a life of 0.8 and a duration of 1, that makes 2
    // s, and without a rate 1 s.
    length = std::max(length, emitter.delay + emitter.life.max + (emitter.rate > 0 ? effect.duration : 0));
  }

  Page page;
  Row row{name, {}};
  // For a length of 2 s, frame 1 falls at about 0.07 s, frame 4 at 0.66 and frame 7 at 1.62. The
  // end itself is left out.
  for (int i = 0; i < kFrames; ++i) {
    // Closer together at the start, where most happens.
    const float time = length * std::pow(static_cast<float>(i) / kFrames, 1.6f);
    Node& cell = page.canvas().AddChild("Cell");
    cell.AddChild("Effect").Add<ParticleSystem>(&effect, ParticleSystem::Start::WhenShown);
    row.frames.push_back({time, {}, &cell});
  }
  RunToTheirTimes(page.world(), row.frames);
  LayOut(page, {row}, 0, kFrames);
  page.Save(png);
}

void DrawSheet(const std::string& name, const std::filesystem::path& png) {
  Page page;
  for (const auto& [spriteName, sprite] : Assets::GetSheet(name)->sprites) {
    if (sprite.size.x <= 0) continue;
    Node& cell = page.canvas().AddChild("Cell");
    cell.AddChild(spriteName, {0, 0}, sprite.size).Add<Image>().sprite = &sprite;
    // The 8 leaves a margin of 4 on each side, before the zoom.
    page.Place(cell, Rect::Around({0, 0}, sprite.size + 8.0f), sprite.size.x > 600 ? 0.7f : 1.5f, spriteName);
  }
  page.Save(png);
}

}  // namespace vorne::preview

/*
 * Builds the ending: a meadow with a figure, and over it a canvas of veils, pictures, lines of
 * text and a last button. Every part that has to change is handed to EndingManager, which is made
 * first for that reason. At the start only the opening white covers the meadow; the other parts of
 * the canvas are fully clear or switched off.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/ending/EndingManager.h"
#include "scenes/Scenes.h"
#include "scenes/Widgets.h"
#include "scenes/battle/BattleScene.h"

namespace vorne {
namespace {

// White even at no alpha, so a fade in has to change only the alpha and leaves the picture's own
// colours alone.
constexpr Color kClear = kWhite.WithAlpha(0);

void AddMeadow(Node& root, EndingManager& ending) {
  Node& meadow = root.AddChild("Meadow");
  meadow.layer = Layer::Scenery;
  meadow.Add<SpriteRenderer>("ending/meadow");
  ending._elise = &AddFigure(root.AddChild("Elise", {0, kGroundY}), "elise");
}

Image* AddUnseenPicture(Node& canvas, std::string name, std::string_view sprite, Vec2 at = {0, 0}) {
  Image& picture = AddImage(canvas, std::move(name), sprite, at);
  // Hidden by its colour and not switched off, so the node stays active.
  picture.color = kClear;
  return &picture;
}

/// The lines fill the calm right side of the first picture.
void AddDialogue(Node& canvas, EndingManager& ending) {
  constexpr float kWidth = 490;
  Node* above = &canvas;
  for (int i = 0; i < EndingManager::kLines; ++i) {
    const Vec2 start = i == 0 ? OnScreen(1060, 160) : Vec2(0, -50);
    // Each later line is a child of the one before and sits 50 below it, so the third stands 100
    // below the first, and moving the first moves them all.
    Label& line = AddLabel(*above, "Line" + std::to_string(i + 1), "", start, {kWidth, 0},
                           {.size = 30, .align = Align::Left, .wrap = true, .outline = 2.5f});
    line.fit = Label::Fit::Height;
    above = &line.node();
    // Hangs the line from its top edge, so a text that wraps grows downward and its first row
    // stays in place.
    above->pivot.y = 1;
    above->SetActive(false);
    ending._endingText.push_back(&line);
  }
}

void AddClosing(Node& canvas, EndingManager& ending) {
  ending._endingBlack = &AddVeil(canvas, "Veil", Palette::kVeil.WithAlpha(0));
  ending._endingFin = AddUnseenPicture(canvas, "Fin", "ending/fin", OnScreen(640, 240));
  // A child of the picture, so it moves with it, but its colour is its own and starts clear as
  // well.
  ending._endingFinText = &AddText(ending._endingFin->node(), "TEXT_THE_END", {0, -22}, {540, 110},
                                   {.size = 78, .color = Palette::kCream.WithAlpha(0), .outline = 3});
  ending._endingInfinityHelp = &AddLabel(canvas, "Help", "", OnScreen(640, 490), {1000, 100},
                                         {.size = 30, .color = Palette::kCream.WithAlpha(0), .wrap = true});

  Button& button =
      AddTextButton(canvas, "FightOn", "TEXT_ENDLESS_GO", OnScreen(640, 615), {340, 84}, ButtonLook::Primary)
          .button;
  button.click.Subscribe(&ending, &EndingManager::GoInfinityMode);
  ending._goInfinityButton = &button.node();
  button.node().SetActive(false);
  AddPopIn(button.node());
}

}  // namespace

void BuildEndingScene(Node& root) {
  EndingManager& ending = root.AddChild("EndingManager").Add<EndingManager>();
  ending._camera = &AddCamera(root);
  AddMeadow(root, ending);

  Node& canvas = AddCanvas(root, "Ending", Canvas::Kind::Screen, Layer::UI);
  ending._whiteBG = &AddVeil(canvas, "OpeningWhite", kWhite);
  ending._whiteBG2 = &AddVeil(canvas, "PictureWhite", kClear);
  ending._endingImage = AddUnseenPicture(canvas, "FirstPicture", "ending/picture_1");
  AddDialogue(canvas, ending);
  ending._endingImage2 = AddUnseenPicture(canvas, "SecondPicture", "ending/picture_2");
  AddClosing(canvas, ending);
}

}  // namespace vorne

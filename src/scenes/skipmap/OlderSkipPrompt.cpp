/*
 * Builds a window that offers to skip ahead, with the stage, a progress bar and the best score.
 * The SkipController is also the SkipOffer whose fields AddSkipButtons fills, and the clicks are
 * joined to it afterwards.
 */
#include "interface/skipmap/SkipController.h"
#include "scenes/Widgets.h"
#include "scenes/skipmap/SkipButtons.h"
#include "scenes/skipmap/SkipMap.h"

namespace vorne {

SkipController& BuildOlderSkipPrompt(Node& root) {
  Node& canvas = AddCanvas(root, "SkipPromptCanvas", Canvas::Kind::Screen, Layer::Panels);
  const Window window = AddWindow(
      canvas, "SkipPrompt", {.size = {1020, 460}, .titleKey = "TEXT_BOOST_POPUP_TITLE", .ribbonWidth = 540});
  SkipController& prompt = window.root.Add<SkipController>();
  Node& body = window.body;

  prompt._stageNameText = &AddLabel(body, "Stage", "", {0, 100}, {860, 60}, {.size = 42});
  prompt._progress = &AddProgressBar(body, "Progress", {-90, -20}, {680, 28});
  // A child of the bar, so its position is measured from the bar and not from the window.
  prompt._progressArrow =
      &AddImage(prompt._progress->node(), "Arrow", "hud/pointer_arrow", {0, 46}, {48, 60}).node();
  AddText(body, "TEXT_BEST", {360, 18}, {180, 32}, {.color = Palette::kBrass});
  prompt._bestScoreText = &AddLabel(body, "Best", "", {360, -22}, {180, 50}, {.size = 40});

  const SkipButtons buttons = AddSkipButtons(body, prompt, {10, -135}, {390, 270});
  buttons.skip.click.Subscribe(&prompt, &SkipController::EventSkip);
  // Starting turns the offer down, so it needs no more than OnClose.
  buttons.start.click.Subscribe(&prompt, &SkipController::OnClose);
  return prompt;
}

}  // namespace vorne

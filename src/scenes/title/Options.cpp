/*
 * Builds the options window on a canvas of its own: a row with a toggle button and a slider for
 * music, another for effects, and a button to replay the tutorial. The controller sits on the
 * window's root and receives the clicks of the rows and of the replay button, while closing goes
 * to the title. The sliders, images and sprites are handed to the controller's fields here.
 */
#include "engine/render/Assets.h"
#include "progression/title/OptionController.h"
#include "progression/title/TitleManager.h"
#include "scenes/Widgets.h"
#include "scenes/title/TitleScene.h"

namespace vorne {
namespace {

struct VolumeRow {
  Image* icon;
  Slider* slider;
};

// Adds one row and sends its button's clicks to the given method of the controller. The icon and
// the slider are returned, because only the caller knows which of the controller's fields they
// belong in.
VolumeRow AddVolumeRow(OptionController& options, Node& body, const std::string& name, const std::string& key,
                       float y, void (OptionController::*toggle)()) {
  Node& row = AddImage(body, name + "Row", "ui/panel_inset", {0, y}, {640, 108}).node();
  Button& button = AddRoundButton(row, name + "Toggle", "icons/sound_on", {-260, 0}, 84);
  button.click.Subscribe(&options, toggle);
  AddText(row, key, {-132, 0}, {144, 44}, {.size = 28, .align = Align::Left});
  // The image is found by the child's name, so this depends on AddRoundButton calling it "Icon".
  return {button.node().Require("Icon").Get<Image>(), &AddSlider(row, name + "Slider", {122, 0}, 310)};
}

}  // namespace

void BuildOptions(Node& root, TitleManager& title) {
  Node& canvas = AddCanvas(root, "OptionsCanvas", Canvas::Kind::Screen, Layer::Panels);
  const Window window = AddWindow(
      canvas, "Options", {.size = {740, 480}, .at = {0, -20}, .closeName = "OptionsClose", .crest = true});
  window.root.SetActive(true);
  window.close->click.Subscribe(&title, &TitleManager::OnOptionClose);
  OptionController& options = window.root.Add<OptionController>();
  options._titleText = &window.title;
  title._optionController_aos = &options;

  const VolumeRow music =
      AddVolumeRow(options, window.body, "Music", "TEXT_MUSIC", 112, &OptionController::OnBGMButton);
  options.BGMSlider = music.slider;
  options._bgmSprite = music.icon;
  // The row was built with icons/sound_on, like the one for effects. The music's own pair goes to
  // the controller together with the image that is to show it.
  options._bgmVolumeOn = Assets::GetSprite("icons/music_on");
  options._bgmVolumeOff = Assets::GetSprite("icons/music_off");

  const VolumeRow effects =
      AddVolumeRow(options, window.body, "Effects", "TEXT_EFFECTS", -6, &OptionController::OnSFXButton);
  options.SFXSlider = effects.slider;
  options._sfxSprite = effects.icon;
  options._sfxVolumeOn = Assets::GetSprite("icons/sound_on");
  options._sfxVolumeOff = Assets::GetSprite("icons/sound_off");

  // The effects row is 108 high and ends at -60, so the divider lies 28 below it, and the button's
  // upper edge follows at -114.
  AddImage(window.body, "Divider", "ui/divider", {0, -88});
  const TextButton replay = AddTextButton(window.body, "ReplayTutorial", "", {0, -152}, {400, 76});
  AddButtonIcon(replay, "icons/tutorial");
  replay.button.click.Subscribe(&options, &OptionController::OnTutorialReplay);
  options._tutorialReplay = &replay.label;
}

}  // namespace vorne

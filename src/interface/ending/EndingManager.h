#pragma once

#include <vector>

#include "engine/core/Node.h"

namespace vorne {

class Animator;
class Camera;
class Image;
class Label;

/// Plays the ending, which cannot be skipped, and then offers the way back into the run as the endless wave.
class EndingManager : public Component {
 public:
  static constexpr int kLines = 4;

  /// Elise's clip is over.
  void EventEndingEnd();
  void GoInfinityMode();

  // Set by the scene.
  Camera* _camera = nullptr;
  Animator* _elise = nullptr;
  /// The white that the scene opens from, and the white that the first picture comes out of.
  Image* _whiteBG = nullptr;
  Image* _whiteBG2 = nullptr;
  Image* _endingImage = nullptr;
  /// Each line hangs from the one before it, as its child.
  std::vector<Label*> _endingText;
  Image* _endingImage2 = nullptr;
  Image* _endingBlack = nullptr;
  Image* _endingFin = nullptr;
  /// The words on the closing picture.
  Label* _endingFinText = nullptr;
  Label* _endingInfinityHelp = nullptr;
  Node* _goInfinityButton = nullptr;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine EliseAnimationStart();
  Routine CameraZoomIn();
  Routine Ending();
  Routine FadeInEndingImage(float time);
  Routine EndingTalk();
  Routine FadeOutBG(float time);
  Routine FadeInFin(float time);
  Routine FadeInText(float time);
};

}  // namespace vorne

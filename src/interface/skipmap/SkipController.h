#pragma once

#include "interface/skipmap/SkipOffer.h"

namespace vorne {

/// The prompt that came before the skip map: it offers one skip, in steps of ten kills, to some way short of
/// the best score. Nothing in play opens it any more.
class SkipController : public SkipOffer {
 public:
  /// Shows the prompt, or goes straight to `callback` if there is nothing to skip.
  void Init(CallbackDelegate callback);
  void EventSkip();
  void OnClose();

  // Set by the scene.
  Label* _bestScoreText = nullptr;
  Label* _stageNameText = nullptr;
  /// A bar from the start to the best score, and the arrow that stands on it where the skip ends.
  Image* _progress = nullptr;
  Node* _progressArrow = nullptr;

 private:
  int Kills() const;
  int Price() const;

  int _steps = 0;
};

}  // namespace vorne

#pragma once

#include "engine/animation/Animator.h"
#include "progression/title/TitleManager.h"

namespace vorne {

/// Passes the start animation's event on to the title. It goes on the animator's node.
class TitleAnimationEndEvent : public Component {
 public:
  void OnGameStart() { _titleMgr->OnGameStart(); }

  TitleManager* _titleMgr = nullptr;

 private:
  void OnCreate() override {
    node().Get<Animator>()->Listen({{"OnGameStart", [this](const ClipEvent&) { OnGameStart(); }}});
  }
};

}  // namespace vorne

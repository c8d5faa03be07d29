#pragma once

#include "foundation/Enums.h"
#include "interface/hud/TextBoxManager.h"

namespace vorne {

/// Has the gunner say a line once the title has faded in. Add it to the node of his bubble's manager.
class TitleTalk : public Component {
  static constexpr float kDelay = 1.5f;

  void OnStart() override {
    After(kDelay, [this] { node().Get<TextBoxManager>()->Talk(E::Index(E::TT_TYPE::TITLE)); });
  }
};

}  // namespace vorne

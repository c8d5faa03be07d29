#pragma once

#include "engine/core/Node.h"

namespace vorne {

class Image;
class Label;
struct PassiveData;

/// Says what a passive skill does, above its pip. Show its node, then call `ShowInfo`.
class SkillInfo : public Component {
 public:
  void ShowInfo(const PassiveData& passive, const Node& position);
  void OnCloseInfo();

  // Set by the scene.
  Node* _closeButton = nullptr;
  Label* _skillName = nullptr;
  Label* _skillDesc = nullptr;
  Image* _skillIcon = nullptr;
};

}  // namespace vorne

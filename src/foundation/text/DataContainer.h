#pragma once

#include "engine/core/Node.h"
#include "foundation/text/LocalTextData.h"

namespace vorne {

/// Keeps a second reference to the text sheet.
class DataContainer : public Component {
 public:
  static inline SharedTable localTextDataInfoTableList;

 private:
  void OnStart() override { node().KeepAcrossScenes(); }
};

}  // namespace vorne

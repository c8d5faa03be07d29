#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// Keeps its node across scene loads: a home for routines that must outlast a scene.
class AsyncTask : public Component {
  void OnCreate() override { node().KeepAcrossScenes(); }
};

}  // namespace vorne

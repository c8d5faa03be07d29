#pragma once

#include "engine/core/Node.h"

namespace vorne {

enum class Lifespan { App, Scene };

/// A component of which there is one. `Instance` is null before its creation step and again once it is gone,
/// so a new world starts without any.
template <class Service, Lifespan kLifespan = Lifespan::App>
class Singleton : public Component {
 public:
  static Service* Instance() { return _instance.Get(); }

 protected:
  /// For the creation step. A second copy destroys its own node and gets false.
  bool ClaimInstance() {
    if (Instance()) {
      node().Destroy();
      return false;
    }
    ReplaceInstance();
    return true;
  }

  /// For the creation step of a service whose newest copy wins.
  void ReplaceInstance() {
    _instance = static_cast<Service*>(this);
    if (kLifespan == Lifespan::App) node().KeepAcrossScenes();
  }

 private:
  static inline Handle<Service> _instance;
};

}  // namespace vorne

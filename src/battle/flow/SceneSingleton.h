#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// A component of which a scene has one. `Instance` is null before its creation step and after the scene.
template <class T>
class SceneSingleton : public Component {
 public:
  static T* Instance() { return _instance.Get(); }

 protected:
  /// For the creation step. A second copy destroys its own node and gets false.
  bool ClaimInstance() {
    if (_instance) {
      node().Destroy();
      return false;
    }
    _instance = static_cast<T*>(this);
    return true;
  }

 private:
  static inline Handle<T> _instance;
};

}  // namespace vorne

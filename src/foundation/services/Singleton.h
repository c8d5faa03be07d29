#pragma once

#include "engine/core/Node.h"

namespace vorne {

/// A service of which there is one, kept across scenes. `Instance` is null again once it is gone, so a new
/// world starts without any.
template <class Service>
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
    node().KeepAcrossScenes();
  }

 private:
  static inline Handle<Service> _instance;
};

}  // namespace vorne

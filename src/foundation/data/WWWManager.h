#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/platform/Http.h"

namespace vorne {

/// Makes one download at a time, within limits of size and time. It ends with the scene.
class WWWManager : public Component {
 public:
  /// Makes one if there is none.
  static WWWManager* Instance();

  /// Ends once the subscribers have had the answer, good or bad.
  Routine RequestURL(std::string url);

  Signal<const HttpResponse*> _OnHttpRequest;

 private:
  Routine WaitForRequest(std::unique_ptr<HttpRequest> download);

  static inline Handle<WWWManager> _WWWManager;
};

}  // namespace vorne

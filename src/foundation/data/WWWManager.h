#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/platform/Http.h"

namespace vorne {

/// Makes one download at a time, within limits of size and time. It ends with the scene.
class WWWManager : public Component {
 public:
  using HttpRequestDelegate = Signal<const HttpResponse*>;

  /// Makes one if there is none.
  static WWWManager* Instance();

  /// Ends once the subscribers have had the answer, good or bad.
  Routine RequestURL(std::string url);

  HttpRequestDelegate _OnHttpRequest;

 private:
  Routine WaitForRequest(std::unique_ptr<HttpRequest> download);

  static inline Handle<WWWManager> _WWWManager;
  static inline Handle<Node> _GameObject;
  /// Whether anyone was listening when the last download ended.
  bool _HttpEventListner = false;
};

}  // namespace vorne

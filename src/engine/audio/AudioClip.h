#pragma once

#include <memory>
#include <string>

namespace vorne {

/// A sound that is ready to play. Each mixer derives its own kind, which holds the samples.
class AudioClip {
 public:
  explicit AudioClip(std::string name) : _name(std::move(name)) {}
  virtual ~AudioClip() = default;

  const std::string& Name() const { return _name; }

 private:
  std::string _name;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace vorne

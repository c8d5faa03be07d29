#pragma once

#include <memory>

namespace vorne {

/// Something whose end handles and subscriptions can notice.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

 private:
  template <class T>
  friend class Handle;
  std::shared_ptr<const char> _life = std::make_shared<const char>();
};

/// A pointer that reads as null once its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) : _target(target) {
    if (target) _life = static_cast<const Object*>(target)->_life;
  }

  T* Get() const { return _life.expired() ? nullptr : _target; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }

 private:
  T* _target = nullptr;
  std::weak_ptr<const char> _life;
};

}  // namespace vorne

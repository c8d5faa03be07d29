#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"

namespace vorne {

/// An event. Handlers run in the order they subscribed, and a subscription ends with its owner.
template <class... Args>
class Signal {
 public:
  void Subscribe(const Object* owner, std::function<void(Args...)> handler) {
    Prune();
    _slots.push_back({owner, {}, std::move(handler)});
  }

  /// Subscribing the same method of the same owner again changes nothing.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Subscribe(T* owner, Method method) {
    const std::string key = KeyOf(method);
    if (std::ranges::any_of(_slots, [&](const Slot& slot) { return slot.Is(owner, key); })) return;
    Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    _slots.back().key = key;
  }

  template <class Method>
  void Unsubscribe(const Object* owner, Method method) {
    std::erase_if(_slots, [owner, key = KeyOf(method)](const Slot& slot) { return slot.Is(owner, key); });
  }

  void UnsubscribeAll(const Object* owner) {
    std::erase_if(_slots, [owner](const Slot& slot) { return slot.owner.Get() == owner; });
  }

  bool HasHandlers() const {
    return std::ranges::any_of(_slots, [](const Slot& slot) { return bool(slot.owner); });
  }

  /// Fires on a copy of the list, so handlers may come and go meanwhile.
  void Fire(Args... args) const {
    for (const Slot& slot : std::vector<Slot>(_slots)) {
      if (slot.owner) Log::Guarded("event handler", [&] { slot.handler(args...); });
    }
  }

 private:
  struct Slot {
    Handle<const Object> owner;
    std::string key;
    std::function<void(Args...)> handler;

    bool Is(const Object* who, const std::string& what) const { return owner.Get() == who && key == what; }
  };

  /// Pointers to methods of different classes cannot be compared, but their bytes can.
  template <class Method>
  static std::string KeyOf(Method method) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
  }

  void Prune() { UnsubscribeAll(nullptr); }

  std::vector<Slot> _slots;
};

}  // namespace vorne

#pragma once

#include "engine/core/Component.h"

// The relays between the result screen and its clips. Each listens to the animator on its own node.
namespace vorne {

class GameResultManager;

class CoinDoubler : public Component {
 public:
  static constexpr const char* kEvent = "eventOnCoinDouble";

  void eventOnCoinDouble();

  GameResultManager* _resultManager = nullptr;

 private:
  void OnCreate() override;
};

class BestMarkEffectEvent : public Component {
 public:
  void EventBestMarkOn();

  GameResultManager* _resultMgr = nullptr;

 private:
  void OnCreate() override;
};

}  // namespace vorne

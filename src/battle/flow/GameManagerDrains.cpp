#include "battle/flow/GameManager.h"
#include "battle/gauge/CoinDrain.h"
#include "battle/gauge/ObjectDrain.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "foundation/data/DataManager.h"
#include "foundation/utility/Numbers.h"

namespace vorne {
namespace {

/// Orbs and coins leave an enemy this far above its feet.
constexpr Vec2 kChestHeight{0, 1};
constexpr int kOrbsTried = 30;
constexpr int kMostCoins = 5;

void Advance(int& order, const std::vector<Node*>& ring) { order = (order + 1) % std::ssize(ring); }

}  // namespace

void GameManager::CurrentCoin(int coin) {
  _currentCoin = coin;
  OnCoinChanged.Fire();
}

void GameManager::IncreaseGameCoin(int coin) {
  // A served table can make kills pay a great deal: the purse fills up rather than wraps.
  CurrentCoin(SaturatingAdd(_currentCoin, coin));
  Data().AddCoin(coin);
  // The last boss's coins arrive after the run has been stored.
  if (_endingMarked) Data().CoinBeforeShowEnding(_currentCoin);
}

void GameManager::SoulDrain(Vec2 pos, float decreaseGaugeAmount, bool killDrain) {
  for (int tried = 0; tried < kOrbsTried && _soulDrainObjs[_soulDrainOrder]->IsActive(); ++tried) {
    Advance(_soulDrainOrder, _soulDrainObjs);
  }
  Node& node = *_soulDrainObjs[_soulDrainOrder];
  node.SetWorldPosition(pos + kChestHeight);
  node.SetActive(true);
  ObjectDrain& orb = *node.Get<ObjectDrain>();
  orb._decreaseGauge = decreaseGaugeAmount;
  orb._killdrain = killDrain;
  orb.Gogo();
}

void GameManager::CoinDrain(Vec2 pos, int amount) {
  const int coins = std::min(amount, kMostCoins);
  const auto goldIn = [=](int first) { return static_cast<int>(std::int64_t{first} * amount / coins); };
  for (int i = 0; i < coins; ++i) {
    Node& node = *_coinDrainObjs[_coinDrainOrder];
    Advance(_coinDrainOrder, _coinDrainObjs);
    auto& coin = *node.Get<vorne::CoinDrain>();
    // One that is still on its way pays before it is used again.
    coin.Collect();

    node.SetActive(true);
    node.SetWorldPosition(pos + kChestHeight);
    node.Get<Body>()->AddForce(Vec2{Random().Int(100, 151), Random().Int(200, 250)});
    coin._goal = _coinGoal;
    coin._amount = goldIn(i + 1) - goldIn(i);
    coin.Gogo();
  }
}

void GameManager::CollectFlyingCoins() {
  for (Node* coin : _coinDrainObjs) coin->Get<vorne::CoinDrain>()->Collect();
}

}  // namespace vorne

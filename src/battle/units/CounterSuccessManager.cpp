#include "battle/units/CounterSuccessManager.h"

#include "engine/particles/ParticleSystem.h"

namespace vorne {

void CounterSuccessManager::CountChanged(int count) {
  const bool burst = count >= kSuperGuardChain;
  for (int i = 0; i < std::ssize(_counterSuccessCount); ++i) {
    _counterSuccessCount[i]->node().SetActive(i < count && !burst);
    if (burst) _counterActive[i]->Play();
  }
}

}  // namespace vorne

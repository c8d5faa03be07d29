#pragma once

#include "engine/core/Node.h"
#include "foundation/services/CallbackDelegate.h"

namespace vorne {

class Image;
class Label;

/// A panel that sells a later start for gold: what the skip map and the older prompt have in common.
class SkipOffer : public Component {
 public:
  // Set by the scene.
  Label* _readyMoney = nullptr;
  Label* _needsCoin = nullptr;
  /// The captions of the skip button, and of the start button beside it.
  Label* _ok = nullptr;
  Label* _cancel = nullptr;
  // What is dimmed while the gold falls short.
  Image* _dimdBurstBtn = nullptr;
  Label* _dimdBurstText = nullptr;
  Image* _dimdBurstCoin = nullptr;
  Label* _dimdBurstCoinText = nullptr;
  Label* _needsCoinAlarmText = nullptr;

 protected:
  /// Fills in the player's gold and the captions that do not depend on the skip.
  void ShowPurse();
  void ShowPrice(int price);
  /// Pays, leaves `kills` for the run to pick up, and closes. Without the gold it only says so.
  void Buy(int kills, int price);
  /// Closes without a skip.
  void Close();

  CallbackDelegate _callback;
};

}  // namespace vorne

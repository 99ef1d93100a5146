#pragma once

#include "engine/scene/object.h"

// The popups that tell the player what they are short of. All start hidden.

namespace zestivo {

class StoreManager;

/// "BuyCoinsPopUp"
Object& addBuyCoinsPopup(Object& parent, StoreManager& store);
/// "BuyBoosterPopUp"
Object& addBuyBoosterPopup(Object& parent, StoreManager& store);
/// "BuyGemsPopup"
Object& addBuyGemsPopup(Object& parent, StoreManager& store);
/// "DiamondStore": a gem for a video, with no way on to the store.
Object& addDiamondStore(Object& parent);

/// The same, for the store to open over itself.
void buildNotEnoughGemsPopup(Object& root);

} // namespace zestivo

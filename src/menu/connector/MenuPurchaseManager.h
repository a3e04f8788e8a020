// The shop that sells roads, and their evenings and nights, for cash. It shares its object with the menu view.
#pragma once

#include "contracts/IMenuManager.h"
#include "engine/scene/Component.h"

namespace vx {

class MenuPurchaseManager final : public Component {
public:
    static const IMenuManager::PerRoadVariant<int> Prices;
    static IMenuManager::PerRoadVariant<bool> Unlocked();

    void OnPurchaseDesertClicked();
    void OnPurchaseCityClicked();
    // Of the road that is chosen.
    void OnPurchaseEvenningClicked();
    void OnPurchaseNightClicked();

private:
    void Buy(size_t variant);
};

} // namespace vx

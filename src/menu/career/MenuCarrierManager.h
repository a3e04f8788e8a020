// The career's list of stages: it shows how far the player has come, and reports the stage that they pick.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace vx {

class CarrierInfo;
class IItemSelectInterface;
class MenuCarrierItem;

class MenuCarrierManager final : public Component {
public:
    /// Carries the list's IItemSelectInterface.
    Ref<Object> CarrierModeSelectorObject;

    /// With the stage that was picked, open or not.
    Event<const CarrierInfo&> CarrierRaceInfoEvent;

    /// Replaces a card with the same ID.
    void Add(MenuCarrierItem& item);
    void SetLevelNames();
    /// Moves the current stage past those that are done, and fills every card.
    void AdjustCarrierModeUI();
    void OnCarrierModeScrollClicked(const std::string& name);
    /// Scrolls to the current stage, and picks the named one.
    void OnCarrierModeScrollClickedProcess(const std::string& name);

    const CarrierInfo* SelectedCarrierInfo() const { return mSelectedCarrierInfo; }
    bool SelectedCarrierAvailable() const { return mSelectedCarrierAvailable; }
    bool VehiclePerformanceRatingOK() const { return mVehiclePerformanceRatingOK; }

    void OnFirstFrame() override;

private:
    IItemSelectInterface& CarrierModeSelector() const;
    void Select(const std::string& name);

    std::map<int, Ref<MenuCarrierItem>> mItemsByID;
    const CarrierInfo* mSelectedCarrierInfo = nullptr;
    std::string mCurrentItemName;
    bool mSelectedCarrierAvailable = false;
    bool mVehiclePerformanceRatingOK = false;
};

} // namespace vx

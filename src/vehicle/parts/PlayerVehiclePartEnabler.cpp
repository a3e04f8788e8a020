#include "vehicle/parts/PlayerVehiclePartEnabler.h"

#include "engine/scene/Object.h"
#include "player/PlayerData.h"
#include "vehicle/CameraViews.h"

namespace vx {

namespace {

void SetActive(const PlayerVehiclePartEnabler::Parts& parts, bool active) {
    for (const auto& part : parts) {
        if (part) {
            part->SetActive(active);
        }
    }
}

} // namespace

void PlayerVehiclePartEnabler::Show(EPartsView view) const {
    SetActive(view == EPartsView::eGarage ? GarageDisableList : AllList, false);
    switch (view) {
    case EPartsView::eInterior: SetActive(InterriorList, true); break;
    case EPartsView::eExterior: SetActive(ExterriorList, true); break;
    case EPartsView::eHood: SetActive(HoodList, true); break;
    case EPartsView::eGarage: break;
    case EPartsView::eOnlineExterior:
        SetActive(ExterriorList, true);
        SetMultiplayerExterriorEnabled(true);
        break;
    }
}

void PlayerVehiclePartEnabler::SetMultiplayerExterriorEnabled(bool enabled) const {
    SetActive(MultiplayerList, enabled);
}

void SideParticleEnableDisable::OnUpdate() {
    EnableDisableObject->SetActive(PlayerData::Instance().CameraMode.Get() != CameraViews::Inside);
}

} // namespace vx

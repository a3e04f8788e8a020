#include "game/hud/UIManuelGearPupUp.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/core/CallIfSet.h"
#include "game/hud/UIManager.h"
#include "game/race/GameManager.h"
#include "player/PlayerData.h"
#include "ui/animation/Slides.h"

namespace vx {

void UIManuelGearPupUp::OnCreate() {
    mMainWidgetAE = Slides::ToTop(MainWidget);
    mMainWidgetAE.Hide(0, 0);
}

void UIManuelGearPupUp::Init(UIManager& uiManager, IVehicleControlInterface& vehicle) {
    mUIManager = uiManager;
    mVehicle = vehicle;
}

void UIManuelGearPupUp::Show(float duration, float delay, Action done) {
    if (!mUIManager) {
        return;
    }
    mDone = std::move(done);
    mShown = true;
    Slides::In(
        mMainWidgetAE, duration, delay, [] { GameManager::Instance().PauseRace(false); }, EaseType::InOut);
}

void UIManuelGearPupUp::Hide(float duration, float delay) {
    if (mUIManager) {
        mMainWidgetAE.Hide(duration, delay, [this] {
            GameManager::Instance().StartRace(false);
            CallIfSet(mDone);
        });
    }
}

void UIManuelGearPupUp::Choose(bool automatic) {
    PlayerData::Instance().AutomaticTransmission.Set(automatic);
    UpdateGear();
    Hide(0.1f, 0);
}

void UIManuelGearPupUp::UpdateGear() const {
    const bool isAutomatic = PlayerData::Instance().AutomaticTransmission.Get();
    mVehicle->SetAutomaticTransmission(isAutomatic);
    mUIManager->SetGearboxUIController(isAutomatic);
}

} // namespace vx

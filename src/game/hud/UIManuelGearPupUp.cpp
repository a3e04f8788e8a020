#include "game/hud/UIManuelGearPupUp.h"

#include "contracts/IVehicleControlInterface.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "foundation/timers/GameSpeed.h"
#include "game/hud/UIManager.h"
#include "game/race/GameManager.h"
#include "player/PlayerData.h"
#include "ui/animation/Slides.h"

namespace vx {

namespace {
using GameSpeed::EHolder;
}

void UIManuelGearPupUp::OnCreate() {
    mMainWidgetAE = Slides::ToTop(MainWidget);
    mMainWidgetAE.Hide(0, 0);
}

void UIManuelGearPupUp::Init(UIManager& uiManager, IVehicleControlInterface& vehicle) {
    mUIManager = uiManager;
    mVehicle = vehicle;
}

// The question holds the game itself, so that no resume from a pause, nor any other start, runs the race behind it.
void UIManuelGearPupUp::Show(float duration, float delay, Action done) {
    if (!mUIManager) {
        return;
    }
    mDone = std::move(done);
    mShown = true;
    mIsAsking = true;
    Slides::In(
        mMainWidgetAE, duration, delay,
        [this] {
            if (mIsAsking) {
                GameManager::Instance().PauseRace(false);
                GameSpeed::Hold(EHolder::eGearboxQuestion);
            }
        },
        EaseType::InOut);
}

void UIManuelGearPupUp::Hide(float duration, float delay) {
    if (mUIManager) {
        mMainWidgetAE.Hide(duration, delay, [this] {
            GameSpeed::Release(EHolder::eGearboxQuestion);
            GameManager::Instance().StartRace(false);
            CallIfSet(mDone);
        });
    }
}

void UIManuelGearPupUp::OnUpdate() {
    if (!mIsAsking) {
        return;
    }
    // The first of the two keys to go down in this frame answers, as the first click would.
    for (const InputEvent& event : Input::Events()) {
        const auto* key = std::get_if<KeyEvent>(&event);
        if (key && key->IsDown && !key->IsRepeat && (key->Which == AutomaticKey || key->Which == ManualKey)) {
            return Choose(key->Which == AutomaticKey);
        }
    }
}

// Only the first answer counts: a second press would start the race twice.
void UIManuelGearPupUp::Choose(bool automatic) {
    if (!std::exchange(mIsAsking, false)) {
        return;
    }
    Log::Info("The gearbox is to be {}", automatic ? "automatic" : "manual");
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

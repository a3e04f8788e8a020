// The pop-up before an online race: both players face to face, until both are ready and its count has run out.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/scheduling/CoroutineThread.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "foundation/timers/QIVTimer.h"
#include "ui/animation/ScaleAnimatedEnable.h"

#include <memory>
#include <string>

namespace vx {

class IMenuSoundInterface;
class Label;
class Picture;
class Texture;
struct RtmParticipant;

class UIMultiplayerStartMenu final : public Component {
public:
    /// Real seconds after which the player counts as ready, and after which quitting is free.
    static constexpr float ReadyTimeOut = 6;
    static constexpr float QuitTimeOut = 16;

    /// One driver's card, whose widgets the scene names after the side and the field (PlayerReadyLabel,
    /// OpponentDriverScore, ...).
    struct Side {
        Ref<Label> NameLabel, ReadyLabel;
        Ref<Sprite> NitroSprite; ///< Cyan with nitro, grey without.
        Ref<Picture> Avatar;
        Ref<Label> PerformanceRating, MultiplayerRaceWins, DriverScore;
        Ref<Sprite> VehicleSprite; ///< Named after the car.
    };

    Ref<Widget> MainWidget;
    Ref<Sprite> ReadyTimeOutSprite, QuitTimeOutSprite;
    Ref<Widget> FreeToQuitWidget, PenaltyQuitWidget;
    Ref<Widget> ReadyButton, BuyNitroButton, NitroPriceWidget, FreeNitroWidget;
    Side Player, Opponent;
    Ref<Label> StartingLabel;

    void SetSoundInterface(IMenuSoundInterface* sound);

    /// Only the first call shows it. onQuit is told whether quitting is free; tick runs every frame.
    void Show(Action onBuyNitro, Action onReady, std::function<void(bool)> onQuit, Action tick);
    void Hide();
    void Hide(float duration, float delay);

    /// The name, the car, its rating, the wins and the driver score.
    void SetPlayer(const RtmParticipant& player, const std::string& name);
    void SetOpponent(const RtmParticipant& opponent, const std::string& name);
    void SetPlayerAvatar(std::shared_ptr<Texture> picture);
    void SetOpponentAvatar(std::shared_ptr<Texture> picture);

    void SetPlayerNitro(bool enabled, bool buttonEnabled, bool free = false);
    void SetOpponentNitro(bool enabled);
    void SetPlayerState(bool ready);
    void SetOpponentState(bool ready);
    void SetFreeQuitState(bool freeQuit);
    /// Starts the count, at whose end onStartRace runs.
    void SetStartingRaceState(bool enabled, Action onStartRace);
    /// For a HUD that takes over when the device turns.
    void CopyPresentationFrom(const UIMultiplayerStartMenu* source);

    void OnBuyNitroButtonClicked();
    void OnReadyButtonClicked();
    void OnQuitButtonClicked();

    void OnCreate() override;

private:
    /// A time-out and the ring that shows it. The time-out is a deferred call of its own, so that it comes on time
    /// however long the frames; the ring only follows it.
    struct TimeOutRing {
        float TimeOut;
        Ref<Sprite> Ring;
        DelayedInvoke Expiry;
        bool Draining = false;
    };

    void StartRings();
    void DrainRings();
    void BecomeReady();
    void SetStartinLabelValue(int value);
    void PlayButtonSound() const;

    ScaleAnimatedEnable mMainWidgetAE;
    Action mOnBuyNitro, mOnReady, mOnStartRace, mOnTick;
    std::function<void(bool)> mOnQuit;
    TimeOutRing mReady{ReadyTimeOut}, mQuit{QuitTimeOut};
    DelayedInvoke mRingsStart;
    CoroutineThread mRingsDrain, mTickWhileOpen;
    float mRingsDrained = 0; ///< Real seconds since the rings began to drain.
    QIVTimer mStartTimer{4, "StartMultiplayerRaceTimer", 1.1f};
    Ref<IMenuSoundInterface> mSound;
    bool mShowed = false;
    bool mQuitTimeOut = false; ///< Quitting is free now.
};

} // namespace vx

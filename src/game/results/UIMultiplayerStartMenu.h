// The pop-up before an online race: both players face to face, until both are ready and its count has run out.
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace vx {

class IMenuSoundInterface;
class Texture;
struct RtmParticipant;

class UIMultiplayerStartMenu final : public Component {
public:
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
    std::shared_ptr<Texture> PlayerAvatar() const;
    std::shared_ptr<Texture> OpponentAvatar() const;

    void SetPlayerNitro(bool enabled, bool buttonEnabled, bool free = false);
    void SetOpponentNitro(bool enabled);
    void SetPlayerState(bool ready);
    void SetOpponentState(bool ready);
    void SetFreeQuitState(bool freeQuit);
    /// Starts the count, at whose end onStartRace runs.
    void SetStartingRaceState(bool enabled, Action onStartRace);
    /// For a HUD that takes over when the device turns.
    void CopyPresentationFrom(const UIMultiplayerStartMenu* source);
};

} // namespace vx

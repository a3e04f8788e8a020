// The entry scene's chain of steps: the splash, the remote configuration, connectivity, consent, the ad network,
// analytics, and then the first scene. Each step calls the next; nothing blocks.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/scheduling/DelayedInvoke.h"
#include "ui/animation/FadeAnimatedEnable.h"

namespace vx {

class IPrivacyDialog;
class UILoadingScene;

class Entrence final : public Component {
public:
    Ref<UILoadingScene> LoadingScene;
    Ref<Widget> Splash;
    Ref<Widget> LoadingIndicator;
    Ref<IPrivacyDialog> PrivacyDialog; ///< Optional.

    /// Once, before the first scene: fixes the screen's orientation for the run.
    static void BeforeSceneLoadMethod();
    /// Reads an invitation link's time, "yyyy:MM:dd:HH:mm:ss" in UTC.
    static std::optional<DateTime> TryParseLinkUtc(std::string_view value);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void ShowKorvandeDialog(const Action& onComplete);
    static void ShowPrivacyPolicyDialog(const Action& onComplete);
    void AfterPrivacyDialog();
    void CheckConnection(const std::string& address, std::function<void(bool)> answer);
    void InitilizeAdmob(bool withInternet);
    void StartAdNetwork();
    void OnAdmobInitiated();
    void InitalizeThirdParty();
    static void HandleInviteLinks();
    static void HandleLanguage();
    void LoadNextScene();
    void LoadFirstRace();

    FadeAnimatedEnable mSplashFade;
    FadeAnimatedEnable mIndicatorFade;
    DelayedInvoke mCancelInitWaitingDelayedInvoke;
    bool mThirdPartyInitialized = false;
};

} // namespace vx

// Components that hide their object in the builds that it is not meant for.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

/// For what only the desktop browser's build shows.
class DisableNotWebGLPC : public Component {
public:
    void OnCreate() override;
};
using DisableNotWebGLPCAndTutorial = DisableNotWebGLPC;

class DisableWithOptions : public Component {
public:
    enum class DisableDeviceType1 { NativeMobile, WebGL, Both, None };
    enum class DisableDeviceType2 { PC, Mobile, Both, None };
    enum class DisableDeviceType3 { Android, iOS, Both, None };

    DisableWithOptions(DisableDeviceType1 mainEnv, DisableDeviceType3 mobileEnv)
        : MainEnv(mainEnv), MobileEnv(mobileEnv) {}

    static bool IsWebGL() { return false; }
    static bool IsIOS() { return false; }
    static bool IsWebGLMobile();

    /// Hides the object in a build for Android phones, which this one stands for.
    void OnCreate() override;

    DisableDeviceType1 MainEnv;
    DisableDeviceType2 WebGLEnv = DisableDeviceType2::None; ///< Counts only in a browser.
    DisableDeviceType3 MobileEnv;
};

class UIGoogleAndroidSwithc : public Component {
public:
    explicit UIGoogleAndroidSwithc(bool isAndroid = true) : IsAndroid(isAndroid) {}

    void Switch();
    void OnCreate() override { Switch(); }

    bool IsAndroid;
};

/// Shown from the start of the scene until a widget or an animation calls Disable.
class SceneObjectDisable : public Component {
public:
    void Disable();
    void OnFirstFrame() override;
};

} // namespace vx

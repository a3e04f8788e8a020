#include "foundation/config/BuildSwitchComponents.h"

#include "engine/scene/Object.h"
#include "foundation/config/Switches.h"

namespace vx {

void DisableNotWebGLPC::OnCreate() { Owner().SetActive(false); }

bool DisableWithOptions::IsWebGLMobile() { return Config::Game::IsRunningOnMobileWebGL(); }

void DisableWithOptions::OnCreate() {
    if ((MainEnv == DisableDeviceType1::NativeMobile || MainEnv == DisableDeviceType1::Both) &&
        (MobileEnv == DisableDeviceType3::Android || MobileEnv == DisableDeviceType3::Both)) {
        Owner().SetActive(false);
    }
}

void UIGoogleAndroidSwithc::Switch() { Owner().SetActive(IsAndroid); }

void SceneObjectDisable::Disable() { Owner().SetActive(false); }
void SceneObjectDisable::OnFirstFrame() { Owner().SetActive(true); }

} // namespace vx

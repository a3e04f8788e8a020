/*
 * Caches the current root's size in static state, which a change of root or an anchor update voids
 * and the next query fills again. A component must have been enabled before a size or a coordinate
 * is asked for, since sRoot is set there.
 */
#include "ui/screen/UIRootUtils.h"

#include "engine/input/Screen.h"
#include "engine/widgets/WidgetRoot.h"

namespace vx {

namespace {

Ref<WidgetRoot> sRoot;
Vec2 sSize{0};
bool sCalculated = false;

} // namespace

void UIRootUtils::Calculate() {
    if (!sCalculated) {
        const float unitsPerPixel = sRoot->ActiveHeight() / float(Screen::Height());
        // An active height of 960 on a 1081 x 1920 screen gives 0.5 units per pixel, hence 541 x
        // 960.
        sSize = glm::ceil(unitsPerPixel * Vec2(Screen::Width(), Screen::Height()));
        sCalculated = true;
    }
}

void UIRootUtils::Reset() {
    sCalculated = false;
    Calculate();
}

float UIRootUtils::Width() {
    Calculate();
    return sSize.x;
}

float UIRootUtils::Height() {
    Calculate();
    return sSize.y;
}

Vec3 UIRootUtils::RootCoordinates(Vec3 worldCoordinates) { return sRoot->Owner().PointToLocal(worldCoordinates); }

void UIRootUtils::OnCreate() {
    OnEnable();
    WidgetRoot::OnAnchorsUpdated().Subscribe(this, [] { sCalculated = false; });
}

void UIRootUtils::OnEnable() {
    sCalculated = false;
    sRoot = Owner().Get<WidgetRoot>();
}

} // namespace vx

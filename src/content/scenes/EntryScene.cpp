/*
 * Starts the long-lived managers, then builds the splash and the dialogs under one root. The
 * Entrence component on that root is handed the parts that it works with: the splash, the loading
 * indicator, the privacy dialog and the loading overlay.
 */
#include "content/scenes/EntryScene.h"

#include "content/screens/LoadingScreen.h"
#include "content/screens/MessageBoxScreen.h"
#include "content/screens/dialogs/Dialogs.h"
#include "engine/tween/PropertyTween.h"
#include "game/GameLoader.h"
#include "game/entry/Entrence.h"
#include "game/entry/QIVStringKeys.h"
#include "menu/dialogs/PrivacyDialog.h"
#include "services/ads/QIVAdManager.h"
#include "toolkit/screens/Kit.h"
#include "ui/dialogs/UILoadingScene.h"

namespace vx {

namespace screens {
namespace {

Node Slash(Color tint) { return Art(Sprites::Solid, {.Tint = tint, .Slant = 0.3f, .Stretches = true}).Size(20, 72); }

// A full turn ends as it began, so the loop has no visible jump. What it turns must not be a whole
// ring, or the motion would not show.
void Spin(Object& object) {
    object.Add<RotationTween>(Vec3{0}, Vec3{0, 0, -360}, TweenTiming{.Seconds = 0.9f, .Repeat = TweenRepeat::eLoop});
}

// The slashes, gaps and title take 3 × 20 + 3 × 12 + 496 = 592 of the row's 640 units, so a wider
// title has 48 to spare.
void BuildSplash(Object& root, Entrence& entry) {
    // clang-format off
    Build(root, {
        Dimmer().Set<Sprite>([](Sprite& backdrop) { backdrop.SetTint(Theme::Night); }),
        Group({
            Art(Sprites::Glow, {.Tint = Color::Hex(0x1C2C55), .Stretches = true}).Size(1500, 760),
            Row({.Gap = 12}, {
                Slash(Theme::Yellow.WithAlpha(0.35f)),
                Slash(Theme::Yellow.WithAlpha(0.65f)),
                Slash(Theme::Yellow),
                Text("KORVANDE", Styles::Banner.Sized(104)).Size(496, 120),
            }).Size(640, 120),
        }).Bind(entry.Splash),
        Group({
            Art(Sprites::Ring, {.Tint = Theme::Hairline}),
            Art(Sprites::Ring, {.Tint = Theme::Yellow, .Fill = FillMode::eClockwise, .Amount = 0.3f}).Then(Spin),
        }).Size(56).Bind(entry.LoadingIndicator),
    });
    // clang-format on
}

} // namespace
} // namespace screens

void BuildEntryScene() {
    QIVStringKeys::Instance();
    GameLoader::Instance();
    QIVAdManager::Instance();

    Object& root = screens::CreateRoot("Entrence");
    // Has to exist before BuildSplash, which binds nodes straight into its fields.
    auto& entry = root.Add<Entrence>();
    screens::BuildSplash(root, entry);
    entry.PrivacyDialog = screens::BuildPrivacyDialog(root);
    screens::BuildTrackingDialog(root);
    screens::BuildMessageBox(root);
    entry.LoadingScene = screens::BuildLoadingOverlay(root);
}

} // namespace vx

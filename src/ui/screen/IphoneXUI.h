// Insets a full-screen widget by the screen's cut-outs, and enlarges the root by as much, so that the content keeps its
// room. It fits again whenever the screen or its safe area changes.
#pragma once

#include "engine/core/Math.h"
#include "ui/screen/ScreenFitter.h"

namespace vx {

class IphoneXUI final : public ScreenFitter {
public:
    void RefreshSafeArea();

    /// Disables itself without a root or a widget.
    void OnCreate() override;
    void OnFirstFrame() override { RefreshSafeArea(); }
    void OnUpdate() override;

private:
    struct Sides {
        float Left = 0, Right = 0, Bottom = 0, Top = 0;
    };
    struct ScreenState {
        int Width = 0, Height = 0;
        Rect SafeArea;

        static ScreenState Current();
        bool operator==(const ScreenState&) const = default;
    };

    /// In root units.
    Sides CalculateMargins() const;
    /// The screen that the fit was made for, so that a change of it is noticed.
    void CacheScreenState() { mLastScreen = ScreenState::Current(); }

    int mBaseManualWidth = 0;
    int mBaseManualHeight = 0;
    Sides mBaseAnchors;
    ScreenState mLastScreen;
    bool mInitialized = false;
};

} // namespace vx

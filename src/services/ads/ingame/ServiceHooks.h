// Where outside services would attach: ads inside the 3D world, attribution and a social network.
// The game calls these at the right moments; this build has no such service, so they do nothing.
#pragma once

#include "foundation/Singletons.h"

namespace vx {

class Camera;

template <class T> class WorldAdHook : public QIVSingleManager<T> {
public:
    void Init() {}
    void SetCamera(Camera* /*camera*/) {}
};

class QIVAdverty final : public WorldAdHook<QIVAdverty> {};
class QIVAdverty5 final : public WorldAdHook<QIVAdverty5> {};
class QIVAdverty5Item final : public Component {};

class QIVAdvertyLoader final : public Component {
public:
    /// Null when the loaded scenes have none.
    static QIVAdvertyLoader* Instance2() { return Scenes::FindComponent<QIVAdvertyLoader>(); }
};

class QIVAnzu final : public QIVSingleManager<QIVAnzu> {
public:
    void Initialize() {}
    void SetCamera(Camera* /*camera*/) {}
    /// True while a page covers the 3D scene.
    void SetMenuMode(bool /*covered*/) {}
    bool GetMenuMode() const { return false; }
};

class QIVAnzuDynamicResize final : public Component {
public:
    void OnPlaybackstarted() {}
};

class QIVAnzuEnable final : public Component {};

class QIVAdjust final : public QIVSingleManager<QIVAdjust> {
public:
    void Initialize() {}
    void SendAdRevenueData(double /*amount*/, std::string_view /*currency*/, std::string_view /*networkName*/,
                           std::string_view /*placement*/, std::string_view /*unit*/) {}

    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

class QIVFacebook final : public QIVSingleManager<QIVFacebook> {
public:
    void Initialize() {}
    void OnInitComplete() {}
    void OnGameShown(bool /*shown*/) {}

    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

} // namespace vx

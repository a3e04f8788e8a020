// `go-home`: finds the way back to the main menu from anywhere, with a player's clicks and the back key.
#include "drive/OnScreen.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace vx::Drive {
namespace {

constexpr double Patience = 180;
constexpr double Breath = 1;

std::optional<Vec2> PointOf(std::string_view name) {
    for (const VisibleWidget& visible : PressableWidgets()) {
        if (visible.Shown->Owner().Name() == name) {
            return ReachablePoint(visible);
        }
    }
    return {};
}

void StepHomewards(Session& session) {
    // Buttons that lead out of a race, or answer a question that the back key does not.
    for (const char* name : {"Menu", "ToMenu", "Home", "Decline", "Automatic", "Claim", "Close"}) {
        if (const auto point = PointOf(name)) {
            return Tap(session, *point);
        }
    }
    session.Execute({"key", "press", "Escape"});
}

void GoHome(Session& session, const Words&) {
    const double end = Time::RealNow() + Patience;
    session.Wait(Breath);
    while (session.Read("menu.state") != "eMainMenu" || !PointOf("GarageButton")) {
        if (Time::RealNow() > end) {
            throw Failure(fmt::format("expected the main menu, found: scene {}, menu {}, race {}",
                                      session.Read("scene"), session.Read("menu.state"), session.Read("race.state")));
        }
        StepHomewards(session);
        session.Wait(Breath);
    }
}

const Topic Homing([](Vocabulary& words) { words.Commands["go-home"] = {0, 0, "go-home", GoHome}; });

} // namespace
} // namespace vx::Drive

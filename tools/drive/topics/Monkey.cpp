// `monkey`: random clicks, drags and keys. It leaves alone every widget whose name begins with "Quit", which is how a
// screen marks a button that ends the game or leads straight to that.
#include "drive/OnScreen.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/widgets/pointer/Pointing.h"

#include <random>

namespace vx::Drive {
namespace {

class Monkey {
public:
    // It has numbers of its own, so that the game's stay what they would have been.
    explicit Monkey(Session& session)
        : mSession(session), mRandom(session.GetOptions().Seed * 1'000'003 + uint64_t(Time::FrameCount())) {}

    void Act() {
        // Each line is an action, and how often in twenty it is chosen.
        static constexpr std::pair<void (Monkey::*)(), size_t> Actions[] = {
            {&Monkey::ClickWidget, 11}, {&Monkey::DoubleClick, 2}, {&Monkey::ClickAnywhere, 1},
            {&Monkey::Drag, 2},         {&Monkey::HoldKey, 3},     {&Monkey::Type, 1},
        };
        size_t roll = Below(20);
        for (const auto& [action, weight] : Actions) {
            if (roll < weight) {
                (this->*action)();
                break;
            }
            roll -= weight;
        }
        Pause(30);
    }

private:
    size_t Below(size_t count) { return size_t(mRandom() % count); }

    void Pause(size_t mostFrames) {
        for (size_t frames = Below(mostFrames + 1); frames > 0; --frames) {
            mSession.Frame();
        }
    }

    Vec2 AnyPoint() { return {float(Below(size_t(Screen::Width()))), float(Below(size_t(Screen::Height())))}; }

    Vec2 AnyWidget() {
        const std::vector<VisibleWidget> widgets = PressableWidgets();
        return widgets.empty() ? AnyPoint() : ReachablePoint(widgets[Below(widgets.size())]).value_or(Vec2{0});
    }

    void SafeStroke(Vec2 from, Vec2 to, int moves) {
        const Widget* widget = Pointing::WidgetAt(from);
        if (widget && widget->Owner().Name().starts_with("Quit")) {
            mSession.Frame();
        } else {
            Stroke(mSession, from, to, moves);
        }
    }

    void Click(Vec2 point) { SafeStroke(point, point, 0); }
    void ClickWidget() { Click(AnyWidget()); }
    void ClickAnywhere() { Click(AnyPoint()); }

    void DoubleClick() {
        const Vec2 point = AnyWidget();
        Click(point);
        Pause(6);
        Click(point);
    }

    void Drag() {
        const Vec2 from = Below(2) == 0 ? AnyWidget() : AnyPoint();
        const Vec2 to = AnyPoint();
        SafeStroke(from, to, 1 + int(Below(20)));
    }

    void HoldKey() {
        using enum Key;
        constexpr std::array Keys{eEscape, eEscape, eUp, eUp, eDown, eLeft,  eRight,     eW,     eA,
                                  eS,      eD,      eC,  eN,  eP,    eSpace, eLeftShift, eEnter, eBackspace};
        const Key key = Keys[Below(Keys.size())];
        mSession.Send(KeyEvent{key, true});
        mSession.Frame();
        Pause(40);
        mSession.Send(KeyEvent{key, false});
        mSession.Frame();
    }

    void Type() {
        constexpr std::array Texts{"a", "42", "Çğ Я", "[ff0000]x", ";@%", "\xff"};
        mSession.Send(TextEvent{Texts[Below(Texts.size())]});
        mSession.Frame();
    }

    Session& mSession;
    std::mt19937_64 mRandom;
};

void RunMonkey(Session& session, const Words& words) {
    session.Start();
    const double end = Time::RealNow() + ToNumber(words[0]);
    Monkey monkey(session);
    while (Time::RealNow() < end) {
        monkey.Act();
    }
}

const Topic Monkeying([](Vocabulary& words) { words.Commands["monkey"] = {1, 1, "monkey SECONDS", RunMonkey}; });

} // namespace
} // namespace vx::Drive

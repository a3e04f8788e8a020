// Reading and working the screens: `click`, `drag`, `reveal`, `texts`, `widgets`, `cramped` and the `text` conditions.
#include "drive/OnScreen.h"
#include "engine/input/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"

#include <algorithm>
#include <fmt/core.h>

namespace vx::Drive {
namespace {

/// On one line; empty for a widget that is no label, or shows nothing.
std::string TextOf(const Widget& widget) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    std::string text = label && label->Tint().A > 0 ? label->PlainText() : std::string();
    std::ranges::replace(text, '\n', ' ');
    return text;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (const VisibleWidget& visible : WidgetsInView()) {
        if (std::string text = TextOf(*visible.Shown); !text.empty()) {
            texts.insert(texts.begin(), std::move(text));
        }
    }
    return texts;
}

/// Whether "@Name" or "@Ancestor/Name" names the widget, or a text is the whole of its text, blanks at its ends aside.
bool IsCalled(const Widget& widget, const std::string& word) {
    if (word.starts_with('@')) {
        const size_t slash = word.rfind('/');
        const bool hasAncestor = slash != std::string::npos;
        return widget.Owner().Name() == word.substr(hasAncestor ? slash + 1 : 1) &&
               (!hasAncestor || ('/' + widget.Owner().Path()).find('/' + word.substr(1, slash)) != std::string::npos);
    }
    const std::string text = TextOf(widget);
    const size_t first = text.find_first_not_of(' ');
    return first != std::string::npos &&
           (text == word || text.substr(first, text.find_last_not_of(' ') + 1 - first) == word);
}

/// Of several of one name, the frontmost that a press reaches. A covered one is pressed all the same.
Vec2 PointOf(Session& session, const std::string& word) {
    session.Start();
    std::optional<Vec2> covered;
    for (const VisibleWidget& visible : WidgetsInView()) {
        if (!IsCalled(*visible.Shown, word)) {
            continue;
        }
        // A caption on a mere backdrop, such as a dialog's title, gives way to a button that says the same.
        const std::optional<Vec2> point = ReachablePoint(visible);
        if (point && (word.starts_with('@') || visible.Shown->Owner().GetInParents<Button>())) {
            return *point;
        }
        covered = covered.value_or(point.value_or(visible.InView().Centre()));
    }
    if (!covered) {
        std::string texts;
        for (const std::string& text : VisibleTexts()) {
            texts += " \"" + text + '"';
        }
        throw Failure(fmt::format("expected \"{}\" on the screen, found:{}", word, texts));
    }
    return *covered;
}

void Drag(Session& session, const Words& words) {
    constexpr int Moves = 10;
    const Vec2 from = PointOf(session, words[0]);
    const float pixelsPerUnit = WidgetRoot::All().front()->PixelsPerUnit();
    Stroke(session, from, from + Vec2(ToFloat(words[1]), ToFloat(words[2])) * pixelsPerUnit, Moves);
}

void Reveal(Session& session, const Words& words) {
    session.Start();
    for (const VisibleWidget& visible : VisibleWidgets()) {
        auto* list = visible.Shown->Owner().GetInParents<ScrollView>();
        if (list && IsCalled(*visible.Shown, words[0])) {
            list->Reveal(*visible.Shown);
            session.Frame();
            return;
        }
    }
    throw Failure(fmt::format("expected \"{}\" in a list on the screen", words[0]));
}

void PrintTexts(Session& session, const Words& /*words*/) {
    session.Start();
    for (const std::string& text : VisibleTexts()) {
        fmt::print("{}\n", text);
    }
}

/// The part in view: x, y, width and height in pixels from the top left, as `press` takes them.
std::string PixelsInView(const VisibleWidget& visible) {
    const Rect rect = visible.InView();
    return fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}", rect.X, float(Screen::Height()) - rect.Y - rect.Height,
                       rect.Width, rect.Height);
}

void PrintWidgets(Session& session, const Words& /*words*/) {
    session.Start();
    for (const VisibleWidget& visible : PressableWidgets()) {
        const auto* button = dynamic_cast<const Button*>(visible.Shown);
        const auto* caption = button ? button->Owner().GetInChildren<Label>() : nullptr;
        fmt::print("@{} {}{}{}\n", visible.Shown->Owner().Name(), PixelsInView(visible),
                   caption ? " \"" + TextOf(*caption) + '"' : "",
                   button && !button->IsInteractable() ? " disabled" : "");
    }
}

/// The labels that have had to shrink until they are hard to read.
void PrintCramped(Session& session, const Words& /*words*/) {
    constexpr float Legible = 14;
    constexpr float MostShrinking = 0.6f;
    session.Start();
    for (const VisibleWidget& visible : WidgetsInView()) {
        const auto* label = TextOf(*visible.Shown).empty() ? nullptr : static_cast<const Label*>(visible.Shown);
        const float wanted = label ? label->Style().Size : 0;
        if (label && label->PrintedFontSize() < std::max(wanted * MostShrinking, std::min(wanted, Legible))) {
            fmt::print("{:.0f} for {:.0f}: \"{}\" {}\n", label->PrintedFontSize(), wanted, TextOf(*label),
                       label->Owner().Path());
        }
    }
}

/// The part in view of the frontmost widget of that name, as `widgets` gives it, or "none".
std::optional<std::string> RectangleOf(Session& session, const std::string& name) {
    session.Start();
    const std::vector<VisibleWidget> shown = WidgetsInView();
    const auto found =
        std::ranges::find_if(shown, [&](const VisibleWidget& each) { return each.Shown->Owner().Name() == name; });
    return found == shown.end() ? "none" : PixelsInView(*found);
}

const Topic Widgets([](Vocabulary& words) {
    auto& commands = words.Commands;
    commands["click"] = {1, 1, "click \"TEXT\"|@Name", [](Session& s, const Words& w) { Tap(s, PointOf(s, w[0])); }};
    commands["hold"] = {2, 2, "hold \"TEXT\"|@Name SECONDS", [](Session& s, const Words& w) {
                            const Vec2 point = PointOf(s, w[0]);
                            Stroke(s, point, point, int(ToFloat(w[1]) / s.FrameSeconds));
                        }};
    commands["drag"] = {3, 3, "drag \"TEXT\"|@Name UNITS-RIGHT UNITS-UP", Drag};
    commands["reveal"] = {1, 1, "reveal \"TEXT\"|@Name", Reveal};
    commands["texts"] = {0, 0, "texts", PrintTexts};
    commands["widgets"] = {0, 0, "widgets", PrintWidgets};
    commands["cramped"] = {0, 0, "cramped", PrintCramped};
    words.KeyFamilies["rect."] = RectangleOf;
    words.VisibleTexts = VisibleTexts;
});

} // namespace
} // namespace vx::Drive

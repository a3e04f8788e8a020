// Reading the lucky wheel as a player does, and being the caller of the pop-ups that the game keeps in reserve.
#include "drive/Session.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "menu/dialogs/IosAttDialog.h"
#include "menu/dialogs/PrivacyDialog.h"
#include "menu/rewards/DailyBonusController.h"
#include "menu/rewards/DailyGiftsController.h"
#include "menu/rewards/FormulaEventMenu.h"
#include "menu/rewards/UILuckyWheel.h"
#include "platform/links/Links.h"
#include "player/PlayerData.h"

#include <fmt/core.h>

namespace vx::Drive {

namespace {

// Passed to each FadeInUI below; Open waits in proportion to it, so change it here alone.
constexpr float SlideSeconds = 0.18f;

// Throws instead of returning null, so callers can use the reference at once.
template <class T> T& InScene() {
    T* found = Scenes::FindComponent<T>();
    if (!found) {
        throw Failure("this scene has no such pop-up");
    }
    return *found;
}

void OpenDailyBonus() {
    auto& page = InScene<DailyBonusController>();
    // The payout is subscribed only before the first Initialize. Without this test, opening the
    // page again would add a second subscriber and the same day would be paid twice.
    if (!page.IsInitialized()) {
        page.OnDailyBonusEvent.Subscribe(
            [&page](int day) { PlayerData::Instance().Cash.Add(page.CalculateDailyMoney(day)); });
        page.Initialize();
    }
    page.FadeInUI(SlideSeconds, 0);
}

void OpenVideoGifts() {
    auto& page = InScene<DailyGiftsController>();
    if (!page.IsInitialized()) {
        // Pays gold as well as cash for a day, unlike the daily bonus. Subscribing before
        // Initialize means that an event fired from inside it would still be paid.
        page.OnDailyBonusEvent.Subscribe([&page](int day) {
            PlayerData::Instance().Cash.Add(page.CalculateDailyMoney(day));
            PlayerData::Instance().Gold.Add(page.CalculateDailyGold(day));
        });
        page.Initialize();
    }
    page.FadeInUI(SlideSeconds, 0);
}

void OpenPrivacy() {
    // The first callback records the acceptance, the second opens the policy page; the empty
    // argument before them stands for a callback that does nothing here.
    InScene<PrivacyDialog>().FadeInUI(
        SlideSeconds, 0, {}, [] { PlayerData::Instance().PrivacyPolicyAccepted.Set(true); },
        [] { Links::Open("https://example.org/privacy"); });
}

void Open(Session& session, const Words& words) {
    // The values are plain function pointers, so an entry cannot capture anything: each finds its
    // own page in the current scene when called.
    static const std::map<std::string, void (*)()> PopUps{
        {"daily-bonus", OpenDailyBonus},
        {"video-gifts", OpenVideoGifts},
        {"privacy", OpenPrivacy},
        {"tracking", [] { InScene<IosAttDialog>().FadeInUI(SlideSeconds, 0, {}, {}); }},
    };
    const auto popUp = PopUps.find(words[0]);
    if (popUp == PopUps.end()) {
        throw ScriptError(fmt::format("there is no pop-up \"{}\"", words[0]));
    }
    popUp->second();
    // Twice the slide, 0.36 s, so that the next command of the script meets a page that has come
    // to rest.
    session.Wait(2 * SlideSeconds);
}

void ScheduleEvent(Session& /*session*/, const Words& words) {
    // Times are given relative to now: "event 0 10 20" shows the event at once, starts it in ten
    // seconds and finishes it in twenty.
    const auto after = [&words](size_t i) { return Clock::UtcNow().AddSeconds(ToNumber(words[i])); };
    InScene<FormulaEventMenu>().Init(after(0), after(1), after(2));
}

/// What is written or pictured on the segment that stands highest, which is where the pointer is.
std::string UnderPointer(Session& /*session*/) {
    const UILuckyWheel& wheel = InScene<UILuckyWheel>();
    // The height of the unit vector from the hub to the prize: 1 straight above, 0 level with the
    // hub, -1 straight below. Normalizing leaves only the angle to matter, so an offset of (3, 4)
    // scores 0.8 and loses to (0, 2), which scores 1. No prize may sit exactly on the hub, as a
    // zero vector has no direction.
    const auto uprightness = [&wheel](const Ref<Widget>& prize) {
        return glm::normalize(prize->Owner().Position() - wheel.Wheel->Owner().Position()).y;
    };
    // The list must not be empty, since max of an empty range is undefined.
    const Object& prize = std::ranges::max(wheel.RewarLabels, {}, uprightness)->Owner();
    // A label's text wins over a picture. A prize without a label must have a sprite, as that
    // pointer is not tested.
    return prize.Get<Label>() ? prize.Get<Label>()->Text() : prize.Get<Sprite>()->SpriteName();
}

const Topic Rewards([](Vocabulary& words) {
    words.Commands["open"] = {1, 1, "open daily-bonus|video-gifts|privacy|tracking", Open};
    words.Commands["event"] = {3, 3, "event SECONDS-TO-SHOW SECONDS-TO-START SECONDS-TO-FINISH", ScheduleEvent};
    // Looked up anew at each reading, so it throws Failure in a scene without the event menu.
    words.Keys["event.period"] = [](Session&) { return std::to_string(InScene<FormulaEventMenu>().CurrentPeriod()); };
    words.Keys["wheel.pointer"] = UnderPointer;
});

} // namespace
} // namespace vx::Drive

/*
 * Keeps the reminders in a map and mirrors each change to it in the preferences, so that a new run
 * can rebuild them. The Diary restores what is still ahead when it is built, and from then on
 * looks for a due reminder at each frame's beginning and fires Arrived. Schedule takes a reminder
 * only once its channel has been added and permission given; neither is saved, so both are needed
 * again in each run.
 */
#include "platform/reminders/Reminders.h"

#include "engine/PerEngine.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "platform/PlatformCalls.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace vx::Reminders {
namespace {

/// A damaged profile must not send the start-up looking through billions of ids.
constexpr int HighestPlausibleId = 1000;
// Holds the id given out last, and also begins the keys of each reminder.
constexpr std::string_view LastIdKey = "platform.reminders";
constexpr std::pair<std::string_view, std::string Reminder::*> TextFields[] = {
    {"channel", &Reminder::Channel}, {"title", &Reminder::Title}, {"text", &Reminder::Text}, {"icon", &Reminder::Icon}};

// The title of reminder 3 is kept under "platform.reminders.3.title".
std::string Key(int id, std::string_view field) { return fmt::format("{}.{}.{}", LastIdKey, id, field); }

class Diary final : public Referent {
public:
    Diary() {
        // Removed reminders leave gaps, so every id from the last one down is tried; Restore finds
        // no due time in a gap and moves on.
        for (int id = std::min(Preferences::GetInt(LastIdKey), HighestPlausibleId); id > 0; --id) {
            Restore(id);
        }
        Engine::OnFrameBegin().Subscribe(this, &Diary::DeliverDue);
    }

    int Add(const Reminder& reminder) {
        // One past the highest id in use: with 1 and 4 left, the next is 5. No entry then lies
        // above the saved number, where the next start-up would not look.
        const int id = Entries.empty() ? 1 : Entries.rbegin()->first + 1;
        Entries[id] = reminder;
        Preferences::SetInt(LastIdKey, id);
        Preferences::SetText(Key(id, "due"), reminder.DueAt.Format("yyyy-MM-ddTHH:mm:ss"));
        for (const auto& [name, field] : TextFields) {
            Preferences::SetText(Key(id, name), reminder.*field);
        }
        return id;
    }

    void Remove(int id) {
        Entries.erase(id);
        Preferences::Remove(Key(id, "due"));
        for (const auto& [name, field] : TextFields) {
            Preferences::Remove(Key(id, name));
        }
    }

    std::map<int, Reminder> Entries;
    std::map<std::string, ReminderChannel> Channels;
    Permission Granted = Permission::eNotAsked;
    Event<const Reminder&> Arrived;

private:
    void Restore(int id) {
        const std::optional<DateTime> dueAt = DateTime::ParseIso(Preferences::GetText(Key(id, "due")));
        if (!dueAt || *dueAt < Clock::LocalNow()) {
            Remove(id); // Its moment passed while the game was closed.
            return;
        }
        Entries[id].DueAt = *dueAt;
        for (const auto& [name, field] : TextFields) {
            Entries[id].*field = Preferences::GetText(Key(id, name));
        }
    }

    void DeliverDue() {
        // At most one is delivered a frame, the lowest id first and not the earliest time; the
        // others wait for the next frames.
        const auto due =
            std::ranges::find_if(Entries, [](const auto& entry) { return entry.second.DueAt <= Clock::LocalNow(); });
        if (due != Entries.end()) {
            // A copy, because Remove destroys the entry. That happens before the event fires, so a
            // handler finds the reminder gone already.
            const Reminder reminder = due->second;
            Remove(due->first);
            Arrived.Fire(reminder);
        }
    }
};

} // namespace

void AddChannel(const ReminderChannel& channel) { PerEngine<Diary>().Channels[channel.Id] = channel; }

Permission CurrentPermission() { return PerEngine<Diary>().Granted; }

void AskPermission() {
    PerEngine<Diary>().Granted = Permission::ePending;
    PlatformCalls::Answer(PlatformCall::eReminderPermission, [](bool ok) {
        PerEngine<Diary>().Granted =
            ok && Settings::Flag("reminders.allowed") ? Permission::eAllowed : Permission::eDenied;
    });
}

int Schedule(const Reminder& reminder) {
    Diary& diary = PerEngine<Diary>();
    return diary.Granted == Permission::eAllowed && diary.Channels.contains(reminder.Channel) ? diary.Add(reminder) : 0;
}

bool IsScheduled(int id) { return PerEngine<Diary>().Entries.contains(id); }

std::vector<Reminder> Scheduled() {
    std::vector<Reminder> all;
    for (const auto& [id, reminder] : PerEngine<Diary>().Entries) {
        all.push_back(reminder);
    }
    return all;
}

void CancelAll() {
    Diary& diary = PerEngine<Diary>();
    // Remove erases from the map, so the first entry is fetched anew each time instead of keeping
    // an iterator.
    while (!diary.Entries.empty()) {
        diary.Remove(diary.Entries.begin()->first);
    }
}

Event<const Reminder&>& OnArrived() { return PerEngine<Diary>().Arrived; }

} // namespace vx::Reminders

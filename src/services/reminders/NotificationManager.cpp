/*
 * Plans local reminders once the player permits them. ScheduleNotifications sets up the channel
 * through Init, then either sends the reminders or leaves a routine waiting for the permission,
 * which calls it again when granted. The flag mNotificationsScheduled stops a second planning
 * until a reminder arrives and clears it.
 */
#include "services/reminders/NotificationManager.h"

#include "engine/core/Log.h"
#include "foundation/FindOrCreate.h"
#include "localisation/LocalizedStringBuilder.h"
#include "platform/reminders/Reminders.h"

namespace vx {
namespace {

using Reminders::Permission;

constexpr int HighImportance = 4;
constexpr int ComeBackDays[] = {5, 13};
constexpr int ComeBackHour = 19;

std::string_view PermissionName() {
    // Indexed by the permission's value, so the order must match the enumerators of Permission.
    constexpr std::string_view Names[] = {"NotRequested", "RequestPending", "Allowed", "Denied"};
    return Names[int(Reminders::CurrentPermission())];
}

bool IsPermitted() { return Reminders::CurrentPermission() == Permission::eAllowed; }

void RequestPermissionIfNeeded() {
    Log::Info("NotificationManager Android notification permission status={}", PermissionName());
    // While a request is pending, no second one is made. A denied permission is asked for again.
    if (!IsPermitted() && Reminders::CurrentPermission() != Permission::ePending) {
        Reminders::AskPermission();
        Log::Info("NotificationManager Android notification permission request status={}", PermissionName());
    }
}

void Send(int number, std::string title, std::string text, DateTime dueAt) {
    const int id =
        Reminders::Schedule({AndroidNotificationManager::CH_ID, std::move(title), std::move(text), "icon_0", dueAt});
    Log::Info("NotificationManager scheduled notification_{} id={} fireTime={} status={}", number, id,
              dueAt.Format("yyyy-MM-dd HH:mm:ss"), Reminders::IsScheduled(id) ? "Scheduled" : "Unknown");
}

} // namespace

NotificationManager& NotificationManager::Instance() {
    return Lasting<NotificationManager, AndroidNotificationManager>("NotificationManager");
}

void AndroidNotificationManager::Init() {
    // ScheduleNotifications calls this every time, so only the first call may add the channel and
    // subscribe.
    if (std::exchange(mInitialized, true)) {
        return;
    }
    mNotificationsScheduled = false;
    Reminders::AddChannel({CH_ID, CH_NAME, "Vortaxa Notifications", HighImportance});
    Reminders::OnArrived().Subscribe(this, [this](const Reminder&) {
        // One arrival drops the reminders still waiting, so that the next ScheduleNotifications
        // plans them all afresh.
        Reminders::CancelAll();
        mNotificationsScheduled = false;
    });
    RequestPermissionIfNeeded();
}

void AndroidNotificationManager::ScheduleNotifications(double nextDailyBonusSeconds) {
    using Texts = LocalizedStringBuilder;
    Init(); // The gift's state can be known before the menu has set this up, and a reminder needs its channel.
    if (!IsPermitted()) {
        Log::Info("NotificationManager.ScheduleNotifications waiting for Android notification permission. status={}",
                  PermissionName());
        // Returns before the flag is set, or the routine's own call would be skipped. If several
        // routines wait, the first to get through sets the flag and the others stop there.
        StartRoutine(ScheduleOncePermitted(nextDailyBonusSeconds));
        return;
    }
    if (std::exchange(mNotificationsScheduled, true)) {
        Log::Info("NotificationManager.ScheduleNotifications skipped. Notifications already scheduled.");
        return;
    }
    Log::Info("NotificationManager.ScheduleNotifications nextDailyBonusSeconds={}", nextDailyBonusSeconds);
    // The flag starts false in each run, so reminders planned by an earlier run are cleared here
    // instead of being doubled.
    Reminders::CancelAll();
    const DateTime now = Clock::LocalNow();
    int number = 1;
    Send(number, Texts::YourDailyBonisIsReady(), Texts::DontForgetFogetYourRewards(),
         now.AddSeconds(nextDailyBonusSeconds));
    // Only the hour is moved, and minutes stay: 08:30 gives 19:30, and 21:15 gives 19:15 of the
    // same day. That may be past, but at least 5 days are added below.
    const DateTime thisEvening = now.AddSeconds((ComeBackHour - now.Calendar().Hour) * 3600);
    for (const int days : ComeBackDays) {
        Send(++number, Texts::RuinTheTraffic(), Texts::DontForgetFogetToPlayVortaxa(), thisEvening.AddDays(days));
    }
}

Routine AndroidNotificationManager::ScheduleOncePermitted(double nextDailyBonusSeconds) {
    RequestPermissionIfNeeded();
    while (Reminders::CurrentPermission() == Permission::ePending) {
        co_await NextFrame{};
    }
    Log::Info("NotificationManager Android notification permission result={}", PermissionName());
    if (IsPermitted()) {
        ScheduleNotifications(nextDailyBonusSeconds);
    } else {
        Log::Warning("NotificationManager cannot schedule notifications. Android notification permission status={}",
                     PermissionName());
    }
}

} // namespace vx

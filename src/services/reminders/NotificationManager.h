// Schedules the reminders: one for the next daily gift, and two that invite the player back.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class NotificationManager : public Component {
public:
    static NotificationManager& Instance();

    virtual void Init() = 0;
    /// Acts once a run, and once more after each reminder that arrives.
    virtual void ScheduleNotifications(double nextDailyBonusSeconds) = 0;
    bool NotificationsScheduled() const { return mNotificationsScheduled; }

protected:
    bool mInitialized = false;
    bool mNotificationsScheduled = false;
};

/// Over the platform's reminders.
class AndroidNotificationManager final : public NotificationManager {
public:
    static constexpr const char* CH_ID = "channel_id";
    static constexpr const char* CH_NAME = "default";

    void Init() override;
    void ScheduleNotifications(double nextDailyBonusSeconds) override;

private:
    Routine ScheduleOncePermitted(double nextDailyBonusSeconds);
};

} // namespace vx

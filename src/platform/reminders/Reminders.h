// Local reminders, kept in the profile. One that falls due while the game runs is reported;
// nothing delivers them while it is closed.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace vx {

struct Reminder {
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string Icon;
    DateTime DueAt; ///< Local time.
};

struct ReminderChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
};

namespace Reminders {

enum class Permission { eNotAsked, ePending, eAllowed, eDenied };

void AddChannel(const ReminderChannel& channel);
Permission CurrentPermission();
/// Pending until a later frame, when the setting `reminders.allowed` answers.
void AskPermission();

/// Returns the reminder's id, or 0 without permission or for an unknown channel.
int Schedule(const Reminder& reminder);
bool IsScheduled(int id);
std::vector<Reminder> Scheduled();
void CancelAll();

Event<const Reminder&>& OnArrived();

} // namespace Reminders
} // namespace vx

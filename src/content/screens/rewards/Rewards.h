// The menu's rewards: the free-cash page, the daily calendars, the lucky wheel and the timed event.
#pragma once

#include "content/screens/menu/MenuHost.h"

namespace vx::screens {

/// All of the below, each with its controller.
void BuildRewards(const MenuHost& host);

void BuildFreeCashPage(const MenuHost& host);
void BuildDailyPages(const MenuHost& host);
void BuildLuckyWheel(const MenuHost& host);
void BuildEventPage(const MenuHost& host);

} // namespace vx::screens

/*
 * Registers the car and prize sprites first, then builds the reward pages, whose art refers to
 * sprites by name.
 */
#include "content/screens/rewards/Rewards.h"

#include "content/screens/garage/CarSprites.h"
#include "content/screens/rewards/PrizeArt.h"

namespace vx::screens {

void BuildRewards(const MenuHost& host) {
    AddCarSprites();
    PrizeArt::AddSprites();
    BuildFreeCashPage(host);
    BuildEventPage(host);
    BuildLuckyWheel(host);
    BuildDailyPages(host);
}

} // namespace vx::screens

/*
 * Connects the stage cards, the scrolling selector and the saved progress. Cards register by ID,
 * and AdjustCarrierModeUI moves the current stage forward and fills them from the stage list. A
 * click in the selector goes through OnCarrierModeScrollClicked to Select, which stores the stage,
 * works out whether it is open and whether the car is good enough, and then fires
 * CarrierRaceInfoEvent.
 */
#include "menu/career/MenuCarrierManager.h"

#include "contracts/VehiclePerformanceData.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/config/Game.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/career/MenuCarrierItem.h"
#include "player/CarrierInfo.h"
#include "player/PlayerData.h"
#include "ui/controls/IItemSelectInterface.h"
#include "ui/sound/SoundController.h"

#include <fmt/format.h>

namespace vx {

namespace {

using Mark = MenuCarrierItem::Mark;

/// By CarrierInfo::ECarrierInfoType.
constexpr std::array GoalSprites{"CheckPointCarrier", "Against Time", "OvertakeCarrier", "PointCarrier"};

// Without vehicle data the car counts as rated 0, so it falls short of any stage that asks for
// more.
int CarRating() {
    const auto& performance = Config::Game::PlayerVehiclePerformancedata.Get();
    return performance ? performance->PerformanceRating : 0;
}

/// A saved name that is no stage of the list becomes the first stage's.
const CarrierInfo& CurrentStage() {
    Saved<std::string>& name = PlayerData::Instance().CurrentCarrierStage;
    const CarrierInfo* stage = CarrierInfo::GetCarrierInfoByName(name.Get());
    // A stage still at InitialIndex is treated like a missing one. The second lookup is not
    // tested, so the default name has to belong to a stage.
    if (!stage || stage->Index == CarrierInfo::InitialIndex) {
        name.Set(name.Default());
        stage = CarrierInfo::GetCarrierInfoByName(name.Get());
    }
    return *stage;
}

/// To the stage after the last one that is done; the last stage of all stays current.
void AdvanceCurrentStage(const std::vector<CarrierInfo*>& stages) {
    // The search runs from the end, so the last done stage counts even if earlier ones are open:
    // with stages 1 and 3 of 5 done, stage 4 becomes current. With none done, the saved name is
    // left alone.
    for (size_t next = stages.size() - 1; next > 0; --next) {
        if (stages[next - 1]->Done.Get()) {
            return PlayerData::Instance().CurrentCarrierStage.Set(stages[next]->Name.Get());
        }
    }
}

Mark MarkOf(const CarrierInfo& stage, int currentIndex) {
    if (stage.Index > currentIndex) {
        return Mark::eLocked;
    }
    // The bonus is tested first, since a stage with both flags would otherwise get the plain done
    // mark.
    return stage.DoneWithBonus.Get() ? Mark::eDoneWithBonus : stage.Done.Get() ? Mark::eDone : Mark::eCurrent;
}

} // namespace

IItemSelectInterface& MenuCarrierManager::CarrierModeSelector() const {
    return *CarrierModeSelectorObject->Get<IItemSelectInterface>();
}

void MenuCarrierManager::OnFirstFrame() {
    CarrierModeSelector().OnItemSelected.Subscribe(this, &MenuCarrierManager::OnCarrierModeScrollClicked);
    CarrierModeSelector().SelectItem(CurrentStage().Name.Get(), false);
}

void MenuCarrierManager::Add(MenuCarrierItem& item) { mItemsByID[item.ID] = item; }

void MenuCarrierManager::SetLevelNames() {
    for (const auto& [id, item] : mItemsByID) {
        item->SetLevelName(fmt::format("{} {}", LocalizedStringBuilder::Level(), id));
    }
}

void MenuCarrierManager::AdjustCarrierModeUI() {
    const std::vector<CarrierInfo*> stages = CarrierInfo::GetCarrierInfoList();
    // This has to precede the reading of the current index, or the cards would be marked by the
    // old stage.
    AdvanceCurrentStage(stages);
    const int current = CurrentStage().Index;
    for (const auto& [id, item] : mItemsByID) {
        // Card IDs start at 1 and the list at 0, so card 1 takes stages[0]. A card whose ID has no
        // stage makes at() throw.
        const CarrierInfo& stage = *stages.at(size_t(id - 1));
        item->SetLevelSprite(GoalSprites[size_t(stage.Type)]);
        item->MarkItem(MarkOf(stage, current));
        item->SetPriceBonus(std::to_string(stage.Price), std::to_string(stage.Bonus), stage.BonusIsOnlineCredit);
        item->SetPerformanceRating(stage.PerformanceRating, CarRating(), stage.Score.Get());
    }
}

void MenuCarrierManager::OnCarrierModeScrollClicked(const std::string& name) {
    // A repeated report of the stage already picked gives neither a sound nor a second event.
    if (name != mCurrentItemName) {
        SoundController::Instance().PlayButtonSound();
        Select(name);
    }
}

// Calls Select directly, so there is no button sound here and the event fires even if the named
// stage was already picked.
void MenuCarrierManager::OnCarrierModeScrollClickedProcess(const std::string& name) {
    CarrierModeSelector().SelectItem(CurrentStage().Name.Get(), false);
    Select(name);
}

void MenuCarrierManager::Select(const std::string& name) {
    mCurrentItemName = name;
    mSelectedCarrierInfo = CarrierInfo::GetCarrierInfoByName(name);
    // An unknown name leaves the selection null, keeps both flags from the previous pick and fires
    // no event.
    if (!mSelectedCarrierInfo) {
        return;
    }
    const CarrierInfo& stage = *mSelectedCarrierInfo;
    // A stage once done stays open to any car: a rating of 300 against 350 passes only if the
    // stage is done.
    mVehiclePerformanceRatingOK = CarRating() >= stage.PerformanceRating || stage.Done.Get();
    mSelectedCarrierAvailable = stage.Index <= CurrentStage().Index;
    // A locked stage can be looked at but is not saved as the selected one.
    if (mSelectedCarrierAvailable) {
        PlayerData::Instance().SelectedCarrierStage.Set(name);
    }
    // Fired last, so listeners that read the getters see the values for this stage.
    CarrierRaceInfoEvent.Fire(stage);
}

} // namespace vx

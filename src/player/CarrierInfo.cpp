/*
 * Finds, links and resets the stages' records, which live in one RecordList. Its listed part holds
 * the numbered stages; the tutorial is added unlisted, so a look-up by name reaches it but a walk
 * over the list does not. The career's records must exist before Selected is called, since its
 * fallback is the first in the list.
 */
#include "player/CarrierInfo.h"

#include "player/PlayerData.h"
#include "player/RecordList.h"

#include <algorithm>

namespace vx {

namespace {
RecordList<CarrierInfo>& Stages() { return RecordList<CarrierInfo>::Instance(); }
} // namespace

CarrierInfo* CarrierInfo::CreateCarrierInfoInstance(const std::string& name, int index, int persistantDataIndex) {
    CarrierInfo* stage = Stages().Find(name);
    if (!stage && !name.empty()) {
        stage = &Stages().Add(name, persistantDataIndex, index != InitialIndex);
        stage->Index = index;
    }
    return stage;
}

CarrierInfo* CarrierInfo::GetCarrierInfoByName(std::string_view name) {
    CarrierInfo* stage = Stages().Find(name);
    if (!stage) {
        LogRecordNotFound("name", name);
    }
    return stage;
}

CarrierInfo* CarrierInfo::GetCarrierInfoByIndex(int index) {
    if (index == InitialIndex) {
        return Stages().Find(InitialName);
    }
    const auto found = std::ranges::find(Stages().Listed(), index, &CarrierInfo::Index);
    if (found == Stages().Listed().end()) {
        LogRecordNotFound("Index", std::to_string(index));
        return nullptr;
    }
    return *found;
}

CarrierInfo& CarrierInfo::Selected() {
    CarrierInfo* stage = GetCarrierInfoByName(PlayerData::Instance().SelectedCarrierStage.Get());
    return stage ? *stage : *Stages().Listed().at(0);
}

std::vector<CarrierInfo*> CarrierInfo::GetCarrierInfoList() { return Stages().Listed(); }
int CarrierInfo::InfoCount() { return int(Stages().Listed().size()); }
bool CarrierInfo::IsDatabaseReady() { return InfoCount() > 0; }

void CarrierInfo::Reset() {
    // The tutorial is not listed, so its record is left as it is.
    for (CarrierInfo* stage : Stages().Listed()) {
        stage->Done.Reset();
        stage->DoneWithBonus.Reset();
        stage->Score.Reset();
    }
}

void CarrierInfo::SetPrev(CarrierInfo* previous) {
    mPrev = previous;
    if (previous) {
        previous->mNext = this;
    }
}

void CarrierInfo::SetPrices(int price, int bonus, int bonusTime, bool bonusIsOnlineCredit) {
    Price = price;
    Bonus = bonus;
    BonusTime = bonusTime;
    BonusIsOnlineCredit = bonusIsOnlineCredit;
}

CarrierInfo CarrierInfo::GetClone() const {
    CarrierInfo clone = *this;
    clone.BonusIsOnlineCredit = false;
    // The neighbours still point at the original, so the copy stands outside the chain.
    clone.mPrev = clone.mNext = nullptr;
    return clone;
}

std::vector<SavedField> CarrierInfo::CloudFields() {
    // GameSave also learns from these fields which of a stage's keys are enciphered and what kind
    // of value each holds; a saved value left out here is not checked there.
    return {VX_FIELD(Name), VX_FIELD(Done), VX_FIELD(DoneWithBonus), VX_FIELD(Current), VX_FIELD(Score)};
}

} // namespace vx

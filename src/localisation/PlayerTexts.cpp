/*
 * Passes each request made through IPlayerTexts to the static function of the same name in
 * LocalizedStringBuilder, so code that knows only the interface still gets localised messages.
 * PlayerTexts holds no state of its own.
 */
#include "localisation/PlayerTexts.h"

#include "contracts/IPlayerTexts.h"
#include "localisation/LocalizedStringBuilder.h"

namespace vx {

namespace {

class PlayerTexts final : public IPlayerTexts {
    using Builder = LocalizedStringBuilder;

    std::string Guest() const override { return Builder::Guest(); }
    std::string FinishLevel() const override { return Builder::FinishLevel(); }
    std::string FinishLevelBonus(int bonusTime) const override { return Builder::FinishLevelBonus(bonusTime); }
    std::string ReachCheckpointsInTime() const override { return Builder::ReachCheckpointsInTime(); }
    std::string DriveDistanceInTime(const std::string& distance, const std::string& unit,
                                    const std::string& time) const override {
        return Builder::DriveDistanceInTime(distance, unit, time);
    }
    std::string OvertakeVehiclesInTime(const std::string& count, const std::string& time) const override {
        return Builder::OvertakeVehiclesInTime(count, time);
    }
    std::string MakePointsInTime(const std::string& count, const std::string& time) const override {
        return Builder::MakePointsInTime(count, time);
    }
};

} // namespace

void InstallPlayerTexts() {
    // The object is built on the first call and lasts until the program ends, so the raw pointer
    // in Current stays valid after this function returns. A second call stores the same address
    // again.
    static const PlayerTexts Texts;
    IPlayerTexts::Current = &Texts;
}

} // namespace vx

// The card of one stage in the career's list.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace vx {

class Label;
class MenuCarrierManager;
class Sprite;
class Widget;

class MenuCarrierItem final : public Component {
public:
    enum class Mark { eLocked = -1, eCurrent, eDone, eDoneWithBonus };

    Ref<MenuCarrierManager> mManager;
    int ID = 0; ///< The stage's place in the table, from 1.
    Ref<Label> LevelName, PriceValueLabel, BonusValueLabel, PerformanceRatingValue, PerformanceRating;
    Ref<Sprite> LevelSprite, BonusSprite, BonusValueCompletedCheckSprite;
    /// What a stage shows that is done, that is locked, and that is done with its bonus.
    std::vector<Ref<Widget>> EnabledMarkList, DisabledMarkList, Enabled2MarkList;

    void SetLevelName(const std::string& text);
    /// The sprite of the stage's kind of goal.
    void SetLevelSprite(const std::string& spriteName);
    void MarkItem(Mark mark);
    void SetPriceBonus(const std::string& price, const std::string& bonus, bool bonusIsOnlineCredit);
    /// The rating that the stage asks for, coloured by how the car's compares; once it is done, its best score.
    void SetPerformanceRating(int rating, int currentRating, int maxScore);

    void OnCreate() override;

private:
    Mark mMark = Mark::eLocked;
};

} // namespace vx

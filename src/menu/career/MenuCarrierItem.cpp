/*
 * Fills the widgets of a stage card with the values that MenuCarrierManager passes in, after the
 * card has registered itself there in OnCreate. MarkItem has to run before SetPerformanceRating,
 * which reads the stored mark to choose between the required rating and the best score.
 */
#include "menu/career/MenuCarrierItem.h"

#include "engine/scene/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/config/Menu.h"
#include "localisation/LocalizedStringBuilder.h"
#include "menu/career/MenuCarrierManager.h"

namespace vx {

namespace {

constexpr int ComfortableMargin = 10;

void SetActive(const std::vector<Ref<Widget>>& marks, bool active) {
    for (const Ref<Widget>& mark : marks) {
        mark->Owner().SetActive(active);
    }
}

// A margin of -1 is red, 0 to 9 yellow, and 10 or more green.
Color ColorOfMargin(int margin) {
    using namespace Config::Menu;
    return margin < 0 ? RedColor : margin < ComfortableMargin ? YellowColor : GreenColor;
}

} // namespace

void MenuCarrierItem::OnCreate() { mManager->Add(*this); }

void MenuCarrierItem::MarkItem(Mark mark) {
    mMark = mark;
    SetActive(DisabledMarkList, mark == Mark::eLocked);
    // The order of the Mark values matters here: both done states pass this test, so a stage done
    // with its bonus shows two sets of marks. A current stage shows none of the three.
    SetActive(EnabledMarkList, mark >= Mark::eDone);
    SetActive(Enabled2MarkList, mark == Mark::eDoneWithBonus);
}

void MenuCarrierItem::SetPriceBonus(const std::string& price, const std::string& bonus, bool bonusIsOnlineCredit) {
    PriceValueLabel->SetText(price);
    BonusValueLabel->SetText(bonus);
    // There is no branch back: a call with false leaves the sprite and the tint as they are.
    if (bonusIsOnlineCredit) {
        BonusSprite->SetSpriteName("onlineCoin");
        BonusValueCompletedCheckSprite->SetTint(Colors::White);
    }
}

void MenuCarrierItem::SetLevelName(const std::string& text) { LevelName->SetText(text); }

void MenuCarrierItem::SetLevelSprite(const std::string& spriteName) { LevelSprite->SetSpriteName(spriteName); }

void MenuCarrierItem::SetPerformanceRating(int rating, int currentRating, int maxScore) {
    if (mMark >= Mark::eDone) {
        PerformanceRating->SetText(LocalizedStringBuilder::HighScore());
        PerformanceRating->SetTint(Config::Menu::GreenColor);
        PerformanceRatingValue->SetText(maxScore > 0 ? std::to_string(maxScore) : "-");
        PerformanceRatingValue->SetTint(Config::Menu::WhitColor);
        return;
    }
    // A car rated 320 against a required 315 has a margin of 5, so both labels turn yellow.
    const Color tint = ColorOfMargin(currentRating - rating);
    PerformanceRating->SetText(LocalizedStringBuilder::PerformanceRatingRequierd());
    PerformanceRating->SetTint(tint);
    PerformanceRatingValue->SetText(std::to_string(rating));
    PerformanceRatingValue->SetTint(tint);
}

} // namespace vx

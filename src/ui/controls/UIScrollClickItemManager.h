// Runs a horizontal list of UIScrolClickItems, with one highlight that fades from item to item. Misuse never throws:
// each kind of it is reported once to analytics.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/QIVAnalytics.h"
#include "ui/animation/FadeAnimatedEnable.h"
#include "ui/controls/IItemSelectInterface.h"

#include <map>
#include <set>

namespace vx {

class UIScrolClickItem;

class UIScrollClickItemManager final : public Component, public IItemSelectInterface {
public:
    Ref<Widget> CurrentActiveSprite; ///< The highlight: a sibling of the items.

    void SelectItem(const std::string& name, bool withAnimation) override;

    /// Replaces an earlier item of the same name or ID.
    void Add(UIScrolClickItem& item);
    void ItemClicked(UIScrolClickItem& item);
    void SetActiveSprite(const Ref<UIScrolClickItem>& item);

    /// From the left edge of the leftmost item to the right edge of the rightmost.
    float GetTotalItemLength();
    float GetTotalItemLengthOld() { return MeasureItems(); }
    /// By the index from the left; 0 where there is no such item.
    Vec3 GetItemLocalPosition(int sortedIndex);
    float GetItemLenght(int sortedIndex);

    void OnCreate() override;
    void OnFirstFrame() override { FlushPendingQualityIssues(); }

private:
    using Severity = QIVAnalytics::LogLevel;
    struct PendingReport {
        std::string Message;
        Severity Level;
    };

    void SortItems();
    float MeasureItems();
    const UIScrolClickItem* SortedItem(int index);
    /// Null without a highlight.
    FadeAnimatedEnable* CurrentActiveSpriteAE();
    void ShowHighlight(float seconds);
    void OnHighlightHidden();

    void ReportQualityIssue(std::string_view code, std::string_view requestedName, bool withAnimation,
                            Severity severity = Severity::Error);
    void FlushPendingQualityIssues();

    std::optional<FadeAnimatedEnable> mCurrentActiveSpriteAE;
    std::map<std::string, Ref<UIScrolClickItem>> mScrollItemsByName;
    std::map<int, Ref<UIScrolClickItem>> mScrollItemsByID;
    std::vector<Ref<UIScrolClickItem>> mSortedByX;
    Ref<UIScrolClickItem> mActiveItem;
    float mItemsPixelLengths = 0; ///< 0 until it is measured.
    bool mAwakeCalled = false;
    std::set<std::string> mReportedQualityIssues; ///< Sent or pending.
    std::vector<PendingReport> mPendingQualityIssues;
};

} // namespace vx

/*
 * Keeps the items by name, for selection, and by ID, for measuring the list from left to right. An
 * animated selection stores mActiveItem, fades the highlight out, and moves and shows it again
 * once it is hidden, so it lands on whichever item was chosen last. The order and the total length
 * are worked out on demand and kept, and each Add discards them. A request that cannot be met is
 * reported and dropped.
 */
#include "ui/controls/UIScrollClickItemManager.h"

#include "engine/widgets/Widget.h"
#include "ui/controls/UIScrolClickItem.h"

#include <algorithm>

namespace vx {

namespace {
constexpr float HighlightFadeSeconds = 0.1f;
} // namespace

void UIScrollClickItemManager::OnCreate() {
    // Set first, or the call below would report the fade as built too early.
    mAwakeCalled = true;
    if (!CurrentActiveSpriteAE()) {
        ReportQualityIssue("Awake.CurrentActiveSpriteUnavailable", {}, false);
    }
}

void UIScrollClickItemManager::Add(UIScrolClickItem& item) {
    // The two maps are filled separately: items with different names but one ID can all be
    // selected, yet only the latest of them is sorted and measured.
    mScrollItemsByName[item.ItemName] = item;
    mScrollItemsByID[item.ID] = item;
    mItemsPixelLengths = 0;
    mSortedByX.clear();
}

void UIScrollClickItemManager::SortItems() {
    mSortedByX.clear();
    for (const auto& [id, item] : mScrollItemsByID) {
        mSortedByX.push_back(item);
    }
    std::ranges::stable_sort(mSortedByX, {}, [](const Ref<UIScrolClickItem>& item) {
        return item ? item->Owner().LocalPosition().x : std::numeric_limits<float>::infinity();
    });
}

const UIScrolClickItem* UIScrollClickItemManager::SortedItem(int index) {
    if (mSortedByX.empty()) {
        SortItems();
    }
    // A negative index becomes a huge one here, and so gives null too.
    return size_t(index) < mSortedByX.size() ? mSortedByX[index].Get() : nullptr;
}

Vec3 UIScrollClickItemManager::GetItemLocalPosition(int sortedIndex) {
    const UIScrolClickItem* item = SortedItem(sortedIndex);
    return item ? item->Owner().LocalPosition() : Vec3{0};
}

float UIScrollClickItemManager::GetItemLenght(int sortedIndex) {
    const UIScrolClickItem* item = SortedItem(sortedIndex);
    const Widget* widget = item ? item->Owner().Get<Widget>() : nullptr;
    return widget ? widget->Width() : 0;
}

float UIScrollClickItemManager::MeasureItems() {
    SortItems();
    const int last = int(mSortedByX.size()) - 1;
    // A lost item sorts last, so a single one makes the length 0, which GetTotalItemLength takes
    // as not yet measured and tries again on its next call.
    if (!SortedItem(0) || !SortedItem(last)) {
        return 0;
    }
    // Positions are middles: 0 and 900 with widths of 100 give 900 + 100 = 1000.
    return GetItemLocalPosition(last).x - GetItemLocalPosition(0).x + (GetItemLenght(0) + GetItemLenght(last)) / 2;
}

float UIScrollClickItemManager::GetTotalItemLength() {
    if (mItemsPixelLengths == 0) {
        mItemsPixelLengths = MeasureItems();
    }
    return mItemsPixelLengths;
}

void UIScrollClickItemManager::ItemClicked(UIScrolClickItem& item) {
    const Ref<UIScrolClickItem> clicked = item;
    OnItemSelected.Fire(item.ItemName);
    // Compared after the event, since a listener may already have selected this item, and a second
    // fade would then be needless.
    if (clicked != mActiveItem) {
        SetActiveSprite(clicked);
    }
}

void UIScrollClickItemManager::SelectItem(const std::string& name, bool withAnimation) {
    const auto found = mScrollItemsByName.find(name);
    if (name.empty()) {
        return ReportQualityIssue("SelectItem.RequestNameMissing", name, withAnimation);
    }
    if (found == mScrollItemsByName.end()) {
        return ReportQualityIssue("SelectItem.ItemNotRegistered", name, withAnimation, Severity::Warning);
    }
    const Ref<UIScrolClickItem> item = found->second;
    if (!item) {
        return ReportQualityIssue("SelectItem.ItemUnavailable", name, withAnimation);
    }
    item->Shift();
    if (withAnimation) {
        SetActiveSprite(item);
    } else if (CurrentActiveSpriteAE()) {
        // There is no fade-out on this path: the highlight jumps to the item and shows at once.
        mActiveItem = item;
        ShowHighlight(0);
    } else {
        ReportQualityIssue("SelectItem.ActiveSpriteUnavailable", name, false);
    }
}

void UIScrollClickItemManager::SetActiveSprite(const Ref<UIScrolClickItem>& item) {
    if (!item) {
        return ReportQualityIssue("SetActiveSprite.ItemNull", {}, true);
    }
    FadeAnimatedEnable* fade = CurrentActiveSpriteAE();
    if (!fade) {
        return ReportQualityIssue("SetActiveSprite.ActiveSpriteUnavailable", item->ItemName, true);
    }
    mActiveItem = item;
    // A hidden highlight calls back at once. One that is fading already will read mActiveItem when it is out.
    fade->Hide(HighlightFadeSeconds, 0, [self = Ref(this)] {
        // The fade may end after this manager is gone.
        if (self) {
            self->OnHighlightHidden();
        }
    });
}

void UIScrollClickItemManager::OnHighlightHidden() {
    // Both are checked again because either may have gone during the fade-out.
    if (!CurrentActiveSprite) {
        ReportQualityIssue("SetActiveSprite.HideComplete.CurrentActiveSpriteNull", {}, true);
    } else if (!mActiveItem) {
        ReportQualityIssue("SetActiveSprite.HideComplete.ActiveItemNull", {}, true);
    } else {
        ShowHighlight(HighlightFadeSeconds);
    }
}

void UIScrollClickItemManager::ShowHighlight(float seconds) {
    // Local positions can be copied because the highlight and the items share a parent. Callers
    // have made sure that both exist.
    CurrentActiveSprite->Owner().SetLocalPosition(mActiveItem->Owner().LocalPosition());
    CurrentActiveSpriteAE()->Show(seconds, 0);
}

FadeAnimatedEnable* UIScrollClickItemManager::CurrentActiveSpriteAE() {
    if (!CurrentActiveSprite) {
        return nullptr;
    }
    // Rebuilt when CurrentActiveSprite is set to another widget, since the old fade belongs to the
    // former one.
    if (!mCurrentActiveSpriteAE || mCurrentActiveSpriteAE->Rect != CurrentActiveSprite) {
        if (!mAwakeCalled) {
            ReportQualityIssue("ActiveSpriteAnimation.LazyInitializedBeforeAwake", {}, false, Severity::Warning);
        } else if (mCurrentActiveSpriteAE) {
            ReportQualityIssue("ActiveSpriteAnimation.RecreatedForChangedSprite", {}, false, Severity::Warning);
        }
        mCurrentActiveSpriteAE.emplace(CurrentActiveSprite);
    }
    return &*mCurrentActiveSpriteAE;
}

} // namespace vx

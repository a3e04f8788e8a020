/*
 * Opens a sheet of rows over the other widgets when the button is clicked, and closes it on a
 * choice or on a press beside it. The open list lives under the root and not under the button,
 * with mOpenList as the only link to it; Close cuts that link. Rows know their items by index, so
 * the items must not change while they are shown.
 */
#include "engine/widgets/controls/PopupList.h"

#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetRoot.h"

namespace vx {
namespace {

constexpr int OverEverything = 10000;
constexpr float Padding = 6;     // Round the rows, and between the button and the sheet.
constexpr float TextMargin = 12; // Within a row.

template <class T> T& AddWidget(Object& parent, std::string name, Vec2 position, Vec2 size) {
    T& widget = parent.AddChild(std::move(name), {position, 0}).Add<T>();
    widget.SetSize(size);
    return widget;
}

} // namespace

void PopupList::SetItems(std::vector<std::string> items) {
    // The rows belong to the old items, so they go first. The selected index is kept, and the
    // caption then shows the new item at that index, or nothing if there is none.
    Close();
    mItems = std::move(items);
    SetSelectedIndex(mSelected);
}

void PopupList::SetSelectedIndex(int index) {
    mSelected = index;
    if (Caption) {
        Caption->SetText(SelectedItem());
    }
}

std::string PopupList::SelectedItem() const {
    return mSelected >= 0 && size_t(mSelected) < mItems.size() ? mItems[size_t(mSelected)] : std::string();
}

void PopupList::Close() {
    // The link is emptied before the list is hidden, so a further Close, as from the shield's
    // release, finds nothing to do.
    if (Object* list = std::exchange(mOpenList, nullptr).Get()) {
        list->SetActive(false);
        list->Destroy();
    }
}

void PopupList::HandleClick() {
    // With no items or no root nothing opens, but the click is still passed on below.
    if (IsInteractable() && !IsOpen() && !mItems.empty() && Root()) {
        Open();
    }
    Button::HandleClick();
}

void PopupList::Open() {
    // Under the root, out of reach of any clip, on a shield that closes it when anything else is pressed.
    const BuildScope scope;
    WidgetRoot& root = *Root();
    auto& shield = AddWidget<Widget>(root.Owner(), Owner().Name() + "List", Vec2{0}, root.Size());
    shield.SetDepth(OverEverything);
    shield.SetTakesPointer(true);
    shield.OnPressEvent.Subscribe(this, [this](bool) { Close(); });
    mOpenList = shield.Owner();

    const Vec2 size{Width(), Look.RowHeight * float(mItems.size()) + 2 * Padding};
    const Vec2 centre = Owner().PointToWorld({LocalRect().Centre(), 0});
    // From centre to centre: a button 40 high and a sheet 102 high lie 71 + 6 = 77 apart. In a
    // root 720 high, a button at y -200 puts the sheet's lower edge at -328, which fits; at -250
    // it would be -378, so the sheet goes above.
    const float distance = (Height() + size.y) / 2 + Padding;
    const bool fitsBelow = centre.y - distance - size.y / 2 >= -root.Height() / 2;
    // A sheet larger than the root gets a limit of 0 on that axis and is centred.
    const Vec2 limit = glm::max((root.Size() - size) * 0.5f, 0.0f);
    const Vec2 place = glm::clamp(centre + Vec2(0, fitsBelow ? -distance : distance), -limit, limit);
    auto& sheet = AddWidget<Sprite>(shield.Owner(), "Sheet", place, size);
    sheet.SetSpriteName(Look.SpriteName);
    sheet.SetTint(Look.SheetTint);
    for (int index = 0; index < int(mItems.size()); ++index) {
        AddRow(sheet.Owner(), index);
    }
}

void PopupList::AddRow(Object& sheet, int index) {
    const Vec2 size{Width() - 2 * Padding, Look.RowHeight};
    // Centres the rows about the sheet's middle, first on top: three rows of 30 stand at 30, 0 and
    // -30.
    const float y = (float(mItems.size() - 1) / 2 - float(index)) * Look.RowHeight;
    auto& row = AddWidget<Button>(sheet, Owner().Name() + "Item" + std::to_string(index), {0, y}, size);
    auto& face = AddWidget<Sprite>(row.Owner(), "Face", Vec2{0}, size);
    face.SetSpriteName(Look.SpriteName);
    row.Face = face;
    row.PressedScale = 1;
    row.SetStateColors(Look.RowColors);
    row.OnClickEvent.Subscribe(this, [this, index] {
        // Listeners run last, with the list closed and the caption up to date. Choosing the
        // selected row again also fires.
        Close();
        SetSelectedIndex(index);
        OnChangeEvent.Fire(index);
    });

    auto& text = AddWidget<Label>(row.Owner(), "Text", Vec2{0}, size - Vec2(2 * TextMargin, 0));
    text.Alignment = Align::Left;
    text.SetStyle(index == mSelected ? Look.RowStyle.Tinted(Look.ChosenTint) : Look.RowStyle);
    text.SetText(mItems[size_t(index)]);
}

} // namespace vx

// A button that shows one of a list of items, and opens the list when it is clicked.
#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

namespace vx {

/// How the open list is drawn.
struct PopupLook {
    std::string SpriteName{}; ///< Of the sheet and of each row.
    Color SheetTint{};
    ButtonColors RowColors{};
    TextStyle RowStyle{};
    Color ChosenTint{};
    float RowHeight = 56;
};

class PopupList : public Button {
public:
    Ref<Label> Caption; ///< Shows the chosen item.
    PopupLook Look;
    /// The player chose the item of this index.
    Event<int> OnChangeEvent;

    const std::vector<std::string>& Items() const { return mItems; }
    /// The chosen index stays.
    void SetItems(std::vector<std::string> items);
    int SelectedIndex() const { return mSelected; }
    /// Raises nothing. An index outside the list shows no text.
    void SetSelectedIndex(int index);
    std::string SelectedItem() const;

    bool IsOpen() const { return bool(mOpenList); }
    void Close();

    void OnDisable() override { Close(); }

protected:
    void HandleClick() override;

private:
    void Open();
    void AddRow(Object& sheet, int index);

    std::vector<std::string> mItems;
    Ref<Object> mOpenList;
    int mSelected = 0;
};

} // namespace vx

// Gives a label or a pop-up list the text of an ID (LabelIds.h) in the player's language.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vx {

class Label;
class PopupList;

/// It registers when its object is first active. Outside the menu a scene is relabelled only once, so a pop-up is built
/// active and then hidden.
class UILocalizationElement final : public Component {
public:
    int ID = 0;
    Ref<vx::Label> Label;
    Ref<PopupList> PopUpList;
    std::string Prefix; ///< Follows the label's text, if AddPrefix is set.
    bool AddPrefix = false;

    /// The label gets the whole text, the list its pieces between ';'.
    void SetText(const std::string& text);

    void OnCreate() override;
};

} // namespace vx

// Where a guest chooses the name that the menu shows, in capitals.
#pragma once

#include "menu/dialogs/TextPrompt.h"

namespace vx {

class NickNameInput final : public TextPrompt {
private:
    Saved<std::string>& SavedText() const override;
    std::string Filter(const std::string& typed) const override;
};

} // namespace vx

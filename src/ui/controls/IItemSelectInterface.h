// A list of named items, one of which is highlighted.
#pragma once

#include "engine/core/Event.h"

#include <string>

namespace vx {

class IItemSelectInterface {
public:
    /// The player clicked the item of this name.
    Event<const std::string&> OnItemSelected;

    virtual ~IItemSelectInterface() = default;

    /// Brings the item into view and highlights it. Raises nothing.
    virtual void SelectItem(const std::string& name, bool withAnimation) = 0;
};

} // namespace vx

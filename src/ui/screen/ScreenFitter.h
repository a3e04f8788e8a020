// The base of the components that keep a widget clear of parts of the screen.
#pragma once

#include "engine/scene/Component.h"

namespace vx {

class Widget;
class WidgetRoot;

class ScreenFitter : public Component {
public:
    Ref<Widget> ParentAnchor; ///< The widget whose anchors are moved.

protected:
    /// Takes the root on this object, else the one on its parent, else any.
    void FindRoot();
    /// Screen pixels as whole root units.
    float ToUnits(float pixels) const;

    Ref<WidgetRoot> mUIRoot;
};

} // namespace vx

// A test with a widget root.
#pragma once

#include "engine/widgets/WidgetRoot.h"
#include "support/EngineTest.h"

namespace vx {

class UiTest : public EngineTest {
protected:
    template <class T = Widget> T& Make(Object* parent = nullptr) {
        return (parent ? *parent : Root.Owner()).AddChild("Widget").template Add<T>();
    }
    /// A callback that adds its mark to Calls.
    Action Note(std::string mark) {
        return [this, mark] { Calls += mark; };
    }
    static bool IsShown(const Widget& widget) { return widget.Owner().IsActive(); }

    WidgetRoot& Root = Object::Create("Root").Add<WidgetRoot>();
    std::string Calls;
};

} // namespace vx

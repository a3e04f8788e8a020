#include "ui/output/OutputNode.h"

#include "foundation/NumberText.h"

namespace vx {

void OutputNode::OnCreate() {
    mSetter = NamedSetters::Find(Owner(), componentName, PropertyName);
    if (std::holds_alternative<std::monostate>(mSetter)) {
        mSetter = NamedSetters::Find(Owner(), componentName, MethodName);
    }
}

void OutputNode::OnFirstFrame() {
    if (!std::holds_alternative<std::monostate>(mSetter)) {
        OutputManager::Instance().RegisterOutputNode(*this);
    }
}

template <class Parameter> void OutputNode::Pass(Parameter value) const {
    if (const auto* set = std::get_if<std::function<void(Parameter)>>(&mSetter)) {
        (*set)(value);
    }
}

bool OutputNode::TakesText() const { return std::holds_alternative<std::function<void(const std::string&)>>(mSetter); }

void OutputNode::SetData(float value) const {
    if (TakesText()) {
        SetData(FormatNumber(value, stringFormat));
    }
    Pass(value);
    Pass(Math::RoundToInt(std::trunc(value)));
    Pass(value > 0);
}

void OutputNode::SetData(int value) const {
    if (TakesText()) {
        SetData(std::to_string(value));
    }
    Pass(float(value));
    Pass(value);
    Pass(value > 0);
}

void OutputNode::SetData(const std::string& value) const { Pass<const std::string&>(value + prefix); }

void OutputNode::SetData(bool value) const { Pass(value); }

void OutputNode::SetData() const {
    if (const Action* method = std::get_if<Action>(&mSetter)) {
        (*method)();
    }
}

} // namespace vx

/*
 * Looks up a named setter once, in OnCreate, and then feeds it values from the channel. The lookup
 * tries the property first and the method second. Each SetData offers its value in the forms it
 * can take, and Pass lets through the one whose type matches the setter.
 */
#include "ui/output/OutputNode.h"

#include "foundation/NumberText.h"

#include <algorithm>
#include <array>

namespace vx {
namespace {

/// The place in Setter of what a method takes, by the name of its argument's type.
size_t TakenBy(std::string_view argument) {
    constexpr std::array Names{"string", "float", "int", "bool"};
    const auto* found = std::ranges::find(Names, argument);
    // Position 0 of Setter is the empty state, hence the + 1: "float" is at 1 here and gives 2. An
    // unknown name gives the variant's size, which no index equals, so the method is refused.
    return found == Names.end() ? std::variant_size_v<Setter> : size_t(found - Names.begin()) + 1;
}

} // namespace

// A method is taken only if it takes what MethodArg names, or nothing when that is empty.
void OutputNode::OnCreate() {
    mSetter = NamedSetters::Find(Owner(), componentName, PropertyName);
    if (std::holds_alternative<std::monostate>(mSetter)) {
        mSetter = NamedSetters::Find(Owner(), componentName, MethodName);
        const size_t wanted = MethodArg.empty() ? std::variant_size_v<Setter> - 1 : TakenBy(MethodArg);
        if (mSetter.index() != wanted) {
            mSetter = {};
        }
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
        // The text overload adds the prefix. The calls below then find no match and do nothing.
        SetData(FormatNumber(value, stringFormat));
    }
    Pass(value);
    // Truncates toward zero: 2.7 gives 2 and -2.7 gives -2.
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

// The type is spelled out because deduction would give a plain std::string, which is not what the
// setter takes.
void OutputNode::SetData(const std::string& value) const { Pass<const std::string&>(value + prefix); }

void OutputNode::SetData(bool value) const { Pass(value); }

void OutputNode::SetData() const {
    if (const Action* method = std::get_if<Action>(&mSetter)) {
        (*method)();
    }
}

} // namespace vx

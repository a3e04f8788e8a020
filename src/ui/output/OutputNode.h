// Hands the values of one output channel to a setter of a component on its own object, converted to what that takes.
//
//     label.Add<OutputNode>(OutputBinding{.channel = ONE, .stringFormat = "0"});
#pragma once

#include "engine/widgets/NamedSetters.h"
#include "ui/output/OutputManager.h"

namespace vx {

/// The names are those of NamedSetters, to which a component of the game adds its own.
struct OutputBinding {
    OutputManager::EOutputChannel channel = OutputManager::EOutputChannel::ZERO;
    std::string componentName = "Label";
    std::string PropertyName = "Text";
    std::string MethodName{};          ///< Tried when there is no such property.
    std::string MethodArg{};           ///< What the method takes: "string", "float", "int" or "bool"; empty for none.
    std::string stringFormat = "0.00"; ///< For a float that becomes text.
    std::string prefix{};              ///< Follows every text.
};

/// It registers on its first frame. One whose names find nothing stays silent.
class OutputNode final : public Component, public OutputBinding {
public:
    /// Before the producers, so that what they push on their first frame arrives.
    static constexpr int Order = -100;

    explicit OutputNode(OutputBinding binding = {}) : OutputBinding(std::move(binding)) {}

    /// A number reaches a text, a number (truncated for an int) or a flag (whether it is above 0).
    void SetData(float value) const;
    void SetData(int value) const;
    // These reach only a setter of their own kind.
    void SetData(const std::string& value) const;
    void SetData(bool value) const;
    void SetData() const;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    /// Calls the setter if it takes exactly Parameter.
    template <class Parameter> void Pass(Parameter value) const;
    bool TakesText() const;

    Setter mSetter;
};

} // namespace vx

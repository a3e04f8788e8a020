/*
 * Both entry points go through one helper that calls the action inside a try block, logs a caught
 * exception and turns the outcome into a bool. It catches what derives from std::exception; a
 * thrown value of another type goes on to the caller.
 */
#include "foundation/scheduling/SafeExecutor.h"

#include "engine/core/TypeName.h"
#include "foundation/QIVUtils.h"

namespace vx::SafeExecutor {

namespace {

bool Run(std::string_view message, const std::function<void()>& action, QIVAnalytics::LogLevel level,
         const std::function<void(const std::exception&)>& onException) {
    if (!action) {
        return true;
    }
    // Taken first: the action may destroy the function that holds it.
    const std::type_info& target = action.target_type();
    try {
        action();
        return true;
    } catch (const std::exception& exception) {
        // The type_info has static lifetime, so the reference is still good if the action has
        // destroyed its function.
        QIVUtils::LogException(exception, message, level, "ActionTarget: " + TypeName(target));
        if (onException) {
            // Runs outside the try block, so an exception thrown here reaches the caller.
            onException(exception);
        }
        return false;
    }
}

} // namespace

void Invoke(const std::function<void()>& action, const std::function<void(const std::exception&)>& onException) {
    Run("SafeExecutor Exception", action, QIVAnalytics::LogLevel::Critical, onException);
}

bool Guard(std::string_view message, const std::function<void()>& action, QIVAnalytics::LogLevel level) {
    return Run(message, action, level, {});
}

} // namespace vx::SafeExecutor

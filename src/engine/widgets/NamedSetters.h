// Finds a component's setter by the names of its kind and its property, so that a screen can wire a value to it.
// Built in: "Widget" (Alpha, Width, Height, Active), "Label" (Text), "Sprite" (FillAmount, SpriteName),
// "ProgressBar" (Value), "Toggle" (Value) and "Button" (Interactable).
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

#include <string>
#include <variant>

namespace vx {

/// Bound to one component, and does nothing once that is gone. Empty when nothing was found.
using Setter = std::variant<std::monostate, std::function<void(const std::string&)>, std::function<void(float)>,
                            std::function<void(int)>, std::function<void(bool)>, Action>;

namespace NamedSetters {

using Binder = std::function<Setter(Object&)>;

Setter Find(Object& object, std::string_view kind, std::string_view name);

/// Replaces an earlier one of the same names.
void AddBinder(std::string_view kind, std::string_view name, Binder binder);

/// `Add<Gauge, float>("Gauge", "Value", &Gauge::SetValue)`. Value is float, int, bool, const std::string&, or none.
template <class T, class... Value, class Method> void Add(std::string_view kind, std::string_view name, Method method) {
    AddBinder(kind, name, [method](Object& object) -> Setter {
        const Ref<T> component = object.Get<T>();
        if (!component) {
            return {};
        }
        return Setter(std::in_place_type<std::function<void(Value...)>>, [component, method](Value... value) {
            if (T* target = component.Get()) {
                std::invoke(method, *target, value...);
            }
        });
    });
}

} // namespace NamedSetters
} // namespace vx

/*
 * Maps a kind and a property name to a binder, which Find runs on the object to get a setter. The
 * built-ins go in through the same AddBinder as others, on the first Find.
 */
#include "engine/widgets/NamedSetters.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/controls/Toggle.h"

#include <map>

namespace vx::NamedSetters {
namespace {

using Key = std::pair<std::string, std::string>;

std::map<Key, Binder>& Binders() {
    // Made on first use, so AddBinder also works from another file's static initialiser.
    static std::map<Key, Binder> binders;
    return binders;
}

void AddBuiltIns() {
    Add<Widget, float>("Widget", "Alpha", &Widget::SetAlpha);
    Add<Widget, float>("Widget", "Width", &Widget::SetWidth);
    Add<Widget, float>("Widget", "Height", &Widget::SetHeight);
    Add<Widget, bool>("Widget", "Active", [](Widget& widget, bool active) { widget.Owner().SetActive(active); });
    // The value type picks the Setter's alternative, and need only convert to what the method
    // takes, here a string_view.
    Add<Label, const std::string&>("Label", "Text", &Label::SetText);
    Add<Sprite, float>("Sprite", "FillAmount", &Sprite::SetFillAmount);
    Add<Sprite, const std::string&>("Sprite", "SpriteName", &Sprite::SetSpriteName);
    Add<ProgressBar, float>("ProgressBar", "Value", &ProgressBar::SetValue);
    Add<Toggle, bool>("Toggle", "Value", &Toggle::SetValue);
    Add<Button, bool>("Button", "Interactable", &Button::SetInteractable);
}

} // namespace

Setter Find(Object& object, std::string_view kind, std::string_view name) {
    [[maybe_unused]] static const bool hasBuiltIns = (AddBuiltIns(), true);
    const auto found = Binders().find(Key(kind, name));
    // The binders made by Add also give an empty Setter when the object lacks the component.
    return found == Binders().end() ? Setter{} : found->second(object);
}

void AddBinder(std::string_view kind, std::string_view name, Binder binder) {
    Binders()[Key(kind, name)] = std::move(binder);
}

} // namespace vx::NamedSetters

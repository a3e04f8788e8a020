/*
 * Finds sprites by name: first among those stored, then as an icon of the typeface, then through a
 * family's maker, storing what it makes. Entries are not replaced or erased, and an unordered_map
 * does not move them, so the pointers that Find returns stay valid.
 */
#include "engine/widgets/SpriteLibrary.h"

#include "engine/core/Log.h"

#include <unordered_map>

namespace vx::SpriteLibrary {
namespace {

std::unordered_map<std::string, SpriteDesc>& All() {
    static std::unordered_map<std::string, SpriteDesc> all;
    return all;
}

using Maker = std::function<std::optional<SpriteDesc>(std::string_view)>;

std::unordered_map<std::string, Maker>& Families() {
    static std::unordered_map<std::string, Maker> families;
    return families;
}

const SpriteDesc* MadeByFamily(const std::string& name) {
    // The first matching prefix decides, and the map's order is unspecified, so no prefix should
    // begin another.
    for (const auto& [prefix, make] : Families()) {
        if (!name.starts_with(prefix)) {
            continue;
        }
        std::optional<SpriteDesc> made = make(std::string_view(name).substr(prefix.size()));
        if (made) {
            Add(name, std::move(*made));
        }
        // Looked up again, because Add may have refused what was made.
        const auto found = All().find(name);
        return found == All().end() ? nullptr : &found->second;
    }
    return nullptr;
}

} // namespace

void Add(const std::string& name, SpriteDesc desc) {
    // Written so that a NaN size fails too.
    if (!(desc.Draw || desc.Source || desc.Icon) || !(desc.Size.x > 0 && desc.Size.y > 0)) {
        Log::Error("the sprite \"{}\" needs a size, and a way to be drawn", name);
        return;
    }
    // The first of a name stays; a later one is dropped silently.
    All().try_emplace(name, std::move(desc));
}

void AddAlias(const std::string& name, const std::string& original) {
    if (const SpriteDesc* sprite = Find(original)) {
        Add(name, *sprite);
    } else {
        Log::Error("there is no sprite \"{}\" for \"{}\" to stand for", original, name);
    }
}

void AddFamily(const std::string& prefix, Maker maker) { Families().try_emplace(prefix, std::move(maker)); }

const SpriteDesc* Find(const std::string& name) {
    if (const auto found = All().find(name); found != All().end()) {
        return &found->second;
    }
    const auto icon = name.starts_with(IconPrefix) ? Font::FindIcon(name.substr(IconPrefix.size())) : std::nullopt;
    return icon ? &All().try_emplace(name, SpriteDesc{.Icon = icon}).first->second : MadeByFamily(name);
}

} // namespace vx::SpriteLibrary

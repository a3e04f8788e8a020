#include "engine/widgets/SpriteLibrary.h"

#include "engine/core/Log.h"

#include <unordered_map>

namespace vx::SpriteLibrary {
namespace {

std::unordered_map<std::string, SpriteDesc>& All() {
    static std::unordered_map<std::string, SpriteDesc> all;
    return all;
}

} // namespace

void Add(const std::string& name, SpriteDesc desc) {
    if (!(desc.Draw || desc.Source || desc.Icon) || !(desc.Size.x > 0 && desc.Size.y > 0)) {
        Log::Error("the sprite \"{}\" needs a size, and a way to be drawn", name);
        return;
    }
    All().try_emplace(name, std::move(desc));
}

void AddAlias(const std::string& name, const std::string& original) {
    if (const SpriteDesc* sprite = Find(original)) {
        Add(name, *sprite);
    } else {
        Log::Error("there is no sprite \"{}\" for \"{}\" to stand for", original, name);
    }
}

const SpriteDesc* Find(const std::string& name) {
    if (const auto found = All().find(name); found != All().end()) {
        return &found->second;
    }
    const auto icon = name.starts_with(IconPrefix) ? Font::FindIcon(name.substr(IconPrefix.size())) : std::nullopt;
    return icon ? &All().try_emplace(name, SpriteDesc{.Icon = icon}).first->second : nullptr;
}

} // namespace vx::SpriteLibrary

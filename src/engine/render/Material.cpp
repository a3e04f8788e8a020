/*
 * Keeps a shader's name and a list of named values, searched from the front. The setters raise
 * mLayout when the shader changes, a name is added or a different texture is set; a new number for
 * a known name leaves it alone.
 */
#include "engine/render/Material.h"

namespace vx {

MaterialPtr Material::Make(std::string shader, std::vector<Property> properties) {
    auto material = std::make_shared<Material>();
    material->mShader = std::move(shader);
    material->mProperties = std::move(properties);
    return material;
}

MaterialPtr Material::Copy() const { return std::make_shared<Material>(*this); }

void Material::SetShader(std::string shader) {
    // Compared before the move, which would leave nothing to compare.
    mLayout += shader != mShader ? 1 : 0;
    mShader = std::move(shader);
}

void Material::Set(std::string_view name, Value value) {
    const auto property = std::ranges::find(mProperties, name, &Property::Name);
    if (property == mProperties.end()) {
        mProperties.push_back({std::string{name}, std::move(value)});
        ++mLayout;
    } else if (property->Content != value) {
        mLayout += std::holds_alternative<TexturePtr>(value) ? 1 : 0;
        property->Content = std::move(value);
    }
}

const Material::Value* Material::Find(std::string_view name) const {
    const auto property = std::ranges::find(mProperties, name, &Property::Name);
    return property == mProperties.end() ? nullptr : &property->Content;
}

template <class T> T Material::GetOr(std::string_view name, T fallback) const {
    // A missing name gives a null pointer, which get_if passes on as null, so it ends in the
    // fallback just as a value of another type does.
    const T* value = std::get_if<T>(Find(name));
    return value ? *value : fallback;
}

float Material::GetFloat(std::string_view name) const { return GetOr(name, 0.0f); }
Color Material::GetColor(std::string_view name) const { return GetOr(name, Colors::White); }
TexturePtr Material::GetTexture(std::string_view name) const { return GetOr(name, TexturePtr{}); }

} // namespace vx

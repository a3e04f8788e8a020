// How a mesh looks: a shader by name, and its properties by name. assets/shaders/shaders.toml lists both.
#pragma once

#include "engine/render/Texture.h"

#include <string>
#include <string_view>
#include <variant>

namespace vx {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    using Value = std::variant<float, Color, Vec4, Mat4, TexturePtr>;
    struct Property {
        std::string Name;
        Value Content;
    };

    /// `Material::Make("Diffuse", {{"_Color", Color::Hex(0x808080)}, {"_MainTex", asphalt}})`
    static MaterialPtr Make(std::string shader, std::vector<Property> properties = {});
    MaterialPtr Copy() const;

    const std::string& Shader() const { return mShader; }
    /// The properties stay.
    void SetShader(std::string shader);

    /// A property that the shader does not read is kept, and does nothing.
    void Set(std::string_view name, Value value);
    /// Null when it has not been set; the shader then uses its default.
    const Value* Find(std::string_view name) const;
    // What was set, or 0, white and null.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name = "_Color") const;
    TexturePtr GetTexture(std::string_view name = "_MainTex") const;
    void SetColor(Color colour) { Set("_Color", colour); }

    /// Added to the shader's place in the order of drawing; greater is later.
    int QueueOffset = 0;
    /// Draws the backs of triangles too, whatever the shader says.
    bool TwoSided = false;

    // For the renderer.
    /// Grows when the shader changes, or a property is added or is given a texture.
    int Layout() const { return mLayout; }
    GpuSlot Gpu;

private:
    template <class T> T GetOr(std::string_view name, T fallback) const;

    std::string mShader;
    std::vector<Property> mProperties;
    int mLayout = 0;
};

} // namespace vx

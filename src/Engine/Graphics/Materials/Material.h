#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Graphics/BlendMode.h"
#include "Engine/Graphics/Materials/MaterialProperties.h"
#include "Engine/Graphics/Texture.h"

namespace Quill::Engine {

/// How a mesh is drawn: a blend mode and the named values listed in `MaterialProperty`.
class Material final : public Asset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// The plain material of whatever names none. Copy it before changing it.
    static Ref<Material> Default();

    /// That of its file, or "Default".
    std::string Name() const;

    /// A private copy, whose name ends in " (Instance)".
    Ref<Material> Copy() const;

    const MaterialProperties& Properties() const { return _properties; }
    float GetFloat(std::string_view name) const { return _properties.GetFloat(name); }
    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    Color GetColor(std::string_view name = MaterialProperty::Color) const { return _properties.GetColor(name); }
    void SetColor(std::string_view name, Color value) { _properties.SetColor(name, value); }

    /// Anything but `Alpha` overrides the blend mode of the mesh.
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }

    /// Used for the parts of a mesh that name no texture.
    const Ref<Texture>& MainTexture() const { return _mainTexture; }
    void SetMainTexture(Ref<Texture> texture) { _mainTexture = std::move(texture); }

private:
    std::string _name;
    MaterialProperties _properties;
    BlendMode _blend = BlendMode::Alpha;
    Ref<Texture> _mainTexture;
};

} // namespace Quill::Engine

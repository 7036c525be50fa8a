#pragma once

#include "Engine/Graphics/Materials/Material.h"

namespace Quill::Engine {

/// What a mesh is drawn with, besides its own textures and colours.
struct DrawStyle {
    Color tint;
    const Material* material = nullptr;
    /// Values that take precedence over the material's.
    const MaterialProperties* overrides = nullptr;
};

/// A draw style with its named values looked up. `MaterialProperty` says what each does.
struct MaterialLook {
    explicit MaterialLook(const DrawStyle& style);

    bool IsCut() const { return fill < 1.0f || revealProgress < 1.0f + outlineSize; }

    Color tint;
    BlendMode blend = BlendMode::Alpha;
    Texture* mainTexture = nullptr;
    float grayPhase = 0.0f;
    float fill = 1.0f;
    float revealProgress = 1.0f;
    float outlineSize = 0.0f;
    bool makesCutOut = false;
    bool cutOutFollowsAlpha = false;
    bool avoidsCutOuts = false;
};

} // namespace Quill::Engine

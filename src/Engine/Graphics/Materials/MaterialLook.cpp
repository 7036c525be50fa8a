/*
 * Resolves a draw style into plain values once, so that drawing need not look names up again. Each
 * value comes from the overrides if they hold its name, and otherwise from the material.
 */
#include "Engine/Graphics/Materials/MaterialLook.h"

namespace Quill::Engine {

namespace {

/// Whichever of the two sets decides a value: the overrides if they have it, or else the material's.
const MaterialProperties& DecidingProperties(const DrawStyle& style, std::string_view name) {
    // The overrides must exist here. The constructor sees to that: it looks nothing up unless one
    // of the two sets holds a value.
    if (!style.material) {
        return *style.overrides;
    }
    const bool isOverridden =
        style.overrides && (style.overrides->floats.contains(name) || style.overrides->colors.contains(name));
    return isOverridden ? *style.overrides : style.material->Properties();
}

} // namespace

MaterialLook::MaterialLook(const DrawStyle& style) : tint(style.tint) {
    if (style.material) {
        blend = style.material->Blend();
        mainTexture = style.material->MainTexture().Get();
    }
    const bool hasValues =
        (style.material && !style.material->Properties().IsEmpty()) || (style.overrides && !style.overrides->IsEmpty());
    // The initial values in the struct equal the defaults that `GetFloat` returns, so leaving
    // early gives the same look without the lookups. The two must stay in step.
    if (!hasValues) {
        return;
    }
    const auto valueOf = [&style](std::string_view name) { return DecidingProperties(style, name).GetFloat(name); };
    const float brightness = valueOf(MaterialProperty::Brightness);
    tint = tint * DecidingProperties(style, MaterialProperty::Color).GetColor(MaterialProperty::Color) *
           Color{brightness, brightness, brightness};
    grayPhase = valueOf(MaterialProperty::GrayPhase);
    fill = valueOf(MaterialProperty::Fill);
    revealProgress = valueOf(MaterialProperty::RevealProgress);
    outlineSize = valueOf(MaterialProperty::OutlineSize);
    makesCutOut = valueOf(MaterialProperty::StencilPass) != 0.0f;
    cutOutFollowsAlpha = valueOf(MaterialProperty::UseAlphaCutoff) != 0.0f;
    avoidsCutOuts = valueOf(MaterialProperty::StencilTest) != 0.0f;
}

} // namespace Quill::Engine

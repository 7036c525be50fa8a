/*
 * Writes two material values to each listed sprite renderer, within the call itself and not at a
 * later update. The three requests differ only in the pair that they hand to SetAll: 1 and 2 to
 * highlight, 1 and 1 for a mask, 0 and 0 to clear. SetAll then has SetSpriteRenderer do the work
 * for one renderer at a time.
 */
#include "FW2/Core/Onboarding/Highlighters/RendererSpriteHighlighter.h"

#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(RendererSpriteHighlighter, TutorialHighlighterBase);

void RendererSpriteHighlighter::Describe(TypeBuilder<RendererSpriteHighlighter>& type) {
    type.Field<&RendererSpriteHighlighter::_spriteRenderers>("spriteRenderers");
}

void RendererSpriteHighlighter::SetHighlight() {
    SetAll(1, 2);
}

void RendererSpriteHighlighter::ClearHighlight() {
    SetAll(0, 0);
}

void RendererSpriteHighlighter::SetAsMask() {
    SetAll(1, 1);
}

void RendererSpriteHighlighter::SetAll(float useCutoff, float stencilOp) const {
    for (const Handle<SpriteRenderer>& renderer : _spriteRenderers) {
        SetSpriteRenderer(renderer, useCutoff, stencilOp);
    }
}

void RendererSpriteHighlighter::SetSpriteRenderer(const Handle<SpriteRenderer>& target, float useCutoff,
                                                  float stencilOp) {
    // After the first change the renderer's material is already its own copy, which this one replaces.
    const Ref<Material> material = target->SharedMaterial()->Copy();
    material->SetFloat(UseAlphaCutoff, useCutoff);
    material->SetFloat(StencilPass, stencilOp);
    // Only the first slot changes; any further materials go back as they were. The list must hold
    // at least one material, since front() needs an element.
    std::vector<Ref<Material>> materials = target->SharedMaterials();
    materials.front() = material;
    target->SetSharedMaterials(std::move(materials));
}

} // namespace Quill::FW2

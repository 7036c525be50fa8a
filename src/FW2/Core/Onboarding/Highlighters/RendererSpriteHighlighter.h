#pragma once

#include "Engine/Graphics/Materials/MaterialProperties.h"
#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"

#include <string_view>
#include <vector>

namespace Quill::Engine {
class SpriteRenderer;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Lights up sprites by giving each renderer a fresh copy of its material with the look's values.
class RendererSpriteHighlighter final : public TutorialHighlighterBase {
public:
    static constexpr std::string_view UseAlphaCutoff = MaterialProperty::UseAlphaCutoff;
    static constexpr std::string_view StencilPass = MaterialProperty::StencilPass;

    static void Describe(TypeBuilder<RendererSpriteHighlighter>& type);

    void SetHighlight() override;
    void ClearHighlight() override;
    void SetAsMask() override;

    /// Replaces the renderer's material by a new copy of it with those values. Clearing thus leaves a copy with both
    /// at 0, not the shared material it had before.
    static void SetSpriteRenderer(const Handle<SpriteRenderer>& target, float useCutoff, float stencilOp);

private:
    void SetAll(float useCutoff, float stencilOp) const;

    std::vector<Handle<SpriteRenderer>> _spriteRenderers;
};

} // namespace Quill::FW2

#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Graphics/Materials/MaterialProperties.h"
#include "FW2/Core/Onboarding/TutorialHighlighterBase.h"

#include <string_view>
#include <vector>

namespace Quill::Engine {
class Material;
class Renderer;
class WorldSkeleton;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Lights up what a renderer draws, most often a figure, by showing copies of its materials that the shader draws
/// through the tutorial's dimming. The requested look is applied at the next update of the materials.
class RendererMeshHighlighter final : public TutorialHighlighterBase, public ILateUpdatable {
public:
    /// The highlight and mask copies of one base material.
    struct MaterialReplacements {
        Ref<Material> HighlightMaterial;
        Ref<Material> MaskMaterial;
    };

    static constexpr std::string_view UseAlphaCutoff = MaterialProperty::UseAlphaCutoff;
    static constexpr std::string_view StencilPass = MaterialProperty::StencilPass;

    static void Describe(TypeBuilder<RendererMeshHighlighter>& type);

    void SetHighlight() override;
    void ClearHighlight() override;
    void SetAsMask() override;

    /// Makes the copies of every base material that has none yet.
    void BuildReplacement();
    /// Shows the requested look of each base material on the own renderer.
    void UpdateMaterials();

private:
    void OnAwake() override;
    void LateUpdate() override;
    /// The renderer whose materials are the base ones; the own renderer unless another is set.
    Handle<Renderer> ReferenceRenderer();
    /// The base material and copies of that material, which may itself be a base material or one of its copies.
    bool TryFindReplacements(const Ref<Material>& material, Ref<Material>& base, MaterialReplacements& out) const;

    Handle<WorldSkeleton> _skeletonRenderer;
    Handle<Renderer> _ownMeshRenderer;
    // The mesh lives on the renderer here, so nothing reads this.
    Handle<Renderer> _ownMeshFilter;
    Handle<Renderer> _referenceMeshRenderer;
    std::vector<Ref<Material>> _referenceMaterials;
    OrderedMap<Ref<Material>, MaterialReplacements> _runtimeMaterialDict;
    std::vector<Ref<Material>> _sharedMaterials;
    bool _updateViaSkeletonCallback = false;
    bool _useHighlight = false;
    bool _useMask = false;
    Subscription _onRebuild;
    Subscription _onMeshUpdated;
};

} // namespace Quill::FW2

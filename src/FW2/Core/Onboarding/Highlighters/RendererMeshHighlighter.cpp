/*
 * Keeps a highlight copy and a mask copy for each base material it meets, and gives the own
 * renderer either the base or one of its copies, slot by slot. Requests only set two flags, which
 * UpdateMaterials reads later: on the skeleton's mesh updates if a skeleton was set at wake, in
 * LateUpdate otherwise. BuildReplacement fills the map that UpdateMaterials searches, and runs
 * when the skeleton is rebuilt or an unknown material turns up.
 */
#include "FW2/Core/Onboarding/Highlighters/RendererMeshHighlighter.h"

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::FW2 {

QUILL_REGISTER(RendererMeshHighlighter, TutorialHighlighterBase);

namespace {

Ref<Material> CopyWithLook(const Ref<Material>& base, float useCutoff, float stencilPass) {
    // The values go on a copy because the base material is shared, and a change to it would show
    // on whatever else uses it.
    const Ref<Material> copy = base->Copy();
    copy->SetFloat(RendererMeshHighlighter::UseAlphaCutoff, useCutoff);
    copy->SetFloat(RendererMeshHighlighter::StencilPass, stencilPass);
    return copy;
}

} // namespace

void RendererMeshHighlighter::Describe(TypeBuilder<RendererMeshHighlighter>& type) {
    using Self = RendererMeshHighlighter;
    type.Field<&Self::_skeletonRenderer>("skeletonRenderer")
        .Field<&Self::_ownMeshRenderer>("ownMeshRenderer")
        .Field<&Self::_ownMeshFilter>("ownMeshFilter")
        .Field<&Self::_referenceMeshRenderer>("referenceMeshRenderer")
        .Method<&Self::BuildReplacement>("BuildReplacement")
        .Method<&Self::UpdateMaterials>("UpdateMaterials");
}

void RendererMeshHighlighter::OnAwake() {
    if (!_skeletonRenderer) {
        return;
    }
    // Assigning ends an earlier subscription, so each exists once.
    _onRebuild = _skeletonRenderer->Rebuilt().Subscribe(this, [this] { BuildReplacement(); });
    _onMeshUpdated = _skeletonRenderer->MeshUpdated().Subscribe(this, [this] { UpdateMaterials(); });
    // From here on LateUpdate leaves the materials to the mesh callback.
    _updateViaSkeletonCallback = true;
}

void RendererMeshHighlighter::LateUpdate() {
    if (!_updateViaSkeletonCallback) {
        UpdateMaterials();
    }
}

void RendererMeshHighlighter::SetHighlight() {
    _useHighlight = true;
    // At most one of the two flags is set at a time; with neither, the base materials show.
    _useMask = false;
}

void RendererMeshHighlighter::ClearHighlight() {
    _useHighlight = false;
    _useMask = false;
}

void RendererMeshHighlighter::SetAsMask() {
    _useHighlight = false;
    _useMask = true;
}

Handle<Renderer> RendererMeshHighlighter::ReferenceRenderer() {
    if (!_referenceMeshRenderer) {
        // The fallback is stored, so the own renderer is then both source and target, and the
        // materials read from it may already be copies.
        _referenceMeshRenderer = _ownMeshRenderer;
    }
    return _referenceMeshRenderer;
}

void RendererMeshHighlighter::BuildReplacement() {
    _referenceMaterials = ReferenceRenderer()->SharedMaterials();
    Ref<Material> base;
    MaterialReplacements replacements;
    for (const Ref<Material>& material : _referenceMaterials) {
        // A copy shown by the own renderer is no base material: copied in turn, it would keep the look for good.
        if (!material || TryFindReplacements(material, base, replacements)) {
            continue;
        }
        // The two copies differ only in the stencil pass value, 2 for the highlight and 1 for the
        // mask. Known materials were skipped above, so a repeated call keeps their copies and adds
        // only what is new.
        _runtimeMaterialDict.Add(material, MaterialReplacements{.HighlightMaterial = CopyWithLook(material, 1, 2),
                                                                .MaskMaterial = CopyWithLook(material, 1, 1)});
    }
}

bool RendererMeshHighlighter::TryFindReplacements(const Ref<Material>& material, Ref<Material>& base,
                                                  MaterialReplacements& out) const {
    if (const MaterialReplacements* found = _runtimeMaterialDict.Find(material)) {
        base = material;
        out = *found;
        return true;
    }
    // The reference renderer may be the own one, which already shows a copy.
    for (const auto& [key, replacements] : _runtimeMaterialDict) {
        // With base A, highlight copy H and mask copy M, a search for M gives back A with both
        // copies. A change from mask to highlight thus goes from M straight to H, and clearing
        // finds the way back to A.
        if (replacements.HighlightMaterial == material || replacements.MaskMaterial == material) {
            base = key;
            out = replacements;
            return true;
        }
    }
    return false;
}

void RendererMeshHighlighter::UpdateMaterials() {
    // On every frame of the skeleton's animation, so the lists keep their room.
    ReferenceRenderer()->CopySharedMaterialsTo(_referenceMaterials);
    if (_referenceMaterials.size() != _sharedMaterials.size()) {
        // Made anew only when the number of slots changes; the loop overwrites each slot before
        // the list is assigned.
        _sharedMaterials = std::vector<Ref<Material>>(_referenceMaterials.size());
    }
    for (size_t index = 0; index < _referenceMaterials.size(); ++index) {
        const Ref<Material>& material = _referenceMaterials[index];
        MaterialReplacements replacements;
        Ref<Material> baseMaterial;
        if (!TryFindReplacements(material, baseMaterial, replacements)) {
            // A material never met before, after a change of skin: the next update shows its look.
            BuildReplacement();
            // Leaving here keeps the own renderer as it was, because a partly filled list is not
            // assigned.
            return;
        }
        if (_useHighlight) {
            _sharedMaterials[index] = replacements.HighlightMaterial;
        } else if (_useMask) {
            _sharedMaterials[index] = replacements.MaskMaterial;
        } else {
            _sharedMaterials[index] = baseMaterial;
        }
    }
    _ownMeshRenderer->SetSharedMaterials(_sharedMaterials);
}

} // namespace Quill::FW2

/*
 * Works out what groups do to the objects at and below them, from two directions. EffectOn climbs
 * from an object towards the root and gathers alpha, interactability and ray blocking on request,
 * while BeginSubtree applies alpha to the paint that is handed down. Changes to blocking, and
 * switching a group on or off, pass through NoteRaycastChange so that remembered pointer look-ups
 * are searched again; setting alpha does not.
 */
#include "Engine/UI/Canvas/CanvasGroup.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Canvas/GraphicRaycaster.h"
#include "Engine/UI/ComponentCast.h"

#include <algorithm>

namespace Quill::Engine {

QUILL_REGISTER(CanvasGroup, CanvasElement);

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field<&CanvasGroup::_alpha>("alpha")
        .Field<&CanvasGroup::_interactable>("interactable")
        .Field<&CanvasGroup::_blocksRaycasts>("blocksRaycasts")
        .Field<&CanvasGroup::_ignoreParentGroups>("ignoreParentGroups")
        .Method<&CanvasGroup::SetAlpha>("SetAlpha")
        .Method<&CanvasGroup::SetInteractable>("SetInteractable")
        .Method<&CanvasGroup::SetBlocksRaycasts>("SetBlocksRaycasts");
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    _blocksRaycasts = blocks;
    NoteRaycastChange();
}

void CanvasGroup::SetIgnoresParentGroups(bool ignores) {
    _ignoreParentGroups = ignores;
    NoteRaycastChange();
}

void CanvasGroup::OnEnable() {
    NoteRaycastChange();
}

void CanvasGroup::OnDisable() {
    NoteRaycastChange();
}

void CanvasGroup::NoteRaycastChange() {
    // Which of the objects below can be hit has changed. Inside a canvas, its tree tells; above every canvas, nothing
    // does.
    if (!GetObject()) {
        return;
    }
    GetObject()->NoteStructureChange();
    if (!GetComponentInParent<Canvas>()) {
        GraphicRaycaster::NoteRulesChange();
    }
}

// A null object gives the neutral effect. With alpha 0.5 on the object and 0.5 on its parent the
// result is 0.25, or 0.5 if the lower group ignores its parents.
CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject* object) {
    Effect effect;
    for (; object; object = object->ParentNode()) {
        bool isLast = false;
        // Asked for each frame, so the components are read where they are rather than gathered into a list.
        for (const Ref<Component>& component : object->Components()) {
            const auto* group = CastByClass<CanvasGroup>(*component);
            if (group && group->IsEnabled()) {
                effect.alpha *= group->_alpha;
                effect.isInteractable &= group->_interactable;
                effect.blocksRaycasts &= group->_blocksRaycasts;
                // Acted on only after the loop, so other groups on the same object still count
                // whatever their order.
                isLast |= group->_ignoreParentGroups;
            }
        }
        if (isLast) {
            break;
        }
    }
    return effect;
}

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Under an inherited alpha of 0.5, an own alpha of 0.4 gives 0.2, or 0.4 when parents are ignored.
void CanvasGroup::BeginSubtree(CanvasPaint& paint) {
    paint.tint.a = _ignoreParentGroups ? _alpha : paint.tint.a * _alpha;
}

} // namespace Quill::Engine

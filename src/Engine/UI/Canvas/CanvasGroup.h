#pragma once

#include "Engine/UI/CanvasElement.h"

namespace Quill::Engine {

/// Fades its object and everything below it, locks their controls or lets pointers through them.
class CanvasGroup final : public CanvasElement {
public:
    /// What all the groups at and above an object come to.
    struct Effect {
        float alpha = 1.0f;
        bool isInteractable = true;
        bool blocksRaycasts = true;
    };

    static void Describe(TypeBuilder<CanvasGroup>& type);

    static Effect EffectOn(const SceneObject* object);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Controls that are not interactable still catch pointers, and do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool isInteractable) { _interactable = isInteractable; }

    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

    void SetIgnoresParentGroups(bool ignores);

    void BeginSubtree(CanvasPaint& paint) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void NoteRaycastChange();

    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Quill::Engine

#pragma once

#include "FW2/Core/Onboarding/Tutorial/UITutorialObjectBase.h"

namespace Quill::FW2 {

/// Marks an element inside a reused list cell as a tutorial target. The list's handler gives it its key and
/// identifier as the cells are re-indexed, and answers the tutorial on its behalf.
class UICellTutorialObject : public UITutorialObjectBase {
public:
    /// How long the cell stays visible under its copy, so that the copy is in place before the cell hides.
    static constexpr int HideDelayMilliseconds = 200;

    /// Its handler listens to the tutorial for it.
    void Initialize() override {}
    void ShowTargetObject() override;
    void HideTargetObject() override { SetCanvasGroup(false); }

    virtual void AssignKeyAndIdentifier(const std::string& key, const std::string& identifier) {
        SetKeyAndIdentifier(key, identifier);
    }
    void AssignKeyAndIdentifier(const std::string& key, int identifier);

    void OnFreeControl(bool active, const std::string& targetKey);
    void OnFreeControl(bool active) { OnFreeControl(active, ""); }
    void OnTutorialEnd();
    void LockOnTapDuringTutorial();

    Routine SetObjectHighlight(bool active, bool interactable, bool triggerItemTargetEvent);
    void SetHandTap(Vec3 offset);
    void SetHandPoint(Vec3 offset);

private:
    void OnEnable() override { SubscribeToButton(); }
    void OnDestroy() override { DisposeButtonSubscription(); }

    void OnTargetButtonClicked(const Ref<UIButtonClickEvent>& click) override;
};

/// The target inside a patron's card, which its list names by the patron's key.
class PatronUICellTutorialObject final : public UICellTutorialObject {};

} // namespace Quill::FW2

/*
 * Lets a tutorial lift a UI element out of its screen, by moving the element itself or by showing
 * a copy, and puts things back afterwards. The recorded placement is the shared state that tells
 * the two apart: SetOriginalValues fills it for an element that has a place to return to, while a
 * copy has none and points at its source through SetAsCloneOf. Reset, clicks and the scene lookup
 * all branch on that difference, so placement must be recorded before the element is moved. Taps
 * and target records carry the input key, and what a button click means is left to subclasses.
 */
#include "FW2/Core/Onboarding/Tutorial/UITutorialObjectBase.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Controls/Button.h"
#include "FW2/Core/Events/TutorialActiveState.h"
#include "FW2/Core/Widgets/UIPointerHandlers.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButton.h"
#include "Trellis/GameSkeleton/UI/Cells/IUICellContainer.h"

namespace Quill::FW2 {

QUILL_REGISTER(UITutorialObjectBase, BaseBehaviour);

// The recorded placement, its flag and the link to the source are not in this list. Reset and
// click handling take an object without them for a copy, so describing them would blur that
// distinction.
void UITutorialObjectBase::Describe(TypeBuilder<UITutorialObjectBase>& type) {
    using Self = UITutorialObjectBase;
    // The key and identifier are described so that a copy made for a highlight answers to the same input key.
    type.Field<&Self::_node>("node")
        .Field<&Self::_key>("key")
        .Field<&Self::_onHighlightApplied>("onHighlightApplied")
        .Field<&Self::_onHighlightRemoved>("onHighlightRemoved")
        .Field<&Self::_objectRectTransform>("objectRectTransform")
        .Field<&Self::_objectButton>("objectButton")
        .Field<&Self::_objectUIPointerDownHandler>("objectUIPointerDownHandler")
        .Field<&Self::_spammableButton>("spammableButton")
        .Field<&Self::_reparentInsteadOfClone>("reparentInsteadOfClone")
        .Field<&Self::_keepPositionOnReset>("keepPositionOnReset")
        .Field<&Self::_applyCustomParentRectTransform>("applyCustomParentRectTransform")
        .Field<&Self::_customParent>("customParent")
        .Field<&Self::_onTutorialItemTargetEvent>("onTutorialItemTargetEvent")
        .Field<&Self::_onTutorialItemHighlightedAsInteractableEvent>("onTutorialItemHighlightedAsInteractableEvent")
        .Field<&Self::_onUITapInputEvent>("onUITapInputEvent")
        .Field<&Self::_identifier>("identifier")
        .Method<&Self::ClickOriginalUIButton>("ClickOriginalUIButton")
        .Method<&Self::ResetToOriginalValues>("ResetToOriginalValues");
}

Handle<SceneObject> UITutorialObjectBase::TargetObject() const {
    return _objectRectTransform ? _objectRectTransform->GetObject() : nullptr;
}

Handle<Transform> UITutorialObjectBase::TargetObjectTransform() const {
    return _objectRectTransform;
}

void UITutorialObjectBase::SetOriginalValues() {
    // Only the first successful call records anything. A later call, made when the element may
    // already be lifted, would otherwise store the temporary parent as the one to return to.
    if (_originalValuesSet || !_objectRectTransform) {
        return;
    }
    _tutorialObjectParent = _objectRectTransform->GetObject()->Parent();
    const Vec2 position = _objectRectTransform->AnchoredPosition();
    _originalPosition = Vec3(position.x, position.y, 0.0f);
    _originalScale = _objectRectTransform->LocalScale();
    _originalAnchorMax = Vec3(_objectRectTransform->AnchorMax(), 0.0f);
    _originalAnchorMin = Vec3(_objectRectTransform->AnchorMin(), 0.0f);
    _originalValuesSet = true;
}

void UITutorialObjectBase::ResetToOriginalValues() {
    const Handle<SceneObject> element = TargetObject();
    if (!element) {
        return;
    }
    // No recorded parent means that this is a copy, or that SetOriginalValues never ran; either
    // way the element is destroyed, not left behind. An element recorded while it had no parent
    // ends here too.
    if (!_tutorialObjectParent) {
        Destroy(element);
        return;
    }
    // The parent comes first and the anchors second, because an anchored position only has its
    // recorded meaning against the same parent and anchors.
    element->SetParent(_tutorialObjectParent, Keep::LocalPlacement);
    _objectRectTransform->SetAnchors(Vec2(_originalAnchorMin), Vec2(_originalAnchorMax));
    // With _keepPositionOnReset the element stays at its current anchored position, while parent,
    // anchors and scale are still restored.
    if (!_keepPositionOnReset) {
        _objectRectTransform->SetAnchoredPosition(Vec2(_originalPosition));
    }
    _objectRectTransform->SetLocalScale(_originalScale);
}

Handle<GameSceneController> UITutorialObjectBase::GetOriginalOwningGameSceneController() const {
    // Recorded placement marks this object as the original, so its own scene is the answer. A copy
    // asks for the scene of its source's element, and gets null when it has no source or the
    // source has no element.
    if (_originalValuesSet) {
        return GameSceneUtility::GetOwningGameSceneController(*this);
    }
    const Handle<SceneObject> source = _originalTutorialObject ? _originalTutorialObject->TargetObject() : nullptr;
    return source ? GameSceneUtility::GetOwningGameSceneController(*source) : nullptr;
}

void UITutorialObjectBase::ClickOriginalUIButton() {
    if (_originalValuesSet && _objectButton) {
        if (const Handle<UIButton> own = _objectButton->GetComponent<UIButton>()) {
            own->Click();
        }
    }
    if (!_originalTutorialObject) {
        return;
    }
    const Handle<Button> sourceButton = _originalTutorialObject->TargetObjectButton();
    if (const Handle<UIButton> source = sourceButton ? sourceButton->GetComponent<UIButton>() : nullptr) {
        source->Click();
    }
}

// The button is switched before the events go out, so listeners find it in its new state. Both
// events are raised even when SetButtonInteractable leaves a hidden element alone.
void UITutorialObjectBase::OnHighlightApplied(bool interactable) {
    SetButtonInteractable(interactable);
    _onTutorialItemHighlightedAsInteractableEvent.Raise(interactable);
    _onHighlightApplied.Raise(this);
}

void UITutorialObjectBase::OnHighlightRemoved() {
    _onHighlightRemoved.Raise(this);
}

// The number becomes plain decimal text and InputKey appends it to the key without a separator:
// key "slot" with identifier 3 answers to "slot3".
void UITutorialObjectBase::AssignKeyAndIdentifier(const std::string& key, int identifier) {
    SetKeyAndIdentifier(key, Format("{0}", identifier));
}

void UITutorialObjectBase::SetKeyAndIdentifier(const std::string& key, const std::string& identifier) {
    _key = key;
    _identifier = identifier;
}

void UITutorialObjectBase::SetCanvasGroup(bool active) {
    if (!_objectCanvasGroup) {
        const Handle<SceneObject> element = TargetObject();
        if (!element) {
            return;
        }
        // A group of the element's own is only taken note of: it belongs to the screen, not to the tutorial.
        if (element->TryGetComponent(_objectCanvasGroup)) {
            return;
        }
        _objectCanvasGroup = element->AddComponent<CanvasGroup>();
        // This flag records ownership: DestroyCreatedCanvasGroup removes a group only when it is
        // set, so one that came with the screen survives.
        _createdCanvasGroup = true;
    }
    _objectCanvasGroup->SetAlpha(active ? 1.0f : 0.0f);
    _objectCanvasGroup->SetBlocksRaycasts(active);
}

void UITutorialObjectBase::DestroyCreatedCanvasGroup() {
    if (!_createdCanvasGroup) {
        return;
    }
    Destroy(_objectCanvasGroup);
    // Clearing the handle along with the flag makes the next SetCanvasGroup look for a group
    // afresh.
    _objectCanvasGroup = nullptr;
    _createdCanvasGroup = false;
}

void UITutorialObjectBase::OnUITapInputEvent() {
    // Outside free control every tap during a tutorial is reported. Under free control only the
    // progress target reports, so taps on other elements do not advance the step.
    if (TutorialActiveState::IsTutorialActive() && (!_freeControl || _isProgressTarget)) {
        _onUITapInputEvent.Raise(InputKey());
    }
}

void UITutorialObjectBase::SubscribeToButton() {
    // An active subscription is kept, so repeated calls do not make one tap arrive twice. If the
    // button has no UIButton nothing is stored, and a later call tries again.
    if (_tutorialButtonTapDisposable.IsActive() || !_objectButton) {
        return;
    }
    if (const Handle<UIButton> button = _objectButton->GetComponent<UIButton>()) {
        _tutorialButtonTapDisposable =
            button->OnClickAsObservable().Subscribe(this, &UITutorialObjectBase::OnTargetButtonClicked);
    }
}

void UITutorialObjectBase::SetButtonInteractable(bool interactable) {
    // A hidden element keeps the state that it had; it is not the one being tapped.
    if (_objectCanvasGroup && !_objectCanvasGroup->IsActiveAndEnabled()) {
        return;
    }
    SetButtonAndPointerHandler(interactable);
}

// Button and pointer-down handler are separate ways to receive input, so both are switched
// together; either may be absent.
void UITutorialObjectBase::SetButtonAndPointerHandler(bool interactable) {
    if (_objectButton) {
        _objectButton->SetInteractable(interactable);
    }
    if (_objectUIPointerDownHandler) {
        _objectUIPointerDownHandler->SetEnabled(interactable);
    }
}

// The clone flag is the inverse of the field: _reparentInsteadOfClone set to true gives
// cloneHighlightedItem false. The record also carries this object, so whoever receives it can
// reach the element's other settings.
Ref<TutorialItemTargetEventData> UITutorialObjectBase::MakeItemTargetRecord(TutorialItemAction action, Vec3 offset) {
    return New<TutorialItemTargetEventData>(InputKey(), TutorialItemTargetEventData::Target{
                                                            .transform = _objectRectTransform,
                                                            .action = action,
                                                            .offsetX = offset.x,
                                                            .offsetY = offset.y,
                                                            .offsetZ = offset.z,
                                                            .object = TargetObject(),
                                                            .cloneHighlightedItem = !_reparentInsteadOfClone,
                                                            .useCustomParent = _applyCustomParentRectTransform,
                                                            .customParent = _customParent,
                                                            .tutorialObject = this,
                                                        });
}

} // namespace Quill::FW2

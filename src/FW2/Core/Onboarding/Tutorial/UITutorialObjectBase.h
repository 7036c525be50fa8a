#pragma once

#include "Engine/Events/Subscription.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "FW2/Core/Widgets/Tutorial/IUITutorialObject.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>

namespace Quill::Engine {
class CanvasGroup;
} // namespace Quill::Engine

namespace Quill::Trellis {
class IUICellContainer;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// What a fixed element and a list cell share as tutorial targets: the element and its button, where it belongs when
/// it is lifted, and its visibility while a copy stands in for it.
class UITutorialObjectBase : public BaseBehaviour, public virtual IUITutorialObject {
public:
    static void Describe(TypeBuilder<UITutorialObjectBase>& type);

    Handle<Button> TargetObjectButton() const override { return _objectButton; }
    Handle<UIPointerDownHandler> TargetObjectUIPointerDownHandler() const override {
        return _objectUIPointerDownHandler;
    }
    bool IsSpammable() const override { return _spammableButton; }
    bool ReparentInsteadOfClone() const override { return _reparentInsteadOfClone; }
    bool ApplyCustomParentRectTransform() const override { return _applyCustomParentRectTransform; }
    const AssetReference& CustomParent() const override { return _customParent; }

    /// Once: its parent, anchored position, scale and anchors.
    void SetOriginalValues() override;
    Handle<GameSceneController> GetOriginalOwningGameSceneController() const override;
    void SetAsCloneOf(const Handle<IUITutorialObject>& source) override { _originalTutorialObject = source; }
    void ClickOriginalUIButton() override;

    std::string Key() const override { return _key; }
    std::string InputKey() const override { return _key + _identifier; }
    bool IsWorldSpace() const override { return false; }
    Handle<SceneObject> TargetObject() const override;
    Handle<Transform> TargetObjectTransform() const override;

    /// A copy, which has nowhere to go back to, is destroyed.
    void ResetToOriginalValues() override;
    void OnHighlightApplied(bool interactable) override;
    void OnHighlightRemoved() override;
    Observable<Handle<ITutorialObject>> OnHighlightAppliedAsObservable() const override { return _onHighlightApplied; }
    Observable<Handle<ITutorialObject>> OnHighlightRemovedAsObservable() const override { return _onHighlightRemoved; }

    void AssignKeyAndIdentifier(const std::string& key, int identifier);
    /// Gives it a canvas group if it has none; shows it and lets it take taps, or hides it.
    void SetCanvasGroup(bool active);
    /// Reports a tap to the running tutorial, unless another target is the one that free control waits for.
    void OnUITapInputEvent();

    bool IsFreeControl() const { return _freeControl; }
    bool IsProgressTarget() const { return _isProgressTarget; }

protected:
    void SetKeyAndIdentifier(const std::string& key, const std::string& identifier);
    void SubscribeToButton();
    void DisposeButtonSubscription() { _tutorialButtonTapDisposable.Dispose(); }
    virtual void OnTargetButtonClicked(const Ref<UIButtonClickEvent>& click) = 0;
    void SetButtonInteractable(bool interactable);
    void SetButtonAndPointerHandler(bool interactable);
    void DestroyCreatedCanvasGroup();
    Ref<TutorialItemTargetEventData> MakeItemTargetRecord(TutorialItemAction action, Vec3 offset);

    Handle<IUICellContainer> _node;
    std::string _key;
    Handle<SceneObject> _tutorialObjectParent;
    Event<Handle<ITutorialObject>> _onHighlightApplied;
    Event<Handle<ITutorialObject>> _onHighlightRemoved;
    Handle<RectTransform> _objectRectTransform;
    Handle<Button> _objectButton;
    Handle<UIPointerDownHandler> _objectUIPointerDownHandler;
    bool _spammableButton = false;
    bool _reparentInsteadOfClone = false;
    bool _keepPositionOnReset = false;
    bool _applyCustomParentRectTransform = false;
    AssetReference _customParent;
    Event<Ref<TutorialItemTargetEventData>> _onTutorialItemTargetEvent;
    Event<bool> _onTutorialItemHighlightedAsInteractableEvent;
    Event<std::string> _onUITapInputEvent;
    std::string _identifier;
    Handle<CanvasGroup> _objectCanvasGroup;
    Handle<IUITutorialObject> _originalTutorialObject;
    Subscription _tutorialButtonTapDisposable;
    Vec3 _originalPosition{};
    Vec3 _originalScale{1.0f};
    Vec3 _originalAnchorMax{};
    Vec3 _originalAnchorMin{};
    bool _originalValuesSet = false;
    bool _createdCanvasGroup = false;
    bool _freeControl = false;
    bool _isProgressTarget = false;
};

} // namespace Quill::FW2

#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Config/Tutorials/TutorialConfig.h"
#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::FW2 {

/// The box of a scripted tutorial's lines. It tells by a caret that a tap goes on, and by an ellipsis that the game
/// itself will.
class TutorialDialogueBox final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<TutorialDialogueBox>& type);

    void Show();
    /// A box that is hidden already says so at once, so that whoever waits for the hide goes on.
    void Hide();
    void UpdateIndicators(const Ref<Tutorial::TutorialStep>& step);

    bool IsShown() const { return _isShown; }

private:
    const Event<>& IndicatorFor(const Tutorial::TutorialStep& step) const;

    Event<> _showBox;
    Event<> _hideBox;
    Event<> _onHideWhileBoxHidden;
    Event<> _showCaret;
    Event<> _showEllipsis;
    Event<> _hideIndicators;
    bool _isShown = false;
};

/// Sits on an item that a tutorial puts into the scene, and shows the item's view once the tutorial has added it.
class TutorialSpawnedItemController final : public BaseBehaviour {
public:
    static constexpr int ShowDelayMilliseconds = 200;

    static void Describe(TypeBuilder<TutorialSpawnedItemController>& type);

    void AwaitAddItemInputEvent(const Ref<TutorialEventData>& record);
    void OnAddItemInputEvent();
    Task<> SetViewActiveFromRoot();
    /// Switches on every "View_Root" below `go`, searching no deeper than the first one on each branch.
    void SetViewActive(const Handle<SceneObject>& go);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::string _key;
    Handle<SceneObject> _itemRoot;
    Event<> _onItemAdded;
    bool _isAwaitingItemAdd = false;
    Subscription _disposable;
};

} // namespace Quill::FW2

#pragma once

#include "Trellis/GameSkeleton/UI/Protocols/IUITabSelectionGroup.h"
#include "Trellis/GameSkeleton/UI/Tabs/TabAnimationControllers.h"
#include "Trellis/GameSkeleton/UI/UIBehaviour.h"

namespace Quill::Trellis {

/// Makes a view a tab. The tabs of one group need ids that differ.
class UISelectableTabContainer : public UIBehaviour, public virtual IUISelectableTabContainer {
public:
    static void Describe(TypeBuilder<UISelectableTabContainer>& type);

    std::optional<std::string> Id() const override { return _id; }
    void SetId(std::optional<std::string> id) { _id = std::move(id); }
    Handle<IUIView> View() const override { return _view; }
    /// The one that content names; being assigned does not change it.
    Handle<IUITabSelectionGroup> TabGroup() const override { return _tabGroup; }
    virtual Handle<UISelectableTabContainerAnimationController> AnimationController() const {
        return _animationController;
    }

    // Each runs the completion and then the event; the first two after the tab's animation.
    void OnSelect(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                  const UIOptions& options) override;
    void OnDeselect(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                    const UIOptions& options) override;
    void OnAssign(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                  const UIOptions& options) override;
    void OnUnassign(const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                    const UIOptions& options) override;

    Observable<UITabEvent> OnSelectedAsObservable() const override { return _onSelect; }
    Observable<UITabEvent> OnDeselectedAsObservable() const override { return _onDeselect; }
    Observable<UITabEvent> OnAssignedAsObservable() const override { return _onAssign; }
    Observable<UITabEvent> OnUnassignedAsObservable() const override { return _onUnassign; }

private:
    using AnimationHook = decltype(&UISelectableTabContainerAnimationController::AnimateOnSelect);

    void AnimateAndReport(AnimationHook hook, const Event<UITabEvent>& event,
                          const Handle<IUITabSelectionGroup>& tabGroup, const UITabCompletion& completion,
                          const UIOptions& options);
    void Report(const Event<UITabEvent>& event, const Handle<IUITabSelectionGroup>& tabGroup,
                const UITabCompletion& completion, const UIOptions& options);

    std::optional<std::string> _id;
    Handle<IUITabSelectionGroup> _tabGroup;
    Handle<IUIView> _view;
    Handle<UISelectableTabContainerAnimationController> _animationController;
    Event<UITabEvent> _onSelect;
    Event<UITabEvent> _onDeselect;
    Event<UITabEvent> _onAssign;
    Event<UITabEvent> _onUnassign;
};

} // namespace Quill::Trellis

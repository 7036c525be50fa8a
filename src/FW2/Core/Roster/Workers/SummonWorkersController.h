#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Core/Events/RosterSignals.h"
#include "FW2/Core/Widgets/Windows/AdditiveViews.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/IUIResolvable.h"

namespace Quill::Trellis {
class UIButtonClickEvent;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// The summon-workers screen's root. Choosing workers changes the save only in memory, since the mana charged at the
/// level's start saves it; leaving saves at once only when a newly acquired worker was looked at.
class SummonWorkersController final : public BaseBehaviour, public virtual IUIResolver {
public:
    static void Describe(TypeBuilder<SummonWorkersController>& type);

    void OnCardClicked(const OnCardClickedEventData& e);
    void OnBackButtonPressed(const Ref<UIButtonClickEvent>& click);
    Observable<> OnDismissAsObservable() const { return _onDismiss; }
    bool ViewedNewWorker() const { return _viewedNewWorker; }

private:
    void OnEnable() override;

    Event<> _onDismiss;
    bool _viewedNewWorker = false;
    Subscription _onCardClicked;
};

/// The summon-workers screen's view, which draws on the canvas of the screen below it.
class SummonWorkersView final : public AdditiveView {
public:
    static void Describe(TypeBuilder<SummonWorkersView>& type);
};

} // namespace Quill::FW2

#pragma once

#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Onboarding/Tutorial/OnTutorialEventResponder.h"

namespace Quill::Vellum {
class TappableBehaviour;
} // namespace Quill::Vellum

namespace Quill::FW2 {

class PatronBehaviour;
class VisitorSlotBehaviour;

/// Lets a tutorial light up a place at the counter together with the patron or pest standing there, and make a
/// patron there wait to be served by dragging, a potion tapped meanwhile going to that patron.
class VisitorSlotTutorialEventResponder final : public OnTutorialEventResponder {
public:
    static void Describe(TypeBuilder<VisitorSlotTutorialEventResponder>& type);

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnTutorialHandToggled(const Ref<ITutorialHandToggledEventData>& record) override;
    void OnTutorialInteractionDisabled(const Ref<ITutorialInteractionDisabledEventData>& record) override;
    void OnTutorialSetHighlight(const Ref<ITutorialSetHighlightEventData>& record) override;
    void OnTutorialClearHighlight(const Ref<ITutorialClearHighlightEventData>& record) override;

private:
    void OnPatronViewAssigned(const Handle<IPatron>& patron);
    void OnPestViewAssigned(const Handle<IPest>& pest);
    void OnPatronExited(const IOnPatronExitedEventData& signal);
    void OnPestGone(const PestEventData& signal);

    Handle<VisitorSlotBehaviour> _slot;
    Handle<TappableBehaviour> _tappable;
    /// The patron here whom the step's serve names, until the step ends.
    Handle<PatronBehaviour> _named;
    Subscriptions _disposables;
    Subscription _viewDisposable;
};

} // namespace Quill::FW2

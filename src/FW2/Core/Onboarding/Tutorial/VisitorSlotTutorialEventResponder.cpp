/*
 * Carries tutorial highlights and hand gestures over to whoever occupies a visitor slot. A
 * highlight record lights the occupant's figure at once, or waits on a subscription until its view
 * is assigned; a clear record, or the visitor leaving, puts the figure and a patron's status icons
 * back to normal. Drag and slide hands change how the patron takes input, and _tappable and _named
 * remember what was changed so that OnTutorialInteractionDisabled can undo it. Each handler
 * finishes by passing the record to the base class, though highlight and clear records meant for
 * another key stop before that.
 */
#include "FW2/Core/Onboarding/Tutorial/VisitorSlotTutorialEventResponder.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/StatusEffects.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Onboarding/Highlighters/RendererMeshGroupHighlighter.h"
#include "FW2/Core/Onboarding/Highlighters/SortingGroupHighlighter.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(VisitorSlotTutorialEventResponder, OnTutorialEventResponder);

namespace {

/// The group highlighter on a view that is alive, if it has one.
template <class TView>
Handle<RendererMeshGroupHighlighter> GroupHighlighterOf(const Handle<TView>& view) {
    return view ? view->template GetComponent<RendererMeshGroupHighlighter>() : nullptr;
}

/// The group highlighter of the figure of a patron or pest.
Handle<RendererMeshGroupHighlighter> GroupHighlighterOfVisitor(const Handle<Object>& visitor) {
    // Null covers several cases alike: a visitor that is neither patron nor pest, one whose view
    // is not there yet, and a view without a highlighter. Callers therefore need only one check.
    if (const Handle<PatronBehaviour> patron = visitor.As<PatronBehaviour>()) {
        return GroupHighlighterOf(patron->View());
    }
    if (const Handle<PestBehaviour> pest = visitor.As<PestBehaviour>()) {
        return GroupHighlighterOf(pest->View());
    }
    return nullptr;
}

/// The highlighter of the status icons over a patron, if it has them.
Handle<SortingGroupHighlighter> IconHighlighterOf(const Handle<PatronBehaviour>& patron) {
    // The icons hang under the status effect root and have a highlighter of their own, so lighting
    // the figure does not light them. A missing controller, root or highlighter gives null.
    const Handle<StatusEffectController> statusEffects = patron->GetComponent<StatusEffectController>();
    const Handle<SceneObject> root = statusEffects ? statusEffects->StatusEffectRoot() : nullptr;
    return root ? root->GetComponent<SortingGroupHighlighter>() : nullptr;
}

// Highlighters are looked up again here, not remembered from when they were lit, so this works
// from the visitor alone. Parts that are missing are skipped.
void ClearFigure(const Handle<Object>& visitor) {
    if (const Handle<RendererMeshGroupHighlighter> highlighter = GroupHighlighterOfVisitor(visitor)) {
        highlighter->ClearHighlight();
    }
    // The icons were lit with the figure, and would otherwise stay drawn out of their place for good.
    const Handle<PatronBehaviour> patron = visitor.As<PatronBehaviour>();
    if (const Handle<SortingGroupHighlighter> icons = patron ? IconHighlighterOf(patron) : nullptr) {
        icons->ClearHighlight();
    }
}

} // namespace

void VisitorSlotTutorialEventResponder::Describe(TypeBuilder<VisitorSlotTutorialEventResponder>& type) {
    type.Field<&VisitorSlotTutorialEventResponder::_slot>("slot");
}

void VisitorSlotTutorialEventResponder::OnFirstFrame() {
    _disposables += GameSessionEventBroadcaster::Subscribe<IOnPatronExitedEventData>(
        this, [this](const IOnPatronExitedEventData& signal) { OnPatronExited(signal); });
    // Elimination and escape both end in OnPestGone, which needs only the pest that the two
    // signals have in common.
    _disposables += GameSessionEventBroadcaster::Subscribe<IOnPestEliminatedEventData>(
        this, [this](const IOnPestEliminatedEventData& signal) { OnPestGone(signal); });
    _disposables += GameSessionEventBroadcaster::Subscribe<IOnPestEscapedEventData>(
        this, [this](const IOnPestEscapedEventData& signal) { OnPestGone(signal); });
    OnTutorialEventResponder::OnFirstFrame();
}

void VisitorSlotTutorialEventResponder::OnDestroy() {
    // The callbacks capture this object, so they are dropped before the base class tears down.
    _viewDisposable.Dispose();
    _disposables.Clear();
    OnTutorialEventResponder::OnDestroy();
}

void VisitorSlotTutorialEventResponder::OnTutorialSetHighlight(const Ref<ITutorialSetHighlightEventData>& record) {
    if (!IsAddressed(record)) {
        return;
    }
    // With no slot, or nobody in it, neither branch below is taken, and the record still reaches
    // the base class.
    const Handle<IVisitor> occupant = _slot ? _slot->Occupant() : nullptr;
    if (const Handle<PatronBehaviour> patron = occupant.As<PatronBehaviour>()) {
        if (const Handle<PatronView> view = patron->View()) {
            if (const Handle<RendererMeshGroupHighlighter> highlighter = GroupHighlighterOf(view)) {
                highlighter->SetHighlight();
            }
            if (const Handle<SortingGroupHighlighter> icons = IconHighlighterOf(patron)) {
                icons->SetHighlight();
            }
        } else {
            // The figure has not been built yet, so lighting it is put off until the patron
            // reports its view. The single _viewDisposable holds this wait for patrons and pests
            // alike, since a slot is asked for one occupant at a time.
            _viewDisposable = patron->OnViewAssignedAsObservable().Subscribe(
                this, [this](const Handle<IPatron>& assigned) { OnPatronViewAssigned(assigned); });
        }
    } else if (const Handle<PestBehaviour> pest = occupant.As<PestBehaviour>()) {
        if (const Handle<PestView> view = pest->View()) {
            if (const Handle<RendererMeshGroupHighlighter> highlighter = GroupHighlighterOf(view)) {
                highlighter->SetHighlight();
            }
        } else {
            _viewDisposable = pest->OnViewAssignedAsObservable().Subscribe(
                this, [this](const Handle<IPest>& assigned) { OnPestViewAssigned(assigned); });
        }
    }
    OnTutorialEventResponder::OnTutorialSetHighlight(record);
}

void VisitorSlotTutorialEventResponder::OnPatronViewAssigned(const Handle<IPatron>& patron) {
    const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>();
    // Returning here keeps the subscription, so a later assignment that does bring a view can
    // still light the figure.
    if (!behaviour || !behaviour->View()) {
        return;
    }
    if (const Handle<RendererMeshGroupHighlighter> highlighter = GroupHighlighterOf(behaviour->View())) {
        highlighter->SetHighlight();
    }
    // One lit view is enough; without this, a view assigned later would be lit as well.
    _viewDisposable.Dispose();
}

void VisitorSlotTutorialEventResponder::OnPestViewAssigned(const Handle<IPest>& pest) {
    const Handle<PestBehaviour> behaviour = pest.As<PestBehaviour>();
    // As with patrons, a signal without a usable view leaves the wait in place.
    if (!behaviour || !behaviour->View()) {
        return;
    }
    if (const Handle<RendererMeshGroupHighlighter> highlighter = GroupHighlighterOf(behaviour->View())) {
        highlighter->SetHighlight();
    }
    _viewDisposable.Dispose();
}

void VisitorSlotTutorialEventResponder::OnTutorialClearHighlight(const Ref<ITutorialClearHighlightEventData>& record) {
    if (!IsAddressed(record)) {
        return;
    }
    if (_slot) {
        ClearFigure(_slot->Occupant());
    }
    OnTutorialEventResponder::OnTutorialClearHighlight(record);
}

void VisitorSlotTutorialEventResponder::OnTutorialHandToggled(const Ref<ITutorialHandToggledEventData>& record) {
    const Handle<PatronBehaviour> patron = _slot ? _slot->Occupant().As<PatronBehaviour>() : nullptr;
    // Whatever its key, a dragging hand means the patron here must be served by dragging, not by a tap.
    if (record && record->handType == TutorialHand::Drag && patron) {
        if (const Handle<TappableBehaviour> tappable = patron->GetComponent<TappableBehaviour>()) {
            // Kept so that the same component is enabled again when the interaction ends, even if
            // the slot's occupant has changed by then.
            _tappable = tappable;
            tappable->SetEnabled(false);
        }
    }
    // A serve dragged to this place names its patron: a potion tapped instead goes there too.
    const bool drags = record && (record->handType == TutorialHand::Drag || record->handType == TutorialHand::Slide);
    // Unlike the tap switch above, naming needs a matching key. A drag hand for another key
    // disables the tap here but names nobody; a slide hand for this key names the patron and
    // leaves the tap enabled.
    if (drags && IsAddressed(record) && patron) {
        patron->SetNamedByLesson(true);
        _named = patron;
    }
    OnTutorialEventResponder::OnTutorialHandToggled(record);
}

void VisitorSlotTutorialEventResponder::OnTutorialInteractionDisabled(
    const Ref<ITutorialInteractionDisabledEventData>& record) {
    // The tap was disabled whatever the key, so it is restored whatever the key. Naming depended
    // on the key, so only a record addressed here takes it back.
    if (_tappable) {
        _tappable->SetEnabled(true);
    }
    _tappable = nullptr;
    if (IsAddressed(record) && _named) {
        _named->SetNamedByLesson(false);
        _named = nullptr;
    }
    OnTutorialEventResponder::OnTutorialInteractionDisabled(record);
}

void VisitorSlotTutorialEventResponder::OnPatronExited(const IOnPatronExitedEventData& signal) {
    // The patron comes from the signal and not from the slot, so the cleanup does not depend on
    // whether the slot has been emptied already.
    ClearFigure(signal.patron);
}

void VisitorSlotTutorialEventResponder::OnPestGone(const PestEventData& signal) {
    ClearFigure(signal.pest);
}

} // namespace Quill::FW2

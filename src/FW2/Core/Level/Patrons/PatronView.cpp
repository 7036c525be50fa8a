/*
 * Shows a patron on screen and passes what happens to it on to content as events. An instantiator
 * loads a view and binds it to its owner patron, if it has one; from then on the view follows the
 * patron's mood, phase, taps and drops. The controller drives a view from content instead and can
 * queue its calls until a view is assigned. The random instantiator chooses whose view to load,
 * and the legendary effects listen to the view's own events, not to the patron's.
 */
#include "FW2/Core/Level/Patrons/PatronView.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Random.h"
#include "FW2/Core/AppServices/SessionProviders.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Patrons/PatronAnimator.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "Vellum/Core/Items/OrderBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

#include <unordered_set>

namespace Quill::FW2 {

QUILL_REGISTER(PatronView, ViewBehaviour);
QUILL_REGISTER(PatronViewController, BaseBehaviour);
QUILL_REGISTER(PatronViewInstantiator, DynamicRuntimeInstantiator<PatronView>);
QUILL_REGISTER(RandomPatronViewInstantiator, PatronViewInstantiator);
QUILL_REGISTER(PatronLegendaryVFX, BaseBehaviour);

using Constants::PatronMood;
using Constants::PatronPhase;

void PatronView::Describe(TypeBuilder<PatronView>& type) {
    type.Base<ViewBehaviour>()
        .Field<&PatronView::_uiPositionOffset>("uiPositionOffset")
        .Field<&PatronView::_onInstantiate>("onInstantiate")
        .Field<&PatronView::_onLoaded>("onLoaded")
        .Field<&PatronView::_onMoodChanged>("onMoodChanged")
        .Field<&PatronView::_onPhaseChanged>("onPhaseChanged")
        .Field<&PatronView::_onCelebrate>("onCelebrate")
        .Field<&PatronView::_onOrderPlaced>("onOrderPlaced")
        .Field<&PatronView::_onOrderFulfilled>("onOrderFulfilled")
        .Field<&PatronView::_onOrderUnfulfilled>("onOrderUnfulfilled")
        .Field<&PatronView::_onTap>("onTap")
        .Field<&PatronView::_onDragEntered>("onDragEntered")
        .Field<&PatronView::_onDragExited>("onDragExited")
        .Field<&PatronView::_onDropped>("onDropped")
        .Field<&PatronView::_onPlaced>("onPlaced")
        .Field<&PatronView::_patronAnimator>("patronAnimator")
        .Method<&PatronView::PlaceOrder>("PlaceOrder")
        .Method<&PatronView::Celebrate>("Celebrate")
        .Method<&PatronView::SetAsUI>("SetAsUI")
        .Method<&PatronView::OnAssetsLoaded>("OnAssetsLoaded");
}

Ref<PatronConfig> PatronView::Config() const {
    // A config already held wins; the patron is asked only while there is none. That lets a view
    // without a patron work from a config given to it.
    if (!_config && _patron) {
        _config = _patron->Config();
    }
    return _config;
}

void PatronView::OnInstantiate(const Handle<IPatron>& patron) {
    // Signals of the previous patron are dropped first, so a view bound again does not react to
    // both.
    _patronDisposables.Clear();
    _patron = patron;
    // Listeners can already read the new patron here, but its mood and phase have not been applied
    // yet. The event is raised for an empty patron too.
    _onInstantiate.Raise(this);
    // Taps and drops come from components of a PatronBehaviour; a patron of another kind gives the
    // view its mood and phase only.
    if (const Handle<PatronBehaviour> behaviour = patron.As<PatronBehaviour>()) {
        if (const Handle<TappableBehaviour> tappable = behaviour->GetComponent<TappableBehaviour>()) {
            _patronDisposables += tappable->OnTapEndAsObservable().Subscribe(this, [this] { _onTap.Raise(this); });
        }
        if (const Handle<DropZoneBehaviour> dropZone = behaviour->DropZone()) {
            _patronDisposables +=
                dropZone->OnEnterAsObservable().Subscribe(this, [this] { _onDragEntered.Raise(this); });
            _patronDisposables += dropZone->OnExitAsObservable().Subscribe(this, [this] { _onDragExited.Raise(this); });
            _patronDisposables +=
                dropZone->OnReceiveAsDropZoneAsObservable().Subscribe(this, [this] { _onDropped.Raise(this); });
            _patronDisposables +=
                dropZone->OnReceiveAsPlaceTargetAsObservable().Subscribe(this, [this] { _onPlaced.Raise(this); });
        }
    }
    if (!patron) {
        return;
    }
    _patronDisposables += patron->OnMoodChangedAsObservable().Subscribe(this, &PatronView::OnPatronMoodChanged);
    _patronDisposables += patron->OnPhaseChangedAsObservable().Subscribe(this, &PatronView::OnPatronPhaseChanged);
    // The current state is applied by hand, so that a view bound late catches up: for a patron
    // that is already waiting, the order is placed at once. Mood goes before phase, so that phase
    // listeners find the last known mood up to date.
    SetMood(patron->Mood());
    OnPatronPhaseChanged(patron);
}

void PatronView::OnPatronMoodChanged(const Handle<IPatron>& patron) {
    SetMood(patron->Mood());
}

void PatronView::SetMood(PatronMood mood) {
    // A repeated mood raises nothing, which also holds on binding if the patron's mood equals the
    // one the view starts with.
    if (mood == _lastKnownMood) {
        return;
    }
    // Listeners read the mood before the change as the last known one.
    _onMoodChanged.Raise(this);
    _lastKnownMood = mood;
}

void PatronView::OnPatronPhaseChanged(const Handle<IPatron>& patron) {
    switch (patron->Phase()) {
    case PatronPhase::Entering:
        FaceSlot(patron->Slot());
        break;
    case PatronPhase::Waiting:
        PlaceOrder();
        break;
    case PatronPhase::Fulfilled:
        // A happy patron gets the celebration in place of the fulfilled event, so content that
        // must react to every served order has to listen to both.
        if (patron->Mood() == PatronMood::Happy) {
            Celebrate();
        } else {
            _onOrderFulfilled.Raise(this);
        }
        break;
    case PatronPhase::Unfulfilled:
        _onOrderUnfulfilled.Raise(this);
        break;
    default:
        break;
    }
    // Raised for every phase, including those the switch passes over, and after the phase's own
    // event.
    _onPhaseChanged.Raise(this);
}

void PatronView::FaceSlot(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> slotBehaviour = slot.As<VisitorSlotBehaviour>();
    const Ref<PatronConfig> config = Config();
    // The parent is what gets mirrored, so the view's own scale stays untouched; a view without a
    // parent cannot be turned.
    const Handle<SceneObject> parent = GetObject()->Parent();
    if (!slotBehaviour || !slotBehaviour->PreferredEntryPoint() || !config || !parent) {
        return;
    }
    const float entry = slotBehaviour->PreferredEntryPoint()->Transform()->Position().x;
    const float seat = slotBehaviour->GetTransform()->Position().x;
    // With equal x there is no side to come from, and with an undefined direction no way to tell
    // if the art needs mirroring, so the scale stays as it was.
    if (entry == seat || config->SpineDirection() == Constants::PatronSpineDirection::Undefined) {
        return;
    }
    const bool facesRight = config->SpineDirection() == Constants::PatronSpineDirection::FacingRight;
    const bool comesFromLeft = entry < seat;
    // Mirrors only when the art does not already look the way the patron walks. Art facing right,
    // entry at -5 and seat at 2: both flags are true, so the scale is 1. With the entry at 8 only
    // facesRight is true, so x becomes -1. Art facing left with that entry has both false and
    // stays at 1.
    parent->GetTransform()->SetLocalScale(Vec3(facesRight == comesFromLeft ? 1.0f : -1.0f, 1.0f, 1.0f));
}

void PatronView::PlaceOrder() {
    _onOrderPlaced.Raise(this);
}

void PatronView::Celebrate() {
    _onCelebrate.Raise(this);
}

void PatronView::SetAsUI() {
    if (!_patronAnimator) {
        return;
    }
    // Only a world skeleton is adapted; for any other kind the method leaves before it changes
    // anything.
    const Handle<WorldSkeleton> skeleton = _patronAnimator->SkeletonAnimation().As<WorldSkeleton>();
    if (!skeleton) {
        return;
    }
    // The skeleton is now drawn only where a mask covers it, so the UI around it has to supply
    // one.
    skeleton->SetMaskInteraction(MaskInteraction::VisibleInside);
    GetTransform()->SetLocalScale(Vec3(319.2f));
    GetTransform()->SetLocalPosition(Vec3(_uiPositionOffset, 0.0f));
    _patronAnimator->PerformAnimation("ui_happy");
    _patronAnimator->ToggleSeparator(false);
}

void PatronView::Dispose() {
    // Only the subscriptions go. The patron stays readable, and OnInstantiate can bind the view
    // again.
    _patronDisposables.Clear();
}

void PatronViewController::Describe(TypeBuilder<PatronViewController>& type) {
    // SetMood has two overloads; the cast registers the one that takes an int, so content passes
    // the mood as a number.
    type.Base<BaseBehaviour>()
        .Field<&PatronViewController::_patronView>("patronView")
        .Field<&PatronViewController::_deferActionsUntilViewAssigned>("deferActionsUntilViewAssigned")
        .Field<&PatronViewController::_targetSlot>("targetSlot")
        .Method<&PatronViewController::SetPatronView>("SetPatronView")
        .Method<static_cast<void (PatronViewController::*)(int)>(&PatronViewController::SetMood)>("SetMood")
        .Method<&PatronViewController::SetAlpha>("SetAlpha")
        .Method<&PatronViewController::FadeIn>("FadeIn")
        .Method<&PatronViewController::FadeOut>("FadeOut")
        .Method<&PatronViewController::WalkToTargetSlot>("WalkToTargetSlot")
        .Method<&PatronViewController::WalkToSlot>("WalkToSlot")
        .Method<&PatronViewController::PlaceOrder>("PlaceOrder")
        .Method<&PatronViewController::SettleAtTargetSlot>("SettleAtTargetSlot")
        .Method<&PatronViewController::SettleAtSlot>("SettleAtSlot")
        .Method<&PatronViewController::SetSkin>("SetSkin");
}

void PatronViewController::SetPatronView(const Handle<FW2::PatronView>& view) {
    const bool wasAbsent = !_patronView;
    _patronView = view;
    // The queue is played only when a view arrives where there was none. Swapping one view for
    // another replays nothing.
    if (!wasAbsent || !_deferActionsUntilViewAssigned || !view || !_deferredActions) {
        return;
    }
    // The queue is emptied before the actions run, so the loop walks a list that no action can
    // change. They run in the order of the calls: a mood set before a walk is already the last
    // known mood when the walk reads it.
    const std::vector<Action<>> actions = std::move(*_deferredActions);
    _deferredActions.reset();
    for (const Action<>& action : actions) {
        action.InvokeIfSet();
    }
}

// Runs the action now if there is a view, queues it if deferring is on, and otherwise drops it. An
// action may therefore use the view without checking it.
void PatronViewController::DoOrDeferWhenPatronViewAssigned(Action<> action) {
    if (_patronView) {
        action.InvokeIfSet();
        return;
    }
    if (!_deferActionsUntilViewAssigned) {
        return;
    }
    if (!_deferredActions) {
        _deferredActions.emplace();
    }
    _deferredActions->push_back(std::move(action));
}

void PatronViewController::SetMood(PatronMood mood) {
    // The action captures a bare pointer to this controller and may wait in the queue, hence the
    // WhileAlive guard around it.
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this, mood] { _patronView->SetMood(mood); }));
}

void PatronViewController::SetAlpha(float alpha) {
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this, alpha] {
        // The animator is looked up when the action runs, not when it is queued; a view without
        // one ignores the call.
        if (_patronView->PatronAnimator()) {
            _patronView->PatronAnimator()->SetAlpha(alpha);
        }
    }));
}

void PatronViewController::FadeIn() {
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this] {
        if (_patronView->PatronAnimator()) {
            _patronView->PatronAnimator()->FadeIn();
        }
    }));
}

void PatronViewController::FadeOut() {
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this] {
        if (_patronView->PatronAnimator()) {
            _patronView->PatronAnimator()->FadeOut();
        }
    }));
}

void PatronViewController::WalkToSlot(const Handle<IVisitorSlot>& slot) {
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this, slot] {
        if (!slot) {
            return;
        }
        // Turned before the walk starts, so that the patron does not set off facing the wrong way.
        _patronView->FaceSlot(slot);
        if (_patronView->PatronAnimator()) {
            _patronView->PatronAnimator()->WalkTo(slot, _patronView->LastKnownMood());
        }
    }));
}

void PatronViewController::PlaceOrder() {
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this] { _patronView->PlaceOrder(); }));
}

void PatronViewController::SettleAtSlot(const Handle<IVisitorSlot>& slot) {
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this, slot] {
        // Unlike a walk, settling leaves the facing as it is.
        if (slot && _patronView->PatronAnimator()) {
            _patronView->PatronAnimator()->SettleAt(slot, _patronView->LastKnownMood());
        }
    }));
}

void PatronViewController::SetSkin(const std::string& skinName) {
    // The name is captured by value, since the caller's string may be gone by the time a queued
    // action runs.
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this, skinName] {
        if (_patronView->PatronAnimator()) {
            _patronView->PatronAnimator()->SetSkin(skinName);
        }
    }));
}

void PatronViewInstantiator::Describe(TypeBuilder<PatronViewInstantiator>& type) {
    type.Base<DynamicRuntimeInstantiator<PatronView>>().Field<&PatronViewInstantiator::_owner>("owner");
}

void PatronViewInstantiator::OnInstantiated(const Handle<PatronView>& view) {
    // The view is bound before the base class handles it, so the base already works with a view
    // that knows its patron. Without an owner it stays unbound.
    if (_owner && view) {
        view->OnInstantiate(_owner);
    }
    DynamicRuntimeInstantiator<PatronView>::OnInstantiated(view);
}

void RandomPatronViewInstantiator::Describe(TypeBuilder<RandomPatronViewInstantiator>& type) {
    type.Base<PatronViewInstantiator>()
        .Field<&RandomPatronViewInstantiator::_patrons>("patrons")
        .Field<&RandomPatronViewInstantiator::_ownedPatronsOnly>("ownedPatronsOnly")
        .Field<&RandomPatronViewInstantiator::_dataProvider>("dataProvider")
        .Method<&RandomPatronViewInstantiator::LoadRandomPatronView>("LoadRandomPatronView");
}

Ref<PatronCatalog> RandomPatronViewInstantiator::Catalog() const {
    return _patrons.Catalog();
}

void RandomPatronViewInstantiator::LoadRandomPatronView() {
    const Ref<PatronCatalog> catalog = Catalog();
    if (!catalog) {
        return;
    }
    // The catalog is initialized on demand, before its list of patrons is read.
    if (!catalog->IsInitialized()) {
        catalog->Initialize();
    }
    // This is a copy, so the filter below can erase from it without touching the catalog.
    std::vector<Ref<IPatronDefinitionBridge>> patrons = catalog->Patrons();
    if (patrons.empty()) {
        return;
    }
    const Ref<IPlayerSaveData> playerData = _dataProvider ? _dataProvider->GetPlayerSaveData() : nullptr;
    // The filter needs the save data and its inventory; if either is absent, the choice is made
    // among all patrons.
    if (_ownedPatronsOnly && playerData && playerData->Inventory()) {
        std::unordered_set<std::string> owned;
        for (const Ref<PatronSaveData>& record : playerData->Inventory()->Patrons()) {
            owned.insert(record->Key());
        }
        // From a catalog of a, b and c with only b saved, b remains. If nothing remains, the
        // method ends and the earlier selection stands.
        std::erase_if(patrons,
                      [&owned](const Ref<IPatronDefinitionBridge>& patron) { return !owned.contains(patron->Key()); });
        if (patrons.empty()) {
            return;
        }
    }
    // Kept in a field because OnInstantiated needs it once the view exists. The index requires
    // Range to leave out its upper bound: three patrons give 0, 1 or 2.
    _selectedPatron = patrons[Random::Shared().Range(0, Count(patrons))];
    const Ref<PatronConfig> config = _selectedPatron->Config();
    // The view asset hangs on the default skin, so a patron without a config, a default skin or a
    // view asset loads nothing.
    const Ref<ISkinConfig> skin = config ? Ref<ISkinConfig>(config->GetDefaultSkin()) : nullptr;
    AssetReference view;
    if (skin && skin->TryGetAssetForType(Constants::PatronAssetType::View, view)) {
        LoadTemplate(AssetReference(view.Id()));
    }
}

void RandomPatronViewInstantiator::OnInstantiated(const Handle<PatronView>& view) {
    // With an owner, the view takes its config from that patron. Only without one does the random
    // choice supply it, and before the base call, so that it is in place for whatever follows.
    if (!Owner() && view && _selectedPatron && _selectedPatron->Config()) {
        view->SetConfig(_selectedPatron->Config());
    }
    PatronViewInstantiator::OnInstantiated(view);
}

void PatronLegendaryVFX::Describe(TypeBuilder<PatronLegendaryVFX>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PatronLegendaryVFX::_patronView>("patronView")
        .Field<&PatronLegendaryVFX::_patronAnimator>("patronAnimator")
        .Field<&PatronLegendaryVFX::_enterAnimation>("enterAnimation")
        .Field<&PatronLegendaryVFX::_exitAnimation>("exitAnimation")
        .Method<&PatronLegendaryVFX::Initialize>("Initialize")
        .Method<&PatronLegendaryVFX::PlayEnter>("PlayEnter")
        .Method<&PatronLegendaryVFX::PlayExit>("PlayExit");
}

void PatronLegendaryVFX::Initialize() {
    if (!_patronView) {
        return;
    }
    // The view raises its phase event after its own handling, so these effects start once the view
    // has turned or placed the order.
    _disposables += _patronView->OnPhaseChangedAsObservable().Subscribe(this, &PatronLegendaryVFX::OnViewPhaseChanged);
    // The exit effect is tied to the celebration, so a patron that is served while not happy, or
    // not served, does not trigger it through its phase.
    _disposables += _patronView->OnCelebrateAsObservable().Subscribe(this, [this] { PlayExit(); });
}

void PatronLegendaryVFX::OnViewPhaseChanged(const Handle<PatronView>& view) {
    // A view that shows only a config has no patron, and so no phase to react to.
    const Handle<IPatron> patron = view ? view->Patron() : nullptr;
    if (!patron) {
        return;
    }
    if (patron->Phase() == PatronPhase::Waiting) {
        StartRoutine(ShowNextFrame());
    } else if (patron->Phase() == PatronPhase::Entering) {
        PlayEnter();
    }
}

Routine PatronLegendaryVFX::ShowNextFrame() {
    // Waiting a frame lets the other handlers of the phase change finish first. The animator is
    // checked after the wait, as it may be gone by then.
    co_await NextFrame();
    if (_patronAnimator) {
        _patronAnimator->Show();
    }
}

void PatronLegendaryVFX::PlayEnter() {
    if (_enterAnimation) {
        _enterAnimation->Play();
    }
}

void PatronLegendaryVFX::PlayExit() {
    if (_exitAnimation) {
        _exitAnimation->Play();
    }
}

} // namespace Quill::FW2

#include "FW2/Core/Level/Patrons/PatronView.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/RenderSeparator.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SortingGroup.h"
#include "Engine/Text/Format.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Data/SessionProviders.h"
#include "FW2/Core/Economy/Skins/SkinConfig.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureFader.h"
#include "Vellum/Core/Orders/OrderBehaviour.h"
#include "Vellum/Core/Touch/Drag/DropZoneBehaviour.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

#include <unordered_set>

namespace Quill::FW2 {

QUILL_REGISTER(PatronView, ViewBehaviour);
QUILL_REGISTER(PatronAnimator, BaseBehaviour);
QUILL_REGISTER(PatronViewController, BaseBehaviour);
QUILL_REGISTER(PatronViewInstantiator, DynamicRuntimeInstantiator<PatronView>);
QUILL_REGISTER(RandomPatronViewInstantiator, PatronViewInstantiator);
QUILL_REGISTER(PatronLegendaryVFX, BaseBehaviour);

using Constants::PatronMood;
using Constants::PatronPhase;

namespace {

std::string MoodName(PatronMood mood) {
    return Constants::ToAnimationName(mood);
}

/// The first command of that key in the group of that key; empty when either is missing.
bool TryFindCommand(const Handle<SpineExtensions::SpineSkeletonAnimator>& animator, const std::string& groupKey,
                    const std::string& commandKey, Ref<SpineExtensions::SpineAnimationCommandGroup>& group,
                    Ref<SpineExtensions::SpineAnimationCommand>& command) {
    command = nullptr;
    if (!animator || !animator->TryGetAnimationCommandGroup(groupKey, group)) {
        return false;
    }
    for (const Ref<SpineExtensions::SpineAnimationCommand>& candidate : group->Commands()) {
        if (candidate && candidate->Key() == commandKey) {
            command = candidate;
            break;
        }
    }
    return true;
}

} // namespace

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
    if (!_config && _patron) {
        _config = _patron->Config();
    }
    return _config;
}

void PatronView::OnInstantiate(const Handle<IPatron>& patron) {
    _patronDisposables.Clear();
    _patron = patron;
    _onInstantiate.Raise(this);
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
    SetMood(patron->Mood());
    OnPatronPhaseChanged(patron);
}

void PatronView::OnPatronMoodChanged(const Handle<IPatron>& patron) {
    SetMood(patron->Mood());
}

void PatronView::SetMood(PatronMood mood) {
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
    _onPhaseChanged.Raise(this);
}

void PatronView::FaceSlot(const Handle<IVisitorSlot>& slot) {
    const Handle<VisitorSlotBehaviour> slotBehaviour = slot.As<VisitorSlotBehaviour>();
    const Ref<PatronConfig> config = Config();
    const Handle<SceneObject> parent = GetObject()->Parent();
    if (!slotBehaviour || !slotBehaviour->PreferredEntryPoint() || !config || !parent) {
        return;
    }
    const float entry = slotBehaviour->PreferredEntryPoint()->Transform()->Position().x;
    const float seat = slotBehaviour->GetTransform()->Position().x;
    if (entry == seat || config->SpineDirection() == Constants::PatronSpineDirection::Undefined) {
        return;
    }
    const bool facesRight = config->SpineDirection() == Constants::PatronSpineDirection::FacingRight;
    const bool comesFromLeft = entry < seat;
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
    const Handle<WorldSkeleton> skeleton = _patronAnimator->SkeletonAnimation().As<WorldSkeleton>();
    if (!skeleton) {
        return;
    }
    skeleton->SetMaskInteraction(MaskInteraction::VisibleInside);
    GetTransform()->SetLocalScale(Vec3(319.2f));
    GetTransform()->SetLocalPosition(Vec3(_uiPositionOffset, 0.0f));
    _patronAnimator->PerformAnimation("ui_happy");
    _patronAnimator->ToggleSeparator(false);
}

void PatronView::Dispose() {
    _patronDisposables.Clear();
}

void PatronAnimator::Describe(TypeBuilder<PatronAnimator>& type) {
    type.Base<BaseBehaviour>()
        .Field<&PatronAnimator::_skeletonController>("skeletonController")
        .Field<&PatronAnimator::_animator>("animator")
        .Field<&PatronAnimator::_fader>("fader")
        .Field<&PatronAnimator::_backRenderer>("backRenderer")
        .Field<&PatronAnimator::_frontRenderer>("frontRenderer")
        .Field<&PatronAnimator::_backSortingGroup>("backSortingGroup")
        .Field<&PatronAnimator::_frontSortingGroup>("frontSortingGroup")
        .Field<&PatronAnimator::_onStep>("onStep")
        .Field<&PatronAnimator::_onStomp>("onStomp")
        .Method<&PatronAnimator::OnInstantiated>("OnInstantiated")
        .Method<static_cast<void (PatronAnimator::*)(const Handle<PatronView>&)>(&PatronAnimator::OnPhaseChanged)>(
            "OnPhaseChanged")
        .Method<static_cast<void (PatronAnimator::*)(const Handle<PatronView>&)>(&PatronAnimator::OnMoodChanged)>(
            "OnMoodChanged")
        .Method<&PatronAnimator::OnFootstepEvent>("OnFootstepEvent")
        .Method<&PatronAnimator::Show>("Show")
        .Method<&PatronAnimator::Hide>("Hide")
        .Method<&PatronAnimator::PerformAnimation>("PerformAnimation")
        .Method<&PatronAnimator::ToggleSeparator>("ToggleSeparator")
        .Method<&PatronAnimator::SetSkin>("SetSkin")
        .Method<&PatronAnimator::SetAlpha>("SetAlpha")
        .Method<&PatronAnimator::FadeIn>("FadeIn")
        .Method<&PatronAnimator::FadeOut>("FadeOut");
}

Handle<AnimatedSkeleton> PatronAnimator::SkeletonAnimation() const {
    return _skeletonController ? _skeletonController->GetSkeletonAnimationComponent() : nullptr;
}

bool PatronAnimator::HasSkeleton() const {
    const Handle<AnimatedSkeleton> skeleton = SkeletonAnimation();
    return skeleton && skeleton->IsBuilt();
}

void PatronAnimator::OnEnable() {
    _rebuildSubscription.Clear();
    if (_skeletonController) {
        _rebuildSubscription +=
            _skeletonController->OnRebuildAsObservable().Subscribe(this, [this] { ReplayDeferred(); });
    }
}

void PatronAnimator::Defer(Action<> request) {
    if (!_deferredAnimations) {
        _deferredAnimations.emplace();
    }
    _deferredAnimations->push_back(std::move(request));
}

void PatronAnimator::ReplayDeferred() {
    if (!_deferredAnimations) {
        return;
    }
    // Taken out first: a replayed request may find the skeleton gone again and wait for the next rebuild.
    const std::vector<Action<>> requests = std::move(*_deferredAnimations);
    _deferredAnimations.reset();
    for (const Action<>& request : requests) {
        request.InvokeIfSet();
    }
}

void PatronAnimator::SetBackSortingOrder(int order) {
    if (_backSortingGroup) {
        _backSortingGroup->SetSortingOrder(order);
    }
}

void PatronAnimator::SetFrontSortingOrder(int order) {
    if (_frontSortingGroup) {
        _frontSortingGroup->SetSortingOrder(order);
    }
}

void PatronAnimator::OnInstantiated(const Handle<PatronView>& view) {
    const Handle<PatronBehaviour> patron = view ? view->Patron().As<PatronBehaviour>() : nullptr;
    if (!patron) {
        return;
    }
    // The view may be gone by the time the patron leaves; the patron then walks out by itself.
    patron->SetExitDelegate([self = Handle<PatronAnimator>(this), patron](const Action<>& leave) {
        return self && patron && self->OnExitRequested(patron, leave);
    });
}

bool PatronAnimator::OnExitRequested(const Handle<PatronBehaviour>& patron, const Action<>& leave) {
    const bool served = patron->Order() && patron->Order()->IsFulfilled();
    Ref<SpineExtensions::SpineAnimationCommandGroup> group;
    Ref<SpineExtensions::SpineAnimationCommand> command;
    if (!served || patron->Mood() != PatronMood::Happy) {
        Walk(patron);
        const std::string mood = MoodName(patron->Mood());
        if (!TryFindCommand(_animator, "start_walk_" + mood, "leave_" + mood, group, command)) {
            return false;
        }
        if (!command) {
            leave.InvokeIfSet();
            return true;
        }
        command->OnComplete().Subscribe(this, [leave] { leave.InvokeIfSet(); });
        return true;
    }
    PerformAnimation("exit_happy");
    if (!TryFindCommand(_animator, "exit_happy", "leave_happy", group, command)) {
        return false;
    }
    if (!command) {
        Walk(patron);
        leave.InvokeIfSet();
        return true;
    }
    command->OnComplete().Subscribe(this, [this, patron, leave] {
        if (patron) {
            Walk(patron);
        }
        leave.InvokeIfSet();
    });
    return true;
}

void PatronAnimator::OnPhaseChanged(const Handle<PatronView>& view) {
    if (!HasSkeleton()) {
        Defer([self = Handle<PatronAnimator>(this), view] {
            if (self) {
                self->OnPhaseChanged(view);
            }
        });
        return;
    }
    const Handle<IPatron> patron = view ? view->Patron() : nullptr;
    if (!patron) {
        return;
    }
    const int phase = static_cast<int>(patron->Phase());
    if (phase > static_cast<int>(PatronPhase::Exited)) {
        throw OutOfRangeError(Format("Phase: {0}", phase));
    }
    switch (patron->Phase()) {
    case PatronPhase::Entering:
        Walk(patron.As<PatronBehaviour>());
        break;
    case PatronPhase::Waiting:
        SettleAt(patron->Slot(), patron->Mood());
        break;
    case PatronPhase::Fulfilled:
        OnFulfilled(view);
        break;
    default:
        break;
    }
}

void PatronAnimator::OnMoodChanged(const Handle<PatronView>& view) {
    if (view && view->Patron()) {
        OnMoodChanged(view->LastKnownMood(), view->Patron()->Mood());
    }
}

void PatronAnimator::OnMoodChanged(PatronMood previousMood, PatronMood newMood) {
    PerformAnimation("change_" + MoodName(previousMood) + "_to_" + MoodName(newMood));
}

void PatronAnimator::OnFulfilled(const Handle<PatronView>& view) {
    const Handle<PatronBehaviour> patron = view ? view->Patron().As<PatronBehaviour>() : nullptr;
    if (patron && patron->Mood() == PatronMood::Happy) {
        PerformAnimation("exit_happy");
    }
}

void PatronAnimator::Walk(const Handle<PatronBehaviour>& patron) {
    if (!patron) {
        return;
    }
    if (const Handle<VisitorSlotBehaviour> slot = patron->Slot().As<VisitorSlotBehaviour>()) {
        SetBackSortingOrder(slot->WalkingAreaSortOrder() - 1);
        SetFrontSortingOrder(slot->WalkingAreaSortOrder());
    }
    OnWalk(patron->Mood());
}

void PatronAnimator::WalkTo(const Handle<IVisitorSlot>& slot, PatronMood mood) {
    if (const Handle<VisitorSlotBehaviour> slotBehaviour = slot.As<VisitorSlotBehaviour>()) {
        SetBackSortingOrder(slotBehaviour->WalkingAreaSortOrder() - 1);
        SetFrontSortingOrder(slotBehaviour->WalkingAreaSortOrder());
    }
    OnWalk(mood);
}

void PatronAnimator::SettleAt(const Handle<IVisitorSlot>& slot, PatronMood mood) {
    if (const Handle<VisitorSlotBehaviour> slotBehaviour = slot.As<VisitorSlotBehaviour>()) {
        SetBackSortingOrder(slotBehaviour->CountertopSortOrder() - 1);
        SetFrontSortingOrder(slotBehaviour->CountertopSortOrder() + 1);
    }
    OnSettle(mood);
}

void PatronAnimator::OnWalk(PatronMood mood) {
    PerformAnimation("start_walk_" + MoodName(mood));
}

void PatronAnimator::OnSettle(PatronMood mood) {
    PerformAnimation("settle_" + MoodName(mood));
}

void PatronAnimator::OnFootstepEvent(
    const SpineExtensions::SpineSkeletonController::OnSpineEventTrackEntryEventInfo& e) {
    const std::string& name = e.event.name;
    if (name == "step") {
        _onStep.Raise(this);
    } else if (name == "stomp") {
        _onStomp.Raise(this);
    }
}

void PatronAnimator::Show() {
    if (_backRenderer) {
        _backRenderer->SetEnabled(true);
    }
    if (_frontRenderer) {
        _frontRenderer->SetEnabled(true);
    }
}

void PatronAnimator::Hide() {
    if (_backRenderer) {
        _backRenderer->SetEnabled(false);
    }
    if (_frontRenderer) {
        _frontRenderer->SetEnabled(false);
    }
}

void PatronAnimator::PerformAnimation(const std::string& animationName) {
    if (!HasSkeleton()) {
        Defer([self = Handle<PatronAnimator>(this), animationName] {
            if (self) {
                self->PerformAnimation(animationName);
            }
        });
        return;
    }
    if (_animator) {
        _animator->PerformAnimation(animationName);
    }
}

void PatronAnimator::ToggleSeparator(bool enable) {
    if (!HasSkeleton()) {
        Defer([self = Handle<PatronAnimator>(this), enable] {
            if (self) {
                self->ToggleSeparator(enable);
            }
        });
        return;
    }
    const Handle<Component> skeleton = SkeletonAnimation().As<Component>();
    if (const Handle<RenderSeparator> separator = skeleton ? skeleton->GetComponent<RenderSeparator>() : nullptr) {
        separator->SetEnabled(enable);
    }
}

void PatronAnimator::SetSkin(const std::string& skinName) {
    if (!HasSkeleton()) {
        Defer([self = Handle<PatronAnimator>(this), skinName] {
            if (self) {
                self->SetSkin(skinName);
            }
        });
        return;
    }
    const Ref<Skeleton> skeleton = SkeletonAnimation()->GetSkeleton();
    skeleton->SetSkin(skinName);
    skeleton->SetSlotsToSetupPose();
}

void PatronAnimator::SetAlpha(float alpha) {
    _alpha = alpha;
    if (_fader) {
        _fader->SetAlpha(alpha);
        _fader->EnableRenderers(alpha < 1.0f);
    }
}

void PatronAnimator::FadeIn() {
    if (_fader) {
        _fader->FadeTo(_fader->FadeInSeconds(), 0.0f, _alpha);
    }
}

void PatronAnimator::FadeOut() {
    if (_fader) {
        _fader->FadeTo(_fader->FadeOutSeconds(), _alpha, 0.0f);
    }
}

void PatronViewController::Describe(TypeBuilder<PatronViewController>& type) {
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
    if (!wasAbsent || !_deferActionsUntilViewAssigned || !view || !_deferredActions) {
        return;
    }
    const std::vector<Action<>> actions = std::move(*_deferredActions);
    _deferredActions.reset();
    for (const Action<>& action : actions) {
        action.InvokeIfSet();
    }
}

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
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this, mood] { _patronView->SetMood(mood); }));
}

void PatronViewController::SetAlpha(float alpha) {
    DoOrDeferWhenPatronViewAssigned(WhileAlive(this, [this, alpha] {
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
        if (slot && _patronView->PatronAnimator()) {
            _patronView->PatronAnimator()->SettleAt(slot, _patronView->LastKnownMood());
        }
    }));
}

void PatronViewController::SetSkin(const std::string& skinName) {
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
    if (!catalog->IsInitialized()) {
        catalog->Initialize();
    }
    std::vector<Ref<IPatronDefinitionBridge>> patrons = catalog->Patrons();
    if (patrons.empty()) {
        return;
    }
    const Ref<IPlayerSaveData> playerData = _dataProvider ? _dataProvider->GetPlayerSaveData() : nullptr;
    if (_ownedPatronsOnly && playerData && playerData->Inventory()) {
        std::unordered_set<std::string> owned;
        for (const Ref<PatronSaveData>& record : playerData->Inventory()->Patrons()) {
            owned.insert(record->Key());
        }
        std::erase_if(patrons,
                      [&owned](const Ref<IPatronDefinitionBridge>& patron) { return !owned.contains(patron->Key()); });
        if (patrons.empty()) {
            return;
        }
    }
    _selectedPatron = patrons[Random::Shared().Range(0, Count(patrons))];
    const Ref<PatronConfig> config = _selectedPatron->Config();
    const Ref<ISkinConfig> skin = config ? Ref<ISkinConfig>(config->GetDefaultSkin()) : nullptr;
    AssetReference view;
    if (skin && skin->TryGetAssetForType(Constants::PatronAssetType::View, view)) {
        LoadTemplate(AssetReference(view.Id()));
    }
}

void RandomPatronViewInstantiator::OnInstantiated(const Handle<PatronView>& view) {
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
    _disposables += _patronView->OnPhaseChangedAsObservable().Subscribe(this, &PatronLegendaryVFX::OnViewPhaseChanged);
    _disposables += _patronView->OnCelebrateAsObservable().Subscribe(this, [this] { PlayExit(); });
}

void PatronLegendaryVFX::OnViewPhaseChanged(const Handle<PatronView>& view) {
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

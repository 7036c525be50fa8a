/*
 * Draws a pest and keeps it correctly layered and turned while it moves to, stands at and leaves
 * its slot. PestViewInstantiator hands a new view its owner, and PestView then subscribes to that
 * pest's taps, phases and movement. Movement handlers work out a back and a front sorting order
 * from the slot and pass them to PestAnimator, which applies them to its two renderers.
 * PestAnimator also keeps animation keys that arrive before the skeleton is ready and plays them
 * after a rebuild.
 */
#include "FW2/Core/Level/Pests/PestView.h"

#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SortingGroup.h"
#include "FW2/Core/Config/Pests/PestConfig.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Level/Visitors/VisitorSlotMover.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/Controllers/SpineSkeletonController.h"
#include "Vellum/Core/Touch/Tap/TappableBehaviour.h"

namespace Quill::FW2 {

QUILL_REGISTER(PestAnimator, BaseBehaviour);
QUILL_REGISTER(PestView, ViewBehaviour);
QUILL_REGISTER(PestViewInstantiator, DynamicRuntimeInstantiator<PestView>);

void PestAnimator::Describe(TypeBuilder<PestAnimator>& type) {
    type.Field<&PestAnimator::_skeletonController>("skeletonController")
        .Field<&PestAnimator::_animator>("animator")
        .Field<&PestAnimator::_backRenderer>("backRenderer")
        .Field<&PestAnimator::_frontRenderer>("frontRenderer")
        .Method<&PestAnimator::PerformAnimation>("PerformAnimation")
        .Method<&PestAnimator::PlayAnimation>("PlayAnimation")
        .Method<&PestAnimator::AddAnimation>("AddAnimation")
        .Method<&PestAnimator::SetFrontSortingOrder>("SetFrontSortingOrder")
        .Method<&PestAnimator::SetBackSortingOrder>("SetBackSortingOrder")
        .Method<&PestAnimator::Show>("Show")
        .Method<&PestAnimator::Hide>("Hide");
}

// Empty without a controller, and also when the controller's skeleton is of another kind than
// WorldSkeleton, so callers check the result.
Handle<WorldSkeleton> PestAnimator::Skeleton() const {
    if (!_skeletonController) {
        return nullptr;
    }
    const Handle<AnimatedSkeleton> skeleton = _skeletonController->GetSkeletonAnimationComponent();
    return skeleton.As<WorldSkeleton>();
}

void PestAnimator::PerformAnimation(const std::string& key) {
    const Handle<WorldSkeleton> skeleton = Skeleton();
    // The component can exist before its skeleton does, so both are checked. Keys wait in the
    // order they came, since a later one may build on an earlier one.
    if (!skeleton || !skeleton->GetSkeleton()) {
        if (!_deferredAnimations) {
            _deferredAnimations.emplace();
        }
        _deferredAnimations->push_back(key);
        return;
    }
    if (_animator) {
        _animator->PerformAnimation(key);
    }
}

// Works on track 0 and, unlike PerformAnimation, defers nothing: without a skeleton or tracks the
// request is lost and the result is null.
Ref<TrackEntry> PestAnimator::PlayAnimation(const std::string& name, bool loop) {
    const Handle<WorldSkeleton> skeleton = Skeleton();
    const Ref<AnimationTracks> tracks = skeleton ? skeleton->Tracks() : nullptr;
    return tracks ? tracks->SetAnimation(0, name, loop) : nullptr;
}

Ref<TrackEntry> PestAnimator::AddAnimation(const std::string& name, bool loop) {
    const Handle<WorldSkeleton> skeleton = Skeleton();
    const Ref<AnimationTracks> tracks = skeleton ? skeleton->Tracks() : nullptr;
    // Queued on the same track 0 that PlayAnimation sets, so it follows what plays there instead
    // of replacing it.
    return tracks ? tracks->QueueAnimation(0, name, loop, 0.0f) : nullptr;
}

namespace {

/// Where a pest is drawn against its slot: in the walking area when it walks, and just behind or in front of the
/// countertop, by `countertopOffset`, when it materialises.
int MovementSortOrder(const Handle<VisitorSlotBehaviour>& slot, const Ref<PestConfig>& config, int countertopOffset) {
    if (!slot || !config) {
        return 0;
    }
    // With a countertop at 10, a materialising pest gets 9 for its back and 11 for its front, so
    // the counter is drawn between them. A walking pest gets one order for both parts, and the
    // offset is not used.
    switch (config->MovementType()) {
    case Constants::VisitorMovementType::Walk:
        return slot->WalkingAreaSortOrder();
    case Constants::VisitorMovementType::Materialize:
        return slot->CountertopSortOrder() + countertopOffset;
    }
    return 0;
}

/// A part drawn by a renderer with shapes of its own below it keeps them together in a sorting group on the
/// renderer's object: the group then goes before or behind the counter, and the shapes keep their order within it.
void SetPartSortingOrder(const Handle<Renderer>& renderer, int order) {
    if (!renderer) {
        return;
    }
    // A group that is switched off doesn't count, and the order then goes to the renderer itself.
    if (const Handle<SortingGroup> group = renderer->GetComponent<SortingGroup>(); group && group->IsEnabled()) {
        group->SetSortingOrder(order);
        return;
    }
    renderer->SetSortingOrder(order);
}

} // namespace

void PestAnimator::SetFrontSortingOrder(int order) {
    SetPartSortingOrder(_frontRenderer, order);
}

void PestAnimator::SetBackSortingOrder(int order) {
    SetPartSortingOrder(_backRenderer, order);
}

void PestAnimator::Show() {
    if (_frontRenderer) {
        _frontRenderer->SetEnabled(true);
    }
    if (_backRenderer) {
        _backRenderer->SetEnabled(true);
    }
}

void PestAnimator::Hide() {
    if (_frontRenderer) {
        _frontRenderer->SetEnabled(false);
    }
    if (_backRenderer) {
        _backRenderer->SetEnabled(false);
    }
}

void PestAnimator::OnEnable() {
    if (_skeletonController) {
        // The rebuild signal is what empties the deferred list, so keys stored before the skeleton
        // exists depend on this subscription.
        _subscriptions +=
            _skeletonController->OnRebuildSkeletonAnimationAsObservable().Subscribe(this, [this] { ReplayDeferred(); });
    }
}

void PestAnimator::ReplayDeferred() {
    if (!_deferredAnimations) {
        return;
    }
    // A replayed key may be deferred again, into a list of its own.
    const std::vector<std::string> keys = std::move(*_deferredAnimations);
    _deferredAnimations.reset();
    for (const std::string& key : keys) {
        // Goes straight to the animator, past the skeleton check in PerformAnimation. Without an
        // animator the keys are dropped.
        if (_animator) {
            _animator->PerformAnimation(key);
        }
    }
}

void PestView::Describe(TypeBuilder<PestView>& type) {
    type.Field<&PestView::_sortOrder>("sortOrder")
        .Field<&PestView::_onInstantiate>("onInstantiate")
        .Field<&PestView::_onLoaded>("onLoaded")
        .Field<&PestView::_onPhaseChanged>("onPhaseChanged")
        .Field<&PestView::_onTap>("onTap")
        .Field<&PestView::_onRandomized>("onRandomized")
        .Field<&PestView::_skeletonAnimation>("skeletonAnimation")
        .Field<&PestView::_pestAnimator>("pestAnimator")
        .Method<&PestView::Show>("Show")
        .Method<&PestView::Hide>("Hide")
        .Method<&PestView::RandomizeSkin>("RandomizeSkin")
        .Method<&PestView::FaceSlot>("FaceSlot")
        .Method<&PestView::OnAssetsLoaded>("OnAssetsLoaded");
}

Ref<PestConfig> PestView::Config() const {
    return _pest ? _pest->Config() : nullptr;
}

void PestView::OnInstantiate(const Handle<IPest>& pest) {
    // Links to the pest before must go first, or its taps and movement would still drive this
    // view.
    _pestDisposables.Clear();
    _pest = pest;
    _onInstantiate.Raise(this);
    if (const Handle<PestBehaviour> gamePest = pest.As<PestBehaviour>()) {
        if (const Handle<TappableBehaviour> tappable = gamePest->GetComponent<TappableBehaviour>()) {
            _pestDisposables += tappable->OnTapEndAsObservable().Subscribe(this, [this] { _onTap.Raise(this); });
        }
        if (const Handle<VisitorSlotMover> mover = gamePest->GetComponent<VisitorSlotMover>()) {
            // The pest may already be under way when its view arrives, so the current state is
            // applied by hand before later changes are subscribed to. Exiting is checked last
            // because its sorting orders have to win over those just set.
            if (mover->IsMoving()) {
                OnMovingToSlot(mover);
            } else {
                OnMovedToSlot(mover);
            }
            if (mover->IsExiting()) {
                OnExitingSlot(mover);
            }
            _pestDisposables += mover->OnMovementBeganAsObservable().Subscribe(this, &PestView::OnMovingToSlot);
            _pestDisposables += mover->OnMovementCompletedAsObservable().Subscribe(this, &PestView::OnMovedToSlot);
            _pestDisposables += mover->OnExitBeganAsObservable().Subscribe(this, &PestView::OnExitingSlot);
        }
    }
    if (pest) {
        _pestDisposables += pest->OnPhaseChangedAsObservable().Subscribe(this, [this] { _onPhaseChanged.Raise(this); });
    }
    // Raised once without a phase change, so that content can take up the phase the pest is
    // already in. It is raised for an empty pest too.
    _onPhaseChanged.Raise(this);
}

void PestView::Show() {
    if (_skeletonAnimation) {
        _skeletonAnimation->SetEnabled(true);
    }
    if (_pestAnimator) {
        _pestAnimator->Show();
    }
}

void PestView::Hide() {
    if (_skeletonAnimation) {
        // Only the components are switched off. The object stays active, and the subscriptions
        // made in OnInstantiate are left in place.
        _skeletonAnimation->SetEnabled(false);
    }
    if (_pestAnimator) {
        _pestAnimator->Hide();
    }
}

void PestView::RandomizeSkin(const std::string& ignoreSkinName) {
    if (!_skeletonAnimation || !_skeletonAnimation->Data()) {
        return;
    }
    std::vector<std::string> names;
    // Leaving out the given name, usually the skin worn now, ensures a different one. If nothing
    // else remains, the skin stays and no event is raised.
    for (const Ref<SkeletonSkin>& skin : _skeletonAnimation->Data()->Skins()) {
        if (skin->Name() != ignoreSkinName) {
            names.push_back(skin->Name());
        }
    }
    if (names.empty()) {
        return;
    }
    _skeletonAnimation->SetSkinName(At(names, Random::Shared().Next(Count(names))));
    if (const Ref<Engine::Skeleton> skeleton = _skeletonAnimation->GetSkeleton()) {
        // Slots still hold attachments of the old skin until they are reset. The reset also undoes
        // what the animation had set, so the tracks are applied again straight away to avoid a
        // frame in the setup pose.
        skeleton->SetSlotsToSetupPose();
        _skeletonAnimation->Tracks()->Apply(*skeleton);
    }
    _onRandomized.Raise();
}

void PestView::FaceSlot() {
    if (!_visitorSlot) {
        return;
    }
    const Ref<PestConfig> config = Config();
    const Handle<SceneObject> parent = GetObject()->Parent();
    if (!config || !parent) {
        return;
    }
    const float view = GetTransform()->Position().x;
    const float slot = _visitorSlot->GetTransform()->Position().x;
    float facing = 0.0f;
    switch (config->SpineDirection()) {
    case Constants::PestSpineDirection::FacingRight:
        // A skeleton drawn facing right at x 3 with its slot at 5 keeps 1, and at x 7 it gets -1,
        // which mirrors it. One drawn facing left gets the opposite signs. At equal x the 0 means
        // that the present facing is kept.
        facing = view < slot ? 1.0f : (view > slot ? -1.0f : 0.0f);
        break;
    case Constants::PestSpineDirection::FacingLeft:
        facing = view < slot ? -1.0f : (view > slot ? 1.0f : 0.0f);
        break;
    default:
        break;
    }
    if (facing != 0.0f) {
        // This replaces the parent's whole scale, so any other size set on the parent is lost.
        parent->GetTransform()->SetLocalScale(Vec3(facing, 1.0f, 1.0f));
    }
}

// Leaves out the view's own _sortOrder, which the movement handlers add. The same goes for the
// front order.
int PestView::GetBackMovementSortOrder() const {
    return MovementSortOrder(_visitorSlot, Config(), -1);
}

int PestView::GetFrontMovementSortOrder() const {
    return MovementSortOrder(_visitorSlot, Config(), 1);
}

void PestView::OnMovingToSlot(const Handle<VisitorSlotMover>& mover) {
    const Handle<VisitorSlotBehaviour> slot = mover->VisitorSlot().As<VisitorSlotBehaviour>();
    // A mover without a usable slot leaves the last known one in force, so the pest is still
    // sorted against something sensible.
    if (slot && slot != _visitorSlot) {
        _visitorSlot = slot;
    }
    if (!_visitorSlot) {
        return;
    }
    SetSortingOrders(GetBackMovementSortOrder() + _sortOrder, GetFrontMovementSortOrder() + _sortOrder);
    FaceSlot();
}

void PestView::OnMovedToSlot(const Handle<VisitorSlotMover>& /*mover*/) {
    // A pest that was already standing when its view arrived has had no movement to supply a slot,
    // so it is asked for its own.
    if (!_visitorSlot && _pest) {
        _visitorSlot = _pest->Slot().As<VisitorSlotBehaviour>();
    }
    if (!_visitorSlot) {
        return;
    }
    // At the slot the movement type no longer matters: a countertop of 10 and a _sortOrder of 2
    // give 11 for the back and 13 for the front.
    const int countertop = _visitorSlot->CountertopSortOrder() + _sortOrder;
    SetSortingOrders(countertop - 1, countertop + 1);
}

void PestView::OnExitingSlot(const Handle<VisitorSlotMover>& /*mover*/) {
    if (!_visitorSlot) {
        return;
    }
    // A walking pest returns to the walking area's order, while one that materialises keeps its
    // place around the countertop. Its facing is left alone.
    SetSortingOrders(GetBackMovementSortOrder() + _sortOrder, GetFrontMovementSortOrder() + _sortOrder);
}

void PestView::SetSortingOrders(int back, int front) {
    if (!_pestAnimator) {
        return;
    }
    _pestAnimator->SetBackSortingOrder(back);
    _pestAnimator->SetFrontSortingOrder(front);
}

void PestViewInstantiator::Describe(TypeBuilder<PestViewInstantiator>& type) {
    type.Field<&PestViewInstantiator::_owner>("owner");
}

void PestViewInstantiator::OnInstantiated(const Handle<PestView>& view) {
    if (view) {
        // The pest is handed over before the base class continues, so whatever that does meets a
        // view that already knows its pest.
        view->OnInstantiate(_owner);
    }
    DynamicRuntimeInstantiator::OnInstantiated(view);
}

} // namespace Quill::FW2

/*
 * Turns a patron's phase, mood and exit into named animation commands and sorting orders. View
 * callbacks choose a command name from a table indexed by mood, and PerformAnimation passes it to
 * the skeleton animator. Requests that need a skeleton are queued while none is built and replayed
 * when the controller reports a rebuild, which is listened to only while this component is
 * enabled. OnInstantiated has to run with a view of a live patron before that patron leaves,
 * because it installs the delegate that holds the exit back until the leaving animation completes.
 */
#include "FW2/Core/Level/Patrons/PatronAnimator.h"

#include "Engine/Animation/Skeleton/RenderSeparator.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/SortingGroup.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimator.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureFader.h"
#include "Vellum/Core/Items/OrderBehaviour.h"

#include <array>

namespace Quill::FW2 {

QUILL_REGISTER(PatronAnimator, BaseBehaviour);

using Constants::PatronMood;
using Constants::PatronPhase;

namespace {

std::string MoodName(PatronMood mood) {
    return Constants::ToAnimationName(mood);
}

/// The names of the commands that follow a mood, made once: a name made at each walk, each settling and each change of
/// mood took memory in frames that took none else.
struct MoodCommandNames {
    // Moods are used directly as indices into these arrays, so their numeric values must stay
    // within 0 to 2. A new mood needs a larger count here, or its index falls outside the tables.
    static constexpr size_t MoodCount = 3;

    std::array<std::string, MoodCount> walk;
    std::array<std::string, MoodCount> leave;
    std::array<std::string, MoodCount> settle;
    std::array<std::array<std::string, MoodCount>, MoodCount> change;

    static const MoodCommandNames& Get() {
        // Built on the first call and shared by all animators from then on; callers may keep the
        // reference, as the table lives until the program ends.
        static const MoodCommandNames names;
        return names;
    }

    static size_t IndexOf(PatronMood mood) { return static_cast<size_t>(mood); }

private:
    MoodCommandNames() {
        for (size_t from = 0; from < MoodCount; ++from) {
            const std::string mood = MoodName(static_cast<PatronMood>(from));
            walk[from] = "start_walk_" + mood;
            leave[from] = "leave_" + mood;
            settle[from] = "settle_" + mood;
            for (size_t to = 0; to < MoodCount; ++to) {
                // The pair with equal moods is filled in too, so a change from a mood to itself
                // still has a name to look up.
                change[from][to] = "change_" + mood + "_to_" + MoodName(static_cast<PatronMood>(to));
            }
        }
    }
};

/// The first command of that key in the group of that key; empty when either is missing.
bool TryFindCommand(const Handle<SpineExtensions::SpineSkeletonAnimator>& animator, const std::string& groupKey,
                    const std::string& commandKey, Ref<SpineExtensions::SpineAnimationCommandGroup>& group,
                    Ref<SpineExtensions::SpineAnimationCommand>& command) {
    // Cleared first so the caller never sees a command from an earlier search. The result only
    // tells whether the group was found: true with an empty command means the group exists but
    // holds no command of that key, and OnExitRequested treats the two cases differently.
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
    // A component that exists but is not built yet counts as no skeleton, which sends requests to
    // the queue.
    return skeleton && skeleton->IsBuilt();
}

void PatronAnimator::OnEnable() {
    // Dropping the old subscription first keeps a rebuild from replaying through two listeners.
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
    // A moved-from optional still counts as holding a value, so it is emptied explicitly. A
    // request that defers itself again during the loop then starts a new list instead of touching
    // the one being run.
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
        // True means the animator has taken charge of calling `leave`; false hands the exit back
        // to the patron.
        return self && patron && self->OnExitRequested(patron, leave);
    });
}

bool PatronAnimator::OnExitRequested(const Handle<PatronBehaviour>& patron, const Action<>& leave) {
    const bool served = patron->Order() && patron->Order()->IsFulfilled();
    Ref<SpineExtensions::SpineAnimationCommandGroup> group;
    Ref<SpineExtensions::SpineAnimationCommand> command;
    // The happy exit needs both a fulfilled order and a happy mood. A served patron in another
    // mood, or a happy one without a fulfilled order, walks off with the leave command of its
    // mood.
    if (!served || patron->Mood() != PatronMood::Happy) {
        // The walk is requested before the lookup, so it is under way even when the result is
        // false and the patron leaves by itself.
        Walk(patron);
        const MoodCommandNames& names = MoodCommandNames::Get();
        const size_t mood = MoodCommandNames::IndexOf(patron->Mood());
        if (!TryFindCommand(_animator, names.walk[mood], names.leave[mood], group, command)) {
            return false;
        }
        // The walk group has no leave command to wait for, so the patron is released at once
        // rather than held forever.
        if (!command) {
            leave.InvokeIfSet();
            return true;
        }
        // From here the exit hangs on this command completing; only then is `leave` run.
        command->OnComplete().Subscribe(this, [leave] { leave.InvokeIfSet(); });
        return true;
    }
    PerformAnimation("exit_happy");
    if (!TryFindCommand(_animator, "exit_happy", "leave_happy", group, command)) {
        return false;
    }
    // Nothing marks the end of the happy exit, so the walk starts and the patron is released right
    // away.
    if (!command) {
        Walk(patron);
        leave.InvokeIfSet();
        return true;
    }
    // The walk follows the happy exit instead of cutting it short. The patron is checked again
    // because it may be gone by then, yet `leave` is still run.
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
        // The whole call is queued, not its outcome: phase, mood and slot are read at replay, so a
        // patron that has moved on in the meantime is animated for its phase at that time.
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
    // Exited is the highest phase accepted; a larger number is reported as an error instead of
    // slipping into the default case.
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
    // The remaining phases start nothing here; the walk out comes from the exit delegate.
    default:
        break;
    }
}

void PatronAnimator::OnMoodChanged(const Handle<PatronView>& view) {
    if (view && view->Patron()) {
        // The last known mood must still be the old one when this runs, since it picks the
        // starting half of the command name.
        OnMoodChanged(view->LastKnownMood(), view->Patron()->Mood());
    }
}

void PatronAnimator::OnMoodChanged(PatronMood previousMood, PatronMood newMood) {
    PerformAnimation(
        MoodCommandNames::Get().change[MoodCommandNames::IndexOf(previousMood)][MoodCommandNames::IndexOf(newMood)]);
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
        // Back and front parts get neighbouring orders: with a walking area at 5, the back is
        // drawn at 4 and the front at 5. Without a suitable slot the orders stay as they were, and
        // the walk still plays.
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
        // Leaves the countertop's own order free between the two parts: for a countertop at 10,
        // the back gets 9 and the front 11, so the counter sits between them.
        SetBackSortingOrder(slotBehaviour->CountertopSortOrder() - 1);
        SetFrontSortingOrder(slotBehaviour->CountertopSortOrder() + 1);
    }
    OnSettle(mood);
}

void PatronAnimator::OnWalk(PatronMood mood) {
    PerformAnimation(MoodCommandNames::Get().walk[MoodCommandNames::IndexOf(mood)]);
}

void PatronAnimator::OnSettle(PatronMood mood) {
    PerformAnimation(MoodCommandNames::Get().settle[MoodCommandNames::IndexOf(mood)]);
}

void PatronAnimator::OnFootstepEvent(
    const SpineExtensions::SpineSkeletonController::OnSpineEventTrackEntryEventInfo& e) {
    const std::string& name = e.event.name;
    // The match is exact, and events of other names are ignored.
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
        // The name is captured by value, as the caller's string may be gone at replay. The handle
        // to this animator is checked then too, so a request outliving it does nothing.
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
    // Setting a skin does not by itself replace attachments that the old skin left in the slots;
    // returning the slots to their setup pose makes them take those of the new skin.
    skeleton->SetSlotsToSetupPose();
}

void PatronAnimator::SetAlpha(float alpha) {
    // Kept even without a fader, because it is the visible end of both fades.
    _alpha = alpha;
    if (_fader) {
        _fader->SetAlpha(alpha);
        // The fader's renderers are needed only for partial transparency: an alpha of 0.5 turns
        // them on, 1.0 turns them off.
        _fader->EnableRenderers(alpha < 1.0f);
    }
}

void PatronAnimator::FadeIn() {
    if (_fader) {
        // Rises to the stored alpha, not to full opacity: after SetAlpha(0.5) the fade runs from 0
        // to 0.5.
        _fader->FadeTo(_fader->FadeInSeconds(), 0.0f, _alpha);
    }
}

void PatronAnimator::FadeOut() {
    if (_fader) {
        // The stored alpha is left unchanged, so a later FadeIn returns to the same level.
        _fader->FadeTo(_fader->FadeOutSeconds(), _alpha, 0.0f);
    }
}

} // namespace Quill::FW2

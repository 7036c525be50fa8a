/*
 * Shows a dialogue character and animates its entries, exits and slot changes. Those calls set up
 * parent, pose and tint, then build a routine with MoveRoutine or FadeRoutine, both of which run
 * on TweenRoutine, and hand it to StartMove. Load has to finish first, because it creates the
 * runner that StartMove needs. The stored animation and mirroring are what ReapplyPose puts back
 * after a move or an interruption, while _doOutro tells CancelMove whether the interrupted routine
 * was an exit.
 */
#include "FW2/Core/Onboarding/Dialogue/CharacterSkeleton.h"

#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Async/Wait.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "SpineExtensions/AssetManagement/SkeletonAssetLoaders.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(CharacterSkeleton, BaseBehaviour);

namespace {

// Linear in each channel, alpha included, and t is not clamped here; TweenRoutine passes values
// from 0 to 1.
Color BlendColors(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

bool SameColor(Color first, Color second) {
    const float distance = (first.r - second.r) * (first.r - second.r) + (first.g - second.g) * (first.g - second.g) +
                           (first.b - second.b) * (first.b - second.b) + (first.a - second.a) * (first.a - second.a);
    // This is a squared distance, so colours count as equal when they lie less than about 0.00001
    // apart. That absorbs rounding in the stored tint.
    return distance < 1e-10f;
}

} // namespace

void CharacterSkeleton::Describe(TypeBuilder<CharacterSkeleton>& type) {
    type.Field<&CharacterSkeleton::_offscreenLeft>("offscreenLeft")
        .Field<&CharacterSkeleton::_offscreenRight>("offscreenRight")
        .Field<&CharacterSkeleton::_offscreenTop>("offscreenTop")
        .Field<&CharacterSkeleton::_offscreenBottom>("offscreenBottom")
        .Field<&CharacterSkeleton::_dimColor>("dimColor")
        .Field<&CharacterSkeleton::_skeleton>("skeleton")
        .Field<&CharacterSkeleton::_loader>("loader");
}

Task<> CharacterSkeleton::Load(std::string name) {
    _name = std::move(name);
    // The callback captures this handle instead of the component, so it can check that the graphic
    // still exists when the asset arrives.
    const Handle<CanvasSkeleton> skeleton = _skeleton;
    co_await _loader->LoadAssetAsync([skeleton](const Handle<Object>& asset) {
        const Handle<SkeletonData> data = asset.As<SkeletonData>();
        if (!data || !skeleton) {
            return;
        }
        skeleton->SetData(Ref<SkeletonData>(data));
        skeleton->Rebuild();
        skeleton->MatchRectToBounds();
    });
    // The character may have been destroyed during the load.
    if (!IsAlive()) {
        co_return;
    }
    // Created last, so that StartMove refuses every move until the load is over. The runner gets
    // CancelMove as its clean-up for an interrupted routine, guarded against a component that is
    // gone.
    _moveRoutine.emplace(Handle<Component>(this), WhileAlive(this, [this] { CancelMove(); }));
}

void CharacterSkeleton::SetHighlighted(bool highlight) {
    _skeleton->SetColor(highlight ? Color::White() : _dimColor);
}

void CharacterSkeleton::ToggleHighlighted() {
    // Lights the character only if it has the dim tint now. Any other colour, such as one halfway
    // through a fade, counts as lit and is dimmed.
    SetHighlighted(SameColor(_skeleton->Color(), _dimColor));
}

void CharacterSkeleton::PlayAnimation(const std::string& animation) {
    if (IsBlank(animation)) {
        return;
    }
    const Ref<AnimationTracks> tracks = _skeleton->Tracks();
    if (!tracks) {
        return;
    }
    // Content may name an animation that this figure lacks; the one that plays then goes on.
    try {
        // Track 0 holds the one looping animation, so a new name replaces the one before.
        tracks->SetAnimation(0, animation, true);
    } catch (const std::exception&) {
    }
}

void CharacterSkeleton::SetFlipped(bool flipped) {
    // Sets the whole scale outright, so repeating a call changes nothing, and any other scale on
    // the graphic is lost.
    _skeleton->GetTransform()->SetLocalScale(flipped ? Vec3(-1.0f, 1.0f, 1.0f) : Vec3(1.0f));
}

void CharacterSkeleton::ToggleFlipped() {
    const Handle<Transform> graphic = _skeleton->GetTransform();
    graphic->SetLocalScale(graphic->LocalScale().x > 0.0f ? Vec3(-1.0f, 1.0f, 1.0f) : Vec3(1.0f));
}

void CharacterSkeleton::SetTopLayer() {
    if (const Handle<SceneObject> anchor = GetObject()->Parent()) {
        anchor->SetAsLastSibling();
    }
}

void CharacterSkeleton::SetLowerLayer() {
    MoveSlotAnchor(-1);
}

void CharacterSkeleton::SetUpperLayer() {
    MoveSlotAnchor(1);
}

// Reorders the anchor, not the character, since siblings are drawn in order and the character is a
// child of its slot. The index is clamped: the last of three anchors has index 2, and an offset of
// 1 gives 3, which is cut back to 2.
void CharacterSkeleton::MoveSlotAnchor(int offset) {
    const Handle<SceneObject> anchor = GetObject()->Parent();
    if (!anchor || !anchor->Parent()) {
        return;
    }
    anchor->SetSiblingIndex(std::clamp(anchor->SiblingIndex() + offset, 0, anchor->Parent()->ChildCount() - 1));
}

void CharacterSkeleton::AnimateEnter(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                                     Vec3 source, bool doFlip) {
    // StartMove below may interrupt an exit that still runs, and CancelMove then reads this flag.
    // Left true, it would hide the character that is just coming in.
    _doOutro = false;
    GetObject()->SetParent(newParent->GetObject(), Keep::WorldPlacement);
    GetObject()->SetActive(true);
    _isFlipped = doFlip;
    _isRightSlot = right;
    SetFlipped(doFlip);
    // Stored along with the mirroring before the move starts, so that an interruption and the
    // normal end both put back the new pose.
    _currentAnimation = animation;
    PlayAnimation(animation);
    SetHighlighted(false);
    StartMove(MoveRoutine(source, Vec3(0.0f), OffscreenTime, false, [this] { ReapplyPose(); }));
}

void CharacterSkeleton::AnimateEnter(const std::string& animation, const Handle<RectTransform>& newParent, bool right,
                                     bool flip) {
    AnimateEnter(animation, newParent, right, right ? _offscreenRight : _offscreenLeft, flip);
}

void CharacterSkeleton::AnimateEnterFromLeft(const std::string& animation, const Handle<RectTransform>& newParent,
                                             bool right, bool flip) {
    AnimateEnter(animation, newParent, right, _offscreenLeft, flip);
}

void CharacterSkeleton::AnimateEnterFromRight(const std::string& animation, const Handle<RectTransform>& newParent,
                                              bool right, bool flip) {
    AnimateEnter(animation, newParent, right, _offscreenRight, flip);
}

void CharacterSkeleton::AnimateEnterFromTop(const std::string& animation, const Handle<RectTransform>& newParent,
                                            bool right, bool flip) {
    AnimateEnter(animation, newParent, right, _offscreenTop, flip);
}

void CharacterSkeleton::AnimateEnterFromBottom(const std::string& animation, const Handle<RectTransform>& newParent,
                                               bool right, bool flip) {
    AnimateEnter(animation, newParent, right, _offscreenBottom, flip);
}

void CharacterSkeleton::AnimateEnterFadeIn(const std::string& animation, const Handle<RectTransform>& newParent,
                                           bool right, bool flip) {
    _doOutro = false;
    _skeleton->SetColor(Color::Clear());
    GetObject()->SetParent(newParent->GetObject(), Keep::WorldPlacement);
    // The fade changes only the colour, so the character has to be placed in its slot here.
    // Reparenting keeps its world placement and would leave it where it stood.
    GetRectTransform()->SetAnchoredPosition(Vec2(0.0f));
    GetObject()->SetActive(true);
    _isRightSlot = right;
    _isFlipped = flip;
    SetFlipped(flip);
    _currentAnimation = animation;
    PlayAnimation(animation);
    SetHighlighted(false);
    StartMove(FadeRoutine(Color::Clear(), Color::White(), OffscreenTime, false, [this] { SetFlipped(_isFlipped); }));
}

void CharacterSkeleton::AnimateExit(Vec3 target) {
    if (!GetObject()->IsActiveSelf()) {
        return;
    }
    SetHighlighted(false);
    // The exit starts from the slot's centre, wherever the character is at that moment. Hide runs
    // only at the end, so the character stays active for the whole move.
    StartMove(MoveRoutine(Vec3(0.0f), target, OffscreenTime, true, [this] { Hide(); }));
}

void CharacterSkeleton::AnimateExit() {
    switch (_exitTransition) {
    case ExitTransition::ToLeft:
        AnimateExit(_offscreenLeft);
        return;
    case ExitTransition::ToRight:
        AnimateExit(_offscreenRight);
        return;
    case ExitTransition::ToTop:
        AnimateExit(_offscreenTop);
        return;
    case ExitTransition::ToBottom:
        AnimateExit(_offscreenBottom);
        return;
    case ExitTransition::FadeOut:
        AnimateExitFadeOut();
        return;
    case ExitTransition::Default:
        break;
    }
    // Reached for the default transition: the character leaves on the side of the slot it last
    // settled in.
    AnimateExit(_isRightSlot ? _offscreenRight : _offscreenLeft);
}

void CharacterSkeleton::AnimateExitToLeft() {
    AnimateExit(_offscreenLeft);
}

void CharacterSkeleton::AnimateExitToRight() {
    AnimateExit(_offscreenRight);
}

void CharacterSkeleton::AnimateExitToTop() {
    AnimateExit(_offscreenTop);
}

void CharacterSkeleton::AnimateExitToBottom() {
    AnimateExit(_offscreenBottom);
}

void CharacterSkeleton::AnimateExitFadeOut() {
    if (!GetObject()->IsActiveSelf()) {
        return;
    }
    SetHighlighted(false);
    StartMove(FadeRoutine(Color::White(), Color::Clear(), OffscreenTime, true, [this] { Hide(); }));
}

void CharacterSkeleton::AnimateTransition(const std::string& animation, const Handle<RectTransform>& newParent,
                                          bool right, bool setFlipped) {
    // Has to be read before SetParent, as it serves both to detect an unchanged slot and to find
    // where the move starts.
    const Handle<SceneObject> oldParent = GetObject()->Parent();
    if (oldParent == newParent->GetObject()) {
        // The same animation is not set again, because that would restart its loop.
        if (animation != _currentAnimation) {
            PlayAnimation(animation);
        }
        _currentAnimation = animation;
        _isFlipped = setFlipped;
        SetFlipped(setFlipped);
        return;
    }
    GetObject()->SetParent(newParent->GetObject(), Keep::WorldPlacement);
    GetObject()->SetActive(true);
    // Expresses the old anchor's position in the new anchor's space, so the move starts where the
    // old slot is. With unscaled anchors at x 300 and x 900, the source is -600 and the character
    // travels from there to 0. Without an old parent it starts in place.
    const Vec3 source =
        oldParent ? newParent->InverseTransformPoint(oldParent->GetTransform()->Position()) : Vec3(0.0f);
    SetHighlighted(false);
    // Side, animation and mirroring are stored only on arrival. If the move is interrupted before
    // that, CancelMove puts back the earlier pose.
    StartMove(MoveRoutine(source, Vec3(0.0f), TransitionTime, false, [this, right, animation, setFlipped] {
        _isRightSlot = right;
        _currentAnimation = animation;
        _isFlipped = setFlipped;
        ReapplyPose();
    }));
}

// Brings the character to a settled state, so the next routine does not begin from a half-finished
// one. ReapplyPose uses the fields as they stand now, which an entry has already overwritten with
// its own values.
void CharacterSkeleton::CancelMove() {
    if (_doOutro) {
        Hide();
        return;
    }
    GetTransform()->SetLocalPosition(Vec3(0.0f));
    ReapplyPose();
}

// Works on the anchored position, so the z of both ends is ignored. From x -3840 to 0, a share of
// 0.25 gives -2880.
Routine CharacterSkeleton::MoveRoutine(Vec3 source, Vec3 target, float duration, bool isOutro, Action<> endAction) {
    const Handle<RectTransform> rect = GetRectTransform();
    return TweenRoutine(
        duration, isOutro,
        [rect, source, target](float t) { rect->SetAnchoredPosition(Vec2(source + (target - source) * t)); },
        std::move(endAction));
}

Routine CharacterSkeleton::FadeRoutine(Color source, Color target, float duration, bool isOutro, Action<> endAction) {
    const Handle<CanvasSkeleton> skeleton = _skeleton;
    return TweenRoutine(
        duration, isOutro, [skeleton, source, target](float t) { skeleton->SetColor(BlendColors(source, target, t)); },
        std::move(endAction));
}

// With a duration of 0.16 and frames of 0.05 seconds, the shares are 0.3125, 0.625 and 0.9375; the
// fourth frame would give 1.25 and is clamped to 1. A duration of 0 skips the loop, and with it
// the division, and goes straight to the end value.
Routine CharacterSkeleton::TweenRoutine(float duration, bool isOutro, Action<float> apply, Action<> endAction) {
    _doOutro = isOutro;
    // The first frame already shows its share of the way, and the last one the end exactly.
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        apply(std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await EndOfNextFrame();
    }
    apply(1.0f);
    // Runs only when the tween gets to its end. An interrupted routine never comes here, which is
    // why CancelMove has to do the settling.
    endAction.InvokeIfSet();
    co_await NextFrame();
}

void CharacterSkeleton::StartMove(Routine routine) {
    if (!_moveRoutine) {
        throw InvalidOperationError("A dialogue character moves only once it has loaded.");
    }
    _moveRoutine->Start(std::move(routine));
}

// Uses the stored mirroring, so a ToggleFlipped made in the meantime is undone.
void CharacterSkeleton::ReapplyPose() {
    SetFlipped(_isFlipped);
    PlayAnimation(_currentAnimation);
}

void CharacterSkeleton::Hide() {
    GetObject()->SetActive(false);
}

} // namespace Quill::FW2

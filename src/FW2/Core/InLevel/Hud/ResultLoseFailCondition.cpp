/*
 * Presents the reason a level was lost. PlayFailConditionSequence publishes the failed flags;
 * responders in the scene whose condition matches raise their own event and publish their
 * transform in return, which allows the hand pointer to be shown. Halfway through, the highlights
 * are reset and the icon flies off, and at the end a second signal tells the responders to hide.
 * Apart from that, the first patron who leaves angry, where that loses the level, gets a mark at
 * its slot as soon as it happens. The icons must be registered by flag before the sequence starts,
 * or none is dimmed.
 */
#include "FW2/Core/InLevel/Hud/ResultLoseFailCondition.h"

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Animation/Skeleton/SkeletonClip.h"
#include "Engine/Animation/Skeleton/SkeletonData.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScreenPoints.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Mechanics/IPatron.h"

namespace Quill::FW2 {

QUILL_REGISTER(ResultLoseFailCondition, BaseBehaviour);
QUILL_REGISTER(FailConditionResponder, BaseBehaviour);
QUILL_REGISTER(FailConditionHighlighterSpine, FailConditionResponder);

namespace {

// One common bit is enough, so a responder set to several conditions answers to each of them, and
// one set to None answers to nothing.
bool SharesFlag(Constants::FailFlags left, Constants::FailFlags right) {
    return (left & right) != Constants::FailFlags::None;
}

/// Whether the patron's leaving angry loses its level, which is the only case the mark explains.
bool LosesByLeavingAngry(const IPatron& patron) {
    // A patron without a session, or a session without a variant, counts as not losing the level.
    const Handle<ILevelSession> session = patron.LevelSession();
    const Ref<ILevelVariant> variant = session ? session->LevelVariant() : nullptr;
    return variant && HasFlag(variant->FailFlags(), Constants::FailFlags::AngryPatron);
}

} // namespace

void ResultLoseFailCondition::Describe(TypeBuilder<ResultLoseFailCondition>& type) {
    using Self = ResultLoseFailCondition;
    type.Field<&Self::_canvas>("canvas")
        .Field<&Self::_duration>("duration")
        .Field<&Self::_failIconRoot>("failIconRoot")
        .Field<&Self::_handPointer>("handPointer")
        .Field<&Self::_failIconFeedback>("failIconFeedback")
        .Field<&Self::_handPointerFeedback>("handPointerFeedback")
        .Field<&Self::_patronFail>("patronFail")
        .Field<&Self::_onIconFly>("onIconFly")
        .Field<&Self::_onPointAtFailCondition>("onPointAtFailCondition")
        .Field<&Self::_onResetHighlights>("onResetHighlights")
        .Field<&Self::_failConditionLabel>("failConditionLabel")
        .Field<&Self::_textAngryPatron>("textAngryPatron")
        .Field<&Self::_textDiscardedItem>("textDiscardedItem")
        .Field<&Self::_textRuinedItem>("textRuinedItem")
        .Field<&Self::_textStolenCoins>("textStolenCoins")
        .Method<&Self::RemoveFailFlagIcon>("RemoveFailFlagIcon")
        .Method<&Self::SetFailConditionText>("SetFailConditionText")
        .Method<&Self::ToggleTriggeredIcon>("ToggleTriggeredIcon")
        .Method<&Self::RestoreAllIconAlpha>("RestoreAllIconAlpha")
        .Method<&Self::ShowHandPointerAtTarget>("ShowHandPointerAtTarget")
        .Method<&Self::SetPatronFailPosition>("SetPatronFailPosition");
}

void ResultLoseFailCondition::OnAwake() {
    // The handler's parameter type selects the signal. Subscribing on awake means the angry patron
    // can be noticed long before the sequence plays.
    _failDisposable += GameSessionEventBroadcaster::Subscribe(this, &ResultLoseFailCondition::SetFailedSource);
    _failDisposable += GameSessionEventBroadcaster::Subscribe(this, &ResultLoseFailCondition::HighlightFailingPatron);
}

void ResultLoseFailCondition::RegisterFailIcon(Constants::FailFlags flag, const Handle<SceneObject>& iconInstance) {
    _failIcons[flag] = iconInstance;
    // Images are kept in a map of their own for fading. An icon without an Image can still be
    // found by its flag, but its alpha is left alone.
    if (const Handle<Image> image = iconInstance ? iconInstance->GetComponent<Image>() : nullptr) {
        _failIconImages[flag] = image;
    }
}

Handle<SceneObject> ResultLoseFailCondition::GetFailIcon(Constants::FailFlags flag) const {
    // The lookup is by exact key: a combination of flags finds nothing unless it was registered as
    // that combination.
    const Handle<SceneObject>* icon = _failIcons.Find(flag);
    return icon ? *icon : nullptr;
}

// The asset reference is taken by value because the coroutine suspends while loading, and a
// reference to the caller's argument could be gone by the time it continues.
Task<> ResultLoseFailCondition::SpawnFailFlagIcon(AssetReference iconAsset) {
    if (!iconAsset.IsSet() || !_failIconRoot) {
        co_return;
    }
    const Handle<SceneObject> icon = co_await iconAsset.InstantiateAsync({.parent = _failIconRoot->GetObject()});
    // The component may have been destroyed while the icon was loading, so its life is checked
    // before a member is written.
    if (icon && IsAlive()) {
        // The strip's icon carries its rule's words beside it; the large copy is the picture alone, since the label
        // across the shop says what happened.
        for (const Handle<SceneObject>& child : icon->Children()) {
            // Only direct children are looked at; text nested deeper stays visible.
            if (child->GetComponent<Text>()) {
                child->SetActive(false);
            }
        }
        _spawnedFailFlagIcon = icon;
    }
}

// The flag is not used, since one spawned icon is tracked at a time. Clearing the handle makes a
// second call harmless.
void ResultLoseFailCondition::RemoveFailFlagIcon(Constants::FailFlags) {
    if (_spawnedFailFlagIcon) {
        Destroy(_spawnedFailFlagIcon);
        _spawnedFailFlagIcon = nullptr;
    }
}

void ResultLoseFailCondition::SetFailConditionText(Constants::FailFlags flag) {
    if (!_failConditionLabel) {
        return;
    }
    using Constants::FailFlags;
    // Matches single flags only. A combination such as AngryPatron with StolenCoins falls to the
    // default.
    switch (flag) {
    case FailFlags::AngryPatron:
        _failConditionLabel->SetStringReference(_textAngryPatron);
        return;
    case FailFlags::DiscardedItem:
        _failConditionLabel->SetStringReference(_textDiscardedItem);
        return;
    case FailFlags::RuinedItem:
        _failConditionLabel->SetStringReference(_textRuinedItem);
        return;
    case FailFlags::StolenCoins:
        _failConditionLabel->SetStringReference(_textStolenCoins);
        return;
    default:
        // Replaces the text reference so that the reason of an earlier failure does not stay on
        // the label.
        _failConditionLabel->SetStringReference(LocalizedString());
        return;
    }
}

// The two waits split _duration in half: with a duration of 3, the icon flies at 1.5 seconds and
// the hide signal goes out at 3. Both signals must carry the same flags, because responders test
// them against their own condition each time.
Routine ResultLoseFailCondition::PlayFailConditionSequence(Constants::FailFlags flags) {
    SetFailConditionText(flags);
    // The responders answer at once, and so name the hand's target.
    GameSessionEventBroadcaster::Publish(ShowFailConditionMet{.flags = flags});
    // Looked up before the next two calls, as both read _triggeredIcon: one to choose what stays
    // opaque, the other to place the hand.
    _triggeredIcon = GetFailIcon(flags);
    ToggleTriggeredIcon();
    ShowHandPointerAtTarget();
    co_await WaitSeconds(_duration * 0.5f);
    _onResetHighlights.Raise();
    _onIconFly.Raise();
    co_await WaitSeconds(_duration * 0.5f);
    GameSessionEventBroadcaster::Publish(HideFailConditionMet{.flags = flags});
    // Lets HighlightFailingPatron mark a patron again in the next attempt.
    _patronFailed = false;
    // The mark explains this failure only; the next attempt starts without it.
    if (_patronFail) {
        _patronFail->SetActive(false);
    }
}

void ResultLoseFailCondition::SetAlphaOfIcons(const Handle<SceneObject>& opaque, float otherAlpha) {
    for (const auto& [flag, image] : _failIconImages) {
        if (!image) {
            continue;
        }
        const Handle<SceneObject>* icon = _failIcons.Find(flag);
        // With three registered icons and an other alpha of 0.4, the triggered one ends at 1.0 and
        // the remaining two at 0.4.
        image->SetAlpha(icon && *icon == opaque ? 1.0f : otherAlpha);
    }
}

void ResultLoseFailCondition::ToggleTriggeredIcon() {
    // Without this check a failure that has no icon would dim the whole strip and single out
    // nothing.
    if (_triggeredIcon) {
        SetAlphaOfIcons(_triggeredIcon, 0.4f);
    }
}

void ResultLoseFailCondition::RestoreAllIconAlpha() {
    // No icon needs to be singled out here: both branches of the alpha choice give 1.0.
    SetAlphaOfIcons(nullptr, 1.0f);
}

void ResultLoseFailCondition::SetFailedSource(const ShowFailConditionHighlight& signal) {
    // When several responders match, the last one to publish is kept.
    _failTargetTransform = signal.sourceTransform;
}

void ResultLoseFailCondition::ShowHandPointerAtTarget() {
    // The target transform only decides whether the hand appears; its position is not read here.
    if (!_handPointer || !_failTargetTransform) {
        return;
    }
    if (_triggeredIcon) {
        const Handle<Transform> hand = _handPointer->GetTransform();
        Vec3 position = hand->Position();
        // Only x follows the icon, so the hand keeps its height and depth: a hand at x 2, y 5 and
        // an icon at x 7 give x 7, y 5.
        position.x = _triggeredIcon->GetTransform()->Position().x;
        hand->SetPosition(position);
    }
    _handPointer->SetActive(true);
    _onPointAtFailCondition.Raise();
}

void ResultLoseFailCondition::HighlightFailingPatron(const OnPatronUnservedEventData& signal) {
    // The first failing patron keeps the mark, and later ones are ignored until the sequence has
    // ended. The null test must stay ahead of the calls on the patron.
    if (_patronFailed || !signal.patron || signal.patron->Mood() != Constants::PatronMood::Angry ||
        !LosesByLeavingAngry(*signal.patron)) {
        return;
    }
    // Set even when the patron has no visitor slot; in that case no mark is shown, and a later
    // patron does not take its place.
    _patronFailed = true;
    const Handle<VisitorSlotBehaviour> slot = signal.patron->Slot().As<VisitorSlotBehaviour>();
    if (slot) {
        SetPatronFailPosition(slot->GetTransform());
    }
}

void ResultLoseFailCondition::SetPatronFailPosition(const Handle<Transform>& worldTarget) {
    const Handle<RectTransform> marker = _patronFail ? _patronFail->GetTransform().As<RectTransform>() : nullptr;
    if (!marker || !_canvas || !worldTarget) {
        return;
    }
    // Positioned before it is activated, so the mark does not appear at its old place first.
    marker->SetAnchoredPosition(ConvertWorldToCanvasLocal(worldTarget->Position()));
    _patronFail->SetActive(true);
}

Vec2 ResultLoseFailCondition::ConvertWorldToCanvasLocal(Vec3 worldPosition) const {
    const Handle<RectTransform> rectangle = _canvas ? _canvas->GetTransform().As<RectTransform>() : nullptr;
    if (!rectangle) {
        return {0.0f, 0.0f};
    }
    // An overlay canvas is drawn directly in screen space, so its conversion takes no camera. The
    // patron stands in the world, so projecting it to the screen needs the main camera in either
    // mode.
    const Handle<Camera> camera = _canvas->Mode() == CanvasMode::Overlay ? nullptr : Camera::Main();
    const Vec2 screenPoint = WorldToScreen(worldPosition, Camera::Main());
    Vec2 local{0.0f, 0.0f};
    TryScreenToLocal(*rectangle, screenPoint, camera, local);
    return local;
}

void FailConditionResponder::Describe(TypeBuilder<FailConditionResponder>& type) {
    using Self = FailConditionResponder;
    type.Field<&Self::_failCondition>("failCondition")
        .Field<&Self::_onFailConditionMatched>("onFailConditionMatched")
        .Field<&Self::_onHideFailCondition>("onHideFailCondition");
}

void FailConditionResponder::OnEnable() {
    _disposables += GameSessionEventBroadcaster::Subscribe(this, &FailConditionResponder::OnShow);
    _disposables += GameSessionEventBroadcaster::Subscribe(this, &FailConditionResponder::OnHide);
}

void FailConditionResponder::OnShow(const ShowFailConditionMet& signal) {
    // The same test guards showing and hiding: the responder must be in its required state and
    // share a flag with the signal.
    if (!IsInRequiredState() || !SharesFlag(signal.flags, _failCondition)) {
        return;
    }
    _onFailConditionMatched.Raise();
    // Published while the show signal is still being handled, so the source is stored before the
    // sequence goes on to place the hand.
    GameSessionEventBroadcaster::Publish(ShowFailConditionHighlight{.sourceTransform = GetTransform()});
}

void FailConditionResponder::OnHide(const HideFailConditionMet& signal) {
    if (!IsInRequiredState() || !SharesFlag(signal.flags, _failCondition)) {
        return;
    }
    _onHideFailCondition.Raise();
}

void FailConditionHighlighterSpine::Describe(TypeBuilder<FailConditionHighlighterSpine>& type) {
    using Self = FailConditionHighlighterSpine;
    type.Field<&Self::_skeletonAnimation>("skeletonAnimation")
        .Field<&Self::_useDropdown>("useDropdown")
        .Field<&Self::_requiredAnimationName>("requiredAnimationName")
        .Field<&Self::_requiredAnimationNameManual>("requiredAnimationNameManual");
}

bool FailConditionHighlighterSpine::IsSpineInRequiredState() const {
    const std::string& required = RequiredAnimationName();
    // With no skeleton or no required name there is nothing to demand, so the state counts as met.
    if (!_skeletonAnimation || required.empty()) {
        return true;
    }
    const std::string current = _skeletonAnimation->AnimationName();
    // The required name may be any part of the current one: "idle" accepts "idle_angry", while
    // "idle_angry" does not accept "idle". A skeleton with no current animation fails the test.
    return !current.empty() && current.find(required) != std::string::npos;
}

std::vector<std::string> FailConditionHighlighterSpine::GetAnimationNames() const {
    std::vector<std::string> names;
    // Without a skeleton or its data the list is simply empty; otherwise the names keep the order
    // of the clips.
    if (!_skeletonAnimation || !_skeletonAnimation->Data()) {
        return names;
    }
    for (const Ref<SkeletonClip>& clip : _skeletonAnimation->Data()->Clips()) {
        names.push_back(clip->Name());
    }
    return names;
}

} // namespace Quill::FW2

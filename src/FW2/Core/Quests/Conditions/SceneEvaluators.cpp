/*
 * Answers yes-or-no questions about the running scene and the build: field effects, level state,
 * switches, loaded scenes, skeleton animations, store edition and development builds. Each
 * evaluator takes its settings through the fields that its Describe binds, reads live state afresh
 * in Evaluate and stores no result between calls. Level state and switches are reached from an
 * owner object through StateConditions, which finds the controller of that object's scene. A
 * missing observer, owner or skeleton fails the condition under either setting, whereas a missing
 * scene manager counts as the scene not being loaded.
 */
#include "FW2/Core/Quests/Conditions/SceneEvaluators.h"

#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/TrackEntry.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Core/BuildInfo.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Strings.h"
#include "FW2/Core/InLevel/Effects/FieldEffects.h"
#include "FW2/Core/Level/Gameplay/VenueGameplayController.h"
#include "FW2/Core/Quests/Conditions/StateConditions.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"
#include "Vellum/Core/Touch/TriggerSwitch.h"

namespace Quill::FW2 {

namespace {

using Flags = GameplayStateEvaluator::GameplayStateFlags;

/// None for a level that is not set up yet.
std::optional<Flags> FlagOf(GameplayState state) {
    // Each listed state maps to one bit, so Paused gives OnPaused (32). A state without a case
    // here ends up with no flag, matches no mask, and so passes GameplayStateEvaluator only when
    // `_not` is set.
    switch (state) {
    case GameplayState::Initialized:
        return Flags::OnInit;
    case GameplayState::Started:
        return Flags::OnStarted;
    case GameplayState::Restart:
        return Flags::OnRestart;
    case GameplayState::Restarting:
        return Flags::OnRestarting;
    case GameplayState::Restarted:
        return Flags::OnRestarted;
    case GameplayState::Paused:
        return Flags::OnPaused;
    case GameplayState::Resumed:
        return Flags::OnResumed;
    case GameplayState::Ended:
        return Flags::OnEnded;
    case GameplayState::Unloading:
        return Flags::OnUnloading;
    default:
        return std::nullopt;
    }
}

/// A member's name, or the names of the single flags that make it up, as "OnInit, OnPaused".
std::string FlagsText(Flags flags) {
    // Zero and values that are members themselves, All included, keep their own name. Other masks
    // are split: 33 is no member, but holds 1 and 32, and becomes "OnInit, OnPaused". A mask with
    // no known bit yields no names and falls back to what EnumName gave.
    const std::string name = EnumName(flags);
    if (flags == Flags{} || Contains(EnumValues<Flags>(), flags)) {
        return name;
    }
    std::vector<std::string> names;
    for (const Flags flag : EnumValues<Flags>()) {
        if (flag != Flags::All && HasFlag(flags, flag)) {
            names.push_back(EnumName(flag));
        }
    }
    return names.empty() ? name : Join(", ", names);
}

// The list is matched by exact animation name, so an empty list matches nothing. The empty-entry
// test comes first, before the entry's name is read.
bool IsPlaying(const TrackEntry& entry, const std::vector<std::string>& animations) {
    if (entry.IsEmpty() || !Contains(animations, entry.AnimationName())) {
        return false;
    }
    // Completion matters only for one-shot entries; the loop test comes first because a looping
    // entry counts as playing whatever IsComplete says.
    return entry.Loop() || !entry.IsComplete();
}

} // namespace

QUILL_REGISTER(FieldEffectStateEvaluator, IBoolEvaluator);
QUILL_REGISTER(GameplayStateEvaluator, IBoolEvaluator);
QUILL_REGISTER(TriggerSwitchStateEvaluator, IBoolEvaluator);
QUILL_REGISTER(OverworldRootSceneEvaluator, IBoolEvaluator);
QUILL_REGISTER(SkeletonAnimationPlayingEvaluator, IBoolEvaluator);
QUILL_REGISTER(AppleArcadeEvaluator, IBoolEvaluator);
QUILL_REGISTER(DebugBuildEvaluator, IBoolEvaluator);

// The strings are separate from the member names, so renaming a member leaves the described field
// name as it was.
void FieldEffectStateEvaluator::Describe(TypeBuilder<FieldEffectStateEvaluator>& type) {
    type.Field<&FieldEffectStateEvaluator::_observer>("observer")
        .Field<&FieldEffectStateEvaluator::_isActive>("isActive");
}

// Without an observer this fails even when `_isActive` is false: nothing to watch is not the same
// as an inactive effect.
bool FieldEffectStateEvaluator::Evaluate() const {
    return _observer && _observer->GetFieldEffectState() == _isActive;
}

std::string FieldEffectStateEvaluator::ListElementLabel() const {
    const std::string key = _observer ? _observer->GetFieldEffectTagKey() : "";
    return "Field effect [" + key + "] " + (_isActive ? "is" : "isn't") + " active";
}

void GameplayStateEvaluator::Describe(TypeBuilder<GameplayStateEvaluator>& type) {
    type.Field<&GameplayStateEvaluator::_owner>("owner")
        .Field<&GameplayStateEvaluator::_flags>("flags")
        .Field<&GameplayStateEvaluator::_not>("not");
}

bool GameplayStateEvaluator::Evaluate() const {
    // Passing true demands an initialised scene controller. Until there is one, the condition
    // fails, and `_not` does not turn that failure into a pass.
    const Handle<VenueGameplayController> gameplay = StateConditions::GameplayControllerOf(_owner, true);
    if (!gameplay) {
        return false;
    }
    const std::optional<Flags> flag = FlagOf(gameplay->State());
    // The optional is tested before it is read. With `_flags` at 33, a paused level (32) sets this
    // and a started one (2) does not; `_not` then swaps the two answers.
    const bool isSet = flag && HasFlag(_flags, *flag);
    return _not ? !isSet : isSet;
}

std::string GameplayStateEvaluator::ListElementLabel() const {
    return std::string("Game ") + (_not ? "isn't" : "is") + " either " + FlagsText(_flags);
}

void TriggerSwitchStateEvaluator::Describe(TypeBuilder<TriggerSwitchStateEvaluator>& type) {
    type.Field<&TriggerSwitchStateEvaluator::_owner>("owner")
        .Field<&TriggerSwitchStateEvaluator::_switchKey>("switchKey")
        .Field<&TriggerSwitchStateEvaluator::_toggleState>("toggleState");
}

bool TriggerSwitchStateEvaluator::Evaluate() const {
    // RegisteredBehaviour does not look at initialisation, so that is checked here first. An empty
    // key fails before any lookup by key.
    if (!StateConditions::InitializedControllerOf(_owner) || _switchKey.empty()) {
        return false;
    }
    const Handle<TriggerSwitch> toggle = StateConditions::RegisteredBehaviour(_owner, _switchKey).As<TriggerSwitch>();
    // A key that yields no TriggerSwitch fails whether ON or OFF was asked for, so a missing
    // switch never passes as an OFF one.
    return toggle && toggle->Current() == _toggleState;
}

std::string TriggerSwitchStateEvaluator::ListElementLabel() const {
    return "Switch [" + (_switchKey.empty() ? std::string("none") : _switchKey) + "] is " +
           (_toggleState ? "ON" : "OFF");
}

void OverworldRootSceneEvaluator::Describe(TypeBuilder<OverworldRootSceneEvaluator>& type) {
    type.Field<&OverworldRootSceneEvaluator::_checkIfNotLoaded>("checkIfNotLoaded")
        .Field<&OverworldRootSceneEvaluator::_sceneKey>("sceneKey");
}

bool OverworldRootSceneEvaluator::Evaluate() const {
    const Handle<GameSceneManager> manager = GameSceneManager::FindRegisteredInstance();
    GameScene scene;
    // TryGetFromKey fills `scene`, so its result must be tested before the comparison with
    // Invalid. With no manager, or a key that names no valid scene, the scene counts as not
    // loaded: the answer is true exactly when `_checkIfNotLoaded` is set.
    if (!manager || !GameScene::TryGetFromKey(_sceneKey, scene) || scene == GameScene::Invalid) {
        return _checkIfNotLoaded;
    }
    const bool isLoaded = manager->HasLoadedGameSceneInstance(scene);
    return _checkIfNotLoaded ? !isLoaded : isLoaded;
}

std::string OverworldRootSceneEvaluator::ListElementLabel() const {
    return _checkIfNotLoaded ? "Overworld isn't loaded yet" : "Overworld is loaded";
}

void SkeletonAnimationPlayingEvaluator::Describe(TypeBuilder<SkeletonAnimationPlayingEvaluator>& type) {
    type.Field<&SkeletonAnimationPlayingEvaluator::_skeletonAnimation>("skeletonAnimation")
        .Field<&SkeletonAnimationPlayingEvaluator::_isPlaying>("isPlaying")
        .Field<&SkeletonAnimationPlayingEvaluator::_animations>("animations");
}

bool SkeletonAnimationPlayingEvaluator::Evaluate() const {
    if (!_skeletonAnimation) {
        return false;
    }
    const Ref<AnimationTracks> tracks = _skeletonAnimation->Tracks();
    bool isPlaying = false;
    // Without tracks nothing plays, so the condition passes when `_isPlaying` is false. This
    // differs from a missing skeleton, which has already failed above.
    if (tracks) {
        for (const Ref<TrackEntry>& entry : tracks->Entries()) {
            // One matching entry on any track is enough, so the search stops at the first; null
            // entries are skipped.
            if (entry && IsPlaying(*entry, _animations)) {
                isPlaying = true;
                break;
            }
        }
    }
    return isPlaying == _isPlaying;
}

std::string SkeletonAnimationPlayingEvaluator::ListElementLabel() const {
    return "[" + StateConditions::NameOf(_skeletonAnimation) + "] " + (_isPlaying ? "is" : "isn't") + " playing the " +
           (_animations.size() > 1 ? "animations" : "animation") + " " + Join(", ", _animations);
}

void AppleArcadeEvaluator::Describe(TypeBuilder<AppleArcadeEvaluator>& type) {
    type.Field<&AppleArcadeEvaluator::_invert>("invert");
}

bool AppleArcadeEvaluator::Evaluate() const {
    const bool isAppleArcade = Global<BuildInfo>().store == BuildStore::AppleArcade;
    // Comparing two flags with != makes `_invert` flip the answer: true and false pass, true and
    // true fail.
    return isAppleArcade != _invert;
}

std::string AppleArcadeEvaluator::ListElementLabel() const {
    return _invert ? "You're on Apple Arcade build" : "You're not on Apple Arcade build";
}

void DebugBuildEvaluator::Describe(TypeBuilder<DebugBuildEvaluator>& type) {
    type.Field<&DebugBuildEvaluator::_invert>("invert");
}

bool DebugBuildEvaluator::Evaluate() const {
    return Global<BuildInfo>().isDevelopment != _invert;
}

std::string DebugBuildEvaluator::ListElementLabel() const {
    return _invert ? "You're on Debug Build" : "You're not on Debug Build";
}

} // namespace Quill::FW2

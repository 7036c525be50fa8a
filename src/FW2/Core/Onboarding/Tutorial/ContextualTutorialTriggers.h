#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Hub/LevelList/VenueSceneLoaders.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

// The moments at which a contextual tutorial may be due. Each ends in an event that content binds to a contextual
// tutorial loader, which makes its own checks; none of them looks at the tutorials themselves.

/// A key with the state that it must have, or has.
struct GameplayCondition {
    static void Describe(TypeBuilder<GameplayCondition>& type);

    GameplayCondition() = default;
    GameplayCondition(std::string key, bool state) : _key(std::move(key)), _state(state) {}

    const std::string& Key() const { return _key; }
    bool State() const { return _state; }
    void UpdateState(bool state);

    std::string _key;
    bool _state = false;
};

/// What both condition triggers keep: one state for each key, and the check against the configured states.
class ConditionStates {
public:
    /// A key holds one state: a change replaces it.
    void SetState(const std::string& key, bool state);
    /// Whether each configured key has its configured state. An empty list passes.
    bool Meets(const std::vector<GameplayCondition>& required) const;

    const std::vector<GameplayCondition>& Conditions() const { return _conditions; }

private:
    std::vector<GameplayCondition> _conditions;
};

/// Fires whenever each configured tutorial is completed, or not, as configured: first when it starts, then on every
/// change that content reports.
class ContextualTutorialClearedTutorialConditionTrigger final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ContextualTutorialClearedTutorialConditionTrigger>& type);

    void SetConditionTrue(const std::string& key) { SetGameplayConditionState(key, true); }
    void SetConditionFalse(const std::string& key) { SetGameplayConditionState(key, false); }
    void SetGameplayConditionState(const std::string& key, bool state);
    void CheckGameplayConditions();

private:
    void OnFirstFrame() override;

    std::vector<GameplayCondition> gameplayConditions;
    ConditionStates runtimeGameplayConditions;
    Event<> onGameplayConditionsMet;
    bool _onStartCheck = false;
};

/// Fires when each configured gameplay condition has its configured state and keeps it for half a second, while a
/// level runs. Every passing change begins a wait of its own, so that changes in a row fire again, one for each; a row
/// of hearts that reports its state at every tick begins one at every tick, which all end in one routine, oldest first.
class ContextualTutorialGameplayConditionTrigger final : public BaseBehaviour {
public:
    static constexpr float HoldSeconds = 0.5f;

    static void Describe(TypeBuilder<ContextualTutorialGameplayConditionTrigger>& type);

    void SetConditionTrue(const std::string& key) { SetGameplayConditionState(key, true); }
    void SetConditionFalse(const std::string& key) { SetGameplayConditionState(key, false); }
    void SetGameplayConditionState(const std::string& key, bool state);
    bool CheckGameplayConditions() const { return runtimeGameplayConditions.Meets(gameplayConditions); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine FireAsHoldsEnd();

    std::vector<GameplayCondition> gameplayConditions;
    ConditionStates runtimeGameplayConditions;
    Event<> onGameplayConditionsMet;
    Subscription _onInitialized;
    Subscriptions _compositeDisposable;
    bool _canTrigger = true;
    /// When each wait begun and not yet ended ends, on the game's clock, in the order they began.
    std::vector<double> _holdEnds;
    RoutineHandle _holding;
};

/// Fires once, while a level runs, when a patron first asks for an item of the configured kind, or, where no kind is
/// configured, when the first patron orders: the lesson of a thing that the player must make comes as it is first
/// wanted, and that of what a level brings (its goal, its mutators) as the first patron stands waiting in it. Goal
/// types and a mutator, where configured, keep it to the levels with one of those goals and with that mutator. Should
/// another lesson be speaking then, it fires once that one is over, so that the order's lesson is not lost to it.
class ContextualTutorialOrderedItemTrigger final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ContextualTutorialOrderedItemTrigger>& type);

    const std::string& ItemKey() const { return _itemKey; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOrdered(const std::vector<std::string>& itemKeys);
    /// Whether the level being played has one of the goals and the mutator asked for.
    bool IsLevelOfItsKind() const;
    Routine FireOnceNoLessonSpeaks();

    std::string _itemKey;
    std::vector<Constants::GoalType> _goalTypes;
    std::string _mutatorKey;
    Event<> _onConditionMet;
    Subscriptions _subscriptions;
    Subscription _onInitialized;
    Ref<VenueGameplayOptions> _options;
    bool _canTrigger = true;
    bool _conditionMet = false;
};

/// Fires as a level starts when the level can be lost at once by a fail flag.
class ContextualTutorialLevelHasFailConditionTrigger final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ContextualTutorialLevelHasFailConditionTrigger>& type);

    void OnGameplayStart();

private:
    void OnFirstFrame() override;
    void OnDisable() override { _onInitialized.Dispose(); }

    Event<> onConditionMet;
    Subscription _onInitialized;
    Ref<VenueGameplayOptions> _options;
};

/// Fires once, when the player selects in the level list a level whose goal is not earnings, after a tutorial has said
/// that its scene has loaded.
class ContextualTutorialLevelHasNonEarningsGoalTrigger final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ContextualTutorialLevelHasNonEarningsGoalTrigger>& type);

    void OnSceneLoaded(const LevelListSceneEventData& levelList);
    void OnSceneLoaded(const Handle<LevelListSceneController>& levelList);
    void SetSelectedLevel(const Ref<ILevelVariant>& variant);
    void OnLevelListSceneUnloaded();

private:
    void OnFirstFrame() override;
    void OnDisable() override;
    Routine WaitForTutorialScene();

    Event<> _onConditionMet;
    bool _conditionMet = false;
    bool _levelLoaded = false;
    Subscription _onInitialized;
    Subscription _onLevelSelected;
    Subscription _levelListSceneLoadDisposable;
    RoutineHandle _waiting;
};

} // namespace Quill::FW2

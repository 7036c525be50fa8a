#pragma once

#include "Engine/Assets/AssetReference.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/Config/Tutorials/TutorialCommands.h"
#include "FW2/Core/Config/Tutorials/TutorialStepParts.h"
#include "FW2/Core/Events/Channels.h"

#include <deque>
#include <string>

/// What the tutorials say on the game-session channel. Each record is an object and goes out as a link, so that one
/// published as `Ref<ITutorialEventData>` can still be told apart by its class: `record.Is<TutorialInputEventData>()`.
/// A record reaches only the listeners of the very link it is published as.
namespace Quill::FW2 {

class IModdableProgressTimer;
class ITutorialObject;
class ResultsOptions;
class TutorialStep;

/// Names the tutorial object or the tutorial that a record concerns.
class ITutorialEventData : public virtual Object, public GameSessionSignal {
public:
    const std::string& Key() const { return _key; }
    void SetKey(const std::string& key) { _key = key; }

protected:
    explicit ITutorialEventData(std::string key = {}) : _key(std::move(key)) {}

private:
    std::string _key;
};

/// A tutorial is being loaded.
class TutorialEventData final : public ITutorialEventData {
public:
    explicit TutorialEventData(std::string key) : ITutorialEventData(std::move(key)) {}
};

/// A step acts on one of its targets; the key is the target's object key.
class TutorialActionEventData final : public ITutorialEventData {
public:
    explicit TutorialActionEventData(FW2::TutorialItem tutorialItem)
        : ITutorialEventData(tutorialItem.ObjectKey()), _tutorialItem(std::move(tutorialItem)) {}

    const FW2::TutorialItem& TutorialItem() const { return _tutorialItem; }

private:
    FW2::TutorialItem _tutorialItem;
};

/// The sequence moves on by so many steps.
class TutorialNextEventData final : public ITutorialEventData {
public:
    TutorialNextEventData(int stepCount, bool freeControl, std::string key)
        : ITutorialEventData(std::move(key)), _stepCount(stepCount), _freeControl(freeControl) {}

    int StepCount() const { return _stepCount; }
    bool FreeControl() const { return _freeControl; }

private:
    int _stepCount = 0;
    bool _freeControl = false;
};

class TutorialStartedEventData final : public ITutorialEventData {
public:
    explicit TutorialStartedEventData(std::string key = {}) : ITutorialEventData(std::move(key)) {}
};

class TutorialEndedEventData final : public ITutorialEventData {
public:
    explicit TutorialEndedEventData(std::string key = {}) : ITutorialEventData(std::move(key)) {}
};

/// The level of a tutorial has ended, with its results, or the tutorial was left without any.
class TutorialGameplayLevelEndEventData final : public ITutorialEventData {
public:
    explicit TutorialGameplayLevelEndEventData(Ref<ResultsOptions> results = nullptr, std::string key = {});
    ~TutorialGameplayLevelEndEventData() override;

    const Ref<ResultsOptions>& Results() const { return _results; }

private:
    Ref<ResultsOptions> _results;
};

class TutorialSceneLoadedEventData final : public ITutorialEventData {
public:
    explicit TutorialSceneLoadedEventData(std::string key) : ITutorialEventData(std::move(key)) {}
};

/// The player did something that a step may wait for.
class TutorialInputEventData final : public ITutorialEventData {
public:
    TutorialInputEventData(std::string key, TutorialInputType input)
        : ITutorialEventData(std::move(key)), _tutorialInput(input) {}

    TutorialInputType TutorialInput() const { return _tutorialInput; }

private:
    TutorialInputType _tutorialInput;
};

/// Something happened at a slot that a step may count.
class TutorialCounterEventData final : public ITutorialEventData {
public:
    TutorialCounterEventData(std::string key, TutorialCounterEventType counterEvent)
        : ITutorialEventData(std::move(key)), _tutorialCounterEvent(counterEvent) {}

    TutorialCounterEventType TutorialCounterEvent() const { return _tutorialCounterEvent; }

private:
    TutorialCounterEventType _tutorialCounterEvent;
};

/// A tutorial object offers itself as the target of a step.
class TutorialItemTargetEventData final : public ITutorialEventData {
public:
    struct Target {
        Handle<Transform> transform;
        TutorialItemAction action = TutorialItemAction::HandTap;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float offsetZ = 0.0f;
        Handle<SceneObject> object;
        bool cloneHighlightedItem = false;
        bool useCustomParent = false;
        AssetReference customParent;
        Handle<ITutorialObject> tutorialObject;
    };

    TutorialItemTargetEventData(std::string key, Target target)
        : ITutorialEventData(std::move(key)), _target(std::move(target)) {}

    const Handle<ITutorialObject>& TutorialObject() const { return _target.tutorialObject; }
    const Handle<SceneObject>& GetObject() const { return _target.object; }
    const Handle<Transform>& GetTransform() const { return _target.transform; }
    Vec3 Offset() const { return {_target.offsetX, _target.offsetY, _target.offsetZ}; }
    TutorialItemAction Action() const { return _target.action; }
    bool CloneHighlightedItem() const { return _target.cloneHighlightedItem; }
    bool UseCustomParent() const { return _target.useCustomParent; }
    const AssetReference& CustomParent() const { return _target.customParent; }

private:
    Target _target;
};

/// Whether a tutorial guides the level now.
class TutorialGameplayEventData final : public ITutorialEventData {
public:
    TutorialGameplayEventData() = default;

    bool IsTutorialOngoing() const { return _isTutorialOngoing; }
    void SetIsTutorialOngoing(bool isOngoing) { _isTutorialOngoing = isOngoing; }

private:
    bool _isTutorialOngoing = false;
};

/// Hands a tool's timer to the tutorial under the key of its object.
class TutorialTimerEventData final : public ITutorialEventData {
public:
    TutorialTimerEventData() = default;

    const Handle<IModdableProgressTimer>& Timer() const { return _timer; }
    void SetTimer(const Handle<IModdableProgressTimer>& timer) { _timer = timer; }

private:
    Handle<IModdableProgressTimer> _timer;
};

/// Tells the level's tutorial what to wait for before its next steps.
class OnTutorialQueueEventData final : public ITutorialEventData {
public:
    OnTutorialQueueEventData();
    ~OnTutorialQueueEventData() override;

    float simulationSpeed = 0.0f;
    bool isLast = false;
    bool waitForPatron = false;
    bool waitForPest = false;
    int patronCount = 0;
    TutorialPestTrigger tutorialPestTrigger = TutorialPestTrigger::PestArrived;
    std::deque<Ref<TutorialStep>> steps;
};

/// Shows the hand at the object of that key.
class OnTutorialHandToggledEventData final : public ITutorialEventData {
public:
    Handle<Transform> handTransform;
    TutorialHand handType = TutorialHand::Point;
    Vec3 handOffset{};
};

/// Lights up the object of that key above the tutorial's dimming.
class OnTutorialSetHighlightEventData final : public ITutorialEventData {
public:
    int sortOrderOffset = 0;
};

/// Makes the object of that key a mask of the dimming.
class OnTutorialSetHighlightMaskEventData final : public ITutorialEventData {};

class OnTutorialClearHighlightEventData final : public ITutorialEventData {};

/// The step is over: the object of that key goes back to where it was.
class OnTutorialInteractionDisabledEventData final : public ITutorialEventData {};

/// Acts on the tool timer of that key.
class OnTutorialTimerModifiedEventData final : public ITutorialEventData {
public:
    TutorialToolTimerAction toolTimerAction = TutorialToolTimerAction::Start;
};

/// Changes to patience that a tutorial could ask for. Nothing publishes it.
class TutorialPatienceEventData final : public ITutorialEventData {
public:
    explicit TutorialPatienceEventData(bool trigger = true) : _trigger(trigger) {}

    bool Trigger() const { return _trigger; }

    float maxPatienceModValue = 0.0f;
    float maxPatienceMulValue = 0.0f;
    float startingPatienceModValue = 0.0f;
    float startingPatienceMulValue = 0.0f;
    float patienceLimit = 0.0f;

private:
    bool _trigger = true;
};

// Each contract has one record, so it is that record under another name.
using ITutorialActionEventData = TutorialActionEventData;
using ITutorialNextEventData = TutorialNextEventData;
using ITutorialStartedEventData = TutorialStartedEventData;
using ITutorialEndedEventData = TutorialEndedEventData;
using ITutorialSceneLoadedEventData = TutorialSceneLoadedEventData;
using ITutorialGameplayEventData = TutorialGameplayEventData;
using ITutorialGameplayLevelEndEventData = TutorialGameplayLevelEndEventData;
using ITutorialInputEventData = TutorialInputEventData;
using ITutorialCounterEventData = TutorialCounterEventData;
using ITutorialItemTargetEvent = TutorialItemTargetEventData;
using ITutorialTimerEventData = TutorialTimerEventData;
using ITutorialQueueEventData = OnTutorialQueueEventData;
using ITutorialHandToggledEventData = OnTutorialHandToggledEventData;
using ITutorialSetHighlightEventData = OnTutorialSetHighlightEventData;
using ITutorialSetHighlightMaskEventData = OnTutorialSetHighlightMaskEventData;
using ITutorialClearHighlightEventData = OnTutorialClearHighlightEventData;
using ITutorialInteractionDisabledEventData = OnTutorialInteractionDisabledEventData;
using ITutorialTimerModifiedEventData = OnTutorialTimerModifiedEventData;
using ITutorialPatienceEventData = TutorialPatienceEventData;

} // namespace Quill::FW2

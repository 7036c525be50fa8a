/*
 * Declares the component through which content reports tutorial progress. Its handlers fall into
 * four groups: tutorial steps and scene changes, gameplay tutorials and their timers, player
 * input, and counter slots. It has no fields, which is why the handlers are const and the sending
 * helpers static. A new handler must also be added to `Describe` before content can call it by
 * name.
 */
#pragma once

#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

/// Turns what the tutorial controllers, input handlers and slots report in content into tutorial records. Most go
/// out as `ITutorialEventData`, which only the listeners of that contract hear. Nothing is checked on the way.
class TutorialEventPublisher final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<TutorialEventPublisher>& type);

    // Handlers that take a record pass on the same reference without a copy, so a caller that
    // changes the record afterwards changes what listeners may have kept.
    void OnItemActionEvent(const Ref<TutorialActionEventData>& record) const;
    void OnTutorialNextEvent(const Ref<TutorialNextEventData>& record) const;
    void OnTutorialStartEvent(const Ref<TutorialStartedEventData>& record) const;
    void OnTutorialEndEvent(const Ref<TutorialEndedEventData>& record) const;
    void OnTutorialItemTargetEvent(const Ref<TutorialItemTargetEventData>& record) const;
    void OnTutorialLoadEvent(const std::string& key) const;
    void OnLevelEnd(const Ref<ResultsOptions>& results) const;
    void OnExitTutorialEvent() const;
    void OnSceneLoadedEvent() const;

    // The key and record forms end in the same publish call. Use the record form when more than a
    // key and the flag has to be carried.
    void OnTutorialLevelDirectorEvent(const std::string& tutorialKey, bool isOngoing) const;
    void OnTutorialLevelDirectorEvent(const Ref<TutorialGameplayEventData>& record) const;
    void OnGameplayTutorialStart(const std::string& tutorialKey) const;
    void OnGameplayTutorialStart(const Ref<TutorialGameplayEventData>& record) const;
    void OnGameplayTutorialEnd() const;
    // Announces a timer to the tutorial; it neither starts nor stops it.
    void RegisterToolTimerEvent(const std::string& timerObjectkey, const Handle<IModdableProgressTimer>& timer) const;

    void OnScreenTapInputEvent() const;
    void OnItemTapInputEvent(const std::string& key) const;
    void OnUITapInputEvent(const std::string& key) const;
    void OnItemAddedInputEvent(const std::string& key) const;
    void OnItemModifiedInputEvent(const std::string& key) const;
    void OnItemTransferredInputEvent(const std::string& key) const;
    void OnItemDiscardedInputEvent(const std::string& key) const;

    void OnPatronOccupiedCounterEvent(const std::string& key) const;
    void OnPatronVacatedCounterEvent(const std::string& key) const;
    void OnCoinsPaidCounterEvent(const std::string& key) const;
    void OnCoinsCollectedCounterEvent(const std::string& key) const;

private:
    // The parameter is the interface, so records of types outside `ITutorialEventData` can't be
    // sent this way and need their own publish call.
    static void PublishTutorialEvent(const Ref<ITutorialEventData>& record);
    static void PublishInput(const std::string& key, TutorialInputType input);
    static void PublishCounter(const std::string& key, TutorialCounterEventType counterEvent);
};

} // namespace Quill::FW2

#pragma once

#include "FW2/Core/Data/Constants.h"
#include "FW2/Core/Level/Session/LevelLimit.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneBehaviour.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

/// Counts the running level towards its limit, in seconds or in patrons, shows what is left of it and says when it is
/// reached. Under a time limit it also closes the shop early once every scripted patron has gone.
class LevelLimitController : public IdentifiableGameSceneBehaviour {
public:
    /// What the limit display looks it up by, unless content says otherwise.
    static constexpr std::string_view DefaultIdentifier = "gamelimit";

    static void Describe(TypeBuilder<LevelLimitController>& type);

    LevelLimitController() { _identifier = DefaultIdentifier; }

    /// Starts watching the session; a session without a limit is ignored.
    void OnSessionInit(const Handle<ILevelSession>& session);
    virtual void OnDurationTick(const Handle<ITimer>& timer);
    virtual void OnPatronEntered(const OnPatronEnteredEventData& signal);
    virtual void OnPatronExited(const OnPatronExitedEventData& signal);
    void OnDispose(const Handle<ILevelSession>& session);
    /// Shows what is left once more, changed or not.
    void RefreshLimitCounter() { OnLimitCounterChanged(); }

    Observable<std::string> OnLimitValueChangedAsObservable() const { return _onLimitValueChanged; }
    Observable<> OnLimitReachedAsObservable() const { return _onLimitReached; }

private:
    void OnFirstFrame() override { RegisterWithOwningGameScene(); }
    void OnDestroy() override;
    void DisposeSubscriptions();
    void OnLimitCounterChanged();
    int Remaining() const;
    int CountTimelinePatrons() const;

    Handle<ILevelSession> _levelSession;
    Ref<ILevelLimit> _levelLimit;
    float _limitCounter = 0.0f;
    /// What was last shown, since the session began.
    std::optional<int> _shownRemaining;
    int _patronCounter = 0;
    int _timelinePatronLimit = 0;
    Subscription _onDispose;
    Subscription _onDurationTick;
    Subscription _onPatronEntered;
    Subscription _onPatronExited;
    Event<std::string> _onLimitValueChanged;
    Event<> _onLimitReached;
};

} // namespace Quill::FW2

#pragma once

#include "FW2/Core/Config/Tutorials/TutorialCommands.h"
#include "FW2/Core/Level/TimelineMarkers.h"
#include "Vellum/Core/Scenario/ScenarioPlayerBase.h"
#include "Vellum/Core/Scenario/ScenarioSessionBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

class TutorialStep;

/// A track of a level's script that holds the level's tutorial. Each of its markers hands the level's tutorial runner
/// one queue of steps; the tutorial counts as done when the queue of its last marker ends.
class TutorialQueueTrack final : public ScenarioTrackBase, public ITutorialQueueTrack {
public:
    static void Describe(TypeBuilder<TutorialQueueTrack>& type);

    /// The tutorial's key: in the queue signals, the active flag and the player's completed tutorials.
    const std::string& TutorialSaveKey() const { return _tutorialSaveKey; }
    const std::string& TutorialID() const { return _tutorialID; }
    /// Added to the simulation's time scale while each queue of the track runs.
    float SimulationSpeedModifier() const { return _simulationSpeedModifier; }

    /// Content's own player when it asks for one; else a new one on every read.
    Ref<IPlayablePlayer> Player() const override;
    Ref<IPlayablePlayer> DefaultPlayer() const;

private:
    std::string _tutorialSaveKey;
    std::string _tutorialID;
    float _simulationSpeedModifier = 0.0f;
    bool _customPlayer = false;
    Ref<IPlayablePlayer> _player;
};

/// Runs a tutorial track.
class TutorialTrackPlayer final : public ScenarioPlayerBase {
protected:
    Ref<IPlayableSession> CreateSession(const Handle<IPlayableSequence>& sequence,
                                        const Ref<IPlayableContext>& context) override;
};

/// One run through a tutorial track.
class TutorialQueueSession final : public ScenarioSessionBase {
public:
    using ScenarioSessionBase::ScenarioSessionBase;

    /// Nothing when the sequence is of another kind.
    Handle<TutorialQueueTrack> Track() const { return Sequence().As<TutorialQueueTrack>(); }

    /// Throws `InvalidCastError` "Sequence is not a TutorialQueueTrack" on another sequence.
    void OnInit(const Ref<IPlayableContext>& context) override;
};

/// One queue of a level's tutorial, handed to the runner when the script passes it, with what it waits for first.
///
/// The queue holds the marker's own steps, not copies: what a step keeps between plays, it keeps for the marker.
class TutorialQueueMarker final : public ScenarioMarkerBase {
public:
    static constexpr std::string_view STRING_TABLE = "localized_strings";

    static void Describe(TypeBuilder<TutorialQueueMarker>& type);

    TutorialQueueMarker();
    ~TutorialQueueMarker() override;

    bool WaitForPatron() const { return _waitForPatron; }
    /// 0 unless it waits for patrons.
    int PatronCountToWait() const { return _waitForPatron ? _patronCountToWait : 0; }
    bool WaitForPest() const { return _waitForPest; }
    FW2::TutorialPestTrigger TutorialPestTrigger() const { return _tutorialPestTrigger; }
    std::vector<Ref<TutorialStep>> TutorialSteps() const { return _tutorialSteps; }

    void OnCue(const Ref<IPlayableCue>& cue) override;

private:
    /// Whether no tutorial marker follows it on its track.
    bool IsLastOf(const TutorialQueueTrack& track) const;

    int _tutorialIDOffset = 1;
    bool _waitForPatron = false;
    int _patronCountToWait = 1;
    bool _waitForPest = false;
    FW2::TutorialPestTrigger _tutorialPestTrigger = FW2::TutorialPestTrigger::PestArrived;
    std::vector<Ref<TutorialStep>> _tutorialSteps;
};

using ITutorialQueueSession = TutorialQueueSession;
using ITutorialMarker = TutorialQueueMarker;

} // namespace Quill::FW2

#pragma once

#include "FW2/Fwd.h"
#include "Vellum/Core/Scenario/ScenarioPlayerBase.h"
#include "Vellum/Core/Scenario/ScenarioTimeline.h"

namespace Quill::FW2 {

/// The script of one level variant: who comes in, and when.
class LevelTimeline final : public ScenarioTimelineBase {
public:
    static void Describe(TypeBuilder<LevelTimeline>& type);

    int MaxItemsPerOrder() const { return _maxItemsPerOrder; }
    Ref<IPlayablePlayer> Player() const override;

private:
    int _maxItemsPerOrder = 3;
    bool _customPlayer = false;
    Ref<IPlayablePlayer> _player;
};

using ILevelTimeline = LevelTimeline;

/// Runs a level's script in a `LevelSession`.
class LevelTimelinePlayer : public ScenarioPlayerBase {
protected:
    Ref<IPlayableSession> CreateSession(const Handle<IPlayableSequence>& sequence,
                                        const Ref<IPlayableContext>& context) override;
};

} // namespace Quill::FW2

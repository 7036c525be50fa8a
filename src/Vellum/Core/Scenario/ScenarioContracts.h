#pragma once

#include "Vellum/Framework/Playable.h"

namespace Quill::Vellum {

/// A timeline or track of a level's script.
class IScenarioSequence : public virtual IPlayableSequence {};

/// The root of a script.
class IScenarioTimeline : public virtual IScenarioSequence {
public:
    virtual float GetEndTime() const = 0;
};

/// One row of a script.
class IScenarioTrack : public virtual IScenarioSequence {};

/// One event of a script.
class IScenarioMarker : public virtual IPlayableEvent {};

using IScenarioCue = IPlayableCue;

} // namespace Quill::Vellum

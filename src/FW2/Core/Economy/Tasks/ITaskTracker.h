#pragma once

#include "Engine/Events/Event.h"
#include "FW2/Fwd.h"
#include "Vellum/Framework/Contracts.h"

namespace Quill::FW2 {

class TaskConfig;

/// Turns what happens in the game into one task's progress. It is written inside that task's config.
class ITaskTracker : public virtual IInitializable {
public:
    virtual Handle<TaskConfig> Config() const = 0;
    virtual void SetConfig(const Handle<TaskConfig>& config) = 0;

    /// Raised after progress has been written to the task's record.
    virtual Observable<Ref<ITaskTracker>> OnCommitAsObservable() const = 0;

    /// Stops tracking and lets go of the record.
    virtual void Reset() = 0;
    /// The same, but only while it is initialised.
    virtual void Dispose() = 0;
};

} // namespace Quill::FW2

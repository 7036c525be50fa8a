#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Vellum/Fwd.h"

#include <vector>

namespace Quill::Vellum {

/// Runs one command for each step of a tool's progress.
class ToolTimerWithStateProgressCommands final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ToolTimerWithStateProgressCommands>& type);

    int StateProgressPhases() const { return static_cast<int>(_stateProgressCommands.size()); }

    void ResetProgress() { _stateProgress = 0; }
    /// Does nothing after the last command, until the progress is reset.
    void IncrementProgress();

private:
    bool IsFinished() const { return _stateProgress >= StateProgressPhases(); }

    std::vector<Event<>> _stateProgressCommands;
    Event<> _onStateProgress;
    int _stateProgress = 0;
};

} // namespace Quill::Vellum

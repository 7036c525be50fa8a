#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Function.h"
#include "Engine/Scene/Component.h"
#include "SpineExtensions/Fwd.h"

#include <optional>

namespace Quill::SpineExtensions {

/// Lets a component run at most one routine for a purpose, such as typing out a line of dialogue.
class SingleRoutine final {
public:
    explicit SingleRoutine(Handle<Component> behaviour, Action<> onCancel = nullptr);

    /// Cancels the one before. That calls back even if it has ended by itself.
    RoutineHandle Start(Routine routine);

    /// With `forceCallback` it calls back even if nothing was started.
    void Cancel(bool forceCallback = false);

private:
    Action<> _onCancel;
    Handle<Component> _behaviour;
    std::optional<RoutineHandle> _routine;
};

} // namespace Quill::SpineExtensions

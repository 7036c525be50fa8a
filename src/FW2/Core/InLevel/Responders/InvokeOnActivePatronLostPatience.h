#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"
#include <vector>

namespace Quill::FW2 {

/// Tells content, every frame, of the patron with the fewest hearts once its patience has run for long enough.
class InvokeOnActivePatronLostPatience final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InvokeOnActivePatronLostPatience>& type);

    const Handle<ILevelSession>& Session() const { return _session; }
    void Observe(const Handle<ILevelSession>& session);
    /// Watches the session it was last given.
    void Observe();
    void UnObserve() { StopAllRoutines(); }

private:
    Routine WatchPatience();

    float _minLostPatience = 0.0f;
    Event<Handle<IPatron>> _onLostPatience;
    std::vector<Handle<IPatron>> _activePatrons;
    Handle<ILevelSession> _session;
};

} // namespace Quill::FW2

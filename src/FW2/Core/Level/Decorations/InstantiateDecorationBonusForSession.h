#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Events/Subscription.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {

class DecorationBonusBehaviour;

/// Starts a decoration spot's bonus for each level session that is set up, and hands the session to the bonus once it
/// has been spawned. With `instantiateOnce` it ignores further sessions while it holds one; a session that is disposed
/// is forgotten, so the next one starts afresh.
class InstantiateDecorationBonusForSession final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<InstantiateDecorationBonusForSession>& type);

    const Handle<ILevelSession>& LevelSession() const { return _levelSession; }

    /// Bound to the level-initialised signal.
    void InstantiateOnLevelInitialized(const OnLevelInitEventData& e);
    void InstantiateForSession(const Handle<ILevelSession>& levelSession);
    void OnInstantiate() { _onInstantiate.Raise(); }
    /// Bound to the bonus instantiator's instantiated event.
    void OnInstantiated(const Handle<DecorationBonusBehaviour>& instance);

private:
    void OnDestroy() override { _onDispose.Dispose(); }

    bool _instantiateOnce = false;
    Event<> _onInstantiate;
    Handle<ILevelSession> _levelSession;
    Subscription _onDispose;
};

} // namespace Quill::FW2

#pragma once

#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

/// Finds the running level's session for components in other scenes or loaded later, and hands it to them.
class LevelSessionFinder final : public BaseBehaviour {
public:
    /// When it looks by itself.
    enum class AutoInvokeTiming { None, OnAwake, OnEnable, OnStart, OnNextFrame };

    static void Describe(TypeBuilder<LevelSessionFinder>& type);

    /// Looks in the scene named, and may wait there for the level to be built.
    void FindLevelSession();
    void OnLevelSessionInitialized(const Handle<ILevelSession>& session);
    /// For the signal of a level that has been set up.
    void OnLevelInitialized(const IOnLevelInitEventData& signal) { OnLevelSessionInitialized(signal.levelSession); }
    /// Tells the listeners again of the last session found, if there was one.
    void RenotifyLastSessionFound();

    Handle<ILevelSession> LevelSession() const { return _levelSession; }
    Observable<Handle<ILevelSession>> OnSessionFoundAsObservable() const { return _onSessionFound; }

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDestroy() override { _onLevelSessionInitialized.Dispose(); }
    Routine FindNextFrame();

    AutoInvokeTiming _invokeOn = AutoInvokeTiming::None;
    std::string _gameSceneKey;
    std::optional<std::string> _instanceId;
    std::string _objectId = "gameplay";
    bool _observeIfNotFound = false;
    Handle<ILevelSession> _levelSession;
    Subscription _onLevelSessionInitialized;
    Event<Handle<ILevelSession>> _onSessionFound;
};

QUILL_ENUM(LevelSessionFinder::AutoInvokeTiming, None, OnAwake, OnEnable, OnStart, OnNextFrame);

} // namespace Quill::FW2

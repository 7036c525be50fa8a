#pragma once

#include "Engine/Graphics/VideoPlayer.h"
#include "FW2/Fwd.h"
#include "Trellis/AssetManagement/RuntimeAssetBinder.h"

namespace Quill::FW2 {

/// Prepares a video as soon as its clip is bound, asks again at an interval until the player reports it prepared,
/// and then says so once.
class PreparationAwaitedVideo final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PreparationAwaitedVideo>& type);

    bool IsPrepared() const { return _preparedNotified; }
    void PrepareNow();

    void MarkAssetBinded() { SetAssetBinded(true); }
    void SetAssetBinded(bool value);
    /// What content binds a video binder's bind event to.
    void OnAssetBinded(const Handle<RuntimeAssetBinder>& binder, const Handle<Object>& target,
                       const Handle<VideoClip>& clip);

    Observable<Handle<PreparationAwaitedVideo>> Prepared() const { return _prepared; }
    /// The attempts ran out before the player was prepared; no announcement will come.
    Observable<Handle<PreparationAwaitedVideo>> GaveUp() const { return _gaveUp; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void ScheduleAnnouncement();
    void Announce();
    void StopRoutines();
    Routine RetryPreparing();
    Routine AnnounceLater(float seconds);

    Handle<VideoPlayer> _videoPlayer;
    Event<> _onPrepared;
    Event<Handle<PreparationAwaitedVideo>> _prepared;
    Event<Handle<PreparationAwaitedVideo>> _gaveUp;
    bool _assetBinded = false;
    float preparedNotificationDelay = 0.0f;
    float _retryInterval = 0.1f;
    int _maxAttempts = 0;

    bool _preparedNotified = false;
    bool _pendingNotify = false;
    bool _eventsHooked = false;
    /// Stays set after the routine ends by itself, until the component is disabled.
    bool _hasStartedRetrying = false;
    Subscriptions _playerSubscriptions;
    RoutineHandle _retryRoutine;
    RoutineHandle _delayRoutine;
};

} // namespace Quill::FW2

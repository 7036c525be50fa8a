/*
 * Gets a video player prepared and announces it once per enabling. Binding the clip or enabling
 * the component leads to `PrepareNow`, which listens to the player and starts a retry routine. The
 * player's completion event and the routine's own polling both end in `ScheduleAnnouncement`,
 * where `_preparedNotified` and `_pendingNotify` let only the first one through, at once or after
 * a delay.
 */
#include "FW2/Core/Widgets/Video/PreparationAwaitedVideo.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PreparationAwaitedVideo, BaseBehaviour);

void PreparationAwaitedVideo::Describe(TypeBuilder<PreparationAwaitedVideo>& type) {
    type.Field<&PreparationAwaitedVideo::_videoPlayer>("videoPlayer")
        .Field<&PreparationAwaitedVideo::_onPrepared>("onPrepared")
        .Field<&PreparationAwaitedVideo::_assetBinded>("assetBinded")
        .Field<&PreparationAwaitedVideo::preparedNotificationDelay>("preparedNotificationDelay")
        .Field<&PreparationAwaitedVideo::_retryInterval>("retryInterval")
        .Field<&PreparationAwaitedVideo::_maxAttempts>("maxAttempts")
        .Method<&PreparationAwaitedVideo::PrepareNow>("PrepareNow")
        .Method<&PreparationAwaitedVideo::MarkAssetBinded>("MarkAssetBinded")
        .Method<&PreparationAwaitedVideo::SetAssetBinded>("SetAssetBinded")
        .Method<&PreparationAwaitedVideo::OnAssetBinded>("OnAssetBinded");
}

void PreparationAwaitedVideo::SetAssetBinded(bool value) {
    _assetBinded = value;
    // While the component is disabled the flag is only stored; `OnEnable` reads it and prepares
    // then.
    if (value && IsActiveAndEnabled()) {
        PrepareNow();
    }
}

void PreparationAwaitedVideo::OnAssetBinded(const Handle<RuntimeAssetBinder>&, const Handle<Object>&,
                                            const Handle<VideoClip>&) {
    SetAssetBinded(true);
}

void PreparationAwaitedVideo::OnEnable() {
    _preparedNotified = false;
    _pendingNotify = false;
    if (_assetBinded) {
        PrepareNow();
    }
}

void PreparationAwaitedVideo::OnDisable() {
    _playerSubscriptions.Clear();
    // Reset along with the subscriptions, or the next `PrepareNow` would take the player's events
    // as still hooked and never hear them.
    _eventsHooked = false;
    StopRoutines();
    _hasStartedRetrying = false;
}

void PreparationAwaitedVideo::PrepareNow() {
    if (!_assetBinded || !_videoPlayer) {
        return;
    }
    _videoPlayer->SetPlayOnAwake(false);
    if (_videoPlayer->IsPlaying()) {
        _videoPlayer->Stop();
    }
    if (!_eventsHooked) {
        _eventsHooked = true;
        _playerSubscriptions += _videoPlayer->PrepareCompleted().Subscribe(this, [this] { ScheduleAnnouncement(); });
        // A failed request is simply made again, until the attempts run out.
        _playerSubscriptions += _videoPlayer->ErrorReceived().Subscribe(this, [] {});
    }
    // A player that was prepared earlier need not report completion again, so its state is
    // announced directly.
    if (_videoPlayer->IsPrepared()) {
        ScheduleAnnouncement();
        return;
    }
    if (!_hasStartedRetrying) {
        _hasStartedRetrying = true;
        _retryRoutine = StartRoutine(RetryPreparing());
    }
}

Routine PreparationAwaitedVideo::RetryPreparing() {
    // The floor keeps an interval of zero or less from asking the player again without a pause.
    const float interval = std::max(_retryInterval, 0.01f);
    for (int attempts = 0;;) {
        if (_preparedNotified || !_videoPlayer || _videoPlayer->IsPrepared()) {
            co_return;
        }
        ++attempts;
        _videoPlayer->Prepare();
        co_await WaitSeconds(interval);
        if (!_videoPlayer || _preparedNotified) {
            co_return;
        }
        if (_videoPlayer->IsPrepared()) {
            ScheduleAnnouncement();
            co_return;
        }
        // With an interval of 0.1 and 3 attempts, `Prepare` is called at about 0, 0.1 and 0.2
        // seconds, and the routine gives up at 0.3. The player is checked first, so the last
        // attempt can still succeed. A maximum of 0 or less means no limit.
        if (_maxAttempts > 0 && attempts >= _maxAttempts) {
            _gaveUp.Raise(this);
            co_return;
        }
    }
}

void PreparationAwaitedVideo::ScheduleAnnouncement() {
    if (_preparedNotified || _pendingNotify) {
        return;
    }
    if (preparedNotificationDelay > 0.0f) {
        _pendingNotify = true;
        _delayRoutine = StartRoutine(AnnounceLater(preparedNotificationDelay));
        return;
    }
    Announce();
}

Routine PreparationAwaitedVideo::AnnounceLater(float seconds) {
    co_await WaitSeconds(seconds);
    Announce();
}

void PreparationAwaitedVideo::Announce() {
    if (_preparedNotified) {
        return;
    }
    // Set before the events are raised, so that a listener already sees `IsPrepared` as true and a
    // nested call cannot announce twice.
    _preparedNotified = true;
    _pendingNotify = false;
    _onPrepared.Raise();
    _prepared.Raise(this);
    StopRoutines();
}

void PreparationAwaitedVideo::StopRoutines() {
    _retryRoutine.Stop();
    _delayRoutine.Stop();
    // A stopped delay never reaches `Announce`; if the flag stayed set, it would block later
    // announcements.
    _pendingNotify = false;
}

} // namespace Quill::FW2

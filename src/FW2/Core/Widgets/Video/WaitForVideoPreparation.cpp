/*
 * Connects the readiness of videos to a paused feedback sequence. `OnEnable` subscribes to each
 * video and asks it to prepare; `OnVideoSettled` collects the answers, and once enough have come
 * `ResumePlayer` calls `Resume` at an interval. The loop ends when content sets
 * `mmfPlayerResumed`, and only then does the routine raise `_onVideosPrepared`.
 */
#include "FW2/Core/Widgets/Video/WaitForVideoPreparation.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(WaitForVideoPreparation, BaseBehaviour);

void WaitForVideoPreparation::Describe(TypeBuilder<WaitForVideoPreparation>& type) {
    type.Field<&WaitForVideoPreparation::_targetMMFPlayer>("targetMMFPlayer")
        .Field<&WaitForVideoPreparation::_videos>("videos")
        .Field<&WaitForVideoPreparation::_resumeRetryInterval>("resumeRetryInterval")
        .Field<&WaitForVideoPreparation::_onVideosPrepared>("onVideosPrepared")
        .Method<&WaitForVideoPreparation::InvokeOnVideosPrepared>("InvokeOnVideosPrepared")
        .Method<&WaitForVideoPreparation::MarkMmfPlayerResumed>("MarkMmfPlayerResumed")
        .Method<&WaitForVideoPreparation::SetMmfPlayerResumed>("SetMmfPlayerResumed");
}

void WaitForVideoPreparation::InvokeOnVideosPrepared() {
    if (_onVideosPreparedInvoked) {
        return;
    }
    // Set before raising, so that a listener that calls back in does not raise it again. Content
    // may also call this early; the call at the end of `ResumePlayer` then does nothing.
    _onVideosPreparedInvoked = true;
    _onVideosPrepared.Raise();
}

void WaitForVideoPreparation::OnEnable() {
    _preparedVideos.clear();
    _settledVideos.clear();
    _onVideosPreparedInvoked = false;
    _expectedPreparedCount = 0;
    // Each enabling needs a new confirmation; one left from the last run would end the loop before
    // its first `Resume`.
    mmfPlayerResumed = false;
    // Walks a copy, because `PrepareNow` can raise events whose listeners might change the list.
    for (const Handle<PreparationAwaitedVideo>& video : std::vector(_videos)) {
        if (!video) {
            continue;
        }
        ++_expectedPreparedCount;
        // Subscribed before `PrepareNow`, which can announce within the call when the player is
        // already prepared and no delay is set.
        _videoSubscriptions += video->Prepared().Subscribe(
            this, [this](const Handle<PreparationAwaitedVideo>& ready) { OnVideoSettled(ready, true); });
        _videoSubscriptions += video->GaveUp().Subscribe(
            this, [this](const Handle<PreparationAwaitedVideo>& failed) { OnVideoSettled(failed, false); });
        video->PrepareNow();
    }
    // With nothing to wait for, the sequence must not stay at its pause.
    StartResumingIfReady();
}

void WaitForVideoPreparation::OnDisable() {
    _videoSubscriptions.Clear();
    _resumeRoutine.Stop();
    _resumeRoutine = {};
}

void WaitForVideoPreparation::OnVideoSettled(const Handle<PreparationAwaitedVideo>& video, bool isPrepared) {
    if (isPrepared) {
        _preparedVideos.Add(video);
    }
    // A video that gave up can still report prepared later, through its player's completion event.
    // The set counts it once.
    if (_settledVideos.Add(video)) {
        StartResumingIfReady();
    }
}

void WaitForVideoPreparation::StartResumingIfReady() {
    // An empty list passes as 0 >= 0. The `IsRunning` check keeps a later settling from starting a
    // second loop beside the first.
    if (_settledVideos.Count() >= _expectedPreparedCount && !_resumeRoutine.IsRunning() && IsActiveAndEnabled()) {
        _resumeRoutine = StartRoutine(ResumePlayer());
    }
}

Routine WaitForVideoPreparation::ResumePlayer() {
    if (!_targetMMFPlayer) {
        co_return;
    }
    const float interval = std::max(_resumeRetryInterval, 0.01f);
    // With an interval of 0.1 and a confirmation at 0.25 seconds, `Resume` is called at about 0,
    // 0.1 and 0.2, and the loop ends at 0.3. If the player goes away first, the loop ends too, but
    // without the event.
    while (_targetMMFPlayer && !mmfPlayerResumed) {
        _targetMMFPlayer->Resume();
        co_await WaitSeconds(interval);
    }
    _resumeRoutine = {};
    if (mmfPlayerResumed) {
        InvokeOnVideosPrepared();
    }
}

} // namespace Quill::FW2

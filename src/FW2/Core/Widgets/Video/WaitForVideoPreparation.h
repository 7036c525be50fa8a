#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Core/Widgets/Video/PreparationAwaitedVideo.h"
#include "FW2/Fwd.h"

#include <vector>

namespace Quill::FW2 {

/// Lets a feedback sequence, held at a pause, go on once its videos are ready. It keeps asking the sequence to
/// resume until content confirms that it has moved on.
class WaitForVideoPreparation final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<WaitForVideoPreparation>& type);

    /// Raised once at most.
    void InvokeOnVideosPrepared();
    void MarkMmfPlayerResumed() { mmfPlayerResumed = true; }
    void SetMmfPlayerResumed(bool value) { mmfPlayerResumed = value; }

    /// Set by content when the resumed sequence has really moved on.
    bool mmfPlayerResumed = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// A video that gave up counts as settled, so that the sequence does not wait for it for good.
    void OnVideoSettled(const Handle<PreparationAwaitedVideo>& video, bool isPrepared);
    void StartResumingIfReady();
    Routine ResumePlayer();

    Handle<FeedbackPlayer> _targetMMFPlayer;
    std::vector<Handle<PreparationAwaitedVideo>> _videos;
    float _resumeRetryInterval = 0.1f;
    Event<> _onVideosPrepared;

    OrderedSet<Handle<PreparationAwaitedVideo>> _preparedVideos;
    OrderedSet<Handle<PreparationAwaitedVideo>> _settledVideos;
    int _expectedPreparedCount = 0;
    bool _onVideosPreparedInvoked = false;
    RoutineHandle _resumeRoutine;
    Subscriptions _videoSubscriptions;
};

} // namespace Quill::FW2

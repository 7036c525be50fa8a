/*
 * Plays a clip by showing its still picture, with preparation put off to the frame loop's Loading
 * phase. Play records the wish and calls Prepare, which subscribes FinishPreparing; once that has
 * run with a clip, IsPlaying holds and DrawContent draws. Stop takes all of this back, including a
 * preparation under way.
 */
#include "Engine/Graphics/VideoPlayer.h"

#include "Engine/Core/Global.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Scene/RectTransform.h"

namespace Quill::Engine {

QUILL_REGISTER(VideoClip, Asset);

void VideoClip::Describe(TypeBuilder<VideoClip>& type) {
    type.Field<&VideoClip::_still>("still");
}

QUILL_REGISTER(VideoPlayer, Renderer);

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field<&VideoPlayer::_clip>("clip")
        .Field<&VideoPlayer::_playOnAwake>("playOnAwake")
        .Field<&VideoPlayer::_onPrepared>("onPrepared")
        .Method<&VideoPlayer::SetClip>("SetClip")
        .Method<&VideoPlayer::Prepare>("Prepare")
        .Method<&VideoPlayer::Play>("Play")
        .Method<&VideoPlayer::Stop>("Stop");
}

void VideoPlayer::SetClip(const Ref<VideoClip>& clip) {
    // Setting the same clip again does not interrupt it.
    if (clip != _clip) {
        Stop();
        _clip = clip;
    }
}

void VideoPlayer::Prepare() {
    // Calling this again while a preparation is pending, or after it succeeded, does nothing, so
    // its event is not raised twice.
    if (!_isPrepared && !_preparation.IsActive()) {
        _preparation = Global<FrameLoop>().On(FramePhase::Loading).Subscribe(this, &VideoPlayer::FinishPreparing);
    }
}

void VideoPlayer::Play() {
    _wantsToPlay = true;
    Prepare();
}

void VideoPlayer::Stop() {
    _preparation.Dispose();
    _wantsToPlay = false;
    _isPrepared = false;
}

Rect VideoPlayer::LocalBounds() const {
    if (const Handle<RectTransform> rectangle = GetRectTransform()) {
        return rectangle->LocalRect();
    }
    return _clip && _clip->Still() ? _clip->Still()->Bounds() : Rect();
}

void VideoPlayer::OnAwake() {
    if (_playOnAwake && _clip) {
        Play();
    }
}

void VideoPlayer::DrawContent(DrawContext& context) {
    // _isPrepared is set only when there is a clip, and SetClip clears it before changing the
    // clip.
    if (IsPlaying() && _clip->Still()) {
        Mesh picture;
        _clip->Still()->AddTo(picture, LocalBounds());
        DrawMesh(context, picture);
    }
}

void VideoPlayer::FinishPreparing() {
    // The subscription ends first, so this runs once for each preparation and a handler may call
    // Prepare again.
    _preparation.Dispose();
    if (!_clip) {
        _onError.Raise(this, "There is no clip to prepare.");
        return;
    }
    _isPrepared = true;
    _onPrepared.Raise(this);
}

} // namespace Quill::Engine

#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Events/Event.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Sprites/Sprite.h"

#include <string>

namespace Quill::Engine {

/// A short film. No video is decoded: a still picture stands for it while it plays.
class VideoClip final : public Asset {
public:
    static void Describe(TypeBuilder<VideoClip>& type);

    const Ref<Sprite>& Still() const { return _still; }

private:
    Ref<Sprite> _still;
};

/// Shows a clip's still from `Play` to `Stop`: over its object's rectangle if it has one, or else at its own size.
class VideoPlayer final : public Renderer {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    const Ref<VideoClip>& Clip() const { return _clip; }
    /// A new clip stops the player.
    void SetClip(const Ref<VideoClip>& clip);

    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    /// In the next frame `PrepareCompleted` emits or, without a clip, `ErrorReceived`.
    void Prepare();
    bool IsPrepared() const { return _isPrepared; }

    /// Prepares first if it has to.
    void Play();
    /// Afterwards it is no longer prepared.
    void Stop();
    bool IsPlaying() const { return _wantsToPlay && _isPrepared; }

    Observable<Handle<VideoPlayer>> PrepareCompleted() const { return _onPrepared; }
    Observable<Handle<VideoPlayer>, std::string> ErrorReceived() const { return _onError; }

    Rect LocalBounds() const override;

private:
    void OnAwake() override;
    void DrawContent(DrawContext& context) override;
    void FinishPreparing();

    Ref<VideoClip> _clip;
    bool _playOnAwake = false;
    bool _isPrepared = false;
    bool _wantsToPlay = false;
    Subscription _preparation;
    Event<Handle<VideoPlayer>> _onPrepared;
    Event<Handle<VideoPlayer>, std::string> _onError;
};

} // namespace Quill::Engine

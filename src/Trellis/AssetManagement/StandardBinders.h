#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "Engine/Graphics/VideoPlayer.h"
#include "Engine/UI/Image.h"
#include "Trellis/AssetManagement/RuntimeAssetBinder.h"

#include <string>

namespace Quill::Trellis {

using RuntimeSpriteBinder = RuntimeAssetBinderOf<Sprite>;
using RuntimeMaterialBinder = RuntimeAssetBinderOf<Material>;

/// Gives an audio source its clip.
class AudioSourceAudioClipBinder final : public RuntimeAssetBinderOf<AudioClip> {
public:
    static void Describe(TypeBuilder<AudioSourceAudioClipBinder>& type);

    Handle<Engine::AudioSource> AudioSource() const { return _audioSource; }
    void BindAsset(const Handle<AudioClip>& asset) override;

private:
    Handle<Engine::AudioSource> _audioSource;
};

/// Routes an audio source through a group of the mixer, if the mixer has that group.
class AudioSourceAudioMixerBinder final : public RuntimeAssetBinderOf<AudioMixer> {
public:
    static void Describe(TypeBuilder<AudioSourceAudioMixerBinder>& type);

    Handle<Engine::AudioSource> AudioSource() const { return _audioSource; }
    void BindAsset(const Handle<AudioMixer>& asset) override;

private:
    Handle<Engine::AudioSource> _audioSource;
    std::string _audioMixerGroup = "Master";
};

/// Gives an image its sprite, and hides the image until it has one, where it would be a white box.
class CanvasImageSpriteBinder final : public RuntimeSpriteBinder {
public:
    static void Describe(TypeBuilder<CanvasImageSpriteBinder>& type);

    Handle<Engine::Image> Image() const { return _image; }
    void BindAsset(const Handle<Sprite>& asset) override;

private:
    void OnAwake() override;

    Handle<Engine::Image> _image;
};

/// Gives a sprite renderer its sprite. One that is sliced or tiled keeps its size.
class SpriteRendererSpriteBinder final : public RuntimeSpriteBinder {
public:
    static void Describe(TypeBuilder<SpriteRendererSpriteBinder>& type);

    Handle<Engine::SpriteRenderer> SpriteRenderer() const { return _spriteRenderer; }
    void BindAsset(const Handle<Sprite>& asset) override;

private:
    Handle<Engine::SpriteRenderer> _spriteRenderer;
};

/// Makes the material a mesh renderer's only one.
class MeshRendererMaterialBinder final : public RuntimeMaterialBinder {
public:
    static void Describe(TypeBuilder<MeshRendererMaterialBinder>& type);

    Handle<Engine::MeshRenderer> MeshRenderer() const { return _meshRenderer; }
    void BindAsset(const Handle<Material>& asset) override;

private:
    Handle<Engine::MeshRenderer> _meshRenderer;
};

/// Gives a video player its clip.
class VideoPlayerVideoClipBinder final : public RuntimeAssetBinderOf<VideoClip> {
public:
    static void Describe(TypeBuilder<VideoPlayerVideoClipBinder>& type);

    Handle<Engine::VideoPlayer> VideoPlayer() const { return _videoPlayer; }
    void BindAsset(const Handle<VideoClip>& asset) override;

private:
    Handle<Engine::VideoPlayer> _videoPlayer;
};

/// Keeps one instance of the template under its parent, which is its own object unless it is given another.
class GameObjectBinder final : public RuntimeAssetBinderOf<SceneObject> {
public:
    static void Describe(TypeBuilder<GameObjectBinder>& type);

    void BindAsset(const Handle<SceneObject>& asset) override;

private:
    Handle<SceneObject> _parent;
    bool _inheritLayer = false;
    Handle<SceneObject> _instance;
};

} // namespace Quill::Trellis

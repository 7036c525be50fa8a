/*
 * Puts loaded assets where they are used. Each `BindAsset` applies the asset to its target
 * component, or instantiates it in the case of `GameObjectBinder`, and then calls `ReportBound`
 * with the target and the asset. The report comes last, so it describes a binding that is already
 * in place. The targets come from content through the fields in `Describe`, and apart from the
 * parent of `GameObjectBinder` they are used without a null test, so they must be linked.
 */
#include "Trellis/AssetManagement/StandardBinders.h"

#include "Trellis/Utilities/LayerExtensions.h"

namespace Quill::Trellis {

QUILL_REGISTER(RuntimeAssetBinder, BaseBehaviour);
QUILL_REGISTER(AudioSourceAudioClipBinder, RuntimeAssetBinderOf<AudioClip>);
QUILL_REGISTER(AudioSourceAudioMixerBinder, RuntimeAssetBinderOf<AudioMixer>);
// `RuntimeSpriteBinder` and `RuntimeMaterialBinder` are aliases for `RuntimeAssetBinderOf<Sprite>`
// and `RuntimeAssetBinderOf<Material>`, so these lines name the same kind of base as the others.
QUILL_REGISTER(CanvasImageSpriteBinder, RuntimeSpriteBinder);
QUILL_REGISTER(SpriteRendererSpriteBinder, RuntimeSpriteBinder);
QUILL_REGISTER(MeshRendererMaterialBinder, RuntimeMaterialBinder);
QUILL_REGISTER(VideoPlayerVideoClipBinder, RuntimeAssetBinderOf<VideoClip>);
QUILL_REGISTER(GameObjectBinder, RuntimeAssetBinderOf<SceneObject>);

void AudioSourceAudioClipBinder::Describe(TypeBuilder<AudioSourceAudioClipBinder>& type) {
    type.Field<&AudioSourceAudioClipBinder::_audioSource>("audioSource");
}

void AudioSourceAudioClipBinder::BindAsset(const Handle<AudioClip>& asset) {
    _audioSource->SetClip(asset);
    ReportBound(_audioSource, asset);
}

void AudioSourceAudioMixerBinder::Describe(TypeBuilder<AudioSourceAudioMixerBinder>& type) {
    type.Field<&AudioSourceAudioMixerBinder::_audioSource>("audioSource")
        .Field<&AudioSourceAudioMixerBinder::_audioMixerGroup>("audioMixerGroup");
}

void AudioSourceAudioMixerBinder::BindAsset(const Handle<AudioMixer>& asset) {
    const std::vector<AudioMixerGroup> groups = asset->FindGroups(_audioMixerGroup);
    // Without a matching group the source keeps its present output, and nothing is reported as
    // bound.
    if (groups.empty()) {
        return;
    }
    // When several groups match, the first one found is taken.
    _audioSource->SetOutput(groups.front());
    ReportBound(_audioSource, asset);
}

void CanvasImageSpriteBinder::Describe(TypeBuilder<CanvasImageSpriteBinder>& type) {
    type.Field<&CanvasImageSpriteBinder::_image>("image");
}

void CanvasImageSpriteBinder::BindAsset(const Handle<Sprite>& asset) {
    _image->SetSprite(asset);
    // Undoes the hiding in `OnAwake`. It also shows an image that something else had disabled.
    _image->SetEnabled(true);
    ReportBound(_image, asset);
}

void CanvasImageSpriteBinder::OnAwake() {
    // An image that already has a sprite keeps its enabled state, whether that sprite came from
    // content or from an earlier bind.
    if (!_image->Sprite()) {
        _image->SetEnabled(false);
    }
}

void SpriteRendererSpriteBinder::Describe(TypeBuilder<SpriteRendererSpriteBinder>& type) {
    type.Field<&SpriteRendererSpriteBinder::_spriteRenderer>("spriteRenderer");
}

void SpriteRendererSpriteBinder::BindAsset(const Handle<Sprite>& asset) {
    // Read before the sprite changes, so that a size altered by the new sprite can be put back. A
    // sliced renderer of 4 by 2 is still 4 by 2 afterwards, while one in `Simple` mode is left
    // with whatever size the assignment gives it.
    const Vec2 size = _spriteRenderer->Size();
    _spriteRenderer->SetSprite(asset);
    if (_spriteRenderer->DrawMode() != SpriteDrawMode::Simple) {
        _spriteRenderer->SetSize(size);
    }
    ReportBound(_spriteRenderer, asset);
}

void MeshRendererMaterialBinder::Describe(TypeBuilder<MeshRendererMaterialBinder>& type) {
    type.Field<&MeshRendererMaterialBinder::_meshRenderer>("meshRenderer");
}

void MeshRendererMaterialBinder::BindAsset(const Handle<Material>& asset) {
    _meshRenderer->SetSharedMaterial(asset);
    ReportBound(_meshRenderer, asset);
}

void VideoPlayerVideoClipBinder::Describe(TypeBuilder<VideoPlayerVideoClipBinder>& type) {
    type.Field<&VideoPlayerVideoClipBinder::_videoPlayer>("videoPlayer");
}

void VideoPlayerVideoClipBinder::BindAsset(const Handle<VideoClip>& asset) {
    _videoPlayer->SetClip(asset);
    ReportBound(_videoPlayer, asset);
}

void GameObjectBinder::Describe(TypeBuilder<GameObjectBinder>& type) {
    type.Field<&GameObjectBinder::_parent>("parent")
        .Field<&GameObjectBinder::_inheritLayer>("inheritLayer")
        .Field<&GameObjectBinder::_instance>("instance");
}

void GameObjectBinder::BindAsset(const Handle<SceneObject>& asset) {
    // The fallback is stored, so later binds reuse it.
    if (!_parent) {
        _parent = GetObject();
    }
    // Binding again replaces the old instance. `instance` is also a content field, so the first
    // bind destroys an object that content placed there.
    Destroy(_instance);
    _instance = Instantiate(asset, {.parent = _parent});
    // The parent's layer is read at this moment; a later change to it is not followed until the
    // next bind.
    if (_inheritLayer) {
        LayerExtensions::SetLayer(_instance, _parent->Layer(), true);
    }
    // The target reported here is the new instance, so it differs from one bind to the next.
    ReportBound(_instance, asset);
}

} // namespace Quill::Trellis

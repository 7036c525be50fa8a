/*
 * Relays the three end-of-fade events of a fader through events of its own, so that listeners can
 * be set up here before the fader is known. The fader comes from content, from the same object on
 * waking, or from AttachTo. Observe ties the subscriptions to the current fader, and disabling
 * drops them.
 */
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureFaderEvents.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonRenderTextureFaderEvents, BaseBehaviour);

void SkeletonRenderTextureFaderEvents::Describe(TypeBuilder<SkeletonRenderTextureFaderEvents>& type) {
    using Self = SkeletonRenderTextureFaderEvents;
    type.Field<&Self::_fader>("fader")
        .Field<&Self::_onFadeIn>("onFadeIn")
        .Field<&Self::_onFadeOut>("onFadeOut")
        .Field<&Self::_onFadeTo>("onFadeTo")
        .Method<&Self::AttachTo>("AttachTo");
}

void SkeletonRenderTextureFaderEvents::AttachTo(const Handle<Component>& behaviour) {
    // The component may itself be the fader; only if it isn't is its object searched for one.
    Handle<SkeletonRenderTextureFader> fader = behaviour.As<SkeletonRenderTextureFader>();
    if (fader || behaviour->TryGetComponent(fader)) {
        _fader = fader;
        Observe();
    }
}

void SkeletonRenderTextureFaderEvents::OnAwake() {
    if (!_fader) {
        _fader = GetComponent<SkeletonRenderTextureFader>();
    }
}

void SkeletonRenderTextureFaderEvents::OnEnable() {
    Observe();
}

void SkeletonRenderTextureFaderEvents::OnDisable() {
    _faderDisposables.Clear();
}

// Clears first, so calling it again, as when AttachTo is followed by OnEnable, doesn't pass on one
// fade twice.
void SkeletonRenderTextureFaderEvents::Observe() {
    _faderDisposables.Clear();
    if (!_fader) {
        return;
    }
    _faderDisposables += _fader->OnFadeInAsObservable().Subscribe(this, [this] { _onFadeIn.Raise(_fader); });
    _faderDisposables += _fader->OnFadeOutAsObservable().Subscribe(this, [this] { _onFadeOut.Raise(_fader); });
    _faderDisposables += _fader->OnFadeToAsObservable().Subscribe(this, [this] { _onFadeTo.Raise(_fader); });
}

} // namespace Quill::SpineExtensions

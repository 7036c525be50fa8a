#include "FW2/Core/Level/Patience/PatienceHeartBehaviour.h"

#include "Engine/Graphics/Materials/MaterialProperties.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(PatienceHeartBehaviour, BaseBehaviour);

void PatienceHeartBehaviour::Describe(TypeBuilder<PatienceHeartBehaviour>& type) {
    type.Field<&PatienceHeartBehaviour::_baseRenderer>("baseRenderer")
        .Field<&PatienceHeartBehaviour::_fadedRenderer>("fadedRenderer")
        .Field<&PatienceHeartBehaviour::_fadedHeartFeedback>("fadedHeartFeedback")
        .Field<&PatienceHeartBehaviour::_heartLossFeedback>("heartLossFeedback")
        .Field<&PatienceHeartBehaviour::_fadeOutFeedback>("fadeOutFeedback")
        .Field<&PatienceHeartBehaviour::_fadeInFeedback>("fadeInFeedback")
        .Method<&PatienceHeartBehaviour::FadeOut>("FadeOut")
        .Method<&PatienceHeartBehaviour::FadeIn>("FadeIn");
}

void PatienceHeartBehaviour::SetActive(const Handle<Component>& component, bool isActive) {
    if (component) {
        SetActive(component->GetObject(), isActive);
    }
}

void PatienceHeartBehaviour::SetActive(const Handle<SceneObject>& object, bool isActive) {
    // Every heart is told on every tick what it shows, and it seldom changes.
    if (object && object->IsActiveSelf() != isActive) {
        object->SetActive(isActive);
    }
}

void PatienceHeartBehaviour::SetProgress(float reference) {
    if (!_baseRenderer || !_baseRenderer->IsActiveAndEnabled()) {
        return;
    }
    const auto [from, to] = _progress;
    const float fill = from == to ? 0.0f : std::clamp((reference - from) / (to - from), 0.0f, 1.0f);
    // Every heart of every row is asked on each tick, and all but the one that is emptying keep their fill. A fill
    // that was never set is set even to its default, since only a set one overrides the material's.
    MaterialProperties& properties = _baseRenderer->Properties();
    if (const auto held = properties.floats.find(MaterialProperty::Fill); held != properties.floats.end()) {
        held->second = fill;
    } else {
        properties.SetFloat(MaterialProperty::Fill, fill);
    }
    if (fill > 0.5f) {
        PlayFadedHeart(false);
    } else if (fill > 0.0f) {
        PlayFadedHeart(true);
    } else {
        SetActive(_fadedRenderer, false);
        SetActive(_fadedHeartFeedback, false);
        SetActive(_heartLossFeedback, true);
    }
}

void PatienceHeartBehaviour::PlayFadedHeart(bool play) {
    SetActive(_fadedRenderer, true);
    SetActive(_fadedHeartFeedback, play);
    SetActive(_heartLossFeedback, false);
    if (!play && _fadedRenderer) {
        _fadedRenderer->SetColor(_fadedRenderer->Color().WithAlpha(FADED_HEART_ALPHA));
    }
}

void PatienceHeartBehaviour::Toggle(bool enable) {
    SetActive(_baseRenderer, enable);
    SetActive(_fadedRenderer, enable);
}

void PatienceHeartBehaviour::FadeOut() {
    if (_fadeOutFeedback) {
        _fadeOutFeedback->Play();
    }
}

void PatienceHeartBehaviour::FadeIn() {
    if (_fadeInFeedback) {
        _fadeInFeedback->Play();
    }
}

float PatienceHeartBehaviour::Fill() const {
    return _baseRenderer ? _baseRenderer->Properties().GetFloat(MaterialProperty::Fill) : 0.0f;
}

} // namespace Quill::FW2

#pragma once

#include "Engine/Animation/Feedback/FeedbackPlayer.h"
#include "Engine/Graphics/Sprites/SpriteRenderer.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <utility>

namespace Quill::FW2 {

/// One heart of a patron's patience: full while its range of hearts is left, filling down through it, faded once half
/// of it is gone, and broken when it is all gone.
class PatienceHeartBehaviour final : public BaseBehaviour {
public:
    static constexpr float FADED_HEART_ALPHA = 0.75f;

    static void Describe(TypeBuilder<PatienceHeartBehaviour>& type);

    /// The hearts it stands for, from and to.
    std::pair<float, float> Progress() const { return _progress; }
    void SetProgress(std::pair<float, float> progress) { _progress = progress; }

    /// Shows how much of it `reference` hearts leave. Only while the full heart is shown.
    void SetProgress(float reference);
    void PlayFadedHeart(bool play);
    void Toggle(bool enable);
    void FadeOut();
    void FadeIn();

    /// 0 to 1, as last shown.
    float Fill() const;

private:
    static void SetActive(const Handle<Component>& component, bool isActive);
    static void SetActive(const Handle<SceneObject>& object, bool isActive);

    Handle<SpriteRenderer> _baseRenderer;
    Handle<SpriteRenderer> _fadedRenderer;
    Handle<SceneObject> _fadedHeartFeedback;
    Handle<SceneObject> _heartLossFeedback;
    Handle<FeedbackPlayer> _fadeOutFeedback;
    Handle<FeedbackPlayer> _fadeInFeedback;
    std::pair<float, float> _progress{0.0f, 0.0f};
};

} // namespace Quill::FW2

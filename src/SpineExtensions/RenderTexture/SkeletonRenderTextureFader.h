#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Events/Event.h"
#include "SpineExtensions/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::SpineExtensions {

class SkeletonRenderTextureRenderer;

/// Fades a figure as one flat picture. Starting a fade stops the one that runs, which then raises nothing.
class SkeletonRenderTextureFader final : public BaseBehaviour {
public:
    using FaderEvent = Event<Handle<SkeletonRenderTextureFader>>;

    static void Describe(TypeBuilder<SkeletonRenderTextureFader>& type);

    float FadeInSeconds() const { return _fadeInSeconds; }
    void SetFadeInSeconds(float seconds) { _fadeInSeconds = seconds; }
    float FadeOutSeconds() const { return _fadeOutSeconds; }
    void SetFadeOutSeconds(float seconds) { _fadeOutSeconds = seconds; }

    void FadeIn() { FadeIn(_fadeInSeconds); }
    void FadeIn(float fadeInSeconds);

    /// Ends with the renderers off, so the figure shows again unless whoever hears of it hides it.
    void FadeOut() { FadeOut(_fadeOutSeconds); }
    void FadeOut(float fadeOutSeconds);

    /// Ends with the renderers on.
    void FadeTo(float fadeToSeconds, float startAlpha, float targetAlpha);

    /// Leaves the renderers as they are.
    void Stop();

    void EnableRenderers(bool enable);
    void SetAlpha(float alpha);
    void SetAlphaToHalf() { SetAlpha(0.5f); }
    void SetAlphaToDefault() { SetAlpha(1.0f); }
    void SetColor(Color color);

    Observable<Handle<SkeletonRenderTextureFader>> OnFadeInAsObservable() const { return _onFadeIn; }
    Observable<Handle<SkeletonRenderTextureFader>> OnFadeOutAsObservable() const { return _onFadeOut; }
    Observable<Handle<SkeletonRenderTextureFader>> OnFadeToAsObservable() const { return _onFadeTo; }

private:
    struct Fade {
        float seconds = 0.0f;
        float startAlpha = 0.0f;
        float targetAlpha = 0.0f;
        bool leavesRenderersOn = false;
        const FaderEvent* completed = nullptr;
    };

    void Start(const Fade& fade);
    Routine Run(Fade fade);

    std::vector<Handle<SkeletonRenderTextureRenderer>> _renderers;
    float _fadeInSeconds = 0.0f;
    float _fadeOutSeconds = 0.0f;
    FaderEvent _onFadeIn;
    FaderEvent _onFadeOut;
    FaderEvent _onFadeTo;
    RoutineHandle _fadeRoutine;
};

} // namespace Quill::SpineExtensions

/*
 * Fades a list of renderers by moving their alpha over time. The fade calls fill in a Fade record
 * and pass it to Start, which stops the fade before and runs the new one as a routine. Run sets
 * the first alpha, switches the renderers on, moves the alpha frame by frame and raises the event
 * chosen by the record. _fadeRoutine holds the running fade so that Stop can end it.
 */
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureFader.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "SpineExtensions/RenderTexture/SkeletonRenderTextureRenderer.h"

#include <utility>

namespace Quill::SpineExtensions {

QUILL_REGISTER(SkeletonRenderTextureFader, BaseBehaviour);

void SkeletonRenderTextureFader::Describe(TypeBuilder<SkeletonRenderTextureFader>& type) {
    using Self = SkeletonRenderTextureFader;
    // FadeIn and FadeOut are bound through lambdas because each name has two overloads, so a bare
    // member pointer would be ambiguous.
    type.Field<&Self::_renderers>("renderers")
        .Field<&Self::_fadeInSeconds>("fadeInSeconds")
        .Field<&Self::_fadeOutSeconds>("fadeOutSeconds")
        .Field<&Self::_onFadeIn>("onFadeIn")
        .Field<&Self::_onFadeOut>("onFadeOut")
        .Field<&Self::_onFadeTo>("onFadeTo")
        .Method<[](Self& self) { self.FadeIn(); }>("FadeIn")
        .Method<[](Self& self, float seconds) { self.FadeIn(seconds); }>("FadeIn")
        .Method<[](Self& self) { self.FadeOut(); }>("FadeOut")
        .Method<[](Self& self, float seconds) { self.FadeOut(seconds); }>("FadeOut")
        .Method<&Self::Stop>("Stop")
        .Method<&Self::EnableRenderers>("EnableRenderers")
        .Method<&Self::SetAlpha>("SetAlpha")
        .Method<&Self::SetAlphaToHalf>("SetAlphaToHalf")
        .Method<&Self::SetAlphaToDefault>("SetAlphaToDefault")
        .Method<&Self::SetColor>("SetColor")
        .Method<&Self::SetFadeInSeconds>("SetFadeInSeconds")
        .Method<&Self::SetFadeOutSeconds>("SetFadeOutSeconds");
}

void SkeletonRenderTextureFader::FadeIn(float fadeInSeconds) {
    // leavesRenderersOn keeps its default of false, so a fade in also ends with the renderers
    // switched off.
    Start({.seconds = fadeInSeconds, .startAlpha = 0.0f, .targetAlpha = 1.0f, .completed = &_onFadeIn});
}

void SkeletonRenderTextureFader::FadeOut(float fadeOutSeconds) {
    Start({.seconds = fadeOutSeconds, .startAlpha = 1.0f, .targetAlpha = 0.0f, .completed = &_onFadeOut});
}

void SkeletonRenderTextureFader::FadeTo(float fadeToSeconds, float startAlpha, float targetAlpha) {
    Start({.seconds = fadeToSeconds,
           .startAlpha = startAlpha,
           .targetAlpha = targetAlpha,
           .leavesRenderersOn = true,
           .completed = &_onFadeTo});
}

void SkeletonRenderTextureFader::Stop() {
    std::exchange(_fadeRoutine, {}).Stop();
}

void SkeletonRenderTextureFader::Start(const Fade& fade) {
    Stop();
    const RoutineHandle routine = StartRoutine(Run(fade));
    // A fade that takes no time has ended by now, and whoever heard of that may have started the next.
    if (routine.IsRunning()) {
        _fadeRoutine = routine;
    }
}

// Takes the record by value: the routine outlives the call to Start, and a reference would dangle
// after the first wait.
Routine SkeletonRenderTextureFader::Run(Fade fade) {
    const float start = Time::Now();
    // Set before the renderers go on, so that they don't start with the alpha left by an earlier
    // fade.
    SetAlpha(fade.startAlpha);
    EnableRenderers(true);
    while (Time::Now() < start + fade.seconds) {
        // For a fade from 1 to 0 over 2 seconds, half a second in gives a share of 0.25 and an
        // alpha of 0.75. With zero seconds the loop is skipped, so nothing is divided by zero.
        SetAlpha(Lerp(fade.startAlpha, fade.targetAlpha, (Time::Now() - start) / fade.seconds));
        co_await NextFrame();
    }
    // The last step of the loop falls short of the end, so the exact target is set here.
    SetAlpha(fade.targetAlpha);
    if (!fade.leavesRenderersOn) {
        EnableRenderers(false);
    }
    fade.completed->Raise(this);
}

void SkeletonRenderTextureFader::EnableRenderers(bool enable) {
    for (const Handle<SkeletonRenderTextureRenderer>& renderer : _renderers) {
        renderer->SetEnabled(enable);
    }
}

void SkeletonRenderTextureFader::SetAlpha(float alpha) {
    for (const Handle<SkeletonRenderTextureRenderer>& renderer : _renderers) {
        renderer->SetColor(renderer->Color().WithAlpha(alpha));
    }
}

// Replaces the alpha too, but a running fade writes its own alpha over it at the next step and
// keeps the rest of the colour.
void SkeletonRenderTextureFader::SetColor(Color color) {
    for (const Handle<SkeletonRenderTextureRenderer>& renderer : _renderers) {
        renderer->SetColor(color);
    }
}

} // namespace Quill::SpineExtensions

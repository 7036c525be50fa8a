/*
 * Drives the brightness of a set of renderers toward black or back to full, with one coroutine for
 * each renderer. The invoker forwards calls to such an effect, either given directly or found
 * through a component. ResetTransform stands apart from both and writes neutral values to the
 * transform it is given.
 */
#include "FW2/Core/Widgets/Graphics/RendererSilhouetteEffect.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"

namespace Quill::FW2 {

QUILL_REGISTER(RendererSilhouetteEffect, BaseBehaviour);
QUILL_REGISTER(RendererSilhouetteEffectInvoker, BaseBehaviour);
QUILL_REGISTER(ResetTransform, BaseBehaviour);

void RendererSilhouetteEffect::Describe(TypeBuilder<RendererSilhouetteEffect>& type) {
    type.Field<&RendererSilhouetteEffect::_renderers>("renderers")
        .Field<&RendererSilhouetteEffect::_interpolate>("interpolate")
        .Field<&RendererSilhouetteEffect::_duration>("duration")
        .Field<&RendererSilhouetteEffect::_onCompleted>("onCompleted")
        .Method<&RendererSilhouetteEffect::Darken>("Darken")
        .Method<&RendererSilhouetteEffect::Lighten>("Lighten");
}

void RendererSilhouetteEffect::AnimateTo(float target) {
    // Loops over a copy, so that a change to the list while routines are being started cannot
    // invalidate the iteration.
    for (const Handle<Renderer>& renderer : std::vector(_renderers)) {
        StartRoutine(AnimateRenderer(renderer, target));
    }
}

// The handle is taken by value because the coroutine outlives the loop in AnimateTo, whose copied
// list is gone by the time later frames run.
Routine RendererSilhouetteEffect::AnimateRenderer(Handle<Renderer> renderer, float target) {
    if (_interpolate) {
        // The blend takes the elapsed seconds themselves, so that a long duration reaches its target in one second
        // and then holds it; the look of the game's silhouettes depends on it.
        for (float elapsed = 0.0f; elapsed < _duration; elapsed += Time::Delta()) {
            // Checked anew on each frame, since the renderer may go away while the routine is
            // suspended.
            if (renderer) {
                // Reads the present brightness, not the one at the start, so the steps compound.
                // Going from 1 to 0, a frame at 0.5 seconds that finds 0.8 leaves 0.4, and one at
                // 0.6 then leaves 0.16.
                const float brightness = renderer->Properties().GetFloat(Brightness);
                renderer->Properties().SetFloat(Brightness,
                                                brightness + (target - brightness) * Clamp(elapsed, 0.0f, 1.0f));
            }
            co_await NextFrame();
        }
    }
    // Makes the result exact, as a duration under one second ends the blend short of its target.
    // Without interpolation, or with a duration of zero, this is the only write.
    if (renderer) {
        renderer->Properties().SetFloat(Brightness, target);
    }
    // Raised once for each renderer, so three renderers raise it three times and an empty list
    // never does. A routine stopped by OnDisable does not get this far.
    _onCompleted.Raise();
}

void RendererSilhouetteEffectInvoker::Describe(TypeBuilder<RendererSilhouetteEffectInvoker>& type) {
    // By the kind of the argument: the effect itself, or any component on the object that has one.
    type.Method<[](RendererSilhouetteEffectInvoker& invoker, const Handle<RendererSilhouetteEffect>& effect) {
            invoker.Darken(effect);
        }>("Darken")
        .Method<[](RendererSilhouetteEffectInvoker& invoker, const Handle<RendererSilhouetteEffect>& effect) {
            invoker.Lighten(effect);
        }>("Lighten")
        .Method<[](RendererSilhouetteEffectInvoker& invoker, const Handle<Component>& component) {
            invoker.Darken(component);
        }>("Darken")
        .Method<[](RendererSilhouetteEffectInvoker& invoker, const Handle<Component>& component) {
            invoker.Lighten(component);
        }>("Lighten");
}

void RendererSilhouetteEffectInvoker::Darken(const Handle<RendererSilhouetteEffect>& effect) {
    if (effect) {
        effect->Darken();
    }
}

void RendererSilhouetteEffectInvoker::Lighten(const Handle<RendererSilhouetteEffect>& effect) {
    if (effect) {
        effect->Lighten();
    }
}

Handle<RendererSilhouetteEffect> RendererSilhouetteEffectInvoker::EffectOn(const Handle<Component>& component) {
    // A null component or one without the effect yields null, which Darken and Lighten skip.
    return component ? component->GetComponent<RendererSilhouetteEffect>() : nullptr;
}

void ResetTransform::Describe(TypeBuilder<ResetTransform>& type) {
    type.Field<&ResetTransform::_transform>("transform")
        .Method<&ResetTransform::ResetPosition>("ResetPosition")
        .Method<&ResetTransform::ResetLocalPosition>("ResetLocalPosition")
        .Method<&ResetTransform::ResetRotation>("ResetRotation")
        .Method<&ResetTransform::ResetLocalRotation>("ResetLocalRotation")
        .Method<&ResetTransform::ResetLocalScale>("ResetLocalScale");
}

// Works in world space, so a child of a moved parent goes to the world's origin, while
// ResetLocalPosition puts it back on its parent.
void ResetTransform::ResetPosition() {
    if (_transform) {
        _transform->SetPosition(Vec3(0.0f));
    }
}

void ResetTransform::ResetLocalPosition() {
    if (_transform) {
        _transform->SetLocalPosition(Vec3(0.0f));
    }
}

void ResetTransform::ResetRotation() {
    if (_transform) {
        _transform->SetRotation(Vec3(0.0f));
    }
}

void ResetTransform::ResetLocalRotation() {
    if (_transform) {
        _transform->SetLocalRotation(Vec3(0.0f));
    }
}

void ResetTransform::ResetLocalScale() {
    if (_transform) {
        // The neutral scale is one, as zero would collapse the object.
        _transform->SetLocalScale(Vec3(1.0f));
    }
}

} // namespace Quill::FW2

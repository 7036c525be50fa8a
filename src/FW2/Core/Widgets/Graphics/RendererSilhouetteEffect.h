#pragma once

#include "Engine/Graphics/Renderer.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// Darkens a character's renderers to a black silhouette and lightens them back, through their "_Brightness".
class RendererSilhouetteEffect final : public BaseBehaviour {
public:
    static constexpr std::string_view Brightness = "_Brightness";

    static void Describe(TypeBuilder<RendererSilhouetteEffect>& type);

    void Darken() { AnimateTo(0.0f); }
    void Lighten() { AnimateTo(1.0f); }

private:
    void OnDisable() override { StopAllRoutines(); }
    /// One routine for each renderer. Those of a darken and a lighten run side by side, and the last one decides.
    void AnimateTo(float target);
    Routine AnimateRenderer(Handle<Renderer> renderer, float target);

    std::vector<Handle<Renderer>> _renderers;
    bool _interpolate = false;
    float _duration = 0.0f;
    Event<> _onCompleted;
};

/// Lets an event darken or lighten the effect of whatever component it is handed, such as a patron's.
class RendererSilhouetteEffectInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<RendererSilhouetteEffectInvoker>& type);

    // The forms that take any component look for the effect on its object; without one they do nothing.
    void Darken(const Handle<RendererSilhouetteEffect>& effect);
    void Lighten(const Handle<RendererSilhouetteEffect>& effect);
    void Darken(const Handle<Component>& component) { Darken(EffectOn(component)); }
    void Lighten(const Handle<Component>& component) { Lighten(EffectOn(component)); }

private:
    static Handle<RendererSilhouetteEffect> EffectOn(const Handle<Component>& component);
};

/// Puts a transform back to a neutral position, rotation or scale.
class ResetTransform final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ResetTransform>& type);

    void ResetPosition();
    void ResetLocalPosition();
    void ResetRotation();
    void ResetLocalRotation();
    void ResetLocalScale();

private:
    Handle<Transform> _transform;
};

} // namespace Quill::FW2

#pragma once

#include "SpineExtensions/RenderTexture/SkeletonRenderTextureFader.h"

namespace Quill::SpineExtensions {

/// Passes on the ends of a fader's fades, to an object that learns of the fader only at run time.
class SkeletonRenderTextureFaderEvents final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<SkeletonRenderTextureFaderEvents>& type);

    const Handle<SkeletonRenderTextureFader>& Fader() const { return _fader; }

    /// Follows that fader, or the one on that component's object, in place of the one before. Nothing if there is none.
    void AttachTo(const Handle<Component>& behaviour);

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Observe();

    Handle<SkeletonRenderTextureFader> _fader;
    SkeletonRenderTextureFader::FaderEvent _onFadeIn;
    SkeletonRenderTextureFader::FaderEvent _onFadeOut;
    SkeletonRenderTextureFader::FaderEvent _onFadeTo;
    Subscriptions _faderDisposables;
};

} // namespace Quill::SpineExtensions

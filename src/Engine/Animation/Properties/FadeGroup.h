#pragma once

#include "Engine/Animation/Properties/AnimatedProperty.h"
#include "Engine/Scene/Component.h"

#include <unordered_map>

namespace Quill::Engine {

/// Fades everything with a colour on and below an object of the world, as a canvas group does on a canvas. Animating
/// an object's "alpha" adds one where it is needed.
class FadeGroup final : public Component {
public:
    static void Describe(TypeBuilder<FadeGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

private:
    struct Member {
        AnimatedProperty color;
        float ownAlpha = 1.0f;
        std::optional<float> fadedAlpha;
    };

    void OnAwake() override;
    void Fade(Member& member) const;

    float _alpha = 1.0f;
    std::unordered_map<Handle<Component>, Member> _members;
};

} // namespace Quill::Engine

#pragma once

#include "Engine/Async/Routine.h"
#include "Engine/Core/Math.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string_view>
#include <vector>

namespace Quill::Engine {
class Image;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Tints images through their materials, such as the screen that a tutorial dims, and takes the tint back. Each image
/// is given a material of its own first, so that one that others share is never tinted.
class ImageMaterialTintChanger final : public BaseBehaviour {
public:
    static constexpr std::string_view ColorTint = "_Color";

    static void Describe(TypeBuilder<ImageMaterialTintChanger>& type);

    /// To the target colour.
    void Change() { BlendTo(_targetColor); }
    /// Back to the colour that the last blend started from.
    void Revert() { BlendTo(_previousColor); }
    void SetDuration(float duration) { _duration = duration; }

    /// At the end of each blend over time.
    Observable<> OnEndAsObservable() const { return _onEnd; }

private:
    void OnDisable() override { StopAllRoutines(); }
    void BlendTo(Color color);
    Routine Blend(Handle<Image> image, Color color);

    std::vector<Handle<Image>> _images;
    Color _targetColor = Color::White();
    bool _interpolate = false;
    float _duration = 0.0f;
    Event<> _onEnd;
    Color _previousColor = Color::White();
};

/// Marks an image whose sprite comes from an atlas variant; it does nothing while the game runs.
class ImageToAtlasVariantSetter final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ImageToAtlasVariantSetter>& type);
};

} // namespace Quill::FW2

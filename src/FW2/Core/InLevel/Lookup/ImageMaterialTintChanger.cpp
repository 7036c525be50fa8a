/*
 * Moves the tint of a set of images to a chosen colour, at once or over several frames. `Change`
 * and `Revert` both enter `BlendTo`, which gives an image a copied material where needed and
 * starts a `Blend` routine for it. Each routine records the colour it starts from in
 * `_previousColor`, one field for the whole component, and `Revert` reads it later.
 */
#include "FW2/Core/InLevel/Lookup/ImageMaterialTintChanger.h"

#include "Engine/Async/Wait.h"
#include "Engine/Core/Numeric.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/UI/Image.h"

#include <algorithm>

namespace Quill::FW2 {

QUILL_REGISTER(ImageMaterialTintChanger, BaseBehaviour);
QUILL_REGISTER(ImageToAtlasVariantSetter, BaseBehaviour);

namespace {

// Compares the squared distance over four channels with a tiny limit: a single channel off by
// 1/255 gives about 0.000015 and already counts as different.
bool IsSameColor(Color a, Color b) {
    const float dr = a.r - b.r;
    const float dg = a.g - b.g;
    const float db = a.b - b.b;
    const float da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

Color MoveToward(Color from, Color to, float fraction) {
    return {Lerp(from.r, to.r, fraction), Lerp(from.g, to.g, fraction), Lerp(from.b, to.b, fraction),
            Lerp(from.a, to.a, fraction)};
}

} // namespace

void ImageMaterialTintChanger::Describe(TypeBuilder<ImageMaterialTintChanger>& type) {
    using Self = ImageMaterialTintChanger;
    type.Field<&Self::_images>("images")
        .Field<&Self::_targetColor>("targetColor")
        .Field<&Self::_interpolate>("interpolate")
        .Field<&Self::_duration>("duration")
        .Field<&Self::_onEnd>("onEnd")
        .Method<&Self::Change>("Change")
        .Method<&Self::Revert>("Revert")
        .Method<&Self::SetDuration>("SetDuration");
}

// The colour comes by value: on a revert it is a copy of `_previousColor`, which the routines
// started below overwrite.
void ImageMaterialTintChanger::BlendTo(Color color) {
    for (const Handle<Image>& image : _images) {
        if (!image) {
            continue;
        }
        // A material whose name already carries the mark is kept, so repeated blends don't copy it
        // again.
        if (image->Material()->Name().find("(Instance)") == std::string::npos) {
            image->SetMaterial(image->Material()->Copy());
        }
        // An image already at the colour starts no routine, so it neither raises `_onEnd` nor
        // replaces `_previousColor`.
        if (IsSameColor(image->Material()->GetColor(ColorTint), color)) {
            continue;
        }
        StartRoutine(Blend(image, color));
    }
}

Routine ImageMaterialTintChanger::Blend(Handle<Image> image, Color color) {
    const Ref<Material> material = image->Material();
    _previousColor = material->GetColor(ColorTint);
    if (!_interpolate) {
        material->SetColor(ColorTint, color);
        co_return;
    }
    float time = 0.0f;
    while (time < _duration) {
        material->SetColor(ColorTint, MoveToward(material->GetColor(ColorTint), color, std::clamp(time, 0.0f, 1.0f)));
        time += Time::Delta();
        co_await NextFrame();
    }
    _onEnd.Raise();
    // The loop can stop short of the colour, so it is set exactly here; with a duration of 0 the
    // loop is skipped and this is the only change.
    material->SetColor(ColorTint, color);
}

void ImageToAtlasVariantSetter::Describe(TypeBuilder<ImageToAtlasVariantSetter>& /*type*/) {}

} // namespace Quill::FW2

/*
 * Tints the listed images, sprites and labels by multiplying their current colours, and removes
 * the tint by multiplying with the reciprocal. No original colours are stored, so getting them
 * back depends on matching each application with one inverse. _colorApplied remembers which of the
 * two ran last, and in PreventMultipleApplications mode it turns away a second call in the same
 * direction.
 */
#include "FW2/Core/Widgets/ColorApplicator.h"

#include "Engine/Scene/SceneObject.h"

namespace Quill::FW2 {

QUILL_REGISTER(ColorApplicator, BaseBehaviour);

void ColorApplicator::Describe(TypeBuilder<ColorApplicator>& type) {
    type.Field<&ColorApplicator::_color>("color")
        .Field<&ColorApplicator::_applicatorMode>("applicatorMode")
        .Field<&ColorApplicator::_invokeOn>("invokeOn")
        .Field<&ColorApplicator::_images>("images")
        .Field<&ColorApplicator::_spriteRenderers>("spriteRenderers")
        .Field<&ColorApplicator::_textLabels>("textLabels")
        .Method<&ColorApplicator::ApplyColor>("ApplyColor")
        .Method<&ColorApplicator::ApplyInverseColor>("ApplyInverseColor")
        .Method<&ColorApplicator::FindImages>("FindImages")
        .Method<&ColorApplicator::FindSpriteRenderers>("FindSpriteRenderers")
        .Method<&ColorApplicator::FindTextLabels>("FindTextLabels");
}

void ColorApplicator::ApplyColor() {
    // When repeats are allowed, tints compound: a channel of 1 under a tint of 0.5 becomes 0.5,
    // then 0.25, and needs two inverses to return.
    if (!CanApplyColor()) {
        return;
    }
    MultiplyColorToAllAssets(_color);
    _colorApplied = true;
}

void ColorApplicator::ApplyInverseColor() {
    if (!CanUnapplyColor()) {
        return;
    }
    MultiplyColorToAllAssets(GetInverseColor(_color));
    _colorApplied = false;
}

bool ColorApplicator::CanApplyColor() const {
    return _applicatorMode != ColorApplicatorMode::PreventMultipleApplications || !_colorApplied;
}

bool ColorApplicator::CanUnapplyColor() const {
    // In the preventing mode an inverse with no tint in place is refused; a tint of 0.5 would
    // otherwise double the untouched colours.
    return _applicatorMode != ColorApplicatorMode::PreventMultipleApplications || _colorApplied;
}

Engine::Color ColorApplicator::GetInverseColor(Engine::Color color) {
    // The test for 0 keeps the division from giving infinity. A tint of 0.25 gives 4, so a channel
    // of 0.8 goes to 0.2 and back to 0.8.
    const auto inverse = [](float channel) { return channel == 0.0f ? 0.0f : 1.0f / channel; };
    return {inverse(color.r), inverse(color.g), inverse(color.b), inverse(color.a)};
}

void ColorApplicator::MultiplyColorToAllAssets(Engine::Color color) {
    for (const Handle<Graphic>& image : _images) {
        if (image) {
            image->SetColor(image->Color() * color);
        }
    }
    for (const Handle<SpriteRenderer>& renderer : _spriteRenderers) {
        if (renderer) {
            renderer->SetColor(renderer->Color() * color);
        }
    }
    for (const Handle<Text>& label : _textLabels) {
        if (label) {
            label->SetColor(label->Color() * color);
        }
    }
}

void ColorApplicator::FindImages() {
    _images = GetObject()->GetComponentsInChildren<Graphic>(Inactive::Include);
    // Labels are graphics too and belong to FindTextLabels. Left in both lists, a label would be
    // multiplied twice per call, so 0.5 would act as 0.25.
    std::erase_if(_images, [](const Handle<Graphic>& graphic) { return graphic.Is<Text>(); });
}

void ColorApplicator::FindSpriteRenderers() {
    _spriteRenderers = GetObject()->GetComponentsInChildren<SpriteRenderer>(Inactive::Include);
}

void ColorApplicator::FindTextLabels() {
    _textLabels = GetObject()->GetComponentsInChildren<Text>(Inactive::Include);
}

void ColorApplicator::OnEnable() {
    // The flag is not reset on disabling, so in the preventing mode a later enable leaves an
    // existing tint as it is.
    if (_invokeOn == ColorApplicatorAutoInvokeTiming::Enabled) {
        ApplyColor();
    }
}

void ColorApplicator::OnFirstFrame() {
    if (_invokeOn == ColorApplicatorAutoInvokeTiming::FirstFrame) {
        ApplyColor();
    }
}

} // namespace Quill::FW2

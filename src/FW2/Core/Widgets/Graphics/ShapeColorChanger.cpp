/*
 * Recolours vector figures in two ways. ShapeColorChanger writes one of two authored colour sets
 * to its groups at once, without a blend, choosing the colours by each figure's kind and colour
 * mode. ShapeFader animates the alpha of a single figure in a coroutine; it keeps the handle of
 * the running fade, so that a new one can replace it, and raises an event when a fade runs to its
 * end.
 */
#include "FW2/Core/Widgets/Graphics/ShapeColorChanger.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/Shapes/DiscShape.h"
#include "Engine/Graphics/Shapes/LineShape.h"

namespace Quill::FW2 {

QUILL_REGISTER(ShapeColorChanger, BaseBehaviour);
QUILL_REGISTER(ShapeFader, BaseBehaviour);

void ShapeColorGroup::Describe(TypeBuilder<ShapeColorGroup>& type) {
    type.Field<&ShapeColorGroup::ColorMode>("colorMode")
        .Field<&ShapeColorGroup::Color>("color")
        .Field<&ShapeColorGroup::ColorStart>("colorStart")
        .Field<&ShapeColorGroup::ColorEnd>("colorEnd")
        .Field<&ShapeColorGroup::ColorInnerStart>("colorInnerStart")
        .Field<&ShapeColorGroup::ColorInnerEnd>("colorInnerEnd")
        .Field<&ShapeColorGroup::ColorOuterStart>("colorOuterStart")
        .Field<&ShapeColorGroup::ColorOuterEnd>("colorOuterEnd");
}

void ShapeColorChanger::ShapeInfo::Describe(TypeBuilder<ShapeInfo>& type) {
    type.Field<&ShapeInfo::TargetRenderers>("targetRenderers")
        .Field<&ShapeInfo::InitialColors>("initialColors")
        .Field<&ShapeInfo::TargetColors>("targetColors");
}

void ShapeColorChanger::Describe(TypeBuilder<ShapeColorChanger>& type) {
    type.Field<&ShapeColorChanger::_shapes>("shapes")
        .Method<&ShapeColorChanger::ChangeToInitial>("ChangeToInitial")
        .Method<&ShapeColorChanger::ChangeToTarget>("ChangeToTarget")
        .Method<&ShapeColorChanger::AddTargetRenderer>("AddTargetRenderer");
}

// The initial colours are authored values, not ones read from the figures, so colours set
// elsewhere are overwritten.
void ShapeColorChanger::ChangeToInitial() {
    for (const ShapeInfo& info : _shapes) {
        for (const Handle<Shape>& shape : info.TargetRenderers) {
            ChangeToColorGroup(shape, info.InitialColors);
        }
    }
}

void ShapeColorChanger::ChangeToTarget() {
    for (const ShapeInfo& info : _shapes) {
        for (const Handle<Shape>& shape : info.TargetRenderers) {
            ChangeToColorGroup(shape, info.TargetColors);
        }
    }
}

void ShapeColorChanger::ChangeToColorGroup(const Handle<Shape>& shape, const ShapeColorGroup& group) {
    if (const Handle<DiscShape> disc = shape.As<DiscShape>()) {
        // The disc's own mode decides which colours are used; the group's ColorMode is not
        // consulted. A group whose figures have different modes therefore needs every colour that
        // those modes read.
        switch (disc->ColorMode()) {
        case DiscColorMode::Single:
            disc->SetColor(group.Color);
            break;
        case DiscColorMode::Radial:
            disc->SetRadialColors(group.ColorStart, group.ColorEnd);
            break;
        case DiscColorMode::Angular:
            disc->SetAngularColors(group.ColorStart, group.ColorEnd);
            break;
        case DiscColorMode::Bilinear:
            disc->SetCornerColors(
                {group.ColorInnerStart, group.ColorInnerEnd, group.ColorOuterStart, group.ColorOuterEnd});
            break;
        }
    } else if (const Handle<LineShape> line = shape.As<LineShape>()) {
        // Any line mode other than Single takes the start and end colours.
        if (line->ColorMode() == LineColorMode::Single) {
            line->SetColor(group.Color);
        } else {
            line->SetStartColor(group.ColorStart);
            line->SetEndColor(group.ColorEnd);
        }
    }
}

void ShapeColorChanger::AddTargetRenderer(int index, const Handle<Shape>& shape) {
    if (index >= 0 && index < std::ssize(_shapes)) {
        // The new figure keeps its present colours until the next ChangeToInitial or
        // ChangeToTarget.
        _shapes[index].TargetRenderers.push_back(shape);
    }
}

void ShapeFader::Describe(TypeBuilder<ShapeFader>& type) {
    type.Field<&ShapeFader::_shape>("shape")
        .Field<&ShapeFader::_fadeInSeconds>("fadeInSeconds")
        .Field<&ShapeFader::_fadeOutSeconds>("fadeOutSeconds")
        .Field<&ShapeFader::_onFadeIn>("onFadeIn")
        .Field<&ShapeFader::_onFadeOut>("onFadeOut")
        .Method<[](ShapeFader& fader) { fader.FadeIn(); }>("FadeIn")
        .Method<[](ShapeFader& fader, float seconds) { fader.FadeIn(seconds); }>("FadeIn")
        .Method<[](ShapeFader& fader) { fader.FadeOut(); }>("FadeOut")
        .Method<[](ShapeFader& fader, float seconds) { fader.FadeOut(seconds); }>("FadeOut")
        .Method<&ShapeFader::Stop>("Stop")
        .Method<&ShapeFader::SetAlpha>("SetAlpha");
}

void ShapeFader::FadeIn(float seconds) {
    // Ends a running fade first, so that two routines never write the alpha in turn. The new fade
    // starts from alpha 0 whatever the figure shows at that moment.
    Stop();
    _fadeRoutine = StartRoutine(Fade(0.0f, 1.0f, seconds, true));
}

void ShapeFader::FadeOut(float seconds) {
    Stop();
    _fadeRoutine = StartRoutine(Fade(1.0f, 0.0f, seconds, false));
}

// Leaves the alpha where the fade had brought it and raises no event.
void ShapeFader::Stop() {
    _fadeRoutine.Stop();
    _fadeRoutine = {};
}

void ShapeFader::SetAlpha(float alpha) {
    if (_shape) {
        // Replaces the alpha and does not scale it, so a figure authored at 0.5 ends a fade in at
        // 1.
        _shape->SetColor(_shape->Color().WithAlpha(alpha));
    }
}

Routine ShapeFader::Fade(float from, float to, float seconds, bool isFadingIn) {
    const float start = Time::Now();
    const float end = start + seconds;
    SetAlpha(from);
    // A duration of zero or less skips the loop, and with it the division by seconds. In a fade
    // out over 2 seconds, the frame at 0.5 seconds sets 1 - 0.25 = 0.75.
    while (Time::Now() < end) {
        SetAlpha(from + (to - from) * ((Time::Now() - start) / seconds));
        co_await NextFrame();
    }
    // The last frame in the loop falls before the end, so the exact target is set here, before
    // listeners hear of it.
    SetAlpha(to);
    (isFadingIn ? _onFadeIn : _onFadeOut).Raise(this);
}

} // namespace Quill::FW2

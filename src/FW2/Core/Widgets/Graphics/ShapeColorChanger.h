#pragma once

#include "Engine/Graphics/Shapes/Shape.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

/// Which of a colour group's colours the editor shows; a shape takes the ones that its own colour mode needs.
enum class ShapeColorMode { Single, Double, Bilinear };
QUILL_ENUM(ShapeColorMode, Single, Double, Bilinear);

/// The colours that a figure can take, whatever its kind and colour mode.
struct ShapeColorGroup {
    static void Describe(TypeBuilder<ShapeColorGroup>& type);

    ShapeColorMode ColorMode = ShapeColorMode::Single;
    Color Color;
    Engine::Color ColorStart;
    Engine::Color ColorEnd;
    Engine::Color ColorInnerStart;
    Engine::Color ColorInnerEnd;
    Engine::Color ColorOuterStart;
    Engine::Color ColorOuterEnd;
};

/// Switches groups of vector figures between two colour sets, such as a highlight that lights up.
class ShapeColorChanger final : public BaseBehaviour {
public:
    struct ShapeInfo {
        static void Describe(TypeBuilder<ShapeInfo>& type);

        std::vector<Handle<Shape>> TargetRenderers;
        ShapeColorGroup InitialColors;
        ShapeColorGroup TargetColors;
    };

    static void Describe(TypeBuilder<ShapeColorChanger>& type);

    void ChangeToInitial();
    void ChangeToTarget();
    /// Discs and lines take the colours of their colour mode; other figures are left alone.
    static void ChangeToColorGroup(const Handle<Shape>& shape, const ShapeColorGroup& group);
    /// Adds a figure to one entry; an index outside the list changes nothing.
    void AddTargetRenderer(int index, const Handle<Shape>& shape);

private:
    std::vector<ShapeInfo> _shapes;
};

/// Fades one figure in or out over some seconds of game time, and says when it is done.
class ShapeFader final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<ShapeFader>& type);

    void FadeIn() { FadeIn(_fadeInSeconds); }
    void FadeIn(float seconds);
    void FadeOut() { FadeOut(_fadeOutSeconds); }
    void FadeOut(float seconds);
    void Stop();
    /// Keeps the colour.
    void SetAlpha(float alpha);

    Observable<Handle<ShapeFader>> OnFadeInAsObservable() const { return _onFadeIn; }
    Observable<Handle<ShapeFader>> OnFadeOutAsObservable() const { return _onFadeOut; }

private:
    Routine Fade(float from, float to, float seconds, bool isFadingIn);

    Handle<Shape> _shape;
    float _fadeInSeconds = 0.0f;
    float _fadeOutSeconds = 0.0f;
    Event<Handle<ShapeFader>> _onFadeIn;
    Event<Handle<ShapeFader>> _onFadeOut;
    RoutineHandle _fadeRoutine;
};

} // namespace Quill::FW2

#pragma once

#include "Engine/UI/Alignment.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Layout/Layout.h"
#include "Engine/UI/Text/Font.h"
#include "Engine/UI/Text/GlyphPainter.h"
#include "Engine/UI/Text/TextLayout.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Engine {

/// A label, on a canvas or, with a `TextRenderer` beside it, in the world. `RichText.h` lists its tags.
/// Every measure is up to date when it is asked for, and is worked out again only after a change.
///
/// Whatever text it is handed, it measures and draws no more of it than its rectangle can show: as many characters
/// as fill it at its smallest font size were each as narrow as the narrowest glyph, and a line more. Along a side that
/// it has no size on, or across where it does not wrap, it takes `UnsizedRoom` font sizes, more than a screen holds.
/// The rest of the text is kept, and shown once the rectangle grows to hold it.
class Text final : public Graphic, public ILayoutElement {
public:
    static void Describe(TypeBuilder<Text>& type);

    /// In font sizes.
    static constexpr float UnsizedRoom = 100.0f;
    /// The narrowest a character is drawn, as a fraction of the font size: that of a space or an "i" is a quarter.
    static constexpr float NarrowestCharacter = 0.2f;
    /// The smallest font size that a label fitting to its size shrinks to, unless it was given a smaller one: on a
    /// canvas of the reference resolution, 1080 by 1920, the smallest size that content writes, and 12 pixels on a
    /// phone of 540 by 960. A text that does not fit at it runs past its rectangle, where it can still be read.
    static constexpr float ReadableSize = 24.0f;

    Text() { SetRaycastTarget(false); }

    /// As it was set, tags and all.
    const std::string& GetText() const { return _text; }
    /// A new text on a control is a new control to the player, who takes a moment to read it.
    void SetText(const std::string& text);

    /// In the units of its rectangle. With `FitsToSize` this is the largest it may get.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { ChangeWording(_fontSize, size); }
    void SetBold(bool isBold) { ChangeWording(_bold, isBold); }
    /// Whether it reads the tags of `RichText.h`, rather than showing them as typed.
    bool RichText() const { return _richText; }
    void SetRichText(bool isRichText) { ChangeWording(_richText, isRichText); }
    void SetAlignment(Alignment alignment) { ChangeWording(_alignment, alignment); }
    void SetWraps(bool wraps) { ChangeWording(_wrap, wraps); }

    /// Whether it shrinks until it fits its rectangle, though never under `ReadableSize`.
    bool FitsToSize() const { return _fitToSize; }
    void SetFitsToSize(bool fits) { ChangeWording(_fitToSize, fits); }

    Engine::Color OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(Engine::Color color) { ChangeLook(_outlineColor, color); }
    /// As a fraction of the font size.
    void SetOutlineWidth(float width) { ChangeLook(_outlineWidth, width); }

    /// The width of its longest line, were it not wrapped.
    float PreferredWidth() const;
    /// Its height, wrapped at its present width.
    float PreferredHeight() const;
    /// Gives its rectangle the preferred width, keeping the anchors.
    void ResizeToPreferredWidth();

    /// One for each character outside the tags, in its own space.
    const std::vector<PlacedGlyph>& Glyphs() const;

    /// Where a caret stands before the character with that index, or after the last one.
    Rect CaretAt(int index) const;

    /// The size on screen that its glyphs were last drawn for.
    const GlyphScale& DrawnGlyphScale() const { return _glyphScale; }

    LayoutDemand Demand(Axis axis) const override;
    void Draw(const CanvasPaint& paint) override;

private:
    void OnEnable() override {
        Graphic::OnEnable();
        Layout::Invalidate(*this);
    }
    void OnDisable() override {
        Graphic::OnDisable();
        Layout::Invalidate(*this);
    }
    void FillMesh(Mesh& mesh) override;

    template <class T>
    void ChangeWording(T& setting, const T& value) {
        if (ChangeLook(setting, value)) {
            ForgetMeasures();
        }
    }

    void ForgetMeasures();
    const TextLayout& Measured() const;
    /// How many characters its rectangle can show.
    size_t Capacity() const;
    float SmallestSize() const;
    bool WrapsNow() const;
    void ChooseGlyphScale(float pixelsPerUnit);

    std::string _text;
    std::string _font = Font::DefaultFamily;
    float _fontSize = 36.0f;
    bool _bold = false;
    bool _richText = true;
    Alignment _alignment = Alignment::Center;
    bool _wrap = true;
    bool _fitToSize = false;
    float _lineSpacing = 1.0f;
    Engine::Color _outlineColor = Engine::Color::Black();
    float _outlineWidth = 0.0f;

    mutable std::optional<TextLayout> _layout;
    /// What `Capacity` was when the layout was made, and whether the text was cut to it.
    mutable size_t _measuredCapacity = 0;
    mutable bool _isCut = false;
    mutable std::vector<PlacedGlyph> _glyphs;
    mutable std::optional<Rect> _arrangedRect;
    GlyphScale _glyphScale;
    float _drawnPixelsPerUnit = 0.0f;
    std::optional<int> _lastDrawnFrame;
    /// When its text last changed, on the real clock, and how long after the change before that.
    double _lastWording = -1.0e9;
    double _lastWordingGap = 1.0e9;
};

} // namespace Quill::Engine

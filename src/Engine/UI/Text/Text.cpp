#include "Engine/UI/Text/Text.h"

#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/PressHold.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace Quill::Engine {

namespace {

/// How far a label that fits to its size may shrink.
constexpr float SmallestFittedShare = 0.3f;
constexpr float CaretWidthShare = 0.06f;
constexpr float CaretDepthShare = 0.15f;

} // namespace

QUILL_REGISTER(Text, Graphic);

void Text::Describe(TypeBuilder<Text>& type) {
    type.Shorthand([](const Json& json) { return json.IsString() ? Json::MakeObject({{"text", json}}) : json; })
        .Field<&Text::_text>("text")
        .Field<&Text::_font>("font")
        .Field<&Text::_fontSize>("fontSize")
        .Field<&Text::_bold>("bold")
        .Field<&Text::_richText>("richText")
        .Field<&Text::_alignment>("alignment")
        .Field<&Text::_wrap>("wrap")
        .Field<&Text::_fitToSize>("fitToSize")
        .Field<&Text::_lineSpacing>("lineSpacing")
        .Field<&Text::_outlineColor>("outlineColor")
        .Field<&Text::_outlineWidth>("outlineWidth")
        .Method<&Text::SetText>("SetText")
        .Method<&Text::SetFontSize>("SetFontSize")
        .Method<&Text::SetOutlineColor>("SetOutlineColor")
        .Method<&Text::ResizeToPreferredWidth>("ResizeToPreferredWidth");
}

float Text::PreferredWidth() const {
    return Measured().Measure(_fontSize).x;
}

float Text::PreferredHeight() const {
    return Measured().Measure(_fontSize, WrapsNow() ? LocalRect().Width() : TextLayout::Unlimited).y;
}

void Text::ResizeToPreferredWidth() {
    GetRectTransform()->SetSize(Axis::Horizontal, PreferredWidth());
}

const std::vector<PlacedGlyph>& Text::Glyphs() const {
    const Rect box = LocalRect();
    if (_arrangedRect != box) {
        const float size = Measured().LargestFittingSize(SmallestSize(), _fontSize, box.size, WrapsNow());
        _glyphs = Measured().Arrange(size, box, WrapsNow(), _alignment);
        _arrangedRect = box;
    }
    return _glyphs;
}

Rect Text::CaretAt(int index) const {
    const std::vector<PlacedGlyph>& glyphs = Glyphs();
    PlacedGlyph neighbor;
    if (glyphs.empty()) {
        const TextLayout blank(ParsePlainText(" "), _font, _bold, _lineSpacing);
        neighbor = blank.Arrange(_fontSize, LocalRect(), false, _alignment).front();
    } else if (index < std::ssize(glyphs)) {
        neighbor = glyphs[std::max(index, 0)];
    } else {
        neighbor = glyphs.back();
        neighbor.pen.x += neighbor.advance;
    }
    return {neighbor.pen - Vec2(CaretWidthShare / 2.0f, CaretDepthShare) * neighbor.size,
            Vec2(CaretWidthShare, 1.0f) * neighbor.size};
}

LayoutDemand Text::Demand(Axis axis) const {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

void Text::Draw(const CanvasPaint& paint) {
    if (_text.empty() || Color().a <= 0.0f) {
        return;
    }
    const Matrix localToWorld = PaintedLocalToWorld(paint);
    ChooseGlyphScale(paint.context.PixelsPerUnit(localToWorld));
    DrawMesh(CurrentMesh(), paint, _glyphScale.isExact ? paint.context.SnapToPixels(localToWorld) : localToWorld);
}

void Text::FillMesh(Mesh& mesh) {
    GlyphPainter{Color(), _outlineColor, _outlineWidth, _glyphScale}.Paint(Glyphs(), mesh);
}

namespace {

/// The text with each run of figures in it as one mark: "4:59" and "4:58" have the same shape.
std::string ShapeOf(std::string_view text) {
    constexpr char Figures = '\x01';
    std::string shape;
    for (const char letter : text) {
        const bool isFigure = letter >= '0' && letter <= '9';
        if (!isFigure) {
            shape += letter;
        } else if (shape.empty() || shape.back() != Figures) {
            shape += Figures;
        }
    }
    return shape;
}

} // namespace

void Text::SetText(const std::string& text) {
    const bool isFiguresOnly = ShapeOf(_text) == ShapeOf(text);
    if (!ChangeLook(_text, text)) {
        return;
    }
    ForgetMeasures();
    const double now = Time::PreciseUnscaled();
    const double sinceLast = now - std::exchange(_lastWording, now);
    const double sinceTheOneBefore = std::exchange(_lastWordingGap, sinceLast);
    // A text that changes on and on, a line that types itself or a count that runs, is read once it has begun; and so
    // is a figure that steps at a clock's pace, as a time left does each second, once it has stepped twice.
    constexpr double LongestStepSeconds = 1.5;
    constexpr double PaceSeconds = 0.25;
    const bool isTicking =
        isFiguresOnly && sinceLast <= LongestStepSeconds && std::abs(sinceLast - sinceTheOneBefore) <= PaceSeconds;
    if (GetObject() && sinceLast >= PressHold::SeeingSeconds && !isTicking) {
        PressHold::NoteWordingChange(*GetObject());
    }
}

void Text::ForgetMeasures() {
    _layout.reset();
    _arrangedRect.reset();
    Layout::Invalidate(*this);
}

const TextLayout& Text::Measured() const {
    const size_t capacity = Capacity();
    // A text that was cut shows more in a larger rectangle; one that was not shows the same in any.
    if (_layout && _isCut && capacity != _measuredCapacity) {
        _layout.reset();
    }
    if (!_layout) {
        // One more than it can show, to tell whether there was more.
        std::vector<StyledCharacter> characters =
            _richText ? ParseRichText(_text, capacity + 1) : ParsePlainText(_text, capacity + 1);
        _isCut = characters.size() > capacity;
        characters.resize(std::min(characters.size(), capacity));
        _layout.emplace(characters, _font, _bold, _lineSpacing);
        _measuredCapacity = capacity;
    }
    return *_layout;
}

size_t Text::Capacity() const {
    const float smallest = SmallestSize();
    const Rect box = LocalRect();
    // Also what a size that is no number, or a rectangle turned inside out, leaves.
    const auto room = [smallest](float length, bool counts) {
        const float fontSizes = length / smallest;
        return counts && fontSizes > 0.0f ? std::min(fontSizes, UnsizedRoom) : UnsizedRoom;
    };
    const Font& font = Font::Get(_font, _bold);
    const float lineHeight = (font.Ascent() + font.Descent()) * _lineSpacing;
    const float columns = room(box.Width(), WrapsNow()) / NarrowestCharacter;
    const float rows = room(box.Height(), true) / (lineHeight > NarrowestCharacter ? lineHeight : NarrowestCharacter);
    return (static_cast<size_t>(columns) + 1) * (static_cast<size_t>(rows) + 2);
}

float Text::SmallestSize() const {
    if (!_fitToSize) {
        return _fontSize;
    }
    return std::max(_fontSize * SmallestFittedShare, std::min(_fontSize, ReadableSize));
}

// A label that was given no size is one line around its position.
bool Text::WrapsNow() const {
    return _wrap && LocalRect().Width() > 0.0f;
}

void Text::ChooseGlyphScale(float pixelsPerUnit) {
    const bool wasJustDrawn = _lastDrawnFrame == Time::FrameCount() - 1;
    const bool isSteady = !wasJustDrawn || pixelsPerUnit == _drawnPixelsPerUnit;
    _lastDrawnFrame = Time::FrameCount();
    _drawnPixelsPerUnit = pixelsPerUnit;
    ChangeLook(_glyphScale, GlyphScale::For(pixelsPerUnit, isSteady));
}

} // namespace Quill::Engine

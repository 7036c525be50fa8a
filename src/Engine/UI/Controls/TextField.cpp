#include "Engine/UI/Controls/TextField.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/Time.h"
#include "Engine/Graphics/DrawContext.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Pointer/EventSystem.h"
#include "Engine/UI/ScreenPoints.h"
#include "Engine/UI/Text/Text.h"

#include <cmath>

namespace Quill::Engine {

namespace {

constexpr double CaretBlinkSeconds = 1.0;

struct CodePointRange {
    char32_t first;
    char32_t last;
};

/// What a key can send but nobody can see: controls, the marks that turn the direction of the text around it, and the
/// characters that take no room. Kept in a name, they would hide or reorder what the player believes was typed.
constexpr CodePointRange Unseen[] = {
    {0x00, 0x1F},     // the first controls
    {0x7F, 0x9F},     // delete and the second controls
    {0x200B, 0x200D}, // the zero-width space and joiners
    {0x202A, 0x202E}, // the overrides and embeddings of the direction
    {0x2060, 0x2060}, // the word joiner
    {0x2066, 0x2069}, // the isolates of the direction
    {0xFEFF, 0xFEFF}, // the byte order mark, a zero-width space where it is typed
};

bool IsUnseen(char32_t character) {
    for (const CodePointRange& range : Unseen) {
        if (character >= range.first && character <= range.last) {
            return true;
        }
    }
    return false;
}

/// A line break is typed into a field of several lines.
bool IsTypeable(char32_t character, bool multiline) {
    return !IsUnseen(character) || (multiline && character == '\n');
}

} // namespace

QUILL_REGISTER(TextField, Selectable);

void TextField::Describe(TypeBuilder<TextField>& type) {
    type.Field<&TextField::_text>("text")
        .Field<&TextField::_label>("label")
        .Field<&TextField::_placeholder>("placeholder")
        .Field<&TextField::_characterLimit>("characterLimit")
        .Field<&TextField::_multiline>("multiline")
        .Field<&TextField::_onValueChanged>("onValueChanged")
        .Field<&TextField::_onEndEdit>("onEndEdit")
        .Method<&TextField::SetText>("SetText")
        .Method<&TextField::Focus>("Focus");
}

void TextField::SetText(const std::string& text) {
    const std::u32string characters = ToCodePoints(_characterLimit > 0 ? FirstCodePoints(text, _characterLimit) : text);
    Store(characters, static_cast<int>(characters.size()));
}

std::string TextField::AsTyped(std::string_view text, int characterLimit, bool multiline) {
    std::string typed;
    int count = 0;
    // Read only as far as the limit: the text may be far longer than any field.
    for (std::size_t offset = 0; offset < text.size() && (characterLimit <= 0 || count < characterLimit);) {
        const char32_t character = NextCodePoint(text, offset);
        if (IsTypeable(character, multiline)) {
            AppendCodePoint(typed, character);
            ++count;
        }
    }
    return typed;
}

bool TextField::IsFocused() const {
    const Handle<EventSystem> system = EventSystem::Current();
    return system && system->Focused() == GetObject();
}

void TextField::Focus() {
    const Handle<EventSystem> system = EventSystem::Current();
    if (system && IsActiveAndEnabled() && IsInteractable()) {
        system->SetFocused(GetObject());
        _isEditing = true;
        MoveCaret(CountCodePoints(_text));
    }
}

void TextField::OnPointerDown(PointerEventData& eventData) {
    if (!RespondsTo(eventData)) {
        return;
    }
    Focus();
    Vec2 point;
    if (_label && TryScreenToLocal(*_label->GetTransform(), eventData.position, eventData.pressCamera, point)) {
        MoveCaret(CaretIndexNearest(point));
    }
}

void TextField::EndSubtree(const CanvasPaint& paint) {
    const bool isLit = std::fmod(Time::PreciseUnscaled() - _caretMoveTime, CaretBlinkSeconds) < CaretBlinkSeconds / 2;
    if (_isEditing && _label && isLit) {
        Mesh caret;
        caret.AddRect(_label->CaretAt(_caret), WholeTexture, Color32::From(_label->Color()));
        paint.context.Draw(caret, paint.displacement * _label->GetTransform()->LocalToWorld(), {.tint = paint.tint});
    }
}

void TextField::OnEnable() {
    Selectable::OnEnable();
    if (_label) {
        // What the player types is never markup, and shrinks to stay in the box.
        _label->SetRichText(false);
        _label->SetFitsToSize(true);
        _label->SetWraps(_multiline);
    }
    ShowText();
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    EndEditing();
}

void TextField::Update() {
    if (_isEditing && !(IsFocused() && IsInteractable())) {
        EndEditing();
    }
}

bool TextField::OnKeystroke(const Keystroke& keystroke) {
    if (!_isEditing || !IsInteractable()) {
        return false;
    }
    Apply(keystroke);
    return keystroke.key != Key::Enter || _multiline;
}

void TextField::Apply(const Keystroke& keystroke) {
    switch (keystroke.key) {
    case Key::None:
        return Insert(keystroke.text);
    case Key::Backspace:
        return Erase(_caret - 1);
    case Key::Delete:
        return Erase(_caret);
    case Key::Left:
        return MoveCaret(_caret - 1);
    case Key::Right:
        return MoveCaret(_caret + 1);
    case Key::Up:
    case Key::Home:
        return MoveCaret(0);
    case Key::Down:
    case Key::End:
        return MoveCaret(CountCodePoints(_text));
    case Key::Enter:
        return _multiline ? Insert("\n") : EndEditing();
    case Key::Back:
    case Key::Tab:
        return EndEditing();
    case Key::Space:
        // The space itself comes as typed text.
        return;
    }
}

void TextField::Insert(const std::string& typed) {
    std::u32string characters = ToCodePoints(_text);
    int caret = _caret;
    for (const char32_t character : ToCodePoints(typed)) {
        if (IsTypeable(character, _multiline) && (_characterLimit <= 0 || std::ssize(characters) < _characterLimit)) {
            characters.insert(caret++, 1, character);
        }
    }
    Store(characters, caret);
}

void TextField::Erase(int index) {
    std::u32string characters = ToCodePoints(_text);
    if (index >= 0 && index < std::ssize(characters)) {
        Store(characters.erase(index, 1), index);
    }
}

void TextField::MoveCaret(int index) {
    _caret = Clamp(index, 0, CountCodePoints(_text));
    _caretMoveTime = Time::PreciseUnscaled();
}

void TextField::Store(const std::u32string& characters, int caret) {
    const std::string previous = std::exchange(_text, FromCodePoints(characters));
    MoveCaret(caret);
    ShowText();
    if (_text != previous) {
        _onValueChanged.Raise(_text);
    }
}

void TextField::EndEditing() {
    if (IsFocused()) {
        EventSystem::Current()->SetFocused(nullptr);
    }
    if (std::exchange(_isEditing, false)) {
        _onEndEdit.Raise(_text);
    }
}

void TextField::ShowText() {
    if (_label) {
        _label->SetText(_text);
    }
    if (_placeholder) {
        _placeholder->SetActive(_text.empty());
    }
}

int TextField::CaretIndexNearest(Vec2 localPoint) const {
    // The line is chosen first, so that a press beyond the end of a short line stays on it.
    const auto remoteness = [&](int index) {
        const Vec2 offset = glm::abs(_label->CaretAt(index).Center() - localPoint);
        return std::pair(offset.y, offset.x);
    };
    int nearest = 0;
    for (int index = CountCodePoints(_text); index > 0; --index) {
        if (remoteness(index) < remoteness(nearest)) {
            nearest = index;
        }
    }
    return nearest;
}

} // namespace Quill::Engine

#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Controls/Selectable.h"

#include <string>
#include <string_view>

namespace Quill::Engine {

class Text;

/// A box that the player types into after pressing it. Enter, the back key or a press elsewhere ends the editing. It
/// takes every key while it is being edited but Enter on a single line, which then goes on to press what it presses.
class TextField final : public Selectable, public IUpdatable, public IKeystrokeHandler {
public:
    static void Describe(TypeBuilder<TextField>& type);

    TextField() : Selectable(1.0f) {}

    const std::string& GetText() const { return _text; }
    /// Cuts it to the character limit, and puts the caret at the end.
    void SetText(const std::string& text);

    /// What typing `text` into a field with that limit (0 for none) leaves of it: the characters that nobody can see
    /// are dropped, line breaks too unless the field takes several lines, and the rest is cut at the limit. So a text
    /// from elsewhere that stands where a typed one would, such as a name carried over, is held to what a player
    /// could have typed.
    static std::string AsTyped(std::string_view text, int characterLimit, bool multiline = false);

    bool IsFocused() const;
    void Focus();

    Observable<std::string> OnValueChanged() const { return _onValueChanged; }
    Observable<std::string> OnEndEdit() const { return _onEndEdit; }

    void OnPointerDown(PointerEventData& eventData) override;
    bool OnKeystroke(const Keystroke& keystroke) override;
    void EndSubtree(const CanvasPaint& paint) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Apply(const Keystroke& keystroke);
    void Insert(const std::string& typed);
    void Erase(int index);
    void MoveCaret(int index);
    void Store(const std::u32string& characters, int caret);
    void EndEditing();
    void ShowText();
    int CaretIndexNearest(Vec2 localPoint) const;

    std::string _text;
    Handle<Text> _label;
    /// Active while the text is empty.
    Handle<SceneObject> _placeholder;
    /// 0 for no limit.
    int _characterLimit = 0;
    bool _multiline = false;
    Event<std::string> _onValueChanged;
    Event<std::string> _onEndEdit;

    bool _isEditing = false;
    int _caret = 0;
    double _caretMoveTime = 0.0;
};

} // namespace Quill::Engine

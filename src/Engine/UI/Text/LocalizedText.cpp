/*
 * Resolves a string reference to text and hands it first to a label, then to listeners. While the
 * component is enabled, a change of the reference or of the selected locale arrives at
 * `RefreshString`, which leads to `Show`.
 */
#include "Engine/UI/Text/LocalizedText.h"

#include "Engine/Core/Global.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"

namespace Quill::Engine {

QUILL_REGISTER(LocalizedText, Component);

void LocalizedText::Describe(TypeBuilder<LocalizedText>& type) {
    type.Shorthand([](const Json& json) { return json.IsString() ? Json::MakeObject({{"string", json}}) : json; })
        .Field<&LocalizedText::_string>("string")
        .Field<&LocalizedText::_label>("label")
        .Field<&LocalizedText::_onUpdateString>("onUpdateString")
        .Method<&LocalizedText::SetStringReference>("SetStringReference")
        .Method<&LocalizedText::SetEntry>("SetEntry")
        .Method<&LocalizedText::RefreshString>("RefreshString");
}

void LocalizedText::SetStringReference(const LocalizedString& reference) {
    _string = reference;
    // Goes past the emptiness check in `RefreshString`, so that an empty reference still reaches
    // the label.
    Show();
}

void LocalizedText::SetEntry(const std::string& key) {
    // The key is set on a copy, so `_string` takes the finished reference in one assignment.
    LocalizedString reference = _string;
    reference.SetKey(key);
    SetStringReference(reference);
}

void LocalizedText::RefreshString() {
    if (!_string.IsEmpty()) {
        Show();
    }
}

Handle<Text> LocalizedText::Label() const {
    return _label ? _label : GetComponent<Text>();
}

void LocalizedText::OnEnable() {
    _subscriptions += _string.Changed().Subscribe(this, &LocalizedText::RefreshString);
    _subscriptions += Global<Localization>().SelectedLocaleChanged().Subscribe(this, &LocalizedText::RefreshString);
    // Catches up with changes made while nothing was subscribed.
    RefreshString();
}

void LocalizedText::Show() {
    const std::string text = _string.GetLocalizedString();
    if (const Handle<Text> label = Label()) {
        label->SetText(text);
    }
    _onUpdateString.Raise(text);
}

} // namespace Quill::Engine

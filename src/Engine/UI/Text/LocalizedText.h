#pragma once

#include "Engine/Events/Event.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Engine/Text/LocalizedString.h"

#include <string>

namespace Quill::Engine {

class Text;

/// Keeps a label filled with an entry of the string tables, in the selected language.
class LocalizedText final : public Component {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

    /// While this component is enabled, the label follows every change made through it.
    LocalizedString& StringReference() { return _string; }
    const LocalizedString& StringReference() const { return _string; }

    /// An empty reference empties the label.
    void SetStringReference(const LocalizedString& reference);

    /// Another entry of the same table, with the same variables.
    void SetEntry(const std::string& key);

    /// Fills the label now, enabled or not. With an empty reference the label keeps what it was given otherwise.
    void RefreshString();

    /// The `Text` on its own object, unless content names another.
    Handle<Text> Label() const;

    /// Emits each text after the label has got it, so that a listener may rework it.
    Observable<std::string> OnUpdateString() const { return _onUpdateString; }

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }
    void Show();

    LocalizedString _string;
    Handle<Text> _label;
    Event<std::string> _onUpdateString;
    Subscriptions _subscriptions;
};

} // namespace Quill::Engine

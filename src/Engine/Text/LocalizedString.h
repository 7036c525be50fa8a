#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Events/Event.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quill::Engine {

class Json;
class LocalizedString;

/// A value for a placeholder of a localized text.
class TextArgument {
public:
    enum class Kind { Text, Integer, Real, Bool, Localized };

    TextArgument() = default;
    TextArgument(const char* text) : _value(std::string(text)) {}
    TextArgument(std::string text) : _value(std::move(text)) {}
    TextArgument(int number) : _value(number) {}
    TextArgument(float number) : _value(number) {}
    TextArgument(bool flag) : _value(flag) {}
    /// It is looked up whenever the outer text is, so it follows the language too.
    TextArgument(const LocalizedString& text);

    static TextArgument FromJson(const Json& json);
    Json ToJson() const;

    Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    std::string ToString(std::string_view format = {}) const;

private:
    std::variant<std::string, int, float, bool, std::shared_ptr<const LocalizedString>> _value;
};

/// The values of "{0}", "{1}" and so on.
using PositionalArguments = std::vector<TextArgument>;
/// The values of placeholders such as "{PLAYER_NAME}".
using NamedArguments = OrderedMap<std::string, TextArgument>;

/// Names an entry of a string table, and holds values for its placeholders. In content it is the key, or
/// `{"key": "label.day", "table": "...", "variables": {"DAY_NUMBER": 1, "SHOP_NAME": {"key": "shop.peakwood"}}}`.
///
/// A placeholder takes the formats of `Format`. Its name is looked for among the arguments, then among the
/// variables; one that has no value stays as it is written.
class LocalizedString {
public:
    static constexpr std::string_view DefaultTable = "localized_strings";

    LocalizedString() = default;
    explicit LocalizedString(std::string key) { _content.key = std::move(key); }
    LocalizedString(std::string table, std::string key) : _content{std::move(table), std::move(key)} {}
    /// Listeners stay with their own string, and hear nothing of an assignment.
    LocalizedString(const LocalizedString& other) : _content(other._content) {}
    LocalizedString& operator=(const LocalizedString& other);

    /// Warns of a key that its table lacks in the default locale.
    static LocalizedString FromJson(const Json& json);
    Json ToJson() const;

    const std::string& Table() const { return _content.table; }
    const std::string& Key() const { return _content.key; }
    bool IsEmpty() const { return _content.key.empty(); }
    /// Points at another entry of the same table, keeping variables and arguments.
    void SetKey(std::string key);

    /// The text in the selected language; "" when the reference is empty or the entry is missing.
    std::string GetLocalizedString() const;
    /// The same with these arguments in place of the stored ones.
    std::string GetLocalizedString(const NamedArguments& arguments) const;
    std::string GetLocalizedStringAt(const PositionalArguments& arguments) const;

    /// Hands over the text on the next frame, unless the entry is missing, `owner` is gone or the result is disposed.
    Subscription LoadAsync(Handle<Object> owner, Action<std::string> onLoaded) const;

    /// Each replaces all stored arguments.
    void SetArguments(NamedArguments arguments);
    void SetPositionalArguments(const PositionalArguments& arguments);

    const NamedArguments& Variables() const { return _content.variables; }
    /// Adds the variable or replaces it, whatever its kind was.
    void SetVariable(std::string_view name, TextArgument value);
    /// Sets only a variable that exists and is of the same kind as `value`.
    bool TrySetVariable(std::string_view name, TextArgument value);

    /// Raised by each setter, so that a label can follow. For a change of language, see `Localization`.
    Observable<> Changed() const { return _changed; }

    /// Two references are the same when they name the same entry.
    bool operator==(const LocalizedString& other) const { return Key() == other.Key() && Table() == other.Table(); }

private:
    struct Content {
        std::string table{DefaultTable};
        std::string key;
        NamedArguments variables;
        NamedArguments arguments;
    };

    Content _content;
    Event<> _changed;
};

} // namespace Quill::Engine

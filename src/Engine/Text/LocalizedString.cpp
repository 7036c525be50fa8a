/*
 * Turns a reference to a string table entry into text, and reads and writes such references as
 * JSON. A lookup goes through `Localization` each time the text is asked for, so nothing here has
 * to be renewed when the language changes. The entry found is then filled from the call's or the
 * stored arguments, with the variables behind them. Nested references resolve themselves in the
 * same way while the outer text is being filled. Setters raise `_changed` after the content is
 * updated, so a listener that reads the text back gets the new one.
 */
#include "Engine/Text/LocalizedString.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NearestName.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Text/Localization.h"

namespace Quill::Engine {
namespace {

// Holds references only, so both maps must outlive it; it is made as a temporary for a single
// `FillPlaceholders` call.
class ArgumentsThenVariables final : public IPlaceholderSource {
public:
    ArgumentsThenVariables(const NamedArguments& arguments, const NamedArguments& variables)
        : _arguments(arguments), _variables(variables) {}

    bool TryGetText(std::string_view name, std::string_view format, std::string& text) const override {
        // An argument hides a variable of the same name: with the argument DAY = 2 and the
        // variable DAY = 1, "{DAY}" becomes "2".
        const TextArgument* value = _arguments.Contains(name) ? _arguments.Find(name) : _variables.Find(name);
        if (value) {
            text = value->ToString(format);
        }
        return value != nullptr;
    }

private:
    const NamedArguments& _arguments;
    const NamedArguments& _variables;
};

struct LocalizedStringRecord {
    static void Describe(TypeBuilder<LocalizedStringRecord>& type) {
        type.Field<&LocalizedStringRecord::key>("key")
            .Field<&LocalizedStringRecord::table>("table")
            .Field<&LocalizedStringRecord::variables>("variables");
    }

    std::string key;
    std::string table{LocalizedString::DefaultTable};
    NamedArguments variables;
};

// Keeps table, key and variables. Stored arguments are left out, so they do not survive a round
// trip through JSON.
Json WriteLongForm(const LocalizedString& reference) {
    return WriteJson(LocalizedStringRecord{reference.Key(), reference.Table(), reference.Variables()});
}

/// A table is one file, or a folder of them, one for each topic.
std::vector<std::string> FilesOfTable(const AssetStore& store, const std::string& id) {
    std::vector<std::string> files = store.Ids(id + "/");
    if (store.Contains(id)) {
        files.push_back(id);
    }
    return files;
}

void WarnOfUnknownTextKey(const LocalizedString& reference) {
    // A known entry, from the files or added by code, is looked up first: listing the table's files for every text
    // that is read made up a sixth of the time it takes the game to load its configuration.
    if (reference.IsEmpty() || Global<Localization>().FindEntry(reference.Table(), reference.Key())) {
        return;
    }
    AssetStore& store = Global<AssetStore>();
    const std::string id = Localization::IdOfTable(Localization::DefaultLocale, reference.Table());
    const std::vector<std::string> files = FilesOfTable(store, id);
    // A table without any file in the default locale gives no warning, since there are no keys to
    // compare with.
    if (files.empty()) {
        return;
    }
    // Gathered across all files of the table, so that the suggestion can come from another topic's
    // file than the first.
    std::vector<std::string> keys;
    for (const std::string& file : files) {
        const Json& table = store.ReadJson(file);
        if (table.Find(reference.Key())) {
            return;
        }
        for (const Json::Member& entry : table.Members()) {
            keys.push_back(entry.key);
        }
    }
    Log::Warning(Format("{0}: unknown text \"{1}\"{2}", id, reference.Key(), SuggestName(reference.Key(), keys)));
}

// Turns positions into names, so that one lookup serves both kinds: the arguments "a", "b" become
// "0" = "a" and "1" = "b", and "{1}" finds "b".
NamedArguments NameByPosition(const PositionalArguments& arguments) {
    NamedArguments named;
    for (int index = 0; index < Count(arguments); ++index) {
        named.Add(ToText(index), arguments[index]);
    }
    return named;
}

const std::string* FindEntryOf(const LocalizedString& reference) {
    return reference.IsEmpty() ? nullptr : Global<Localization>().FindEntry(reference.Table(), reference.Key());
}

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle by the next frame.
Task<> DeliverTextNextFrame(LocalizedString reference, Action<std::string> onLoaded, Subscription request) {
    co_await NextFrame();
    // Read before `Dispose`, which would otherwise make every request look cancelled.
    const bool isWanted = request.IsActive();
    request.Dispose();
    if (isWanted && FindEntryOf(reference)) {
        onLoaded(reference.GetLocalizedString());
    }
}

} // namespace

TextArgument::TextArgument(const LocalizedString& text) : _value(std::make_shared<const LocalizedString>(text)) {}

TextArgument TextArgument::FromJson(const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Integer:
        return json.AsInt();
    case Json::Kind::Real:
        return json.AsFloat();
    case Json::Kind::Bool:
        return json.AsBool();
    case Json::Kind::Object:
        // An object is a nested reference, and its key gets the same check as that of an outer
        // one.
        return LocalizedString::FromJson(json);
    default:
        return json.AsString();
    }
}

Json TextArgument::ToJson() const {
    return std::visit(
        [](const auto& value) -> Json {
            if constexpr (requires { value->Key(); }) {
                // A nested reference takes the long form even when its key alone would do: a bare
                // string would be read back by `FromJson` as plain text.
                return WriteLongForm(*value);
            } else {
                return value;
            }
        },
        _value);
}

std::string TextArgument::ToString(std::string_view format) const {
    return std::visit(
        [format](const auto& value) {
            if constexpr (requires { value->GetLocalizedString(); }) {
                // The placeholder's format does not apply to a nested text, which is filled from
                // its own arguments and variables.
                return value->GetLocalizedString();
            } else {
                return ToText(value, format);
            }
        },
        _value);
}

LocalizedString& LocalizedString::operator=(const LocalizedString& other) {
    _content = Content(other._content);
    return *this;
}

LocalizedString LocalizedString::FromJson(const Json& json) {
    LocalizedString reference;
    if (json.IsObject()) {
        const auto record = ReadJson<LocalizedStringRecord>(json);
        reference._content = {record.table, record.key, record.variables};
    } else if (!json.IsNull()) {
        // A bare string is a key of the default table. JSON null leaves the reference empty, which
        // passes the check below without a warning.
        reference._content.key = json.AsString();
    }
    WarnOfUnknownTextKey(reference);
    return reference;
}

Json LocalizedString::ToJson() const {
    // The key alone is enough only when nothing else would be lost: "label.day" stays a bare
    // string until it gets a variable or another table.
    return Table() == DefaultTable && Variables().empty() ? Json(Key()) : WriteLongForm(*this);
}

void LocalizedString::SetKey(std::string key) {
    _content.key = std::move(key);
    _changed.Raise();
}

std::string LocalizedString::GetLocalizedString() const {
    return GetLocalizedString(_content.arguments);
}

std::string LocalizedString::GetLocalizedString(const NamedArguments& arguments) const {
    const std::string* entry = FindEntryOf(*this);
    if (!entry) {
        return {};
    }
    try {
        return FillPlaceholders(*entry, ArgumentsThenVariables(arguments, _content.variables));
    } catch (const FormatError& error) {
        // A slip in one translation must not break the screen that shows it.
        Log::Error(Format("The text \"{0}\" of the table \"{1}\" is malformed: {2}", Key(), Table(), error.what()));
        // The entry is shown unfilled, with its placeholders as written.
        return *entry;
    }
}

std::string LocalizedString::GetLocalizedStringAt(const PositionalArguments& arguments) const {
    return GetLocalizedString(NameByPosition(arguments));
}

Subscription LocalizedString::LoadAsync(Handle<Object> owner, Action<std::string> onLoaded) const {
    // The action is empty because the subscription serves only as a mark that the text is still
    // wanted; disposing it before the next frame stops the delivery.
    const Subscription request = Subscription::FromAction([] {});
    // The reference is copied now, so later setters do not alter this delivery, while the locale
    // is the one selected when the frame comes.
    DeliverTextNextFrame(*this, WhileAlive(owner, onLoaded), request);
    return request;
}

void LocalizedString::SetArguments(NamedArguments arguments) {
    _content.arguments = std::move(arguments);
    _changed.Raise();
}

void LocalizedString::SetPositionalArguments(const PositionalArguments& arguments) {
    SetArguments(NameByPosition(arguments));
}

void LocalizedString::SetVariable(std::string_view name, TextArgument value) {
    _content.variables[name] = std::move(value);
    _changed.Raise();
}

bool LocalizedString::TrySetVariable(std::string_view name, TextArgument value) {
    const TextArgument* variable = _content.variables.Find(name);
    // Kinds must match exactly, without conversion: an Integer variable refuses 2.5f, and a Real
    // one refuses the int 3. A refusal changes nothing and raises no event.
    if (!variable || variable->GetKind() != value.GetKind()) {
        return false;
    }
    SetVariable(name, std::move(value));
    return true;
}

} // namespace Quill::Engine

#include "Engine/Text/Localization.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/SystemInfo.h"
#include "Engine/IO/Settings.h"
#include "Engine/Reflection/ContentReader.h"
#include "Engine/Text/LocalizedString.h"

#include <map>
#include <optional>

namespace Quill::Engine {
namespace {

constexpr std::string_view StringTablesFolder = "strings/";

/// What a string table's file read to, and from which text.
struct ReadTable {
    std::string text;
    Localization::StringTable entries;
    bool isSound = false;
};

/// Mistakes are logged, and cost only the entries that they touch.
///
/// A table read without a mistake is remembered for as long as the process runs, like the parse of each content file,
/// and read again only when its text changes: a test program starts the game for every test, and reading the tables
/// each time took a twentieth of its time.
const Localization::StringTable& ReadStringTable(const std::string& id) {
    static std::map<std::string, ReadTable, std::less<>> readTables;
    ReadTable& table = readTables[id];
    std::optional<std::string> text = Global<AssetStore>().ReadFile(id + ".json");
    if (table.isSound && text == table.text) {
        return table.entries;
    }
    table = ReadTable{.text = std::move(text).value_or("")};
    if (const Json* json = Global<AssetStore>().ReadJsonOrLog(id)) {
        ContentReader reader;
        reader.At(id, [&] { reader.Read(*json, table.entries); });
        reader.LogProblems();
        try {
            reader.ThrowProblems();
            table.isSound = true;
        } catch (const FormatError&) {
            // Logged above, and logged again at each start, since the table is read again.
        }
    }
    return table.entries;
}

} // namespace

Localization::Localization() {
    LoadTables();
    _selectedLocale = StartingLocale();
}

std::string Localization::IdOfTable(std::string_view locale, std::string_view table) {
    return Format("{0}{1}/{2}", StringTablesFolder, locale, table);
}

Task<std::string> Localization::SelectedLocaleAsync() {
    co_await NextFrame();
    co_return Global<Localization>().SelectedLocale();
}

void Localization::SelectLocale(std::string_view locale) {
    if (locale == _selectedLocale) {
        return;
    }
    if (!HasLocale(locale)) {
        Log::Warning(Format("The locale \"{0}\" is not available.", locale));
        return;
    }
    _selectedLocale = locale;
    _selectedLocaleChanged.Raise(_selectedLocale);
}

const std::string* Localization::FindEntry(std::string_view table, std::string_view key) const {
    const std::string* entry = FindEntryIn(_selectedLocale, table, key);
    return entry ? entry : FindEntryIn(DefaultLocale, table, key);
}

std::string Localization::FormatDateTime(const DateTime& time) const {
    const std::string* pattern = FindEntry(LocalizedString::DefaultTable, DateTimePatternKey);
    return time.ToString(pattern ? std::string_view(*pattern) : std::string_view());
}

std::string Localization::FormatPrice(Decimal amount, std::string_view currencySymbol) const {
    const std::string* pattern = FindEntry(LocalizedString::DefaultTable, PricePatternKey);
    const std::string* mark = FindEntry(LocalizedString::DefaultTable, DecimalMarkKey);
    const std::string written = Replace(amount.ToString("0.00"), ".", mark ? std::string_view(*mark) : ".");
    return Replace(Replace(pattern ? std::string_view(*pattern) : "{CURRENCY}{AMOUNT}", "{CURRENCY}", currencySymbol),
                   "{AMOUNT}", written);
}

void Localization::AddEntries(std::string_view locale, std::string_view table, const StringTable& entries) {
    StringTable& target = _locales[locale][table];
    for (const auto& [key, text] : entries) {
        target[key] = text;
    }
}

void Localization::LoadTables() {
    for (const std::string& id : Global<AssetStore>().Ids(StringTablesFolder)) {
        const std::vector<std::string> names = Split(id.substr(StringTablesFolder.size()), '/');
        if (names.size() < 2) {
            Log::Error(Format("{0}: a string table belongs at {1}.json", id, IdOfTable("<locale>", "<table>")));
            continue;
        }
        AddEntries(names[0], names[1], ReadStringTable(id));
    }
}

std::string Localization::StartingLocale() const {
    const std::string stored = Global<Settings>().GetString(LocaleSettingKey);
    for (const std::string& locale : {stored, Global<SystemInfo>().languageCode}) {
        if (HasLocale(locale)) {
            return locale;
        }
    }
    return std::string(DefaultLocale);
}

const std::string* Localization::FindEntryIn(std::string_view locale, std::string_view table,
                                             std::string_view key) const {
    const auto* tables = _locales.Find(locale);
    const StringTable* entries = tables ? tables->Find(table) : nullptr;
    return entries ? entries->Find(key) : nullptr;
}

} // namespace Quill::Engine

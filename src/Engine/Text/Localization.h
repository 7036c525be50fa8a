#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Decimal.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/Events/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// The game's languages and their texts, reached as `Global<Localization>()`.
///
/// A locale is a code such as "en" and a folder of the content: "strings/<locale>/<table>.json" holds one object that
/// maps keys to texts. A large table is a folder of such files, one for each topic. An entry that the selected locale
/// lacks is taken from the default locale.
class Localization {
public:
    using StringTable = OrderedMap<std::string, std::string>;

    static constexpr std::string_view DefaultLocale = "en";
    /// The stored setting that names the locale to start in.
    static constexpr std::string_view LocaleSettingKey = "game-locale";

    /// Reads every table, and starts in the stored locale, else in the device's, else in the default one.
    Localization();

    static std::string IdOfTable(std::string_view locale, std::string_view table);

    std::vector<std::string> AvailableLocales() const { return _locales.Keys(); }
    bool HasLocale(std::string_view locale) const { return _locales.Contains(locale); }

    const std::string& SelectedLocale() const { return _selectedLocale; }
    /// Completes on the next frame.
    static Task<std::string> SelectedLocaleAsync();
    /// A locale that is not available leaves the selection as it is, with a warning. The choice is not stored.
    void SelectLocale(std::string_view locale);
    /// Raised with the new locale, only when it differs from the old one.
    Observable<std::string> SelectedLocaleChanged() const { return _selectedLocaleChanged; }

    /// The entry as it is written, placeholders and all; null when no locale in reach has it.
    const std::string* FindEntry(std::string_view table, std::string_view key) const;

    /// The entry of the default table that gives a locale's own way of writing a date and time, as a pattern of
    /// `DateTime::ToString`: "dd/MM/yyyy HH:mm:ss" where the day comes first.
    static constexpr std::string_view DateTimePatternKey = "culture.date_time";
    /// The time's clock fields as the selected locale writes them; with no pattern in reach, as the invariant culture
    /// does, month first.
    std::string FormatDateTime(const DateTime& time) const;

    /// The entry of the default table that gives a locale's way of writing a price: "{CURRENCY}" stands for the
    /// currency's symbol and "{AMOUNT}" for the amount, "{CURRENCY}{AMOUNT}" where the symbol comes first.
    static constexpr std::string_view PricePatternKey = "culture.price";
    /// The entry that gives the mark between the whole amount and its hundredths, "." or ",".
    static constexpr std::string_view DecimalMarkKey = "culture.decimal_mark";
    /// The amount, in hundredths, as the selected locale writes a price; with no pattern or mark in reach, the symbol
    /// first and a point, as the default locale writes it.
    std::string FormatPrice(Decimal amount, std::string_view currencySymbol) const;

    /// Adds or replaces entries, and makes their locale available.
    void AddEntries(std::string_view locale, std::string_view table, const StringTable& entries);

private:
    void LoadTables();
    std::string StartingLocale() const;
    const std::string* FindEntryIn(std::string_view locale, std::string_view table, std::string_view key) const;

    OrderedMap<std::string, OrderedMap<std::string, StringTable>> _locales;
    std::string _selectedLocale;
    Event<std::string> _selectedLocaleChanged;
};

} // namespace Quill::Engine

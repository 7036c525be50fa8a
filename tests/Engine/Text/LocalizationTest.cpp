/*
 * Tests how text is looked up by table and key, filled with values, and followed through changes
 * of language, restarts and faulty files. The fixture writes an English table and a smaller "eo"
 * one before each test, so a key found in English alone shows the fallback at work. Text is read
 * either directly, or by a load whose result arrives in a later step and is collected in one
 * shared list.
 */
#include "Engine/Text/Localization.h"

#include "Engine/Core/SystemInfo.h"
#include "Engine/IO/Settings.h"
#include "Engine/Reflection/Serialization.h"
#include "Engine/Text/LocalizedAsset.h"
#include "Engine/Text/LocalizedString.h"
#include "Support/EngineTest.h"

namespace Quill::Engine {
namespace {

using testing::ElementsAre;

// A named, registered class is needed here because the scene below creates the component by the
// name "LocalizedNoteEvent".
class LocalizedNoteEvent final : public LocalizedAssetEvent<TextAsset> {};
QUILL_REGISTER(LocalizedNoteEvent, LocalizedAssetEvent<TextAsset>);

class LocalizationTest : public Testing::EngineTest {
protected:
    LocalizationTest() {
        // "motto", "pair" and "broken" are missing from the "eo" table on purpose, so that asking
        // for one of them in that language has to fall back.
        AddFile("strings/en/test.json", R"({
            "shop": "Peakwood", "motto": "Fizz!", "pair": "{1} and {0:0.0}", "broken": "Day {DAY",
            "visit": "Level {LEVEL:00} of {SHOP}, {PLAYER}"
        })");
        AddFile("strings/eo/test.json", R"({"shop": "Pintarbaro", "visit": "{SHOP}: nivelo {LEVEL}"})");
    }

    // Holds one variable of each kind used here: a number, and a text that is itself looked up in
    // a table and so changes with the language.
    static LocalizedString Visit() {
        return ReadJson<LocalizedString>(Json::Parse(R"({
            "table": "test", "key": "visit", "variables": {"LEVEL": 3, "SHOP": {"table": "test", "key": "shop"}}
        })"));
    }

    static void Select(std::string_view locale) { Global<Localization>().SelectLocale(locale); }

    std::vector<std::string> _heard;
    const Action<std::string> _hear = [this](std::string text) { _heard.push_back(text); };
};

TEST_F(LocalizationTest, FillsPlaceholdersFromArgumentsThenVariables) {
    LocalizedString visit = Visit();
    // The format 00 pads 3 to "03". PLAYER has neither an argument nor a variable, so its
    // placeholder stays in the text, braces included.
    EXPECT_EQ(visit.GetLocalizedString(), "Level 03 of Peakwood, {PLAYER}");
    visit.SetArguments({{"PLAYER", "{SHOP}"}});
    // A value is put in as it is: the "{SHOP}" that came from an argument is not filled in turn.
    EXPECT_EQ(visit.GetLocalizedString(), "Level 03 of Peakwood, {SHOP}");
    // Arguments given with the call go before the variables, so LEVEL is 12 here and not 3.
    EXPECT_EQ(visit.GetLocalizedString({{"PLAYER", "Ada"}, {"LEVEL", 12}}), "Level 12 of Peakwood, Ada");
    // Values go by their index and not by their order in the pattern, so {1} takes "salt". 1.25 is
    // exact in binary and lies halfway, which shows that a half is rounded up to 1.3.
    EXPECT_EQ(LocalizedString("test", "pair").GetLocalizedStringAt({1.25f, "salt"}), "salt and 1.3");
}

TEST_F(LocalizationTest, VariablesKeepTheirKindsAndCopiesAreApart) {
    // Going through JSON and back first makes sure that the variables survive being written, with
    // their kinds.
    const LocalizedString original = ReadJson<LocalizedString>(WriteJson(Visit()));
    LocalizedString visit = original;
    int changes = 0;
    visit.Changed().Subscribe(this, [&] { ++changes; });

    // A number takes no text that is not wholly a number, and a name that is not among the
    // variables is not added. Both refusals leave the text unchanged and tell no subscriber, so
    // the count below is 1.
    EXPECT_FALSE(visit.TrySetVariable("LEVEL", "4-2"));
    EXPECT_FALSE(visit.TrySetVariable("PLAYER", "Ada"));
    EXPECT_TRUE(visit.TrySetVariable("LEVEL", 7));

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(visit.GetLocalizedString(), "Level 07 of Peakwood, {PLAYER}");
    // The copy has its own variables, so setting LEVEL to 7 there leaves 3 here.
    EXPECT_EQ(original.GetLocalizedString(), "Level 03 of Peakwood, {PLAYER}");
}

TEST_F(LocalizationTest, FollowsTheLocaleAndFallsBackToTheDefault) {
    const LocalizedString visit = Visit();
    Global<Localization>().SelectedLocaleChanged().Subscribe(this, _hear);
    // Choosing the current locale again is no change, and "xx", which has no strings, is refused
    // and leaves "eo" selected. One notice is heard for the three calls.
    Select("eo");
    Select("eo");
    Select("xx");

    EXPECT_THAT(_heard, ElementsAre("eo"));
    EXPECT_EQ(visit.GetLocalizedString(), "Pintarbaro: nivelo 3");
    // "motto" is missing in "eo" and comes from English. A key or a table found in neither gives
    // an empty text.
    EXPECT_EQ(LocalizedString("test", "motto").GetLocalizedString(), "Fizz!");
    EXPECT_EQ(LocalizedString("test", "absent").GetLocalizedString(), "");
    EXPECT_EQ(LocalizedString("absent", "shop").GetLocalizedString(), "");
}

TEST_F(LocalizationTest, APriceIsWrittenAsTheSelectedLocaleWritesOne) {
    AddFile("strings/en/localized_strings.json",
            R"({"culture.price": "{CURRENCY}{AMOUNT}", "culture.decimal_mark": "."})");
    AddFile("strings/fr/localized_strings.json",
            "{\"culture.price\": \"{AMOUNT}\u00a0{CURRENCY}\", \"culture.decimal_mark\": \",\"}");
    // "eo" has no pattern of its own, and writes as the default locale does.
    const struct {
        const char* locale;
        Decimal amount;
        const char* written;
    } cases[] = {{"en", Decimal::FromDouble(0.99), "$0.99"},
                 {"en", Decimal(5), "$5.00"},
                 {"fr", Decimal::FromDouble(0.99), "0,99\u00a0$"},
                 {"fr", Decimal::FromDouble(19.99), "19,99\u00a0$"},
                 {"eo", Decimal::FromDouble(4.99), "$4.99"}};
    // The pattern sets the order and the spacing, and the mark parts the decimals: 0.99 in "fr"
    // becomes "0,99", a no-break space and the sign. Two decimals are written even for a whole
    // amount, so 5 gives "$5.00".
    for (const auto& [locale, amount, written] : cases) {
        SCOPED_TRACE(locale);
        Select(locale);
        EXPECT_EQ(Global<Localization>().FormatPrice(amount, "$"), written);
    }
}

TEST_F(LocalizationTest, StartsInTheStoredLocaleThenTheDevices) {
    const struct {
        const char* stored;
        const char* device;
        const char* expected;
    } cases[] = {{"eo", "en", "eo"}, {"xx", "eo", "eo"}, {"", "xx", "en"}};
    for (const auto& [stored, device, expected] : cases) {
        // The setting and the device's language are set after the restart and before the locale is
        // asked for, so the choice has to wait until then. A stored "xx" has no strings and gives
        // way to the device's "eo".
        Restart();
        Global<Settings>().SetString(Localization::LocaleSettingKey, stored);
        Global<SystemInfo>().languageCode = device;
        EXPECT_EQ(Await(Localization::SelectedLocaleAsync()), expected);
    }
}

TEST_F(LocalizationTest, AReleasedOrFailedLoadDeliversNothing) {
    LoadScene(R"({"/Box": {}})");
    // Three loads must stay silent: one whose owner is destroyed, one disposed of at once, and one
    // for a missing key. The last load succeeds, which shows that the steps below were enough for
    // a delivery.
    LocalizedString("test", "shop").LoadAsync(Find("Box"), _hear);
    DestroyImmediately(Find("Box"));
    LocalizedString("test", "shop").LoadAsync(this, _hear).Dispose();
    LocalizedString("test", "absent").LoadAsync(this, _hear);
    LocalizedString("test", "motto").LoadAsync(this, _hear);
    // Even the good load delivers nothing within the call itself; its text comes with a later
    // step.
    EXPECT_TRUE(_heard.empty());
    Step(2);
    EXPECT_THAT(_heard, ElementsAre("Fizz!"));
}

TEST_F(LocalizationTest, ReportsMistakesAndKeepsTheRest) {
    AddFile("strings/en/mixed.json", R"({"number": 4, "fine": "Fine"})");
    AddFile("strings/en/torn.json", "{");
    // The entry that is not a text is reported and left out, while its neighbour stays usable. The
    // torn table is reported although no string here asks for it.
    EXPECT_EQ(LocalizedString("mixed", "fine").GetLocalizedString(), "Fine");
    EXPECT_TRUE(TookError("number"));
    EXPECT_TRUE(TookError("torn.json"));

    // A brace that is not closed leaves the pattern as it was written.
    EXPECT_EQ(LocalizedString("test", "broken").GetLocalizedString(), "Day {DAY");
    EXPECT_TRUE(TookError("\"broken\""));

    // The warning comes as soon as the reference is read, before its text is asked for, and names
    // the closest key: "motto" for "moto".
    ReadJson<LocalizedString>(Json::Parse(R"({"table": "test", "key": "moto"})"));
    EXPECT_THAT(Warnings(), ElementsAre(testing::HasSubstr("motto")));
}

// Tables are read once in a process, so each start must still see the text that it has, and hear of its mistakes.
TEST_F(LocalizationTest, EachStartReadsTheTextOfItsOwnTablesAndHearsOfTheirMistakes) {
    AddFile("strings/en/mixed.json", R"({"number": 4, "fine": "Fine"})");
    EXPECT_EQ(LocalizedString("test", "shop").GetLocalizedString(), "Peakwood");
    EXPECT_TRUE(TookError("number"));

    Restart();
    EXPECT_EQ(LocalizedString("test", "shop").GetLocalizedString(), "Peakwood") << "the same text again";
    EXPECT_EQ(LocalizedString("mixed", "fine").GetLocalizedString(), "Fine");
    EXPECT_TRUE(TookError("number")) << "a mistake is told at every start";

    // The new file replaces the old one whole. "motto" is no longer in it and must be gone after
    // the restart, not left over from the earlier reading.
    AddFile("strings/en/test.json", R"({"shop": "Tallwood"})");
    Restart();
    EXPECT_EQ(LocalizedString("test", "shop").GetLocalizedString(), "Tallwood") << "a changed table";
    EXPECT_EQ(LocalizedString("test", "motto").GetLocalizedString(), "");
    EXPECT_TRUE(TookError("number"));
}

TEST_F(LocalizationTest, AKeyIsLookedForInEveryFileOfATableKeptAsAFolder) {
    AddFile("strings/en/world/shop.json", R"({"shop.sign": "Open"})");
    AddFile("strings/en/world/street.json", R"({"street.lamp": "Lit"})");
    EXPECT_EQ(
        ReadJson<LocalizedString>(Json::Parse(R"({"table": "world", "key": "street.lamp"})")).GetLocalizedString(),
        "Lit");
    EXPECT_THAT(Warnings(), testing::IsEmpty());

    // The suggestion also draws on the files of the folder: "shop.sing" is close to "shop.sign",
    // which stands in world/shop.json.
    ReadJson<LocalizedString>(Json::Parse(R"({"table": "world", "key": "shop.sing"})"));
    EXPECT_THAT(Warnings(), ElementsAre(testing::HasSubstr("\"shop.sign\"")));
}

TEST_F(LocalizationTest, ALocalizedAssetDeliversOnlyTheLatestLanguage) {
    AddFile("notes/en.txt", "Hello");
    AddFile("notes/eo.txt", "Saluton");
    LoadScene(R"({"/Sign": {"LocalizedNoteEvent": {"asset": {"en": "@notes/en.txt", "eo": "@notes/eo.txt"}}}})");
    Find<LocalizedNoteEvent>("Sign")->AssetUpdated().Subscribe(this,
                                                               [this](Handle<TextAsset> note) { _hear(note->Text()); });

    // The language changes before a step has passed since the subscription, so the English note
    // asked for first is overtaken, and "Saluton" is the first to be heard.
    Select("eo");
    Step(3);
    Select("en");
    Step(3);
    // A component that is switched off does not follow the language, so this last change adds
    // nothing to the list.
    Find("Sign")->SetActive(false);
    Select("eo");
    Step(3);

    EXPECT_THAT(_heard, ElementsAre("Saluton", "Hello"));
    // The English note was asked for and dropped again, so its load must have been released.
    EXPECT_EQ(AssetOperation::CountUnreleased("notes/en.txt"), 0);
}

} // namespace
} // namespace Quill::Engine

#include "Engine/Core/Json.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Core/Time/DateTime.h"
#include "Engine/IO/Files.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"
#include "FW2/Core/Save/Venue/VenueRecords.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/SeasonRoad.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/SourceTree.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::Testing {

namespace {

/// A play of the screens, the coins that it needs, the window it is played in and the language that the game speaks.
struct Reading {
    const char* play;
    int coins;
    const char* size;
    const char* locale;
    /// Played from an empty user folder, as a new player's first session.
    bool isNewGame = false;
    /// The mana that every venue shares, where the play needs less than a new game holds: below the refill's
    /// threshold, its countdown is shown.
    int mana = -1;
    /// The first level won once and its tools at their first level, for the tools' shop.
    bool hasWonTheFirstLevel = false;
    /// A file of the user folder that the game finds damaged as it starts, and keeps aside.
    const char* damagedFile = nullptr;
};

void PrintTo(const Reading& reading, std::ostream* out) {
    *out << reading.play << " " << reading.size << " " << reading.locale;
}

bool IsLetter(char32_t character) {
    const bool isLatin = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
    // The accented letters of Latin-1 and Latin Extended-A, without the signs of multiplication and division.
    const bool isAccented = character >= 0xC0 && character < 0x250 && character != 0xD7 && character != 0xF7;
    return isLatin || isAccented;
}

/// The words of a text, in lower case, without its tags and placeholders.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    int depth = 0;
    for (const char32_t character : ToCodePoints(text)) {
        depth += character == '<' || character == '{' ? 1 : 0;
        depth -= (character == '>' || character == '}') && depth > 0 ? 1 : 0;
        if (depth == 0 && IsLetter(character)) {
            AppendCodePoint(word, character);
            continue;
        }
        if (!word.empty()) {
            words.push_back(ToLower(word));
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(ToLower(word));
    }
    return words;
}

/// Every word of a locale's string tables.
std::set<std::string> WordsOfTables(const std::string& locale) {
    std::set<std::string> words;
    const std::string folder = SourcePath("content/strings/" + locale + "/localized_strings");
    for (const std::string& file : Files::List(folder)) {
        const Json table = Json::Parse(Files::ReadText(file));
        for (const Json::Member& entry : table.Members()) {
            for (const std::string& word : WordsOf(entry.value.AsString())) {
                words.insert(word);
            }
        }
    }
    return words;
}

/// Words that the English tables, or the store's own listing, write and the French ones never do: a text that holds
/// one in a French game is English. Short words, which the two languages share or a name may hold, are left out.
std::set<std::string> EnglishOnlyWords() {
    constexpr std::size_t ShortestTold = 3;
    std::set<std::string> english = WordsOfTables("en");
    const Json listing = Json::Parse(Files::ReadText(SourcePath("content/store/products.json")));
    for (const Json& product : listing.Find("products")->Items()) {
        for (const char* key : {"title", "description"}) {
            for (const std::string& word : WordsOf(product.Find(key)->AsString())) {
                english.insert(word);
            }
        }
    }
    const std::set<std::string> french = WordsOfTables("fr");
    std::set<std::string> only;
    std::ranges::copy_if(english, std::inserter(only, only.end()), [&](const std::string& word) {
        return word.size() >= ShortestTold && !french.contains(word);
    });
    return only;
}

/// A box of screen pixels from the top left, as the `texts` command prints one: `10,20 30x40`.
struct PixelBox {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;

    float Right() const { return left + width; }
    float Bottom() const { return top + height; }
};

/// One text on screen as the `texts` command prints it: `Path ["line one ","line two"] at 10,20 30x40 screen 3 on
/// Path/Box 0,0 100x80 in 0,0 100x80 12.0px`, with where its letters are drawn, the screen that draws them, what they
/// are written on and the frame that they are written in, "rows" and where each line is drawn, then "clipped" where a
/// mask or the screen's edge cuts them, "under" and the box or panel of its screen laid across part of them, "hidden"
/// under a window, its dim or a box drawn over it, and "overflows" where they run past the text's own rectangle.
struct ShownText {
    std::string path;
    std::vector<std::string> lines;
    std::optional<PixelBox> drawn;
    /// The step of the drawing order of the screen or window that draws it.
    int screen = -1;
    std::string backingPath;
    std::optional<PixelBox> backing;
    std::optional<PixelBox> panel;
    float pixels = 0;
    /// Where each of its lines is drawn, for a text of more than one.
    std::vector<PixelBox> rows;
    bool clipped = false;
    /// The box or panel of its screen that is laid across part of its letters, if any.
    std::string under;
    /// Under a window, its dim or a box over it.
    bool hidden = false;
    bool overflows = false;
    /// The active objects that the `tree` after the reading printed, by path.
    std::shared_ptr<const std::set<std::string>> objects;
};

/// A tooltip is shown over what it tells of, for as long as the player holds it.
bool IsInATooltip(const std::string& path) {
    return path.find("/Tooltip/") != std::string::npos || path.ends_with("/Tooltip");
}

/// Whether the two share more than an edge.
bool Overlaps(const PixelBox& one, const PixelBox& two) {
    constexpr float Touch = 1.0f;
    return one.left < two.Right() - Touch && two.left < one.Right() - Touch && one.top < two.Bottom() - Touch &&
           two.top < one.Bottom() - Touch;
}

/// Where the text's letters lie: each of its lines, so that a short last line keeps clear of a mark beside its end.
std::vector<PixelBox> LettersOf(const ShownText& text) {
    return text.rows.empty() ? std::vector<PixelBox>{*text.drawn} : text.rows;
}

bool AnyOverlaps(const std::vector<PixelBox>& ones, const PixelBox& two) {
    return std::ranges::any_of(ones, [&two](const PixelBox& one) { return Overlaps(one, two); });
}

bool LettersOverlap(const ShownText& one, const ShownText& two) {
    const std::vector<PixelBox> others = LettersOf(two);
    return std::ranges::any_of(others,
                               [&one](const PixelBox& letters) { return AnyOverlaps(LettersOf(one), letters); });
}

bool Encloses(const PixelBox& outer, const PixelBox& inner) {
    constexpr float Rounding = 1.0f;
    return inner.left >= outer.left - Rounding && inner.top >= outer.top - Rounding &&
           inner.Right() <= outer.Right() + Rounding && inner.Bottom() <= outer.Bottom() + Rounding;
}

/// Reads a box after the word that names it, `at 10,20 30x40`, or a box alone, and moves past it.
std::optional<PixelBox> TakePixelBox(std::string_view& rest, std::string_view word) {
    PixelBox box;
    int read = 0;
    const std::string named = word.empty() ? std::string() : " " + std::string(word);
    const std::string pattern = named + " %f,%f %fx%f%n";
    if (!rest.starts_with(named + " ") || std::sscanf(std::string(rest).c_str(), pattern.c_str(), &box.left, &box.top,
                                                      &box.width, &box.height, &read) != 4) {
        return std::nullopt;
    }
    rest.remove_prefix(static_cast<std::size_t>(read));
    return box;
}

/// Takes a word that ends the line, and says whether it was there.
bool TakeLastWord(std::string_view& rest, std::string_view word) {
    const std::string ending = " " + std::string(word);
    if (!rest.ends_with(ending)) {
        return false;
    }
    rest.remove_suffix(ending.size());
    return true;
}

bool TryReadShownText(const std::string& line, ShownText& shown) {
    const std::size_t open = line.find(" [\"");
    const std::size_t close = line.rfind("\"] ");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return false;
    }
    std::string_view rest = std::string_view(line).substr(close + 2);
    shown.overflows = TakeLastWord(rest, "overflows");
    shown.hidden = TakeLastWord(rest, "hidden");
    const std::size_t under = rest.rfind(" under ");
    shown.under = under == std::string_view::npos ? std::string() : std::string(rest.substr(under + 7));
    rest = under == std::string_view::npos ? rest : rest.substr(0, under);
    shown.clipped = TakeLastWord(rest, "clipped");
    shown.drawn = TakePixelBox(rest, "at");
    int read = 0;
    shown.screen = -1;
    if (std::sscanf(std::string(rest).c_str(), " screen %d%n", &shown.screen, &read) == 1) {
        rest.remove_prefix(static_cast<std::size_t>(read));
    }
    shown.backingPath.clear();
    shown.backing.reset();
    if (rest.starts_with(" on ")) {
        const std::size_t end = rest.find(' ', 4);
        shown.backingPath = std::string(rest.substr(4, end - 4));
        rest.remove_prefix(end);
        shown.backing = TakePixelBox(rest, "");
    }
    shown.panel = TakePixelBox(rest, "in");
    shown.rows.clear();
    if (const std::size_t rows = rest.find(" rows "); rows != std::string_view::npos) {
        for (const std::string& row : Split(rest.substr(rows + 6), ';')) {
            PixelBox box;
            if (std::sscanf(row.c_str(), "%f,%f %fx%f", &box.left, &box.top, &box.width, &box.height) == 4) {
                shown.rows.push_back(box);
            }
        }
        rest = rest.substr(0, rows);
    }
    if (!rest.starts_with(" ") || !rest.ends_with("px")) {
        return false;
    }
    shown.path = line.substr(0, open);
    shown.lines.clear();
    const Json lines = Json::Parse(line.substr(open + 1, close + 2 - open - 1));
    for (const Json& drawn : lines.Items()) {
        shown.lines.push_back(drawn.AsString());
    }
    return std::sscanf(std::string(rest).c_str(), " %fpx", &shown.pixels) == 1;
}

/// Whether a line ends inside a word that the next one goes on with.
bool BreaksAWord(const std::vector<std::string>& lines) {
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::u32string before = ToCodePoints(lines[index - 1]);
        const std::u32string after = ToCodePoints(lines[index]);
        if (!before.empty() && !after.empty() && IsLetter(before.back()) && IsLetter(after.front())) {
            return true;
        }
    }
    return false;
}

/// Whether the text is a figure and nothing more: digits with their signs, no word and no icon inside it.
bool IsBareFigure(const std::string& whole) {
    constexpr char32_t InlineIcon = 0xFFFC;
    bool hasDigit = false;
    for (const char32_t character : ToCodePoints(whole)) {
        if (IsLetter(character) && character != 'x' && character != 'X') {
            return false;
        }
        // A price in money says what it counts by its currency's sign.
        if (character == InlineIcon || character == '$' || character == 0x20AC || character == 0xA3) {
            return false;
        }
        hasDigit = hasDigit || (character >= '0' && character <= '9');
    }
    return hasDigit;
}

/// A level's number and star ("2-1"), or a time ("4:59"): figures that name, not amounts that count.
bool NamesALevelOrATime(const std::string& whole) {
    const std::string trimmed = Trim(whole);
    const std::size_t mark = trimmed.find_first_of("-:");
    if (mark == std::string::npos || mark == 0 || mark + 1 == trimmed.size()) {
        return false;
    }
    return std::ranges::all_of(trimmed, [](char character) {
        return (character >= '0' && character <= '9') || character == '-' || character == ':';
    });
}

/// Figures that count nothing that the player holds, earns or pays, each with what it is instead.
bool CountsNothingHeld(const std::string& path) {
    constexpr std::string_view Places[] = {
        "/Combo/Counts/",                            // the serve combo's multiplier, "x2"
        "/Shield/Level",                             // a character's level on its shield
        "/Badge/Number",                             // the player's level on its badge, under the name
        "/Player/Panel/Level",                       // the level that the player reaches, under the window's banner
        "AchievementRow(Clone)/Unclaimed/Progress/", // how far an achievement is, in its named row
    };
    return std::ranges::any_of(Places,
                               [&path](std::string_view place) { return path.find(place) != std::string::npos; });
}

std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

/// The objects that picture what a figure counts are named for it, or for an icon.
bool NamesAnIcon(const std::string& name) {
    constexpr std::string_view Pictures[] = {"Icon",    "Coin",      "Gem",      "Mana",  "Token",  "Heart",
                                             "Crown",   "Fame",      "Key",      "Star",  "Flask",  "Potion",
                                             "Biscuit", "Appetizer", "Earnings", "Items", "Patrons"};
    return std::ranges::any_of(Pictures,
                               [&name](std::string_view picture) { return name.find(picture) != std::string::npos; });
}

/// Whether the figure is shown with its icon or its word: an object that pictures what it counts in the figure's own
/// object, beside it or beside what holds it, as a card's amount and its picture are; or a text beside it that has a
/// word or an icon, as a caption has.
bool HasIconOrWordBeside(const ShownText& text, const std::map<std::string, std::string>& textsOfReading) {
    if (!text.objects) {
        return false;
    }
    const std::string parent = ParentOf(text.path);
    const std::set<std::string> places = {text.path, parent, ParentOf(parent)};
    return std::ranges::any_of(*text.objects, [&](const std::string& object) {
        if (object == text.path || !places.contains(ParentOf(object))) {
            return false;
        }
        const auto beside = textsOfReading.find(object);
        const bool isWordOrIcon = beside != textsOfReading.end() && !IsBareFigure(beside->second);
        return NamesAnIcon(object.substr(object.rfind('/') + 1)) || isWordOrIcon;
    });
}

/// The names of the objects beside the figure, for the report of one without its icon.
std::string NamesBeside(const ShownText& text) {
    std::vector<std::string> names;
    const std::string parent = ParentOf(text.path);
    for (const std::string& object : *text.objects) {
        if (object != text.path && ParentOf(object) == parent) {
            names.push_back(object.substr(object.rfind('/') + 1));
        }
    }
    return Join(", ", names);
}

/// The play with its own checks of English texts left out, the plays that it names in their place, and the texts on
/// screen read after each wait.
/// A window play's screenshots, which the runs beside this one would write to the same files, are read as its waits
/// are and written nowhere, and its own readings, which print no tree, give way to those.
std::string ReadingPlayOf(const std::string& path, bool isAWindowPlay = false) {
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    std::string copy;
    for (const std::string& line : SplitLines(Files::ReadText(path))) {
        if (line.starts_with("expect-text ") || (isAWindowPlay && (line == "texts" || line == "tree"))) {
            continue;
        }
        if (line.starts_with("play ")) {
            copy += ReadingPlayOf(folder + Trim(line.substr(5)), isAWindowPlay);
            continue;
        }
        if (isAWindowPlay && line.starts_with("screenshot ")) {
            copy += "texts\ntree\n";
            continue;
        }
        // Each lesson line is read as it stands, its box and its caret with it.
        if (line.starts_with("read-lines ") && !line.ends_with(" texts")) {
            copy += line + " texts\n";
            continue;
        }
        copy += line + "\n";
        if (line.starts_with("wait ") || line.starts_with("screenshot ")) {
            copy += "texts\ntree\n";
        }
    }
    return copy;
}

/// How far from the edges of a panel, a bubble or a button its text keeps, in units of the layout: its frame's border.
constexpr float FrameBorder = 8.0f;

/// Whether the text is one that its screen's layout hangs outside the frame that holds it, as a caption beside it:
/// the name of each source of the results' coin tally, left of the bubble that counts it ("Payments", "Combos",
/// "Tips"). Any other text beside its frame has fallen out of it.
bool IsACaption(const std::string& path) {
    constexpr std::string_view Captions[] = {
        "/CoinCard(Clone)/Payments/Bubble/Label",
        "/CoinCard(Clone)/Combos/Bubble/Label",
        "/CoinCard(Clone)/Tips/Bubble/Label",
    };
    return std::ranges::any_of(Captions, [&path](std::string_view caption) { return path.ends_with(caption); });
}

/// Each reading's texts in a play's output, each followed by the tree of the objects that were active as they were
/// read.
std::vector<ShownText> ShownTextsOf(const std::string& output) {
    std::vector<ShownText> texts;
    std::size_t firstOfReading = 0;
    auto objects = std::make_shared<std::set<std::string>>();
    ShownText shown;
    for (const std::string& line : SplitLines(output)) {
        if (TryReadShownText(line, shown)) {
            if (!objects->empty()) {
                firstOfReading = texts.size();
                objects = std::make_shared<std::set<std::string>>();
            }
            shown.objects = objects;
            texts.push_back(shown);
            continue;
        }
        if (texts.size() > firstOfReading && !line.empty() && line.find(' ') == std::string::npos) {
            objects->insert(line);
        } else if (texts.size() > firstOfReading && line.find(" \"") != std::string::npos) {
            objects->insert(line.substr(0, line.find(" \"")));
        }
    }
    return texts;
}

/// The rules that every text on screen keeps, in a window of a size and in a language: in that language, whole,
/// readable, inside its frame and clear of the others, and each figure with what it counts.
class WordingRules {
    /// How many pixels a unit of the layout of 1080 by 1920 comes to, shown whole in the window.
    float PixelsPerUnit() const {
        int width = 0;
        int height = 0;
        std::sscanf(_size.c_str(), "%dx%d", &width, &height);
        return std::min(width / 1080.0f, height / 1920.0f);
    }

    /// The readable size in pixels.
    float ReadablePixels() const {
        // A tenth of a pixel for the rounding of the scale.
        return Text::ReadableSize * PixelsPerUnit() - 0.1f;
    }

    /// Whether its letters keep within the frame that they are written in, and clear of its sides by its border, or by
    /// a tenth of a small frame's width: letters on the frame or past it run out of their bubble, box or panel. A
    /// caption keeps instead beside its frame, on its row and clear of it.
    bool KeepsInsideItsFrame(const ShownText& text) const {
        if (!text.drawn || !text.panel) {
            return true;
        }
        const PixelBox& drawn = *text.drawn;
        const PixelBox& frame = *text.panel;
        constexpr float Rounding = 0.5f;
        const bool isOnItsRow = drawn.top >= frame.top - Rounding && drawn.Bottom() <= frame.Bottom() + Rounding;
        if (IsACaption(text.path)) {
            return isOnItsRow && (drawn.Right() <= frame.left || drawn.left >= frame.Right());
        }
        const float border = std::min(FrameBorder * PixelsPerUnit(), frame.width / 10.0f);
        return isOnItsRow && drawn.left >= frame.left + border && drawn.Right() <= frame.Right() - border;
    }

    /// What of its screen the text's letters are drawn over or under: another text's letters, or what another text is
    /// written on, where the text is neither written on that too nor on something that lies within it or is a window
    /// over it. Two things on one spot read as neither.
    static const ShownText* CollisionOf(const ShownText& text, const std::vector<const ShownText*>& reading) {
        if (!text.drawn) {
            return nullptr;
        }
        for (const ShownText* other : reading) {
            if (other == &text || !other->drawn || other->hidden || other->screen != text.screen ||
                IsInATooltip(other->path) || IsInATooltip(text.path)) {
                continue;
            }
            const bool isOnIt = !other->backingPath.empty() && text.path.starts_with(other->backingPath + "/");
            // A window, a sheet or a panel laid over a screen is framed; a box that runs into its neighbour is not.
            const bool isInAWindow = text.backing && text.panel && Encloses(*text.panel, *text.backing);
            const bool isOnSomethingWithin =
                text.backing && other->backing && (Encloses(*other->backing, *text.backing) || isInAWindow);
            const bool isApart = !isOnIt && !isOnSomethingWithin && other->backingPath != text.backingPath &&
                                 !(other->backing && text.backing && Encloses(*text.backing, *other->backing));
            const bool isOverItsBacking = other->backing && isApart && AnyOverlaps(LettersOf(text), *other->backing);
            // A box laid partly over its neighbour's in one row, as a badge that comes up over the counter beside it.
            const bool areNeighbours = ParentOf(text.backingPath) == ParentOf(other->backingPath);
            const bool isBackingOverItsBacking =
                other->backing && text.backing && isApart && areNeighbours && Overlaps(*text.backing, *other->backing);
            if (LettersOverlap(text, *other) || isOverItsBacking || isBackingOverItsBacking) {
                return other;
            }
        }
        return nullptr;
    }

public:
    WordingRules(std::string size, std::string locale, std::string playersFolder)
        : _size(std::move(size)), _locale(std::move(locale)), _playersFolder(std::move(playersFolder)) {}

    /// One line for each text that breaks a rule, once however often it is read.
    std::set<std::string> Faults(const std::vector<ShownText>& texts) const {
        const std::set<std::string> english = _locale == "fr" ? EnglishOnlyWords() : std::set<std::string>();
        // What each reading showed, by path, for the words beside a figure.
        std::map<const std::set<std::string>*, std::map<std::string, std::string>> readings;
        std::map<const std::set<std::string>*, std::vector<const ShownText*>> shownTogether;
        for (const ShownText& text : texts) {
            readings[text.objects.get()][text.path] = Join("", text.lines);
            shownTogether[text.objects.get()].push_back(&text);
        }
        std::set<std::string> faults;
        for (const ShownText& text : texts) {
            const std::string whole = Join("", text.lines);
            const std::string quoted = text.path + " " + Json(whole).Dump();
            // A file's path is written as the player's system names it, in no language of the game.
            std::string worded = whole;
            for (std::size_t path = worded.find(_playersFolder); path != std::string::npos;
                 path = worded.find(_playersFolder)) {
                const std::size_t end = worded.find_first_of(" ,", path);
                worded.erase(path, end == std::string::npos ? std::string::npos : end - path);
            }
            std::vector<std::string> words = WordsOf(worded);
            std::erase_if(words, [&](const std::string& word) { return !english.contains(word); });
            if (!words.empty()) {
                faults.insert(quoted + ": English (" + Join(", ", words) + ")");
            }
            if (BreaksAWord(text.lines)) {
                faults.insert(quoted + ": a word broken across \"" + Join("|", text.lines) + "\"");
            }
            if (text.pixels > 0 && text.pixels < ReadablePixels()) {
                faults.insert(quoted + ": drawn at " + std::to_string(text.pixels) + " pixels");
            }
            if (text.overflows) {
                faults.insert(quoted + ": runs past its rectangle");
            }
            if (IsBareFigure(whole) && !NamesALevelOrATime(whole) && !CountsNothingHeld(text.path) &&
                !HasIconOrWordBeside(text, readings[text.objects.get()])) {
                faults.insert(quoted + ": a figure without the icon or the word of what it counts, beside " +
                              NamesBeside(text));
            }
            // What a window hides is read with its own screen; its place is that screen's.
            if (text.hidden) {
                continue;
            }
            if (!KeepsInsideItsFrame(text)) {
                faults.insert(quoted + ": runs onto or past the edge of what it is written on");
            }
            if (const ShownText* other = CollisionOf(text, shownTogether[text.objects.get()])) {
                faults.insert(quoted + ": drawn over or under " + other->path + " " +
                              Json(Join("", other->lines)).Dump() + " or what it is written on");
            }
            if (text.clipped) {
                faults.insert(quoted + ": cut off by a mask or the screen's edge");
            }
            if (!text.under.empty() && !IsInATooltip(text.under)) {
                faults.insert(quoted + ": cut by " + text.under + ", laid across part of it");
            }
        }
        return faults;
    }

private:
    std::string _size;
    std::string _locale;
    /// The user folder, whose paths a text may write.
    std::string _playersFolder;
};

/// A text as the `texts` command prints it, read by the rules in an upright window.
struct FramedText {
    const char* name;
    const char* printed;
    bool isAFault;
};

TEST(ProgramWordingRulesTest, OnlyACaptionKeepsBesideItsFrameAndAnyOtherTextBesideOrPastItsFrameFails) {
    const FramedText cases[] = {
        {"a lesson line inside its box",
         R"(Lesson/Box/Panel/Line ["Maple wants a tonic! Tap the herb ","basket to put a herb on the table."] )"
         R"(at 90,136 352x50 screen 35 on Lesson/Box/Panel 70,99 400x120 in 70,99 400x120 22.0px )"
         R"(rows 90,136 352x22;90,163 348x22)",
         false},
        {"a lesson line pushed out of its box, beside it on its row",
         R"(Lesson/Box/Panel/Line ["Maple wants a tonic! Tap the herb ","basket to put a herb on the table."] )"
         R"(at 480,136 352x50 screen 35 on Lesson/Box/Panel 70,99 400x120 in 70,99 400x120 22.0px )"
         R"(rows 480,136 352x22;480,163 348x22)",
         true},
        {"a lesson line pushed onto its box's edge",
         R"(Lesson/Box/Panel/Line ["Maple wants a tonic! Tap the herb ","basket to put a herb on the table."] )"
         R"(at 72,136 352x50 screen 35 on Lesson/Box/Panel 70,99 400x120 in 70,99 400x120 22.0px )"
         R"(rows 72,136 352x22;72,163 348x22)",
         true},
        {"a lesson line pushed out under its box",
         R"(Lesson/Box/Panel/Line ["Maple wants a tonic! Tap the herb ","basket to put a herb on the table."] )"
         R"(at 90,230 352x50 screen 35 on Lesson/Box/Panel 70,99 400x120 in 70,99 400x120 22.0px )"
         R"(rows 90,230 352x22;90,257 348x22)",
         true},
        {"the payments' caption left of its bubble",
         R"(Root/Cards/CoinCard(Clone)/Payments/Bubble/Label ["Payments"] at 89,389 67x14 )"
         R"(screen 34 on Root/Cards/CoinCard(Clone)/Payments/Bubble 161,375 110x40 )"
         R"(in 161,375 110x40 14.0px)",
         false},
        {"the payments' caption run into its bubble",
         R"(Root/Cards/CoinCard(Clone)/Payments/Bubble/Label ["Payments"] at 120,389 67x14 )"
         R"(screen 34 on Root/Cards/CoinCard(Clone)/Payments/Bubble 161,375 110x40 )"
         R"(in 161,375 110x40 14.0px)",
         true},
        {"the payments' caption above its bubble's row",
         R"(Root/Cards/CoinCard(Clone)/Payments/Bubble/Label ["Payments"] at 89,365 67x14 )"
         R"(screen 34 on Root/Cards/CoinCard(Clone)/Payments/Bubble 161,375 110x40 )"
         R"(in 161,375 110x40 14.0px)",
         true},
    };
    const WordingRules rules("540x960", "en", "/nowhere");
    for (const FramedText& framed : cases) {
        const std::vector<ShownText> texts = ShownTextsOf(std::string(framed.printed) + "\n");
        ASSERT_EQ(texts.size(), 1u) << framed.name;
        EXPECT_EQ(!rules.Faults(texts).empty(), framed.isAFault) << framed.name;
    }
}

TEST(ProgramWordingRulesTest, ALessonLineWhoseLastWordsRunUnderItsCaretFailsWhereAShortLastLineBesideItPasses) {
    constexpr const char* Caret = R"(Lesson/Box/Panel/Caret ["▼"] at 400,185 18x20 screen 22 on Lesson/Box/Panel )"
                                  R"(40,99 400x120 in 40,99 400x120 20.0px)";
    const FramedText cases[] = {
        {"the worker's ring, whose last line is short",
         R"(Lesson/Box/Panel/Line ["While it works, the ring around her ","spirit empties. Once it is full, tap ",)"
         R"("her again!"] at 60,122 357x77 screen 22 on Lesson/Box/Panel 40,99 400x120 in 40,99 400x120 22.0px )"
         R"(rows 60,122 357x22;60,150 331x22;60,177 104x22)",
         false},
        {"a line whose last words run to the caret",
         R"(Lesson/Box/Panel/Line ["While it works, the ring around her ","spirit empties. Once it is whole ",)"
         R"("again, she is ready for another tap!"] at 60,122 357x77 screen 22 on Lesson/Box/Panel 40,99 400x120 )"
         R"(in 40,99 400x120 22.0px rows 60,122 357x22;60,150 320x22;60,177 352x22)",
         true},
    };
    const WordingRules rules("540x960", "en", "/nowhere");
    for (const FramedText& framed : cases) {
        const std::vector<ShownText> texts = ShownTextsOf(std::string(framed.printed) + "\n" + Caret + "\n");
        ASSERT_EQ(texts.size(), 2u) << framed.name;
        const std::set<std::string> faults = rules.Faults(texts);
        const std::string found = Join("\n", std::vector<std::string>(faults.begin(), faults.end()));
        EXPECT_EQ(found.find("drawn over or under Lesson/Box/Panel/Caret") != std::string::npos, framed.isAFault)
            << framed.name << ": " << found;
        EXPECT_EQ(faults.size(), framed.isAFault ? 2u : 0u) << "the line over the caret, and the caret under it";
    }
}

/// The program played by a player who has played the first session and holds some of everything, a play of the
/// screens read wherever the play waits: every text that a screen shows, in the language of the game, whole and at a
/// readable size.
class ProgramWordingTest : public GameTest, public testing::WithParamInterface<Reading> {
protected:
    void SetUp() override {
        if (GetParam().isNewGame) {
            Files::CreateFolder(PlayersFolder());
            WriteLocale(PlayersFolder() + "/settings.json");
            return;
        }
        BootGame();
        PassFirstSession();
        const Ref<IGameConfig> config = Config();
        Save()->Inventory()->SetCoinsForSeason(config->Content()->Seasons()->GetSeason(SampleSeasonKey),
                                               GetParam().coins);
        Save()->Inventory()->SetResource(config->Content()->UniversalGem(), 200);
        const Ref<PatronCatalog> patrons = config->Content()->Patrons();
        Save()
            ->Inventory()
            ->AcquirePatron(config->Progression(), patrons->GetDefinition("maple"), &IAcquisitionChannel::Default)
            ->SetCurrentTokens(5);
        Save()->Inventory()->AcquirePatron(config->Progression(), patrons->GetDefinition("tobin"),
                                           &IAcquisitionChannel::Default);
        AcquireSampleWorker("tansy");
        GameSessionUtility::SetLastVisitedSeasonChapter(SampleSeasonKey, "c01");
        if (GetParam().mana >= 0) {
            Save()->Inventory()->SetResource(config->Content()->UniversalMana(), GetParam().mana);
        }
        if (GetParam().hasWonTheFirstLevel) {
            WinTheFirstLevel();
        }
        ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
        if (GetParam().damagedFile) {
            MoveTheGameTo(PlayersFolder());
            Files::WriteText(PlayersFolder() + "/" + GetParam().damagedFile, "{\"transactions\": [");
        }
        WriteLocale(PlayersFolder() + "/settings.json");
    }

    /// Copies the saved game, its keys and settings to the folder, which the program is then played on.
    void MoveTheGameTo(const std::string& folder) const {
        std::filesystem::create_directories(folder);
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(UserFolder())) {
            if (entry.path().filename() != "home") {
                std::filesystem::copy(entry.path(), std::filesystem::path(folder) / entry.path().filename(),
                                      std::filesystem::copy_options::recursive);
            }
        }
        std::filesystem::create_directories(folder + "/Store");
    }

    /// Before that first win the hub takes the tools back to where a new venue starts them.
    void WinTheFirstLevel() {
        Ref<IChapterStandardLevelData> firstLevel;
        ChapterSave()->InitializeLevel(Chapter()->Config()->GetLevel("l01"), firstLevel);
        firstLevel->SetTotalStars(1);
        for (const char* key : {"cauldron", "mortar"}) {
            Ref<IToolSaveData> record;
            ChapterSave()->InitializeTool(Chapter()->Config()->Tools()->GetTool(key), record);
            record->SetLevel(1);
        }
    }

    /// A new game starts from a folder of its own, which holds nothing of the game that the test booted; a damaged file
    /// is found in a folder as deep as a player's home can put it, whose path is longer than a line of a window.
    std::string PlayersFolder() const {
        if (GetParam().isNewGame) {
            return UserFolder() + "/newcomer";
        }
        return GetParam().damagedFile ? UserFolder() + "/home/a-player-of-long-names/.local/share/fizzwick"
                                      : UserFolder();
    }

    void WriteLocale(const std::string& path) const {
        Json settings = Files::Exists(path) ? Json::Parse(Files::ReadText(path)) : Json::MakeObject();
        settings.Set(Localization::LocaleSettingKey, Json(GetParam().locale));
        Files::WriteText(path, settings.Dump(true));
    }

    bool InFrench() const { return std::string_view(GetParam().locale) == "fr"; }

    std::vector<ShownText> PlayAndRead() {
        const std::string path = UserFolder() + "/reading.play";
        Files::WriteText(path, ReadingPlayOf(SourcePath(GetParam().play)) + "texts\ntree\n");
        ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", PlayersFolder(),
                              "--size", GetParam().size, "--seed", "1", "--now", "2030-03-04T09:00:00Z", "--play", path,
                              "--headless"},
                             UserFolder() + "/output");
        const int exitCode = process.Wait();
        const std::string output = process.Output();
        // What the play ended on, without the texts that it read.
        EXPECT_EQ(exitCode, 0) << output.substr(output.rfind('\n', output.size() - 2) + 1);
        return ShownTextsOf(output);
    }

    std::set<std::string> Faults(const std::vector<ShownText>& texts) const {
        return WordingRules(GetParam().size, GetParam().locale, PlayersFolder()).Faults(texts);
    }
};

TEST_P(ProgramWordingTest, EveryTextOnTheScreensIsInTheGamesLanguageWholeAndReadableAndEveryFigureSaysWhatItCounts) {
    const std::vector<ShownText> texts = PlayAndRead();
    ASSERT_GT(texts.size(), 20u) << "the play read the screens";
    const std::set<std::string> faults = Faults(texts);
    EXPECT_TRUE(faults.empty()) << Join("\n", std::vector<std::string>(faults.begin(), faults.end()));
}

/// The string tables as the content holds them.
using ProgramStringTablesTest = EngineTest;

TEST_F(ProgramStringTablesTest, EveryEnglishEntryHasAFrenchOne) {
    // A missing entry is shown in English, which nothing else would tell.
    const std::string english = SourcePath("content/strings/en/localized_strings");
    const std::string french = SourcePath("content/strings/fr/localized_strings");
    std::vector<std::string> missing;
    for (const std::string& file : Files::List(english)) {
        const std::string name = file.substr(file.rfind('/') + 1);
        const Json theirs =
            Files::Exists(french + "/" + name) ? Json::Parse(Files::ReadText(french + "/" + name)) : Json::MakeObject();
        const Json ours = Json::Parse(Files::ReadText(file));
        for (const Json::Member& entry : ours.Members()) {
            if (!theirs.Find(entry.key)) {
                missing.push_back(name + ": " + entry.key);
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << Join("\n", missing);
}

constexpr const char* InEnglish = "en";
constexpr const char* InFrench = "fr";
constexpr const char* Upright = "540x960";
constexpr const char* Wide = "1280x720";

std::vector<Reading> Readings() {
    constexpr int Coins = 120;
    // The roster's play makes up the coins of a patron's level-up with gems.
    constexpr int TooFewCoins = 30;
    /// A play, the coins that it needs, and the window that it is played in in French.
    struct Play {
        const char* file;
        int coins;
        const char* frenchSize = Wide;
    };
    const Play plays[] = {
        {"tests/plays/program/leaderboards-sample.play", Coins},
        {"tests/plays/program/achievement-list.play", Coins},
        {"tests/plays/program/store-sheet.play", Coins},
        {"tests/plays/program/purse-in-hub-and-list.play", Coins},
        {"tests/plays/program/host-a-party.play", Coins},
        {"tests/plays/program/profile.play", Coins},
        // Its skins' window is played on an upright phone only, as the worker windows are, which tap cards by place.
        {"tests/plays/program/roster.play", TooFewCoins, Upright},
        {"tests/plays/program/worker-windows.play", Coins, Upright},
        {"tests/plays/program/market-purchases.play", Coins},
        {"tests/plays/program/map-next-level.play", Coins},
        {"tests/plays/program/chapters-from-overworld.play", Coins},
        // The decorations' markers, the locked one's bubble, the lantern's card and the first level under it.
        {"tests/plays/program/lantern-built.play", Coins},
    };
    std::vector<Reading> readings;
    for (const Play& play : plays) {
        readings.push_back({play.file, play.coins, Upright, InEnglish});
        readings.push_back({play.file, play.coins, play.frenchSize, InFrench});
    }
    // The workers' window with the time to the next refill of mana under its pill, the tools' shop with the fame that
    // an upgrade earned in its top bar, which taps a tool by its place, and the window that tells of a file kept aside.
    for (const char* locale : {InEnglish, InFrench}) {
        const char* wide = std::string_view(locale) == InFrench ? Wide : Upright;
        readings.push_back({.play = "tests/plays/program/workers-window-refill.play",
                            .coins = Coins,
                            .size = wide,
                            .locale = locale,
                            .mana = 1});
        readings.push_back({.play = "tests/plays/program/tool-upgrade-fame.play",
                            .coins = Coins,
                            .size = Upright,
                            .locale = locale,
                            .hasWonTheFirstLevel = true});
        readings.push_back({.play = "tests/plays/program/store-file-kept-aside.play",
                            .coins = Coins,
                            .size = wide,
                            .locale = locale,
                            .damagedFile = "Store/transactions.json"});
    }
    // The story, the first level with its lessons and results, the hub's lesson and the level list. The hub's lesson
    // is played on an upright phone only.
    for (const char* locale : {InEnglish, InFrench}) {
        readings.push_back({"tests/plays/first_level.play", 0, Upright, locale, true});
    }
    return readings;
}

std::string NameOf(const testing::TestParamInfo<Reading>& info) {
    std::string name;
    bool upper = true;
    const std::string play = info.param.play;
    for (const char letter : play.substr(play.rfind('/') + 1, play.rfind('.') - play.rfind('/') - 1)) {
        if (letter == '-' || letter == '_') {
            upper = true;
            continue;
        }
        name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        upper = false;
    }
    return name + (std::string_view(info.param.locale) == InFrench ? "InFrench" : "");
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgramWordingTest, testing::ValuesIn(Readings()), NameOf);

/// A level of the season in a window play's file, in a language at a size, played from the save that a new player's
/// road brings to it.
struct RoadReading {
    const char* chapter;
    const char* level;
    const char* play;
    const char* size;
    const char* locale;
};

void PrintTo(const RoadReading& reading, std::ostream* out) {
    *out << reading.chapter << " " << reading.level << " " << reading.size << " " << reading.locale;
}

/// The levels whose lessons no reading of the screens comes to, played headless by their window plays from the save
/// of a new player's road to them, every text read as each lesson line is and wherever the play waits.
class ProgramWordingOnTheRoadTest : public SeasonRoad, public testing::WithParamInterface<RoadReading> {};

TEST_P(ProgramWordingOnTheRoadTest, EveryLessonLineOfTheLevelKeepsInsideItsBoxAndClearOfItsCaret) {
    const RoadReading& reading = GetParam();
    SetStopBefore(reading.chapter, reading.level);
    PlayTheRoad();
    ASSERT_FALSE(HasFatalFailure()) << Road();
    ASSERT_TRUE(HasStopped()) << Road();
    ASSERT_TRUE(Await(GameSessionUtility::SaveToDiskAsync()));
    const std::string settings = UserFolder() + "/settings.json";
    Json stored = Files::Exists(settings) ? Json::Parse(Files::ReadText(settings)) : Json::MakeObject();
    stored.Set(Localization::LocaleSettingKey, Json(reading.locale));
    Files::WriteText(settings, stored.Dump(true));

    const std::string path = UserFolder() + "/reading.play";
    Files::WriteText(path, ReadingPlayOf(SourcePath(reading.play), true));
    // An hour after the road, on its day, whose login calendar it has claimed.
    const DateTime later = DateTime::UtcNow().AddHours(1);
    const std::string now = later.ToString("yyyy-MM-dd") + "T" + later.ToString("HH:mm:ss") + "Z";
    ChildProcess process({ProgramPath(), "--content-dir", SourcePath("content"), "--user-dir", UserFolder(), "--size",
                          reading.size, "--seed", "1", "--now", now, "--play", path, "--headless"},
                         UserFolder() + "/output");
    const int exitCode = process.Wait();
    const std::string output = process.Output();
    ASSERT_EQ(exitCode, 0) << output.substr(output.rfind('\n', output.size() - 2) + 1);
    const std::vector<ShownText> texts = ShownTextsOf(output);
    const auto isALessonLine = [](const ShownText& text) { return text.path.ends_with("Lesson/Box/Panel/Line"); };
    ASSERT_GT(std::ranges::count_if(texts, isALessonLine), 2) << "the play read the level's lessons";
    const std::set<std::string> faults = WordingRules(reading.size, reading.locale, UserFolder()).Faults(texts);
    EXPECT_TRUE(faults.empty()) << Join("\n", std::vector<std::string>(faults.begin(), faults.end()));
}

std::string NameOfRoadReading(const testing::TestParamInfo<RoadReading>& info) {
    const bool isEnglish = std::string_view(info.param.locale) == InEnglish;
    return std::string(info.param.chapter) + info.param.level + (isEnglish ? "InEnglishUpright" : "InFrenchSideways");
}

// The first venue's second level, whose lesson brings the first worker, and the second venue's second, whose lesson
// tells of the golden hearts, then the chest that its win fills, opened and collected in the level list.
INSTANTIATE_TEST_SUITE_P(
    Lessons, ProgramWordingOnTheRoadTest,
    testing::Values(
        RoadReading{"c01", "l02", "tests/plays/PersonsPace/first-venue-second-level.play", Upright, InEnglish},
        RoadReading{"c01", "l02", "tests/plays/PersonsPace/first-venue-second-level.play", Wide, InFrench},
        RoadReading{"c02", "l02", "tests/plays/program/golden-hearts-then-the-chest.play", Upright, InEnglish},
        RoadReading{"c02", "l02", "tests/plays/program/golden-hearts-then-the-chest.play", Wide, InFrench}),
    NameOfRoadReading);

} // namespace

} // namespace Quill::Testing

/*
 * Turns the text of a play file into a list of commands, or throws a `PlayError` that names the
 * bad line. `ParsePlayScript` cuts the text into lines, `SplitIntoWords` breaks each into words,
 * and `ParseCommand` matches the first word against the `VerbForms` table, which decides how many
 * words must follow. Only form is checked here: whether a target or a file exists is not looked
 * at.
 */
#include "Host/Play/PlayScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Quill::Host {

namespace {

constexpr float DefaultWaitForSeconds = 10.0f;
// Bounds times and counts alike. It is below 2^24, so a float holds each whole count up to it
// exactly.
constexpr float LargestAmount = 1e7f;
// The carriage return is here because lines are cut at '\n' alone, which leaves it at the end of a
// line from a CRLF file.
constexpr std::string_view Blanks = " \t\r";

enum class Amount { None, Seconds, OptionalSeconds, Count };

/// How many words a command takes after its targets.
enum class MoreWords { None, Any };

// The shape of one command. `arguments` is only printed in errors, straight after `name`, hence
// its leading space; the checks go by the other fields.
struct VerbForm {
    std::string_view name;
    std::string_view arguments;
    PlayVerb verb;
    // Leaves out the command's name, its amount and the `texts` of `read-lines`. With
    // `MoreWords::Any` it is the least number, not the exact one.
    std::size_t wordCount;
    Amount amount;
    MoreWords moreWords = MoreWords::None;
};

constexpr std::array VerbForms{
    VerbForm{"wait", " SECONDS", PlayVerb::Wait, 0, Amount::Seconds},
    VerbForm{"wait-for", " TARGET [SECONDS]", PlayVerb::WaitFor, 1, Amount::OptionalSeconds},
    VerbForm{"pace", " SECONDS", PlayVerb::Pace, 0, Amount::Seconds},
    VerbForm{"read-lines", " TARGET TARGET SECONDS [texts]", PlayVerb::ReadLines, 2, Amount::Seconds},
    VerbForm{"tap", " TARGET", PlayVerb::Tap, 1, Amount::None},
    VerbForm{"hold", " TARGET SECONDS", PlayVerb::Hold, 1, Amount::Seconds},
    VerbForm{"drag", " TARGET TARGET", PlayVerb::Drag, 2, Amount::None},
    VerbForm{"type", " \"TEXT\"", PlayVerb::Type, 1, Amount::None},
    VerbForm{"expect-text", " TARGET \"TEXT\"", PlayVerb::ExpectText, 2, Amount::None},
    VerbForm{"random-taps", " COUNT", PlayVerb::RandomTaps, 0, Amount::Count},
    VerbForm{"tree", "", PlayVerb::Tree, 0, Amount::None},
    VerbForm{"texts", "", PlayVerb::Texts, 0, Amount::None},
    VerbForm{"screenshot", " FILE", PlayVerb::Screenshot, 1, Amount::None},
    VerbForm{"focus", " gained|lost", PlayVerb::Focus, 1, Amount::None},
    VerbForm{"key", " Escape|Enter|Space", PlayVerb::Key, 1, Amount::None},
    VerbForm{"wheel", " TARGET up|down|left|right", PlayVerb::Wheel, 2, Amount::None},
    VerbForm{"stand-in", " NAME WORDS...", PlayVerb::StandIn, 2, Amount::None, MoreWords::Any},
    VerbForm{"quit", "", PlayVerb::Quit, 0, Amount::None},
    VerbForm{"play", " FILE", PlayVerb::Play, 1, Amount::None},
};

bool IsWheelDirection(std::string_view word) {
    return word == "up" || word == "down" || word == "left" || word == "right";
}

// Expects `rest` to start at the opening quotation mark, and leaves it just past the closing one.
// A backslash makes `\n` a line break and any other character itself, so `"a\"b"` gives a"b.
std::string TakeQuotedWord(std::string_view& rest, int line) {
    std::string word;
    for (std::size_t index = 1; index < rest.size(); ++index) {
        if (rest[index] == '"') {
            rest.remove_prefix(index + 1);
            return word;
        }
        if (rest[index] == '\\' && index + 1 < rest.size()) {
            ++index;
            word += rest[index] == 'n' ? '\n' : rest[index];
        } else {
            word += rest[index];
        }
    }
    throw PlayError(line, "a quotation mark is not closed");
}

std::string TakePlainWord(std::string_view& rest) {
    const std::string word(rest.substr(0, rest.find_first_of(Blanks)));
    rest.remove_prefix(word.size());
    return word;
}

std::vector<std::string> SplitIntoWords(std::string_view rest, int line) {
    std::vector<std::string> words;
    while (true) {
        // On a line with only blanks left the search gives `npos`, and removing more than the size
        // would be undefined.
        rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
        // A '#' begins a comment only where a word would start: `Cell#2` stays one word.
        if (rest.empty() || rest.front() == '#') {
            return words;
        }
        words.push_back(rest.front() == '"' ? TakeQuotedWord(rest, line) : TakePlainWord(rest));
    }
}

float ParseAmount(std::string_view word, Amount kind, int line) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // Parsing stops at the first character that doesn't fit, so the end is compared too: "5s" is
    // refused.
    const bool isNumber = error == std::errc() && end == word.data() + word.size();
    // `from_chars` also accepts "nan" and "inf"; both fail this test.
    const bool isInRange = value >= 0.0f && value <= LargestAmount;
    if (!isNumber || !isInRange || (kind == Amount::Count && value != std::floor(value))) {
        throw PlayError(line, fmt::format("\"{}\" is not {}", word, kind == Amount::Count ? "a count" : "a time"));
    }
    return value;
}

PlayCommand ParseCommand(std::vector<std::string> words, int line) {
    const auto form = std::ranges::find(VerbForms, words.front(), &VerbForm::name);
    if (form == VerbForms.end()) {
        throw PlayError(line, fmt::format("there is no command \"{}\"", words.front()));
    }
    words.erase(words.begin());
    // The lines read may each be followed by the texts on the screen, as the line shows them.
    const bool printsTexts = form->verb == PlayVerb::ReadLines && words.size() == 4 && words.back() == "texts";
    // Set aside so that the seconds are the last word: `A B 2 texts` becomes `A B 2`, which meets
    // the count of 2 + 1.
    if (printsTexts) {
        words.pop_back();
    }

    // Only the count tells: `wait-for Box` waits up to the default, while `wait-for Box 3` has a
    // second word, which must be a time.
    const bool omitsAmount = form->amount == Amount::OptionalSeconds && words.size() == form->wordCount;
    const bool hasAmount = form->amount != Amount::None && !omitsAmount;
    const std::size_t wordCount = form->wordCount + (hasAmount ? 1 : 0);
    const bool takesMore = form->moreWords == MoreWords::Any;
    if (words.size() < wordCount || (!takesMore && words.size() != wordCount)) {
        throw PlayError(line, fmt::format("expected {}{}", form->name, form->arguments));
    }
    // The count has been checked by now, so indexing the words is in bounds here and below.
    if (form->verb == PlayVerb::Focus && words[0] != "gained" && words[0] != "lost") {
        throw PlayError(line, fmt::format("expected {}{}", form->name, form->arguments));
    }
    if (form->verb == PlayVerb::Key && words[0] != "Escape" && words[0] != "Enter" && words[0] != "Space") {
        throw PlayError(line, fmt::format("expected {}{}", form->name, form->arguments));
    }
    if (form->verb == PlayVerb::Wheel && !IsWheelDirection(words[1])) {
        throw PlayError(line, fmt::format("expected {}{}", form->name, form->arguments));
    }
    float amount = omitsAmount ? DefaultWaitForSeconds : 0.0f;
    if (hasAmount) {
        amount = ParseAmount(words.back(), form->amount, line);
        words.pop_back();
    }
    if (printsTexts) {
        words.emplace_back("texts");
    }
    return {{}, line, form->verb, std::move(words), amount};
}

} // namespace

PlayError::PlayError(int line, const std::string& message)
    : std::runtime_error(fmt::format("line {}: {}", line, message)) {}

std::vector<PlayCommand> ParsePlayScript(std::string_view text) {
    std::vector<PlayCommand> commands;
    for (int line = 1; !text.empty(); ++line) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::vector<std::string> words = SplitIntoWords(text.substr(0, end), line);
        // Blank and comment lines yield no words, which `ParseCommand` can't take, but they still
        // count towards the line number.
        if (!words.empty()) {
            commands.push_back(ParseCommand(std::move(words), line));
        }
        // A last line without '\n' has `end` at the size, so stepping over the break must be
        // clamped.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return commands;
}

} // namespace Quill::Host

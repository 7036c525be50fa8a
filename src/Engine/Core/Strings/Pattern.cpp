#include "Engine/Core/Strings/Pattern.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Strings.h"

#include <regex>

namespace Quill::Engine {
namespace {

/// The length of the escape or repeat count that `text` starts with, or 0.
std::size_t LengthOfVerbatimToken(std::string_view text) {
    if (text.size() < 2) {
        return 0;
    }
    if (text[0] == '\\') {
        return 2;
    }
    const std::size_t end = text.find_first_not_of("0123456789,", 1);
    const bool isRepeatCount = text[0] == '{' && IsDigit(text[1]) && end != text.npos && text[end] == '}';
    return isRepeatCount ? end + 1 : 0;
}

std::string EscapePlainBraces(std::string_view expression) {
    std::string result;
    while (!expression.empty()) {
        std::size_t length = LengthOfVerbatimToken(expression);
        if (length == 0) {
            length = 1;
            if (expression[0] == '{' || expression[0] == '}') {
                result += '\\';
            }
        }
        result += expression.substr(0, length);
        expression.remove_prefix(length);
    }
    return result;
}

} // namespace

struct Pattern::Compiled {
    std::regex expression;
};

std::string PatternMatch::Group(int number) const {
    return number >= 0 && number < GroupCount() ? _groups[number] : std::string();
}

Pattern::Pattern(std::string_view expression) {
    try {
        _compiled = std::make_shared<Compiled>(std::regex(EscapePlainBraces(expression)));
    } catch (const std::regex_error& error) {
        throw ArgumentError("\"" + std::string(expression) + "\" is not a regular expression: " + error.what());
    }
}

bool Pattern::IsMatch(std::string_view text) const {
    return static_cast<bool>(Match(text));
}

PatternMatch Pattern::Match(std::string_view text) const {
    const std::string subject(text);
    std::smatch groups;
    if (!std::regex_search(subject, groups, _compiled->expression)) {
        return {};
    }
    return PatternMatch({groups.begin(), groups.end()});
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    return std::regex_replace(std::string(text), _compiled->expression, std::string(replacement));
}

} // namespace Quill::Engine

#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"

#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

namespace Quill::FW2 {

std::string DialogueText::Line::Text() const {
    return FromCodePoints(characters);
}

DialogueText::Line DialogueText::WithName(std::string_view text, std::string_view nickname) {
    const std::u32string name = ToCodePoints(nickname);
    Line line;
    const auto append = [&line](std::u32string_view characters, bool isName) {
        line.characters.append(characters);
        line.isName.insert(line.isName.end(), characters.size(), isName);
    };
    for (std::size_t start = 0;;) {
        const std::size_t found = text.find(NamePlaceholder, start);
        append(ToCodePoints(text.substr(start, found - start)), false);
        if (found == std::string_view::npos) {
            return line;
        }
        append(name, true);
        start = found + NamePlaceholder.size();
    }
}

char DialogueText::EscapeCodeAt(std::u32string_view text, std::size_t index) {
    if (index + 1 >= text.size() || text[index] != U'\\') {
        return 0;
    }
    const char32_t code = text[index + 1];
    return EscapeCodes.find(code) == std::u32string_view::npos ? 0 : static_cast<char>(code);
}

char DialogueText::EscapeCodeAt(const Line& line, std::size_t index) {
    if (index + 1 >= line.characters.size() || line.isName[index] || line.isName[index + 1]) {
        return 0;
    }
    return EscapeCodeAt(line.characters, index);
}

std::string DialogueText::StripEscapeCodes(std::string_view text) {
    const std::u32string characters = ToCodePoints(text);
    return StripEscapeCodes(Line{characters, std::vector<bool>(characters.size(), false)});
}

std::string DialogueText::StripEscapeCodes(const Line& line) {
    std::u32string stripped;
    for (std::size_t index = 0; index < line.characters.size(); ++index) {
        if (EscapeCodeAt(line, index) != 0) {
            ++index;
            continue;
        }
        stripped.push_back(line.characters[index]);
    }
    return FromCodePoints(stripped);
}

std::string DialogueText::Revealed(std::u32string_view whole, std::size_t count) {
    if (count >= whole.size()) {
        return FromCodePoints(whole);
    }
    return FromCodePoints(whole.substr(0, count)) + std::string(HiddenTextTag) + FromCodePoints(whole.substr(count));
}

std::string DialogueText::LineKey(std::string_view id, std::string_view separator, int index) {
    return std::string(id) + std::string(separator) + Format("{0:D2}", index + 1);
}

} // namespace Quill::FW2

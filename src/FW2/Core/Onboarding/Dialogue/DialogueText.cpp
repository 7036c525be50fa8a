#include "FW2/Core/Onboarding/Dialogue/DialogueText.h"

#include "Engine/Text/Format.h"
#include "Engine/Text/Strings.h"

namespace Quill::FW2 {

std::string DialogueText::WithName(std::string_view text, std::string_view nickname) {
    return Replace(text, NamePlaceholder, nickname);
}

char DialogueText::EscapeCodeAt(std::u32string_view text, std::size_t index) {
    if (index + 1 >= text.size() || text[index] != U'\\') {
        return 0;
    }
    const char32_t code = text[index + 1];
    return EscapeCodes.find(code) == std::u32string_view::npos ? 0 : static_cast<char>(code);
}

std::string DialogueText::StripEscapeCodes(std::string_view text) {
    const std::u32string characters = ToCodePoints(text);
    std::u32string stripped;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (EscapeCodeAt(characters, index) != 0) {
            ++index;
            continue;
        }
        stripped.push_back(characters[index]);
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

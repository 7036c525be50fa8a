/*
 * Splits "Group/Value" text at its first slash, so "Floor/Wood/Old" gives the group "Floor" and
 * the value "Wood/Old"; empty text gives a choice that is not set.
 */
#include "Engine/Audio/SoundNames.h"

#include "Engine/Core/Errors.h"

namespace Quill::Engine {

SoundChoice SoundChoice::FromJson(const Json& json) {
    const std::string& text = json.AsString();
    if (text.empty()) {
        return {};
    }
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size()) {
        throw FormatError("\"" + text + "\" is not of the form \"Group/Value\".");
    }
    return {text.substr(0, slash), text.substr(slash + 1)};
}

} // namespace Quill::Engine

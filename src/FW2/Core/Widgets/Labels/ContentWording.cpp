/*
 * Localizes a content text when the default string table has an entry under it, and otherwise, or
 * when it is empty, returns it unchanged.
 */
#include "FW2/Core/Widgets/Labels/ContentWording.h"

#include "Engine/Core/Global.h"
#include "Engine/Text/Localization.h"
#include "Engine/Text/LocalizedString.h"

namespace Quill::FW2 {

using namespace Engine;

std::string ContentWording(const std::string& text) {
    if (text.empty() || !Global<Localization>().FindEntry(LocalizedString::DefaultTable, text)) {
        return text;
    }
    return LocalizedString(text).GetLocalizedString();
}

} // namespace Quill::FW2

/*
 * Turns a completion fraction into text in whole per cent: 0.999 gives "99%", 1 gives "100%".
 */
#include "FW2/Core/Hub/ChapterCompletionText.h"

#include "Engine/Core/Numeric.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Fwd.h"

namespace Quill::FW2 {

std::string ChapterCompletionText(float progress) {
    return ToText(TruncateToInt(progress * 100.0f)) + "%";
}

} // namespace Quill::FW2

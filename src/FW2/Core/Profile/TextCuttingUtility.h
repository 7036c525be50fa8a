#pragma once

#include "FW2/Fwd.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// Word-wraps the short texts of the profile's tooltips.
namespace TextCuttingUtility {

/// Breaks the text at its single blanks into at most `maxLines` lines of at most `maxCharsPerLine` characters, joined
/// by "\n"; words past the last line are dropped. A line is closed before the word that would overfill it, even
/// when it is still empty, so that a first word as long as a line leaves an empty first line. Lengths are counted in
/// characters.
std::string CutStringWithLineLimit(std::string_view input, int maxLines, int maxCharsPerLine);

} // namespace TextCuttingUtility

} // namespace Quill::FW2

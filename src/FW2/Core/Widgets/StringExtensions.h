#pragma once

#include "FW2/Fwd.h"

#include <string_view>

namespace Quill::FW2::StringExtensions {

/// "2.10.7" as 2,010,007, so that versions compare as numbers. Parts after the third are ignored; fewer than three,
/// a part that is no number, or a version too large for an `int` throw.
int ToVersionInt(std::string_view version);

} // namespace Quill::FW2::StringExtensions

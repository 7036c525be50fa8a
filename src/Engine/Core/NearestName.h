#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quill::Engine {

/// The end of a message about a mistyped name: ` (did you mean "label"?)`, or nothing when no name is known.
std::string SuggestName(std::string_view name, const std::vector<std::string>& known);

} // namespace Quill::Engine

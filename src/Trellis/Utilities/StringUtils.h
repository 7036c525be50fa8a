#pragma once

#include <string>
#include <string_view>

namespace Quill::Trellis::StringUtils {

/// "XMLReader2" becomes "XML Reader 2".
std::string CamelCaseToSpaces(std::string_view text);

} // namespace Quill::Trellis::StringUtils

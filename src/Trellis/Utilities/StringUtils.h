#pragma once

#include <string>
#include <string_view>

namespace Quill::Trellis::StringUtils {

/// "XMLReader2" becomes "XML Reader 2".
std::string CamelCaseToSpaces(std::string_view text);
/// A sentence without its full stop, to be quoted inside another: "Validation failed." becomes "Validation failed".
std::string WithoutFullStop(std::string_view sentence);

} // namespace Quill::Trellis::StringUtils

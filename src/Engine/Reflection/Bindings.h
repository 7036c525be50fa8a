#pragma once

#include "Engine/Events/ListenerList.h"
#include "Engine/Reflection/TypeInfo.h"

namespace Quill::Engine {

/// Reads "path:Method", "path:Type.Method" or "path:Method(constant)" for an event with those arguments. The constant
/// is JSON, with 'single quotes' allowed for text. Throws `FormatError`.
EventBinding ParseBinding(ContentReader& reader, const std::string& text, const std::vector<ParameterInfo>& arguments,
                          ArgumentBoxer box);

} // namespace Quill::Engine

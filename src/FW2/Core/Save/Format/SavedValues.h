#pragma once

#include "Engine/Core/AnyValue.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

// The save format tells an absent text or list from an empty one, so the records do too.
using SavedText = std::optional<std::string>;
using SavedTextList = std::optional<std::vector<SavedText>>;

// Free-form data. A value is null, a bool, an integer of a fixed width, a float, a double, a text, `Bytes`, a
// `DateTime`, or one of these two. It is read back as the type that it was written as.
using PlainValueList = std::vector<AnyValue>;
using PlainValueMap = OrderedMap<std::string, AnyValue>;

} // namespace Quill::FW2

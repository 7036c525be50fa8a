#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Collections/OrderedSet.h"
#include "FW2/Core/Save/Format/SavedValues.h"
#include "Trellis/Serialization/Records/MessagePackData.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// A list of records as it is saved. An entry is null where the file held nil, or a class that this version lacks.
using SavedRecords = std::optional<std::vector<Ref<MessagePackData>>>;

/// Rebuilds a look-up, which is never saved, from a list, which is. An absent list leaves the look-up as it is, and
/// null entries are passed over.
namespace RuntimeDataMapper {

/// Skips records without a key. A repeated key is an `ArgumentError`.
void Map(const SavedRecords& list, OrderedMap<std::string, Ref<MessagePackData>>& byKey);
/// Skips indices below 0. Of a repeated index, the last record wins.
void Map(const SavedRecords& list, OrderedMap<int, Ref<MessagePackData>>& byIndex);
void Map(const SavedTextList& list, OrderedSet<std::string>& set);

} // namespace RuntimeDataMapper

} // namespace Quill::FW2

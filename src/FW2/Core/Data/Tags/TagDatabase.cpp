/*
 * Checks a list of tags for faults and builds the map from key to tag that look-ups use. Loading
 * builds the map, and `TryGetTag` does so if it is asked earlier.
 */
#include "FW2/Core/Data/Tags/TagDatabase.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::FW2 {

QUILL_REGISTER(TagDatabase, SerializedBaseScriptableObject);

void TagDatabase::Describe(TypeBuilder<TagDatabase>& type) {
    type.Field<&TagDatabase::_tags>("tags");
}

bool TagDatabase::ValidateTags(const TagList& tags, std::string& message) {
    std::vector<std::string> seenKeys;
    for (const Ref<ITag>& tag : tags) {
        if (!tag) {
            message = "Null reference found.";
            return false;
        }
        if (tag->Key().empty()) {
            message = "Empty key found.";
            return false;
        }
        if (!AddUnique(seenKeys, tag->Key())) {
            message = "Duplicate key found.";
            return false;
        }
    }
    return true;
}

void TagDatabase::PopulateRuntimeTags() {
    if (_runtimeTags) {
        return;
    }
    // Filled before the loop, so that even a database without tags counts as built.
    _runtimeTags.emplace();
    for (const Ref<ITag>& tag : _tags) {
        // Null and keyless entries are passed over in silence. Of two tags with the key "a", the
        // first in the list is kept and the second is only logged.
        if (tag && !tag->Key().empty() && !_runtimeTags->TryAdd(tag->Key(), tag)) {
            Log::Error(Format("TagDatabase has a duplicate key \"{0}\".", tag->Key()));
        }
    }
}

} // namespace Quill::FW2

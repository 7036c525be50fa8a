/*
 * Filters lists of paths by a regular expression, and makes filters with the default expressions
 * for a single file, numbered files and named files, for data and meta alike. The factories differ
 * in the constant they pass on, and the work is done in `Filter`.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileFilter.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Strings/Pattern.h"

namespace Quill::Trellis {

UniversalSaveFileFilter UniversalSaveFileFilter::CreateDefaultDataFilter() {
    return UniversalSaveFileFilter(SaveDataConstants::DefaultDataPattern);
}

UniversalSaveFileFilter UniversalSaveFileFilter::CreateDefaultMetaFilter() {
    return UniversalSaveFileFilter(SaveDataConstants::DefaultMetaPattern);
}

UniversalSaveFileFilter UniversalSaveFileFilter::CreateDefaultIndexBasedDataFilter() {
    return UniversalSaveFileFilter(SaveDataConstants::DefaultIndexBasedDataPattern);
}

UniversalSaveFileFilter UniversalSaveFileFilter::CreateDefaultIndexBasedMetaFilter() {
    return UniversalSaveFileFilter(SaveDataConstants::DefaultIndexBasedMetaPattern);
}

UniversalSaveFileFilter UniversalSaveFileFilter::CreateDefaultKeyBasedDataFilter() {
    return UniversalSaveFileFilter(SaveDataConstants::DefaultKeyBasedDataPattern);
}

UniversalSaveFileFilter UniversalSaveFileFilter::CreateDefaultKeyBasedMetaFilter() {
    return UniversalSaveFileFilter(SaveDataConstants::DefaultKeyBasedMetaPattern);
}

// Hands back a new list and leaves the given one as it was. When nothing matches, the result is
// empty.
std::vector<std::string> UniversalSaveFileFilter::Filter(const std::vector<std::string>& files) const {
    // Built once for the whole list rather than for each file. The name needs `Engine::`, since
    // the member `Pattern` hides the type here.
    const Engine::Pattern pattern(Pattern);
    return Where(files, [&pattern](const std::string& file) { return pattern.IsMatch(file); });
}

} // namespace Quill::Trellis

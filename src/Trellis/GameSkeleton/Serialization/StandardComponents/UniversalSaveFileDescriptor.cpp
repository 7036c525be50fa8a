/*
 * Makes descriptors that fill one placeholder, with a slot's number or its name.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileDescriptor.h"

#include "Engine/Core/Errors.h"

namespace Quill::Trellis {

Ref<UniversalSaveFileDescriptor> UniversalSaveFileDescriptor::DescriptorForIndex(int index) {
    return New<UniversalSaveFileDescriptor>(std::vector<RegexValue>{{IndexPattern, std::to_string(index)}});
}

Ref<UniversalSaveFileDescriptor> UniversalSaveFileDescriptor::DescriptorForKey(const std::string& key) {
    // "a..b" passes, as dots do no harm without a separator. The null character needs its own
    // search, because the list of separators is a C string and ends at one.
    if (key == ".." || key.find_first_of("/\\") != key.npos || key.find('\0') != key.npos) {
        throw ArgumentError("The key \"" + key + "\" cannot be part of a file name.");
    }
    return New<UniversalSaveFileDescriptor>(std::vector<RegexValue>{{KeyPattern, key}});
}

} // namespace Quill::Trellis

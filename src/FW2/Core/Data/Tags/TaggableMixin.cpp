/*
 * Resolves a list of tag references on first use and keeps the result until `Reload` replaces it.
 */
#include "FW2/Core/Data/Tags/TaggableMixin.h"

namespace Quill::FW2 {

QUILL_REGISTER(TaggableMixin, IHasTags);

void TaggableMixin::Describe(TypeBuilder<TaggableMixin>& type) {
    type.Field<&TaggableMixin::_tagRefs>("tags");
}

const TagList& TaggableMixin::Tags() const {
    // Being optional, the list can be resolved and yet empty, and is then not fetched again.
    if (!_tags) {
        _tags = FetchTags();
    }
    return *_tags;
}

TagList TaggableMixin::FetchTags() const {
    TagList tags;
    for (const Ref<ITagRef>& reference : _tagRefs) {
        if (const Ref<ITag> tag = reference->Tag()) {
            tags.push_back(tag);
        }
    }
    return tags;
}

} // namespace Quill::FW2

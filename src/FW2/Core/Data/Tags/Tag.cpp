/*
 * Maps tags to their serialized fields, checks a proposed key against the database and builds the
 * label of named tags.
 */
#include "FW2/Core/Data/Tags/Tag.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Data/Tags/TagDatabase.h"

namespace Quill::FW2 {

void TagBase::Describe(TypeBuilder<TagBase>& type) {
    type.Field<&TagBase::_key>("key");
}

// The tag itself is left out, so its current key is no clash. An empty key passes here, although
// `ValidateTags` refuses one.
bool TagBase::ValidateKey(std::string_view key) const {
    const auto clashes = [&](const Ref<ITag>& tag) { return tag.Get() != this && tag->Key() == key; };
    return key.empty() || !Any(TagDatabase::GetTags(), clashes);
}

void NamedTagBase::Describe(TypeBuilder<NamedTagBase>& type) {
    type.Base<TagBase>().Base<LocalizedNamesMixIn>();
}

std::string NamedTagBase::DisplayName() const {
    const LocalizedString& name = ShortName();
    return TagBase::DisplayName() + (name.IsEmpty() ? "" : " " + name.GetLocalizedString());
}

} // namespace Quill::FW2

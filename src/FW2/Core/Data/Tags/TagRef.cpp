/*
 * Turns a key written in content into the tag it names, accepting only tags of the reference's
 * kind.
 */
#include "FW2/Core/Data/Tags/TagRef.h"

#include "FW2/Core/Data/Tags/TagDatabase.h"

namespace Quill::FW2 {

QUILL_REGISTER(TagRefBase, Object);

void TagRefBase::Describe(TypeBuilder<TagRefBase>& type) {
    // A plain string "x" is read as {"key": "x"}; any other value passes through unchanged.
    type.Field<&TagRefBase::_key>("key").Shorthand(
        [](const Json& written) { return written.IsString() ? Json::MakeObject({{"key", written}}) : written; });
}

Ref<ITag> TagRefBase::Tag() const {
    // Only a success is kept: after a miss, the next call searches again.
    if (!_tag) {
        _tag = GetTag();
    }
    return _tag;
}

Ref<ITag> TagRefBase::GetTag() const {
    Ref<ITag> tag;
    return TagDatabase::TryGet(_key, tag) && IsOfKind(tag) ? tag : nullptr;
}

bool TagRefBase::ValidateKey(std::string_view key) const {
    const auto matches = [&](const Ref<ITag>& tag) { return IsOfKind(tag) && tag->Key() == key; };
    return key.empty() || Any(TagDatabase::GetTags(), matches);
}

// The new tag's class comes from `Kind`, so this reference accepts it. It joins the list that
// `ValidateKey` searches, not a look-up map already built.
void TagRefBase::AddKey() const {
    const Ref<ITag> tag = Kind().Create().Cast<ITag>();
    tag->SetKey(_key);
    TagDatabase::AddTag(tag);
}

bool TagRefBase::IsOfKind(const Ref<ITag>& tag) const {
    return tag->GetType().IsA(Kind().Info());
}

} // namespace Quill::FW2

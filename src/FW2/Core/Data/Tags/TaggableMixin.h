#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/Data/Tags/TagRef.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

/// Something that carries tags.
class IHasTags : public virtual Object {
public:
    virtual const TagList& Tags() const = 0;

    /// The first of its tags that is a `T`.
    template <class T>
    bool TryGetTag(Ref<T>& tag) const {
        tag = FirstOrDefault(Tags(), [](const Ref<ITag>& candidate) { return candidate.Is<T>(); }).template As<T>();
        return static_cast<bool>(tag);
    }
};

/// Gives a class its "tags", a list of keys.
class TaggableMixin : public virtual IHasTags {
public:
    static void Describe(TypeBuilder<TaggableMixin>& type);

    /// Resolved on first use, leaving out the keys that name no tag.
    const TagList& Tags() const override;
    void Reload() { _tags = FetchTags(); }

private:
    TagList FetchTags() const;

    std::vector<Ref<ITagRef>> _tagRefs;
    mutable std::optional<TagList> _tags;
};

} // namespace Quill::FW2

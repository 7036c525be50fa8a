#pragma once

#include "FW2/Core/Data/Tags/Tag.h"

#include <string>
#include <string_view>

namespace Quill::FW2 {

/// Names a tag of any kind, and finds it on first use. In content it is just the key.
class TagRefBase : public virtual IHasKey, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<TagRefBase>& type);

    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }

    /// Empty while the key names no tag of this reference's kind. Once found, the tag is kept.
    Ref<ITag> Tag() const;
    /// Asks the database afresh.
    Ref<ITag> GetTag() const;

    std::string ListElementLabel() const override { return ListElementLabelOf(Tag()); }

    /// Whether the key is empty or belongs to a tag of this reference's kind.
    bool ValidateKey(std::string_view key) const;
    bool IsKeyValid() const { return ValidateKey(_key); }
    /// For authoring: adds a tag with this key to the database.
    void AddKey() const;

private:
    virtual const TypeInfo& Kind() const { return TypeOf<ITag>(); }
    bool IsOfKind(const Ref<ITag>& tag) const;

    std::string _key;
    mutable Ref<ITag> _tag;
};

using ITagRef = TagRefBase;

/// Names a tag of one kind. As a field it is held by value.
template <class T>
class TagRef final : public TagRefBase {
public:
    static void Describe(TypeBuilder<TagRef>& type) { type.template Base<TagRefBase>(); }

    Ref<T> Tag() const { return TagRefBase::Tag().template As<T>(); }

private:
    const TypeInfo& Kind() const override { return TypeOf<T>(); }
};

} // namespace Quill::FW2

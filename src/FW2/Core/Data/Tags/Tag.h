#pragma once

#include "FW2/Core/Data/LocalizedMixIns.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// A designers' label that classifies content or scene objects. Every tag lives in the `TagDatabase`.
class TagBase : public virtual IHasKey, public virtual IHasListElementLabel {
public:
    static void Describe(TypeBuilder<TagBase>& type);

    std::string Key() const override { return _key; }
    void SetKey(std::string key) override { _key = std::move(key); }

    virtual std::string DisplayName() const { return "[" + _key + "]"; }
    std::string ListElementLabel() const override { return DisplayName(); }

    /// Whether this tag could take the key without clashing with another.
    bool ValidateKey(std::string_view key) const;

private:
    std::string _key;
};

using ITag = TagBase;
using TagList = std::vector<Ref<ITag>>;

/// A tag that the player can be shown.
class NamedTagBase : public TagBase, public LocalizedNamesMixIn {
public:
    static void Describe(TypeBuilder<NamedTagBase>& type);

    std::string DisplayName() const override;
};

} // namespace Quill::FW2

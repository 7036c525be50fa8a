#pragma once

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Data/Tags/Tag.h"
#include "Trellis/Core/GlobalAsset.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::FW2 {

/// Every tag of the game, read from "resources/TagDatabase.json".
class TagDatabase final : public GlobalAsset<TagDatabase> {
public:
    static void Describe(TypeBuilder<TagDatabase>& type);

    template <class T>
    static bool TryGet(std::string_view key, Ref<T>& tag) {
        return Instance()->TryGetTag(key, tag);
    }

    /// The tags of one kind, or of all, in the designers' order.
    template <class T = ITag>
    static std::vector<Ref<T>> GetTags() {
        std::vector<Ref<T>> tags;
        for (const Ref<ITag>& tag : Instance()->_tags) {
            if (const Ref<T> match = tag.As<T>()) {
                tags.push_back(match);
            }
        }
        return tags;
    }

    template <class T = ITag>
    static std::vector<std::string> GetKeyList() {
        return Select(GetTags<T>(), [](const Ref<T>& tag) { return tag->Key(); });
    }

    /// For authoring: the tag is listed, but the look-up by key is never rebuilt.
    static void AddTag(const Ref<ITag>& tag) { Instance()->_tags.push_back(tag); }

    /// False, with the first fault in `message`, unless every entry is a tag with a key of its own.
    static bool ValidateTags(const TagList& tags, std::string& message);

    const TagList& Tags() const { return _tags; }

    /// False for a tag of another kind too.
    template <class T>
    bool TryGetTag(std::string_view key, Ref<T>& tag) {
        PopulateRuntimeTags();
        tag = _runtimeTags->GetOrDefault(key).As<T>();
        return static_cast<bool>(tag);
    }

private:
    void OnLoad() override { PopulateRuntimeTags(); }
    void PopulateRuntimeTags();

    TagList _tags;
    std::optional<OrderedMap<std::string, Ref<ITag>>> _runtimeTags;
};

} // namespace Quill::FW2

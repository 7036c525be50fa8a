#pragma once

#include "Engine/Reflection/Codec.h"
#include "FW2/Core/Save/Format/RecordList.h"

#include <concepts>
#include <typeinfo>

namespace Quill::FW2 {

/// A list of records in content, such as a preset: null, or an array whose elements name their "$type" where the list
/// has a union.
class RecordListCodec final : public Codec {
public:
    using Locator = RecordListBase& (*)(void* value);

    RecordListCodec(const std::type_info& element, Locator locate) : _element(element), _locate(locate) {}

    void Read(ContentReader& reader, const Json& json, void* value) const override;
    Json Write(const void* value) const override;
    void Copy(Cloner& cloner, const void* from, void* to) const override;

private:
    const SavedRecords& EntriesOf(const void* value) const { return _locate(const_cast<void*>(value)).Entries(); }

    const std::type_info& _element;
    Locator _locate;
};

} // namespace Quill::FW2

template <std::derived_from<Quill::FW2::RecordListBase> List>
struct Quill::Engine::CodecFor<List> {
    static const Codec& Get() {
        static const FW2::RecordListCodec codec(typeid(typename List::Record), [](void* list) -> FW2::RecordListBase& {
            return *static_cast<List*>(list);
        });
        return codec;
    }
};

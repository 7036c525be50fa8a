#pragma once

#include "Trellis/GameSkeleton/Serialization/SaveFileDescriptors.h"
#include "Trellis/IO/KeyFileSide.h"

#include <concepts>
#include <optional>
#include <string>
#include <vector>

// The ways in which a caller of the save-data service names its files. Each converts from what it is made of. Where
// no type is given, the operation's template argument is the type.
namespace Quill::Trellis {

/// One file, by its descriptor. Without one, the processor's default file.
struct SaveFileSelector {
    SaveFileSelector() = default;
    template <std::derived_from<ISaveFileDescriptor> Descriptor>
    SaveFileSelector(const Ref<Descriptor>& descriptor) : descriptor(descriptor) {}
    SaveFileSelector(RecordType type, Ref<ISaveFileDescriptor> descriptor = {}) : type(type), descriptor(descriptor) {}
    SaveFileSelector(const TypeDescriptor& file) : SaveFileSelector(file.Type(), file.Descriptor()) {}

    RecordType type;
    Ref<ISaveFileDescriptor> descriptor;
};

/// One file to load: the same, or by a path that the processor must accept.
struct SaveFileSource : SaveFileSelector {
    using SaveFileSelector::SaveFileSelector;
    SaveFileSource(std::string filePath) : filePath(std::move(filePath)) {}
    SaveFileSource(RecordType type, std::string filePath) : SaveFileSelector(type), filePath(std::move(filePath)) {}

    /// The same file, read with the other value of each key whose two files differ.
    SaveFileSource WithKeysFrom(KeyFileSide side) const {
        SaveFileSource source = *this;
        source.keySide = side;
        return source;
    }

    std::optional<std::string> filePath;
    /// The value that the read takes of a key whose two files differ, whenever its turn comes.
    KeyFileSide keySide = KeyFileSide::File;
};

/// Several files: by a filter, by descriptors, or each with a type of its own. With none of these, all of the type.
struct SaveFileSelection {
    SaveFileSelection() = default;
    template <std::derived_from<ISaveFileFilter> Filter>
    SaveFileSelection(const Ref<Filter>& filter) : filter(filter) {}
    SaveFileSelection(RecordType type, Ref<ISaveFileFilter> filter) : type(type), filter(filter) {}
    template <std::derived_from<ISaveFileDescriptor> Descriptor>
    SaveFileSelection(const std::vector<Ref<Descriptor>>& list) : descriptors(list.begin(), list.end()) {}
    SaveFileSelection(RecordType type, SaveFileDescriptors list = {}) : type(type), descriptors(std::move(list)) {}
    template <std::derived_from<TypeDescriptor> Descriptor>
    SaveFileSelection(const std::vector<Descriptor>& list) : typeDescriptors(std::in_place, list.begin(), list.end()) {}

    RecordType type;
    Ref<ISaveFileFilter> filter;
    SaveFileDescriptors descriptors;
    std::optional<std::vector<TypeDescriptor>> typeDescriptors;
};

} // namespace Quill::Trellis

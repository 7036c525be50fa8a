#pragma once

#include "Trellis/GameSkeleton/Serialization/SaveFileDescriptors.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// Names a file by the values that fill the placeholders of a processor's path.
class UniversalSaveFileDescriptor final : public ISaveFileDescriptor {
public:
    struct RegexValue {
        std::string Pattern;
        std::string Value;
    };

    static constexpr const char* IndexPattern = "@{Index}";
    static constexpr const char* KeyPattern = "@{Key}";

    static Ref<UniversalSaveFileDescriptor> DescriptorForIndex(int index);
    /// Throws `ArgumentError` for a key that would lead out of the data folder.
    static Ref<UniversalSaveFileDescriptor> DescriptorForKey(const std::string& key);

    explicit UniversalSaveFileDescriptor(std::vector<RegexValue> regexValues) : _regexValues(std::move(regexValues)) {}

    const std::vector<RegexValue>& RegexValues() const { return _regexValues; }

private:
    std::vector<RegexValue> _regexValues;
};

using IUniversalSaveFileDescriptor = UniversalSaveFileDescriptor;

} // namespace Quill::Trellis

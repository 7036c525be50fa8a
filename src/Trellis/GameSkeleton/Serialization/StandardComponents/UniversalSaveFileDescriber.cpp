/*
 * Reads a slot's value back out of a file path with a regular expression and wraps it in a
 * descriptor. The factories supply the default settings: those for a single file capture nothing,
 * while those for numbered and named files capture group 1 and tie it to a placeholder.
 */
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileDescriber.h"

#include "Engine/Core/Strings/Pattern.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"

namespace Quill::Trellis {

void UniversalSaveFileDescriber::Describe(TypeBuilder<UniversalSaveFileDescriber>& type) {
    type.Field<&UniversalSaveFileDescriber::CapturePattern>("capturePattern")
        .Field<&UniversalSaveFileDescriber::CaptureGroup>("captureGroup")
        .Field<&UniversalSaveFileDescriber::DescriptionPattern>("descriptionPattern");
}

UniversalSaveFileDescriber UniversalSaveFileDescriber::CreateDefaultDataDescriber() {
    return {SaveDataConstants::DefaultDataPattern, NoGroup, ""};
}

UniversalSaveFileDescriber UniversalSaveFileDescriber::CreateDefaultMetaDescriber() {
    return {SaveDataConstants::DefaultMetaPattern, NoGroup, ""};
}

// Uses the same placeholder as `DescriptorForIndex`, so a descriptor read from a path can fill the
// path that a numbered slot is saved under.
UniversalSaveFileDescriber UniversalSaveFileDescriber::CreateDefaultIndexBasedDataDescriber() {
    return {SaveDataConstants::DefaultIndexBasedDataCapturePattern, 1, IndexPattern};
}

UniversalSaveFileDescriber UniversalSaveFileDescriber::CreateDefaultIndexBasedMetaDescriber() {
    return {SaveDataConstants::DefaultIndexBasedMetaCapturePattern, 1, IndexPattern};
}

UniversalSaveFileDescriber UniversalSaveFileDescriber::CreateDefaultKeyBasedDataDescriber() {
    return {SaveDataConstants::DefaultKeyBasedDataCapturePattern, 1, KeyPattern};
}

UniversalSaveFileDescriber UniversalSaveFileDescriber::CreateDefaultKeyBasedMetaDescriber() {
    return {SaveDataConstants::DefaultKeyBasedMetaCapturePattern, 1, KeyPattern};
}

UniversalSaveFileDescriber::UniversalSaveFileDescriber(std::string capturePattern, int captureGroup,
                                                       std::string descriptionPattern)
    : CapturePattern(std::move(capturePattern)),
      CaptureGroup(captureGroup),
      DescriptionPattern(std::move(descriptionPattern)) {}

// Returns null when the path does not match or the group is out of range, so callers have to test
// the result.
Ref<ISaveFileDescriptor> UniversalSaveFileDescriber::Describe(const std::string& filePath) const {
    // Built anew on each call, so a change to `CapturePattern` counts from the next call on.
    const PatternMatch match = Pattern(CapturePattern).Match(filePath);
    // Group 0 is refused along with `NoGroup`. Group 1 needs a `GroupCount()` of at least 2.
    if (!match || CaptureGroup < 1 || CaptureGroup >= match.GroupCount()) {
        return nullptr;
    }
    // With the pattern "slot([0-9]+)", group 1 and the path "slot12", this pairs "@{Index}" with
    // "12". The value stays text, so leading zeros survive.
    const UniversalSaveFileDescriptor::RegexValue captured{DescriptionPattern, match.Group(CaptureGroup)};
    return New<UniversalSaveFileDescriptor>(std::vector{captured});
}

} // namespace Quill::Trellis

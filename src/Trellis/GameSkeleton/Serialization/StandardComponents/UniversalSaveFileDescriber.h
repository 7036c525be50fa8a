/*
 * Declares the describer as three plain settings: an expression, the group to take from its match,
 * and the placeholder which that group's text fills. It does the reverse of building a path from a
 * descriptor. The factories return complete sets of settings, and the setters assign such a set
 * over the present one.
 */
#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileDescriptor.h"

#include <string>

namespace Quill::Trellis {

/// Cuts the value of a placeholder, such as the slot's number, out of a file's path.
class UniversalSaveFileDescriber final : public ISaveFileDescriber {
public:
    // Taken from the descriptor class, so that both sides spell the placeholder alike. A different
    // spelling would leave it unfilled in the path.
    static constexpr const char* IndexPattern = UniversalSaveFileDescriptor::IndexPattern;
    static constexpr const char* KeyPattern = UniversalSaveFileDescriptor::KeyPattern;
    static constexpr int NoGroup = -1;

    static void Describe(TypeBuilder<UniversalSaveFileDescriber>& type);

    static UniversalSaveFileDescriber CreateDefaultDataDescriber();
    static UniversalSaveFileDescriber CreateDefaultMetaDescriber();
    static UniversalSaveFileDescriber CreateDefaultIndexBasedDataDescriber();
    static UniversalSaveFileDescriber CreateDefaultIndexBasedMetaDescriber();
    static UniversalSaveFileDescriber CreateDefaultKeyBasedDataDescriber();
    static UniversalSaveFileDescriber CreateDefaultKeyBasedMetaDescriber();

    // Leaves `CaptureGroup` at `NoGroup`, so `Describe` returns null until the fields are set.
    UniversalSaveFileDescriber() = default;
    UniversalSaveFileDescriber(std::string capturePattern, int captureGroup, std::string descriptionPattern);

    Ref<ISaveFileDescriptor> Describe(const std::string& filePath) const override;

    // Like the setters below, replaces all three fields, so a custom group or placeholder is lost
    // along with the pattern.
    void SetDefaultDataPattern() { *this = CreateDefaultDataDescriber(); }
    void SetDefaultMetaPattern() { *this = CreateDefaultMetaDescriber(); }
    void SetDefaultIndexBasedDataPattern() { *this = CreateDefaultIndexBasedDataDescriber(); }
    void SetDefaultIndexBasedMetaPattern() { *this = CreateDefaultIndexBasedMetaDescriber(); }
    void SetDefaultKeyBasedDataPattern() { *this = CreateDefaultKeyBasedDataDescriber(); }
    void SetDefaultKeyBasedMetaPattern() { *this = CreateDefaultKeyBasedMetaDescriber(); }

    // Has to contain the group that `CaptureGroup` names, or a matching path is still not
    // described.
    std::string CapturePattern;
    /// The group that holds the value. Below 1, nothing is ever described.
    int CaptureGroup = NoGroup;
    /// The placeholder that the value fills.
    std::string DescriptionPattern;
};

} // namespace Quill::Trellis

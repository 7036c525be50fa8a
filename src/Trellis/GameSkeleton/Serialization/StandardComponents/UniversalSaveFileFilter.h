/*
 * Declares a file filter whose whole state is one regular expression, which is why it can be
 * stored as a plain JSON string. The factories make a new filter with a default expression, while
 * the setters change the present one.
 */
#pragma once

#include "Engine/Core/Json.h"
#include "Trellis/GameSkeleton/Serialization/SaveDataConstants.h"
#include "Trellis/GameSkeleton/Serialization/SaveFileDescriptors.h"

#include <string>
#include <vector>

namespace Quill::Trellis {

/// Keeps the files in whose full path a regular expression is found. Content writes it as that expression.
class UniversalSaveFileFilter final : public ISaveFileFilter {
public:
    // Reads back what `ToJson` writes: the bare expression, with no object around it.
    static UniversalSaveFileFilter FromJson(const Json& json) { return UniversalSaveFileFilter(json.AsString()); }
    Json ToJson() const { return Pattern; }

    static UniversalSaveFileFilter CreateDefaultDataFilter();
    static UniversalSaveFileFilter CreateDefaultMetaFilter();
    static UniversalSaveFileFilter CreateDefaultIndexBasedDataFilter();
    static UniversalSaveFileFilter CreateDefaultIndexBasedMetaFilter();
    static UniversalSaveFileFilter CreateDefaultKeyBasedDataFilter();
    static UniversalSaveFileFilter CreateDefaultKeyBasedMetaFilter();

    // Explicit, so that a path or other string does not turn into a filter unnoticed.
    explicit UniversalSaveFileFilter(std::string pattern = {}) : Pattern(std::move(pattern)) {}

    std::vector<std::string> Filter(const std::vector<std::string>& files) const override;

    // Returns a copy of the new expression, as do the setters below. Changing that copy does not
    // touch the filter.
    std::string SetDefaultDataPattern() { return Pattern = SaveDataConstants::DefaultDataPattern; }
    std::string SetDefaultMetaPattern() { return Pattern = SaveDataConstants::DefaultMetaPattern; }
    std::string SetDefaultIndexBasedDataPattern() { return Pattern = SaveDataConstants::DefaultIndexBasedDataPattern; }
    std::string SetDefaultIndexBasedMetaPattern() { return Pattern = SaveDataConstants::DefaultIndexBasedMetaPattern; }
    std::string SetDefaultKeyBasedDataPattern() { return Pattern = SaveDataConstants::DefaultKeyBasedDataPattern; }
    std::string SetDefaultKeyBasedMetaPattern() { return Pattern = SaveDataConstants::DefaultKeyBasedMetaPattern; }

    // Kept as text and compiled in `Filter`, so an assignment here takes effect with the next
    // call.
    std::string Pattern;
};

} // namespace Quill::Trellis

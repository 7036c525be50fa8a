#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Text/LocalizedString.h"
#include "FW2/Core/Mechanics/Fwd.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// A patron's class, as the player reads it, and its rarity.
class ClassRarity final {
public:
    static void Describe(TypeBuilder<ClassRarity>& type);

    ClassRarity() = default;
    ClassRarity(LocalizedString patronClass, std::string patronRarity)
        : patronClass(std::move(patronClass)), patronRarity(std::move(patronRarity)) {}

    LocalizedString patronClass;
    std::string patronRarity;
};

/// A table of patron classes and rarities, by which content picks what to show for a patron.
class PatronAttributes final : public Component {
public:
    static void Describe(TypeBuilder<PatronAttributes>& type);

    const std::vector<ClassRarity>& ClassRarityArray() const { return _classRarityArray; }

    /// The place of the pair in the table. 0 when it is not there, as for the first entry.
    int FindIndex(const LocalizedString& patronClass, const std::string& patronRarity) const;

private:
    std::vector<ClassRarity> _classRarityArray;
};

} // namespace Quill::FW2

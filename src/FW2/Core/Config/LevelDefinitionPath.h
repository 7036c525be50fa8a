#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/GameConfigContentPath.h"
#include "FW2/Core/Economy/Fwd.h"

#include <string>

namespace Quill::FW2 {

/// Names one variant of one level. Each step is looked up in the running game's configuration on first use and kept;
/// one that finds nothing is empty, and is tried again the next time.
class LevelDefinitionPath final : public GameConfigContentPath {
public:
    static void Describe(TypeBuilder<LevelDefinitionPath>& type);

    LevelDefinitionPath() = default;
    LevelDefinitionPath(Ref<SeasonDefinition> season, Ref<ChapterDefinition> chapter, Ref<LevelDefinition> level,
                        Ref<LevelVariant> variant);

    Ref<SeasonDefinition> Season() const;
    Ref<ChapterDefinition> Chapter() const;
    Ref<LevelDefinition> Level() const;
    Ref<LevelVariant> Variant() const;

    /// Fills in as much as resolves, and says whether all four did.
    bool TryFetchDefinitions(Ref<SeasonDefinition>& season, Ref<ChapterDefinition>& chapter,
                             Ref<LevelDefinition>& level, Ref<LevelVariant>& variant) const;

private:
    std::string _seasonKey;
    std::string _chapterKey;
    std::string _levelKey;
    std::string _variantKey;

    mutable Ref<SeasonDefinition> _season;
    mutable Ref<ChapterDefinition> _chapter;
    mutable Ref<LevelDefinition> _level;
    mutable Ref<LevelVariant> _variant;
};

} // namespace Quill::FW2

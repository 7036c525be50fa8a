#pragma once

#include "Engine/Core/Collections/OrderedMap.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Levels in order. It finds them by position, but gives them no numbers.
class LevelCatalog : public DefinitionCatalogBase<LevelDefinition> {
public:
    const std::vector<Ref<LevelDefinition>>& Levels() const { return Definitions(); }
    bool TryGetLevel(const auto& keyOrNumber, Ref<LevelDefinition>& level) const {
        return TryGetDefinition(keyOrNumber, level);
    }
    Ref<LevelDefinition> GetLevel(const auto& keyOrNumber) const { return GetDefinition(keyOrNumber); }
    const OrderedMap<std::string, Ref<LevelDefinition>>& LevelsKeyLUT() const { return _definitionsByKey; }

    void Initialize() override { InitializeDefinitions({.skipsKeyless = false}); }
    std::string ToString() const override { return Key(); }
};

/// One of the run of levels that make up a chapter: `{"config": "@config/levels/l03", "lock": "@config/locks/cellar"}`.
class ChapterStandardLevelDefinition final : public LevelDefinition {
public:
    static void Describe(TypeBuilder<ChapterStandardLevelDefinition>& type);

    int LevelNumber() const { return _levelNumber; }
    void SetLevelNumber(int number) { _levelNumber = number; }
    void SetIndex(int index) { _levelNumber = index + 1; }

    /// Empty for a level that is never locked.
    std::string LockKey() const { return _lock.ConfigKey(); }

private:
    int _levelNumber = 0;
    DataConfigWrapper<LockConfig> _lock;
};

using INumberedLevelDefinition = ChapterStandardLevelDefinition;
using ILockable = ChapterStandardLevelDefinition;

/// A chapter's standard levels, numbered by position. A level of another kind leaves a gap in the numbers.
class ChapterLevelCatalog final : public LevelCatalog {
public:
    static void Describe(TypeBuilder<ChapterLevelCatalog>& type);

    void Initialize() override;
};

using LevelCatalogAsset = DefinitionCatalogAssetBase<LevelCatalog>;
using ChapterLevelCatalogAsset = DefinitionCatalogAssetBase<ChapterLevelCatalog>;

} // namespace Quill::FW2

/*
 * Registers the level catalogs and numbers the standard levels of a chapter. The numbering happens
 * while the chapter catalog initializes, before the shared catalog initialization runs, and is
 * written into the definitions themselves.
 */
#include "FW2/Core/Config/Levels/LevelCatalog.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Config/Levels/LockConfig.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelCatalog, DefinitionCatalogBase<LevelDefinition>);
QUILL_REGISTER(LevelCatalogAsset, DefinitionCatalogAsset);
QUILL_REGISTER(ChapterStandardLevelDefinition, LevelDefinition);
QUILL_REGISTER(ChapterLevelCatalog, LevelCatalog);
QUILL_REGISTER(ChapterLevelCatalogAsset, DefinitionCatalogAsset);

void ChapterStandardLevelDefinition::Describe(TypeBuilder<ChapterStandardLevelDefinition>& type) {
    type.Field<&ChapterStandardLevelDefinition::_lock>("lock");
}

void ChapterLevelCatalog::Describe(TypeBuilder<ChapterLevelCatalog>& type) {
    type.Shorthand(&ListOf<ChapterStandardLevelDefinition>);
}

void ChapterLevelCatalog::Initialize() {
    // The index counts every entry, not just the standard ones. With a standard level, one of
    // another kind and a standard level, the indices 0 and 2 give level numbers 1 and 3.
    for (int index = 0; index < Count(_definitions); ++index) {
        if (const auto level = _definitions[index].As<ChapterStandardLevelDefinition>()) {
            level->SetIndex(index);
        }
    }
    LevelCatalog::Initialize();
}

} // namespace Quill::FW2

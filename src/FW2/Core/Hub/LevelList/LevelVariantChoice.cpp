/*
 * Chooses which variant of a level the player gets next, from the stars already earned. ForStars
 * looks variants up by type, while ForCell first goes by position in the level's own list and uses
 * ForStars only when the stars run past its end.
 */
#include "FW2/Core/Hub/LevelList/LevelVariantChoice.h"

#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Save/Progress/LevelSaveData.h"

namespace Quill::FW2::LevelVariantChoice {

Ref<ILevelVariant> ForStars(const Ref<ILevelDefinition>& level, int totalStars) {
    if (!level || !level->Config()) {
        return nullptr;
    }
    // No star yet plays for the first; three or more play the extra shift.
    const int star = totalStars + 1;
    Ref<ILevelVariant> variant;
    // One star makes `star` 2, so the normal variant for star 2 is tried first and its hard twin
    // only if that is missing.
    if (level->Config()->TryGetVariant(Constants::LevelVariantType::VariantForStar(star, false), variant)) {
        return variant;
    }
    // The result flag is not needed, since `variant` is still null when the twin is missing too.
    level->Config()->TryGetVariant(Constants::LevelVariantType::VariantForStar(star, true), variant);
    return variant;
}

Ref<ILevelVariant> ForLevel(const Ref<ILevelDefinition>& level, const Ref<IChapterStandardLevelData>& levelData) {
    if (!level || !level->Config()) {
        return nullptr;
    }
    if (levelData) {
        return ForStars(level, levelData->TotalStars());
    }
    const auto& variants = level->Config()->Variants();
    return variants.empty() ? nullptr : variants.front();
}

Constants::LevelVariantType ForCell(const Ref<ILevelDefinition>& level,
                                    const Ref<IChapterStandardLevelData>& levelData) {
    using Constants::LevelVariantType;
    if (!level || !level->Config() || level->Config()->Variants().empty()) {
        return LevelVariantType::Star1;
    }
    const auto& variants = level->Config()->Variants();
    if (!levelData) {
        return LevelVariantType::VariantForKey(variants.front()->Key());
    }
    const int stars = levelData->TotalStars();
    // With four variants, 0 to 3 stars pick the entry at that index. The lower bound keeps a
    // negative count from turning into a huge index in the cast.
    if (stars >= 0 && stars < static_cast<int>(variants.size())) {
        return LevelVariantType::VariantForKey(variants[static_cast<std::size_t>(stars)]->Key());
    }
    if (const Ref<ILevelVariant> byKey = ForStars(level, stars)) {
        return LevelVariantType::VariantForKey(byKey->Key());
    }
    return LevelVariantType::VariantForKey(variants.back()->Key());
}

} // namespace Quill::FW2::LevelVariantChoice

/*
 * Decides whether requirements are met by finding the concrete kind of each configuration and
 * handing it to RequirementUtility. A list is met only if each of its entries is, and a kind that
 * an evaluator does not recognise counts as not met. The chapter-based evaluator also carries a
 * season and a chapter of its own, which stand in where a level or chapter requirement names none.
 */
#include "FW2/Core/Rules/Progression/RequirementEvaluator.h"

#include "Engine/Core/Collections/Collections.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Config/Progression/ProgressRequirements.h"
#include "FW2/Core/Rules/Progression/RequirementUtility.h"

namespace Quill::FW2 {

QUILL_REGISTER(RequirementEvaluator, Object);
QUILL_REGISTER(ChapterBasedRequirementEvaluator, RequirementEvaluator);
QUILL_REGISTER(LenientRequirementEvaluator, RequirementEvaluator);

bool RequirementEvaluator::Evaluate(const RequirementList& requirements) const {
    return All(requirements, [this](const Ref<IRequirementDefinition>& requirement) {
        // A null entry fails the whole list instead of being skipped.
        return requirement && Evaluate(requirement->Config());
    });
}

bool RequirementEvaluator::Evaluate(const Ref<IRequirementConfig>& config) const {
    if (const Ref<LevelRequirementConfig> level = config.As<LevelRequirementConfig>()) {
        // The season and chapter go on just as the requirement names them, as this evaluator has
        // none to put in their place.
        return RequirementUtility::EvaluateLevelRequirement(level->Season(), level->Chapter(), level);
    }
    if (const Ref<ChapterRequirementConfig> chapter = config.As<ChapterRequirementConfig>()) {
        return RequirementUtility::EvaluateChapterRequirement(chapter->Season(), chapter);
    }
    if (const Ref<PatronRequirementConfig> patron = config.As<PatronRequirementConfig>()) {
        return RequirementUtility::EvaluatePatronRequirement(patron);
    }
    return false;
}

void ChapterBasedRequirementEvaluator::Describe(TypeBuilder<ChapterBasedRequirementEvaluator>& type) {
    // Only these two references are described. The configurations that Season and Chapter prefer
    // are not part of the type's description.
    type.Field<&ChapterBasedRequirementEvaluator::_season>("season").Field<&ChapterBasedRequirementEvaluator::_chapter>(
        "chapter");
}

Ref<ISeasonConfig> ChapterBasedRequirementEvaluator::Season() const {
    // A configuration held directly wins over the described reference, and the result is null when
    // neither is there.
    return _seasonConfig ? _seasonConfig : _season.Config();
}

Ref<IChapterConfig> ChapterBasedRequirementEvaluator::Chapter() const {
    return _chapterConfig ? _chapterConfig : _chapter.Config();
}

bool ChapterBasedRequirementEvaluator::Evaluate(const Ref<IRequirementConfig>& config) const {
    if (const Ref<LevelRequirementConfig> level = config.As<LevelRequirementConfig>()) {
        // Season and chapter fall back separately: a requirement that names only its chapter keeps
        // it and takes the season from the evaluator.
        const Ref<ISeasonConfig> season = level->Season() ? level->Season() : Season();
        const Ref<IChapterConfig> chapter = level->Chapter() ? level->Chapter() : Chapter();
        return RequirementUtility::EvaluateLevelRequirement(season, chapter, level);
    }
    if (const Ref<FameRequirementConfig> fame = config.As<FameRequirementConfig>()) {
        if (_season.Config() && _chapter.Config()) {
            return RequirementUtility::EvaluateFameRequirement(Season(), Chapter(), fame);
        }
        return ExhaustivelyEvaluateFameRequirement(fame);
    }
    if (const Ref<ChapterRequirementConfig> chapter = config.As<ChapterRequirementConfig>()) {
        // Only the season can be missing here, since the chapter requirement itself is passed on
        // whole.
        return RequirementUtility::EvaluateChapterRequirement(chapter->Season() ? chapter->Season() : Season(),
                                                              chapter);
    }
    return false;
}

bool ChapterBasedRequirementEvaluator::ExhaustivelyEvaluateFameRequirement(
    const Ref<FameRequirementConfig>& fameRequirement) const {
    // One passing chapter is enough for the season, and a null season counts as not met.
    const auto inSeason = [&fameRequirement](const Ref<ISeasonConfig>& season) {
        return season && Any(season->Chapters()->Chapters(), [&](const Ref<ChapterDefinition>& chapter) {
                   return RequirementUtility::EvaluateFameRequirement(season, chapter->Config(), fameRequirement);
               });
    };
    if (_season.Config()) {
        return inSeason(Season());
    }
    const Ref<IGameConfig> gameConfig = GameSessionUtility::GetGameConfig();
    // Stops at the first season with a passing chapter. Without a game configuration the answer is
    // false.
    return gameConfig && Any(gameConfig->Content()->Seasons()->Seasons(),
                             [&](const Ref<SeasonDefinition>& season) { return inSeason(season->Config()); });
}

} // namespace Quill::FW2

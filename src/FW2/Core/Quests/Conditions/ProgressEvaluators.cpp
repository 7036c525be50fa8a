/*
 * Conditions on the player's saved progress: the last unlocked chapter, a level's stars, finished
 * tutorials and owned skins. Each Evaluate takes the player's data afresh from
 * StateConditions::GameData, so nothing is kept between calls. Without player data the answer is
 * false, except for the star condition, which answers its _trueIfNotExist setting. The skin check
 * is written once as a template; PatronSkinKind and WorkerSkinKind give it the look-ups, the
 * config type and the wording.
 */
#include "FW2/Core/Quests/Conditions/ProgressEvaluators.h"

#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Quests/Conditions/StateConditions.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/Player/PlayerOnboardingData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

/// Where a patron's content and records are found.
struct PatronSkinKind {
    // Noun is the word used in the label, while KeyField is the name under which Describe
    // registers _key, so changing it changes the field's registered name.
    static constexpr const char* Noun = "patron";
    static constexpr const char* KeyField = "patronKey";
    using Config = PatronConfig;

    static Ref<IDataConfig> FindConfig(const IGameConfig& gameConfig, const std::string& key) {
        Ref<PatronDefinition> patron;
        // An unknown key gives null, which makes the skin condition fail.
        return gameConfig.Content()->Patrons()->TryGetPatron(key, patron) ? patron->UntypedConfig() : nullptr;
    }

    static Ref<ISkinnableSaveData> FindRecord(const IPlayerSaveData& playerData, const std::string& key) {
        Ref<IPatronSaveData> patron;
        // The look-up's own result is not used; Evaluate tests the returned record for null
        // instead.
        playerData.Inventory()->TryGetPatron(key, patron);
        return patron;
    }
};

/// Where a worker's content and records are found.
struct WorkerSkinKind {
    static constexpr const char* Noun = "worker";
    static constexpr const char* KeyField = "workerKey";
    using Config = WorkerConfig;

    static Ref<IDataConfig> FindConfig(const IGameConfig& gameConfig, const std::string& key) {
        Ref<IWorkerDefinition> worker;
        return gameConfig.Content()->Workers()->TryGetWorker(key, worker) ? worker->UntypedConfig() : nullptr;
    }

    static Ref<ISkinnableSaveData> FindRecord(const IPlayerSaveData& playerData, const std::string& key) {
        Ref<IWorkerSaveData> worker;
        playerData.Inventory()->TryGetWorker(key, worker);
        // Returned as ISkinnableSaveData, the type shared with patrons, so that the template can
        // call HasSkin on either.
        return worker;
    }
};

QUILL_REGISTER(LastUnlockedChapterEvaluator, IBoolEvaluator);
QUILL_REGISTER(LevelDataStarEvaluator, IBoolEvaluator);
QUILL_REGISTER(OnboardingTriggeredEvaluator, IBoolEvaluator);
QUILL_REGISTER(PatronSkinEvaluator, CharacterSkinEvaluatorOf<PatronSkinKind>);
QUILL_REGISTER(WorkerSkinEvaluator, CharacterSkinEvaluatorOf<WorkerSkinKind>);

void LastUnlockedChapterEvaluator::Describe(TypeBuilder<LastUnlockedChapterEvaluator>& type) {
    type.Field<&LastUnlockedChapterEvaluator::_chapterKey>("chapterKey")
        .Field<&LastUnlockedChapterEvaluator::_trueIfLastUnlocked>("trueIfLastUnlocked");
}

bool LastUnlockedChapterEvaluator::Evaluate() const {
    const auto [gameConfig, playerData] = StateConditions::GameData();
    if (!playerData) {
        return false;
    }
    Ref<ISeasonDefinition> season;
    Ref<ISeasonSaveData> seasonData;
    // The chapter is looked for in the last unlocked season only. _chapterKey names no season, so
    // "c03" matches whichever season that is.
    GameSessionUtility::GetAndInitializeSeason(playerData->Progress()->LastUnlockedSeason(), season, seasonData);
    // Without a season record the condition fails for both settings of _trueIfLastUnlocked, rather
    // than passing as "not the last".
    if (!seasonData) {
        return false;
    }
    const bool isLast = seasonData->LastUnlockedChapter() == _chapterKey;
    // If the last unlocked chapter is "c03", the key "c02" fails with the flag set and passes with
    // it cleared.
    return _trueIfLastUnlocked ? isLast : !isLast;
}

std::string LastUnlockedChapterEvaluator::ListElementLabel() const {
    return "[" + _chapterKey + "] is " + (_trueIfLastUnlocked ? "" : "not") + " the last unlocked chapter.";
}

void LevelDataStarEvaluator::Describe(TypeBuilder<LevelDataStarEvaluator>& type) {
    type.Field<&LevelDataStarEvaluator::_trueIfNotExist>("trueIfNotExist")
        .Field<&LevelDataStarEvaluator::_seasonKey>("seasonKey")
        .Field<&LevelDataStarEvaluator::_chapterKey>("chapterKey")
        .Field<&LevelDataStarEvaluator::_levelNumber>("levelNumber")
        .Field<&LevelDataStarEvaluator::_operator>("operator")
        .Field<&LevelDataStarEvaluator::_starCount>("starCount");
}

bool LevelDataStarEvaluator::Evaluate() const {
    const auto [gameConfig, playerData] = StateConditions::GameData();
    if (!playerData) {
        // _trueIfNotExist is the answer wherever there are no stars to compare: no player data, no
        // chapter record or no level record.
        return _trueIfNotExist;
    }
    const Ref<IChapterSaveData> chapter = playerData->Progress()->FindChapter(_seasonKey, _chapterKey);
    Ref<IChapterStandardLevelData> level;
    if (!chapter || !chapter->TryGetLevel(_levelNumber, level)) {
        return _trueIfNotExist;
    }
    // For a level with a record the comparison decides: testing for equality with _starCount 3, a
    // total of 2 fails even if _trueIfNotExist is set. The setting returns only when Compare has
    // no result.
    return StateConditions::Compare(level->TotalStars(), _operator, _starCount).value_or(_trueIfNotExist);
}

std::string LevelDataStarEvaluator::ListElementLabel() const {
    // Reads like "[s01-c02-5] with 3 stars."; the number is shown without the operator.
    return Format("[{0}-{1}-{2}] with {3} stars.", _seasonKey, _chapterKey, _levelNumber, _starCount);
}

void OnboardingTriggeredEvaluator::Describe(TypeBuilder<OnboardingTriggeredEvaluator>& type) {
    type.Field<&OnboardingTriggeredEvaluator::_empty>("empty").Field<&OnboardingTriggeredEvaluator::_tutorialKey>(
        "tutorialKey");
}

bool OnboardingTriggeredEvaluator::Evaluate() const {
    const auto [gameConfig, playerData] = StateConditions::GameData();
    if (!playerData) {
        return false;
    }
    const Ref<IPlayerOnboardingData> onboarding = playerData->Onboarding();
    if (!onboarding) {
        // No onboarding record counts as no finished tutorial, so only the _empty form can pass.
        return _empty;
    }
    // Tested before the key, so _tutorialKey has no effect while _empty is set.
    if (_empty) {
        return onboarding->CompletedTutorialCount() == 0;
    }
    // An empty key asks for any tutorial: one completed is enough, whichever it is.
    if (_tutorialKey.empty()) {
        return onboarding->CompletedTutorialCount() > 0;
    }
    return onboarding->IsTutorialCompleted(_tutorialKey);
}

std::string OnboardingTriggeredEvaluator::ListElementLabel() const {
    // The cases come in the same order as in Evaluate; a change to the order there has to be made
    // here too, or the label would describe another test.
    if (_empty) {
        return "No finished tutorial";
    }
    return _tutorialKey.empty() ? "Finished any tutorial" : "Finished the tutorial " + _tutorialKey;
}

template <class Character>
void CharacterSkinEvaluatorOf<Character>::Describe(TypeBuilder<CharacterSkinEvaluatorOf>& type) {
    // PatronSkinEvaluator and WorkerSkinEvaluator are registered with this template as their base,
    // so the step on to IBoolEvaluator is declared here.
    type.template Base<IBoolEvaluator>()
        .template Field<&CharacterSkinEvaluatorOf::_key>(Character::KeyField)
        .template Field<&CharacterSkinEvaluatorOf::_skinKey>("skinKey")
        .template Field<&CharacterSkinEvaluatorOf::_checkIfUnowned>("checkIfUnowned");
}

template <class Character>
bool CharacterSkinEvaluatorOf<Character>::Evaluate() const {
    const auto [gameConfig, playerData] = StateConditions::GameData();
    if (!playerData) {
        return false;
    }
    const Ref<IDataConfig> found = Character::FindConfig(*gameConfig, _key);
    // The player's record is looked up only for a key that the game's content knows.
    const Ref<ISkinnableSaveData> record = found ? Character::FindRecord(*playerData, _key) : nullptr;
    const Ref<typename Character::Config> config = found.template As<typename Character::Config>();
    Ref<ISkinConfig> skin;
    // A missing record, config or skin fails before _checkIfUnowned is read. "Does not own"
    // therefore passes only for a character the player has a record of and a skin that its config
    // lists.
    if (!record || !config || !config->TryGetSkin(_skinKey, skin)) {
        return false;
    }
    const bool owns = record->HasSkin(skin);
    return _checkIfUnowned ? !owns : owns;
}

template <class Character>
std::string CharacterSkinEvaluatorOf<Character>::ListElementLabel() const {
    // The first piece is made a std::string because two plain character pointers cannot be joined
    // with +.
    return std::string("Player ") + (_checkIfUnowned ? "does not own" : "owns") + " " + Character::Noun + " " + _key +
           " skin with key " + _skinKey;
}

// The template's members are defined in this source file, so other files can link to them only
// through these instantiations. A further kind of character needs its own line here, after the
// definitions.
template class CharacterSkinEvaluatorOf<PatronSkinKind>;
template class CharacterSkinEvaluatorOf<WorkerSkinKind>;

} // namespace Quill::FW2

#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "Trellis/Core/Evaluator.h"

#include <string>

namespace Quill::FW2 {

/// Passes while a chapter is, or is not, the last one that the player unlocked in the last unlocked season.
class LastUnlockedChapterEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<LastUnlockedChapterEvaluator>& type);

    /// Makes the season's record when the save lacks it.
    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    std::string _chapterKey;
    bool _trueIfLastUnlocked = false;
};

/// Compares the stars that the player has earned on one level; gives `_trueIfNotExist` while the level has no record.
class LevelDataStarEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<LevelDataStarEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    bool _trueIfNotExist = false;
    std::string _seasonKey;
    std::string _chapterKey;
    int _levelNumber = 0;
    Evaluator::ComparisonOperator _operator = Evaluator::ComparisonOperator::Equal;
    int _starCount = 0;
};

/// Passes once the player has finished a tutorial, any tutorial, or, with `_empty`, while they have finished none.
class OnboardingTriggeredEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<OnboardingTriggeredEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    bool _empty = false;
    std::string _tutorialKey;
};

/// Passes while the player owns, or does not own, one skin of a character. Fails for a character or skin that the
/// content or the save does not know.
template <class Character>
class CharacterSkinEvaluatorOf : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<CharacterSkinEvaluatorOf>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    std::string _key;
    std::string _skinKey;
    bool _checkIfUnowned = false;
};

struct PatronSkinKind;
struct WorkerSkinKind;

class PatronSkinEvaluator final : public CharacterSkinEvaluatorOf<PatronSkinKind> {};
class WorkerSkinEvaluator final : public CharacterSkinEvaluatorOf<WorkerSkinKind> {};

} // namespace Quill::FW2

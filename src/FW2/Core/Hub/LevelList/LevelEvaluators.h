#pragma once

#include "Engine/Reflection/TypeInfo.h"
#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Data/IBoolEvaluator.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/Contracts.h"

#include <vector>

namespace Quill::FW2 {

/// Whether something is shut behind a lock.
template <class T>
class ILockEvaluator : public IBoolEvaluatorOf<T> {};

/// One level of a chapter's level list, as the list shows it.
class ChapterLevelListData final {
public:
    ChapterLevelListData(Constants::LevelAvailability availability,
                         const Ref<IChapterStandardLevelDefinition>& levelDefinition,
                         const Ref<IChapterStandardLevelData>& levelData);

    Constants::LevelAvailability Availability() const { return _availability; }
    /// Null in an `Invalid` entry.
    const Ref<IChapterStandardLevelDefinition>& LevelDefinition() const { return _levelDefinition; }
    /// Null until the player has reached the level.
    const Ref<IChapterStandardLevelData>& LevelData() const { return _levelData; }

private:
    Constants::LevelAvailability _availability;
    Ref<IChapterStandardLevelDefinition> _levelDefinition;
    Ref<IChapterStandardLevelData> _levelData;
};

/// Judges the levels of the chapter it was last given.
class LevelEvaluator : public virtual Object {
public:
    static void Describe(TypeBuilder<LevelEvaluator>& type);

    virtual void AssignChapter(const Ref<IChapterDefinition>& chapterDefinition,
                               const Ref<IChapterSaveData>& chapterSaveData);

    const Ref<IChapterSaveData>& ChapterSaveData() const { return _chapterSaveData; }
    const Ref<IChapterDefinition>& ChapterDefinition() const { return _chapterDefinition; }

private:
    Ref<IChapterSaveData> _chapterSaveData;
    Ref<IChapterDefinition> _chapterDefinition;
};

/// A level can be played once the one before it has enough stars; the first level as soon as the chapter is reached.
class LevelAvailabilityEvaluator final : public LevelEvaluator,
                                         public IBoolEvaluatorOf<Ref<IChapterStandardLevelDefinition>> {
public:
    static void Describe(TypeBuilder<LevelAvailabilityEvaluator>& type);

    bool Evaluate(const Ref<IChapterStandardLevelDefinition>& level) const override;

    int StarsForAvailability() const { return _starsForAvailability; }
    void SetStarsForAvailability(int stars) { _starsForAvailability = stars; }

private:
    int _starsForAvailability = 1;
};

/// A level is done once it has enough stars.
class LevelCompletionEvaluator final : public LevelEvaluator,
                                       public IBoolEvaluatorOf<Ref<IChapterStandardLevelDefinition>> {
public:
    static void Describe(TypeBuilder<LevelCompletionEvaluator>& type);

    bool Evaluate(const Ref<IChapterStandardLevelDefinition>& level) const override;

private:
    int _starsForCompletion = 3;
};

/// A level stays hidden while its lock has a number above the highest lock opened.
class LevelLockEvaluator final : public LevelEvaluator, public ILockEvaluator<Ref<IChapterStandardLevelDefinition>> {
public:
    static void Describe(TypeBuilder<LevelLockEvaluator>& type);

    bool Evaluate(const Ref<IChapterStandardLevelDefinition>& level) const override;
};

/// The chest of the next lock opens once the chapter holds its price in keys.
class LevelLockChestEvaluator final : public LevelEvaluator,
                                      public ILockEvaluator<Ref<IChapterStandardLevelDefinition>> {
public:
    static void Describe(TypeBuilder<LevelLockChestEvaluator>& type);

    bool Evaluate(int keyQuantity, int priceQuantity) const;
    /// A chest is not a level: this always throws.
    bool Evaluate(const Ref<IChapterStandardLevelDefinition>& level) const override;
};

/// Picks the level to play next: the first without stars, or the level that the next lock asks for, or the last one.
class NextLevelSelector final : public LevelEvaluator, public ISelector<IChapterStandardLevelDefinition> {
public:
    static void Describe(TypeBuilder<NextLevelSelector>& type);

    Handle<IChapterStandardLevelDefinition>
    Select(const std::vector<Handle<IChapterStandardLevelDefinition>>& selection) override;
};

} // namespace Quill::FW2

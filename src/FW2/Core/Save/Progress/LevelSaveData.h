#pragma once

#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"

namespace Quill::FW2 {

/// A level, or a whole chapter, with the stars earned in it.
class IHasStarData : public virtual Object {
public:
    virtual int TotalStars() const = 0;
    virtual void SetTotalStars(int stars) = 0;
};

/// The record of a level. No setter of this family makes the save dirty: whoever ends a level saves anyway.
class LevelSaveData : public KeyedVersionedMessagePackMap {
public:
    using KeyedVersionedMessagePackMap::KeyedVersionedMessagePackMap;
};

/// A level that is played for stars.
class StarLevelSaveData : public LevelSaveData, public virtual IHasStarData {
public:
    static void Describe(TypeBuilder<StarLevelSaveData>& type);

    using LevelSaveData::LevelSaveData;

    int TotalStars() const override { return _totalStars; }
    void SetTotalStars(int stars) override { _totalStars = stars; }

private:
    int _totalStars = 0;
};

/// One of the numbered levels that make up a chapter.
class ChapterStandardLevelData final : public StarLevelSaveData, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<ChapterStandardLevelData>& type);

    ChapterStandardLevelData() = default;
    /// A level without a number gets 0, and is found by its key alone.
    explicit ChapterStandardLevelData(const Ref<ILevelDefinition>& definition);

    int LevelNumber() const { return _levelNumber; }
    void SetLevelNumber(int number) { _levelNumber = number; }
    int Index() const override { return IndexOfNumber(_levelNumber); }
    void SetIndex(int index) override { _levelNumber = index + 1; }

private:
    int _levelNumber = 0;
};

/// A level that is played for points.
class ScoreLevelSaveData : public LevelSaveData {
public:
    static void Describe(TypeBuilder<ScoreLevelSaveData>& type);

    using LevelSaveData::LevelSaveData;

    /// Not saved.
    int HighScore() const { return _highScore; }
    void SetHighScore(int score) { _highScore = score; }

private:
    int _score = 0;
    int _highScore = 0;
};

using IHasHighScoreData = ScoreLevelSaveData;

/// A level outside its chapter's numbered run.
class ChapterBonusLevelData final : public ScoreLevelSaveData {
public:
    using ScoreLevelSaveData::ScoreLevelSaveData;
};

} // namespace Quill::FW2

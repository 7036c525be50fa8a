#pragma once

#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Quests/Tasks/TaskModule.h"
#include "FW2/Core/Save/Fwd.h"

/// Modules that count levels by how they end.
namespace Quill::FW2 {

/// Levels started. Each counts as it starts.
class LevelStartedTaskModule final : public CountingTaskModule<LevelTaskModule> {
public:
    void OnLevelStarted(const IOnLevelStartedEventData& e) override;
};

/// Levels won; with "specifyFailFlags" or "specifyGoalFlag", only variants that have those fail flags or that goal.
class LevelCompletedTaskModule final : public CountingTaskModule<LevelTaskModule> {
public:
    static void Describe(TypeBuilder<LevelCompletedTaskModule>& type);

    void OnLevelCompleted(const IOnLevelCompletedEventData& e) override;

private:
    bool Passes(const Ref<ILevelVariant>& variant) const;

    bool _specifyFailFlags = false;
    Constants::FailFlags _failFlag = Constants::FailFlags::None;
    bool _specifyGoalFlag = false;
    Constants::GoalType _goalFlag = Constants::GoalType::Earnings;
};

/// Levels lost, left or restarted by force. Each counts at once.
class LevelLostTaskModule final : public CountingTaskModule<LevelTaskModule> {
public:
    void OnLevelCompleted(const IOnLevelCompletedEventData& e) override;
    void OnLevelFailed(const IOnLevelFailedEventData& e) override;
};

/// Extra shifts won, hard or not.
class ExtraShiftLevelWonTaskModule final : public CountingTaskModule<LevelTaskModule> {
public:
    void OnLevelCompleted(const IOnLevelCompletedEventData& e) override;

private:
    static bool IsExtraShift(const IOnLevelCompletedEventData& e);
};

/// Levels won in a row. It keeps the player's stored streak: a win adds one and a loss takes the whole streak back,
/// with a reset rather than a commit.
class LevelWinStreakModule final : public LevelTaskModule {
public:
    /// Of the active save.
    static Ref<IPlayerTrackingData> PlayerTrackingData();

    std::int64_t DeltaProgress() const override;
    void Start(const Ref<ITaskTracker>& taskTracker) override;
    void Update(std::int64_t deltaProgress) override;

    void OnLevelStarted(const IOnLevelStartedEventData& e) override;
    void OnLevelCompleted(const IOnLevelCompletedEventData& e) override;
    void OnLevelFailed(const IOnLevelFailedEventData& e) override;

private:
    static int StoredWinStreak();

    int _lastWinStreak = 0;
};

} // namespace Quill::FW2

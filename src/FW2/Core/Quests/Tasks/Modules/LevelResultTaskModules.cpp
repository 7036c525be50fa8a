/*
 * Turns level starts, wins and losses into task progress. A handler reports through Update, which
 * the tracker adds to a pending sum, and a commit moves that sum into the saved total. Since
 * LevelTaskModule::OnLevelCompleted commits, win handlers report before calling it. The streak
 * module reports the change in a streak stored in the player's save and shared by its instances.
 */
#include "FW2/Core/Quests/Tasks/Modules/LevelResultTaskModules.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "FW2/Core/AppServices/GameSessionUtility.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/Save/Player/PlayerTrackingData.h"
#include "FW2/Core/Save/PlayerSaveData.h"

namespace Quill::FW2 {

QUILL_REGISTER(LevelStartedTaskModule, LevelTaskModule);
QUILL_REGISTER(LevelCompletedTaskModule, LevelTaskModule);
QUILL_REGISTER(LevelLostTaskModule, LevelTaskModule);
QUILL_REGISTER(ExtraShiftLevelWonTaskModule, LevelTaskModule);
QUILL_REGISTER(LevelWinStreakModule, LevelTaskModule);

void LevelStartedTaskModule::OnLevelStarted(const IOnLevelStartedEventData& e) {
    // The base raises a reset, so the count follows it. Count commits at once, so losing the level
    // later does not take it back.
    LevelTaskModule::OnLevelStarted(e);
    Count(1);
}

void LevelCompletedTaskModule::Describe(TypeBuilder<LevelCompletedTaskModule>& type) {
    type.Field<&LevelCompletedTaskModule::_specifyFailFlags>("specifyFailFlags")
        .Field<&LevelCompletedTaskModule::_failFlag>("failFlag")
        .Field<&LevelCompletedTaskModule::_specifyGoalFlag>("specifyGoalFlag")
        .Field<&LevelCompletedTaskModule::_goalFlag>("goalFlag");
}

void LevelCompletedTaskModule::OnLevelCompleted(const IOnLevelCompletedEventData& e) {
    // Reported after the base call, which commits, this win would wait in the tracker for the next
    // commit.
    if (Passes(e.levelVariant)) {
        Update(1);
    }
    LevelTaskModule::OnLevelCompleted(e);
}

bool LevelCompletedTaskModule::Passes(const Ref<ILevelVariant>& variant) const {
    if (!_specifyFailFlags && !_specifyGoalFlag) {
        return true;
    }
    if (!variant) {
        return false;
    }
    const int failMask = static_cast<int>(_failFlag);
    // Every bit of the mask must be present: for a mask of 5, flags of 7 pass and flags of 4 do
    // not.
    if (_specifyFailFlags && (static_cast<int>(variant->FailFlags()) & failMask) != failMask) {
        return false;
    }
    // The goal types are plain numbers, tested as a mask all the same: so "Earnings" lets every level through.
    const int goalMask = static_cast<int>(_goalFlag);
    return !_specifyGoalFlag || (static_cast<int>(variant->GoalType()) & goalMask) == goalMask;
}

// Leaves out the base handler, which would commit: a win adds nothing here.
void LevelLostTaskModule::OnLevelCompleted(const IOnLevelCompletedEventData& /*e*/) {
    SetStarted(false);
    Reset();
}

void LevelLostTaskModule::OnLevelFailed(const IOnLevelFailedEventData& /*e*/) {
    SetStarted(false);
    Count(1);
}

void ExtraShiftLevelWonTaskModule::OnLevelCompleted(const IOnLevelCompletedEventData& e) {
    if (IsExtraShift(e)) {
        Update(1);
    }
    LevelTaskModule::OnLevelCompleted(e);
}

bool ExtraShiftLevelWonTaskModule::IsExtraShift(const IOnLevelCompletedEventData& e) {
    if (!e.levelDefinition || !e.levelVariant || !e.LevelConfig()) {
        return false;
    }
    Ref<LevelVariant> variant;
    if (e.LevelConfig()->TryGetVariant(Constants::LevelVariantType::ExtraShift, variant) && variant == e.levelVariant) {
        return true;
    }
    // Reached also when the level has an ordinary extra shift but another variant was played.
    return e.LevelConfig()->TryGetVariant(Constants::LevelVariantType::HardExtraShift, variant) &&
           variant == e.levelVariant;
}

Ref<IPlayerTrackingData> LevelWinStreakModule::PlayerTrackingData() {
    const Ref<IPlayerSaveData> save = GameSessionUtility::GetPlayerSaveData();
    return save ? save->Tracking() : nullptr;
}

int LevelWinStreakModule::StoredWinStreak() {
    const Ref<IPlayerTrackingData> tracking = PlayerTrackingData();
    return tracking ? tracking->WinStreak() : 0;
}

// Computed from the save at each call, so it is 0 again once Update has moved the baseline.
std::int64_t LevelWinStreakModule::DeltaProgress() const {
    return static_cast<std::int64_t>(StoredWinStreak()) - _lastWinStreak;
}

void LevelWinStreakModule::Start(const Ref<ITaskTracker>& taskTracker) {
    // A streak won before the module starts is not counted, as the baseline begins at the stored
    // value.
    _lastWinStreak = StoredWinStreak();
    LevelTaskModule::Start(taskTracker);
}

void LevelWinStreakModule::Update(std::int64_t deltaProgress) {
    // The tracker reads DeltaProgress while the base raises the update; with the baseline moved
    // first it would read 0.
    LevelTaskModule::Update(deltaProgress);
    _lastWinStreak = StoredWinStreak();
}

void LevelWinStreakModule::OnLevelStarted(const IOnLevelStartedEventData& e) {
    // Nothing moves the streak while a level starts: every streak module agrees on it here.
    _lastWinStreak = StoredWinStreak();
    LevelTaskModule::OnLevelStarted(e);
}

void LevelWinStreakModule::OnLevelCompleted(const IOnLevelCompletedEventData& e) {
    if (!Started()) {
        return;
    }
    const Ref<IPlayerTrackingData> tracking = PlayerTrackingData();
    // The streak is one for the whole save: when another module has added this win already, it only reports it.
    if (tracking && tracking->WinStreak() == _lastWinStreak) {
        tracking->SetWinStreak(tracking->WinStreak() + 1);
    }
    // With two modules at a baseline of 4, the first stores 5 and reports 1; the second finds 5,
    // leaves it and also reports 1.
    Update(DeltaProgress());
    LevelTaskModule::OnLevelCompleted(e);
}

void LevelWinStreakModule::OnLevelFailed(const IOnLevelFailedEventData& e) {
    if (!Started()) {
        return;
    }
    if (const Ref<IPlayerTrackingData> tracking = PlayerTrackingData()) {
        tracking->SetWinStreak(0);
    }
    // After a streak of 3 this reports -3. TaskTracker does not subscribe to resets, so the -3
    // stays pending until the next commit: a win then brings a saved total of 3 to 1.
    Update(DeltaProgress());
    LevelTaskModule::OnLevelFailed(e);
}

} // namespace Quill::FW2

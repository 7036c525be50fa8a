/*
 * Judges one attempt at a level by comparing a score from the session's progress with the
 * variant's goal, and by the fail flags it hears. Until Settle is called, the score and success
 * are worked out afresh from the live session; after it, GoalScore and IsSuccess give the stored
 * answer and new fail flags are ignored. Stars and rewards take no part in that: they are looked
 * up again at each call.
 */
#include "FW2/Core/Level/Session/LevelResult.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings/Format.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Config/Progression/SeasonConfig.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Core/Mechanics/LevelSignals.h"
#include "FW2/Core/Rules/Progression/LevelLockKeyUtility.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"

namespace Quill::FW2 {

LevelResult::LevelResult(const Handle<ILevelSession>& session) : _session(session) {
    // The handler holds a bare pointer to this object, so the subscription has to end before the
    // object does.
    _failFlagSubscription = GameSessionEventBroadcaster::Subscribe<ITriggerFailFlagEventData>(
        this, [this](const ITriggerFailFlagEventData& signal) { OnFailFlag(signal.session, signal.failFlag); });
}

void LevelResult::OnFailFlag(const Handle<ILevelSession>& session, Constants::FailFlags flag) {
    // Signals are broadcast to all listeners, so those of another session are dropped here.
    if (!_session || session != _session || _settled) {
        return;
    }
    const Constants::FailFlags counted = _session->LevelVariant()->FailFlags();
    // Each bit of the flag must be counted by the variant: with 1 and 2 counted, a flag of 2 is
    // taken, while 6 is dropped whole because of its 4.
    if ((flag & counted) == flag) {
        _triggeredFailFlags = flag;
    }
}

void LevelResult::SetTriggeredFailFlags(Constants::FailFlags flags) {
    if (!_settled) {
        _triggeredFailFlags = flags;
    }
}

void LevelResult::Settle() {
    if (_settled) {
        return;
    }
    // Read once, so that the stored score and the stored success rest on the same number.
    const int goalScore = CurrentGoalScore();
    // Reaching the goal exactly is enough: 50 of 50 wins, unless a fail flag stands.
    _settled = Answer{.goalScore = goalScore,
                      .success = goalScore >= _session->LevelVariant()->GoalValue() &&
                                 _triggeredFailFlags == Constants::FailFlags::None};
}

int LevelResult::GoalScore() const {
    return _settled ? _settled->goalScore : CurrentGoalScore();
}

int LevelResult::CurrentGoalScore() const {
    const Ref<ILevelProgress>& progress = _session->Progress();
    const Constants::GoalType goalType = _session->LevelVariant()->GoalType();
    switch (goalType) {
    case Constants::GoalType::Earnings:
        return progress->Earnings()->TotalWhole();
    case Constants::GoalType::Items:
        return progress->ItemsSold();
    case Constants::GoalType::Hearts:
        return progress->Hearts();
    case Constants::GoalType::GoldenHearts:
        return progress->GoldenHearts();
    }
    throw OutOfRangeError(Format("{0} is out of range for {1}.", static_cast<int>(goalType), "GoalType"));
}

bool LevelResult::IsSuccess() const {
    if (_settled) {
        return _settled->success;
    }
    return GoalScore() >= _session->LevelVariant()->GoalValue() && _triggeredFailFlags == Constants::FailFlags::None;
}

int LevelResult::StarNumber() const {
    // Without a full path to the level there is no save entry to look up, which reads as no stars.
    if (!_session || !_session->Season() || !_session->Chapter() || !_session->Level()) {
        return 0;
    }
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    Ref<IChapterStandardLevelData> levelData;
    if (!_session->PlayerData()->Progress()->TryGetSeason(_session->Season()->Key(), seasonData) ||
        !seasonData->TryGetChapter(_session->Chapter()->Key(), chapterData) ||
        !chapterData->TryGetLevel(_session->Level()->Key(), levelData)) {
        return 0;
    }
    return levelData->TotalStars();
}

float LevelResult::TotalDuration() const {
    return _session->ElapsedTime();
}

RewardList LevelResult::Rewards() const {
    const RewardList rewards = _session->LevelVariant()->Rewards();
    Ref<ISeasonSaveData> seasonData;
    Ref<IChapterSaveData> chapterData;
    if (!_session->Season() || !_session->Chapter() ||
        !_session->PlayerData()->Progress()->TryGetSeason(_session->Season()->Key(), seasonData) ||
        !seasonData->TryGetChapter(_session->Chapter()->Key(), chapterData)) {
        // The filter below needs the chapter's save, so without it the variant's rewards go back
        // as they are.
        return rewards;
    }
    // A key that the level list would take back at once is neither given nor shown.
    return LevelLockKeyUtility::WithoutUncountedKeys(rewards, _session->Chapter(), chapterData, _session->Level());
}

} // namespace Quill::FW2

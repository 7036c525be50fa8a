#pragma once

#include "Engine/IO/Bytes.h"
#include "Engine/Net/IGamesServices.h"
#include "FW2/Fwd.h"

#include <utility>

namespace Quill::FW2 {

/// What a load of a saved game gives: the read's status after a good open, else the open's, with no bytes.
struct SavedGameLoadResult {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    Ref<SavedGameMetadata> metadata;
    Bytes data;
};

/// What a save of a saved game gives: the commit's status and new metadata, or the open's status and metadata.
struct SavedGameCommitResult {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    Ref<SavedGameMetadata> metadata;
};

/// What an open gives.
struct SavedGameOpenResult {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    Ref<SavedGameMetadata> metadata;
};

/// What a fetch of every saved game gives.
struct SavedGamesFetchResult {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    std::vector<Ref<SavedGameMetadata>> games;
};

/// Two copies of one saved game that an open met, in the order the platform reports them. The open waits until
/// `resolver` is told which copy to go on with, or is declined.
struct GooglePlayGamesSavedGameConflict {
    Ref<SavedGameConflictResolver> resolver;
    Ref<SavedGameMetadata> firstMetadata;
    Bytes firstData;
    Ref<SavedGameMetadata> secondMetadata;
    Bytes secondData;
};

/// One achievement's progress, in per cent, as the achievement mirroring reports it.
struct AchievementProgressReport {
    std::string achievementId;
    float progressPercentage = 0.0f;
};

} // namespace Quill::FW2

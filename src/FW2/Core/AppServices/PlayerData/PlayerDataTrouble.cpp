/*
 * Sorts a failed save into the trouble that the player is told of, by searching the failure's
 * texts for known system messages.
 */
#include "FW2/Core/AppServices/PlayerData/PlayerDataTrouble.h"

#include "Engine/Core/Strings/Strings.h"

#include <array>
#include <string_view>

namespace Quill::FW2 {

namespace {

/// The system's own words for a failure, as the file layer quotes them, and what each means to the player.
struct SystemWords {
    std::string_view words;
    PlayerDataTrouble trouble;
};

// Order matters where a failure holds the words of two entries: the earlier one wins.
constexpr std::array<SystemWords, 7> KnownFailures{{
    {"No space left on device", PlayerDataTrouble::DiskFull},
    {"Disk quota exceeded", PlayerDataTrouble::DiskFull},
    {"Permission denied", PlayerDataTrouble::FolderNotWritable},
    {"Operation not permitted", PlayerDataTrouble::FolderNotWritable},
    {"Read-only file system", PlayerDataTrouble::FolderNotWritable},
    {"The user folder was moved or replaced while the game ran", PlayerDataTrouble::FolderLost},
    {"The user folder's lock was taken away while the game ran", PlayerDataTrouble::FolderLost},
}};

} // namespace

bool TryGetSavingTrouble(const SaveFileResult& failure, PlayerDataTrouble& trouble) {
    // `trouble` is left untouched here, so a caller may rely on it only after `true`.
    if (failure.Success() || failure.ResultCode == SaveFileResultCode::ConcurrencyLocked) {
        return false;
    }
    // Stands when no entry matches, so an unknown failure is still reported.
    trouble = PlayerDataTrouble::SaveRefused;
    for (const SystemWords& known : KnownFailures) {
        // Table order outranks the field: "Permission denied" in `Cause` with "No space left on
        // device" in `ErrorMessage` gives `DiskFull`.
        if (ContainsText(failure.Cause, known.words) || ContainsText(failure.ErrorMessage, known.words)) {
            trouble = known.trouble;
            break;
        }
    }
    return true;
}

} // namespace Quill::FW2

#pragma once

#include "Engine/Core/Enum.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Serialization/FileResults.h"

#include <string>

namespace Quill::FW2 {

/// What keeps the player's progress from being kept, which the player is told of.
enum class PlayerDataTrouble {
    /// No copy of the slot could be read, so a new game began, and the files were kept aside.
    UnreadableSaveKeptAside,
    /// The same, where the files could not be moved aside.
    UnreadableSave,
    /// The system would not read one of the game's files just now, so the slot's files are left as they are and
    /// nothing is saved in it until it is read again.
    FilesUnavailable,
    /// The same where the folder of the saves is a link out of the user folder, which the game does not follow: what
    /// lies beyond it is left as it is, and nothing is saved until it is started again.
    FolderOutOfReach,
    /// The same for another of the game's files, such as its settings: the game goes on without what it holds and
    /// writes nothing over it until it is started again.
    OtherFileUnavailable,
    /// Another of the game's files was damaged, and is kept aside and made anew (`KeptAsideFiles`): what it held, a
    /// setting or a purchase, may be lost.
    OtherFileKeptAside,
    /// The disk has no room for the save.
    DiskFull,
    /// The folder of the saves may not be written, or lies on a disk that is read-only.
    FolderNotWritable,
    /// The user folder was moved away or replaced while the game ran, or its lock taken: the game writes nothing to
    /// the folder that now stands at its path, which another copy of the game may be using.
    FolderLost,
    /// The device refused the save for another reason.
    SaveRefused,
};

struct OnPlayerDataTroubleEvent {
    PlayerDataTrouble trouble = PlayerDataTrouble::SaveRefused;
    int slotNumber = 0;
    /// Where the slot's files lie.
    std::string folder;
    /// The file that could not be read, where one is to blame.
    std::string file;
};

/// Why the save failed, as the player can act on it. A refusal of the file queue is no trouble of the disk: `false`.
bool TryGetSavingTrouble(const SaveFileResult& failure, PlayerDataTrouble& trouble);

QUILL_ENUM(PlayerDataTrouble, UnreadableSaveKeptAside, UnreadableSave, FilesUnavailable, OtherFileUnavailable, DiskFull,
           FolderNotWritable, FolderLost, SaveRefused);

} // namespace Quill::FW2

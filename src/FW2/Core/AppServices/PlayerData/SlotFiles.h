#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Core/Time/DateTime.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/Serialization/SaveFileDescriptors.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::Trellis {
class SaveDataController;
class UniversalFileLoader;
} // namespace Quill::Trellis

namespace Quill::FW2 {

/// The files of one save slot as they lie on the disk: its save and its summary, each followed by the copies that the
/// loader reads in its place when it cannot be read.
class SlotFiles final {
public:
    /// Looks at them inside the call.
    SlotFiles(const SaveDataController& saves, const Ref<ISaveFileDescriptor>& slot);
    /// Looks at them in a file job, while the frames go on, and reads an unfinished save that stands there the way an
    /// awaitable load does: a disk that holds a call holds up only this look.
    static Task<SlotFiles> LookAsync(const SaveDataController& saves, Ref<ISaveFileDescriptor> slot);

    /// Whether the save or one of its backups is there, readable or not, or an unfinished save that is whole, which a
    /// save that could not be copied over the file leaves, or that the system would not read just now. One that does
    /// not load is none: it is left by a first save that was cut short. A file that the system would not let be looked
    /// at just now counts as there, since it may be.
    bool HasSave() const;
    /// Keeps every one of them aside, where the next save cannot write over it, and gives the names they are kept as:
    /// in file jobs, while the frames go on.
    Task<std::vector<std::string>> SetAsideAsync() const;
    /// The stamp of the latest write among the save and its copies, of those that read; none when none does. A game
    /// written in another's place is stamped after it, or a copy of the game that it replaced would outrank it. Each
    /// copy is read as an awaitable load reads it.
    Task<std::optional<DateTime>> LatestWriteAsync() const;
    /// Where the slot's save lies, and its copies with it.
    const std::string& Folder() const { return _folder; }
    /// The slot's save itself.
    const std::string& SavePath() const { return _savePath; }
    /// The same, with no look at the disk.
    static std::string FolderOf(const SaveDataController& saves, const Ref<ISaveFileDescriptor>& slot);

private:
    SlotFiles() = default;

    Handle<UniversalFileLoader> _loader;
    RecordType _type;
    std::string _folder;
    std::string _savePath;
    std::vector<std::string> _saves;
    std::vector<std::string> _summaries;
};

} // namespace Quill::FW2

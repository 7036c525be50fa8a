#pragma once

#include <exception>
#include <string>

namespace Quill::Engine {

/// What a failed read says of the file that was read, the one rule by which every reader of a file of the user folder
/// tells damage from a read that may pass. A reader asks it of whatever left its read, the decoding included, and never
/// tells the two apart by catching an error's type itself:
///
///     try {
///         settings = Decode(Files::ReadText(path, bound));
///     } catch (...) {
///         const ReadFailure failure = ReadFailure::Of(std::current_exception(), path);
///         if (!failure.IsDamage()) { LeaveAlone(failure.UnavailablePath()); return; } // nothing set aside or written
///         SetAside(path);
///     }
///
/// Damage is of that file alone: what was read whole and failed to decode, verify or keep within its bound, or an
/// entry at that very path that is not what it must be (no regular file, a link out of the folder). Every other
/// failure is "cannot read now": any failure of the system, which the file port throws as `FileUnavailableError` (a
/// stale handle, a lost connection, a full disk, an input or output error, too many open files), any other `IOError`,
/// a wait that was cancelled, too little memory, and whatever went wrong with another file that the
/// read needed, as a key, whose trouble is that file's and never the reader's own. Such a file may be whole, so its
/// reader sets nothing aside and writes nothing over it, and reads it again at the next start.
class ReadFailure final {
public:
    /// `failure` is what the read of the file at `path` threw.
    static ReadFailure Of(const std::exception_ptr& failure, const std::string& path);

    bool IsDamage() const { return _unavailablePath.empty(); }
    /// The file that could not be read now: the one read, or another that its read needed. Empty for damage.
    const std::string& UnavailablePath() const { return _unavailablePath; }
    /// The failure in its own words.
    const std::string& Reason() const { return _reason; }

private:
    std::string _unavailablePath;
    std::string _reason;
};

} // namespace Quill::Engine

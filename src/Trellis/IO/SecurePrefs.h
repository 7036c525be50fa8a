#pragma once

#include "Engine/Async/Task.h"
#include "Engine/IO/Bytes.h"
#include "Trellis/Fwd.h"
#include "Trellis/IO/KeyFileSide.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quill::Trellis {

/// Values that must not lie on disk in the clear, such as the keys of the save files.
///
/// Each is one file under "Keys" in the persistent data, protected by the platform's `IKeyStore`, and the same again
/// under "Keys.copy"; a "/" in a key leads into a subfolder. Once a start, before the first value is used, a file or a
/// copy that is missing or damaged, whatever stands in its place, is made again from the other, with a warning that
/// names it; a repair that cannot be written is said and tried again at the next start. That look-over is a file job,
/// given with the first `KeysReadAhead`, and every job given after it, which reads or writes keys, runs after it. A
/// read never repairs: a value whose file fails is read from its copy. Nothing is kept in memory, save what a
/// `HeldKeyWrites` or a `KeysReadAhead` holds for a moment, and every other failure is thrown.
namespace SecurePrefs {

/// The key files that a save's stages store or delete, held back so that the save's own file job writes them, ahead of
/// the file that needs them, instead of the frame writing and syncing each.
///
/// While it is open (`Open`), the setters and `DeleteKey` of the main thread change only what it holds, and the getters
/// and `HasKey` see what it holds. It holds each value as it was set: the job protects it with the key store as it
/// writes it, reading or making the master key there, so that no frame reads or makes the master key for a new value.
/// Any other use of a key that it holds, once it is closed and before it is taken (`Take`), writes what it holds to the
/// disk first, as if it had never held it. A held write that is neither taken nor so written never reaches the disk,
/// and the stored value stays as it was. Only one is open at a time, and never across a wait, where another save's
/// stages would store into it.
class HeldKeyWrites final {
public:
    /// One key file's new value, before the key store protects it, or none where it is deleted.
    struct Write {
        std::string path;
        std::optional<Bytes> content;
    };

    /// What a job needs to put the writes on the disk: it owns its bytes and paths.
    class Writes final {
    public:
        Writes() = default;
        explicit Writes(std::vector<Write> writes) : _writes(std::move(writes)) {}

        /// The files that they write or delete, for the job's claim.
        std::vector<std::string> Paths() const;
        /// In their order, each value protected and written whole and synced before the next; on any thread, and
        /// throws what fails.
        void Apply() const;

    private:
        std::vector<Write> _writes;
    };

    /// Holds the writes of the main thread while it lives.
    class OpenScope final {
    public:
        explicit OpenScope(HeldKeyWrites& held);
        OpenScope(const OpenScope&) = delete;
        OpenScope& operator=(const OpenScope&) = delete;
        ~OpenScope();

    private:
        HeldKeyWrites* _previous;
    };

    HeldKeyWrites();
    HeldKeyWrites(const HeldKeyWrites&) = delete;
    HeldKeyWrites& operator=(const HeldKeyWrites&) = delete;
    ~HeldKeyWrites();

    [[nodiscard]] OpenScope Open() { return OpenScope(*this); }
    /// Hands the writes over, and from then on the store reads the disk for them again: take them in the call that
    /// gives the job, which claims their paths, so that no read comes between.
    Writes Take();

    /// The held content of the key file, if it holds one: none inside for a deleted one.
    const Write* Find(const std::string& path) const;
    void Hold(std::string path, std::optional<Bytes> content);

private:
    std::vector<Write> _writes;
};

/// The key files that the stages of one load or save will read, read ahead in a file job so that the frame that runs
/// the stages reads none of them: the store's file, its copy, and the master key that opens them.
///
/// It is read on the worker thread as a read of the main thread would read them, and each read of the main thread
/// while it is open (`Open`) takes what it read in place of the disk: the side of a key whose two files differ, a held
/// write and every rule of the two files stay as they are. It serves only as long as no key file has been written,
/// deleted or set aside since its job read them: after that, the store reads the disk again. What it read is kept only
/// as long as it lives, and it is opened only around the call that reads the keys, never across a wait.
class KeysReadAhead final {
public:
    /// What stood at one key file's place.
    struct Read;

    class OpenScope final {
    public:
        explicit OpenScope(const KeysReadAhead& ahead);
        OpenScope(const OpenScope&) = delete;
        OpenScope& operator=(const OpenScope&) = delete;
        ~OpenScope();

    private:
        const KeysReadAhead* _previous;
    };

    /// On the main thread, before the job is given: the keys by their names in the store. The first of a start gives
    /// the look-over of the key files first, so that the job comes after it.
    explicit KeysReadAhead(const std::vector<std::string>& keys);
    KeysReadAhead(const KeysReadAhead&) = delete;
    KeysReadAhead& operator=(const KeysReadAhead&) = delete;
    ~KeysReadAhead();

    /// The key files and their copies, for the job's claim.
    std::vector<std::string> Paths() const;
    /// In the job, on the worker thread; a failure is kept and met again by the read that takes it.
    void ReadFiles();
    [[nodiscard]] OpenScope Open() const { return OpenScope(*this); }
    /// What was read of the path, or none where it does not serve for it.
    const Read* Find(const std::string& path) const;

private:
    std::vector<std::string> _paths;
    std::vector<Read> _reads;
    /// The store's count of key writes when its job began to read.
    unsigned _writesBefore = 0;
};

void SetString(const std::string& key, std::string_view value);
std::string GetString(const std::string& key, std::string_view defaultValue = {});
void SetFloat(const std::string& key, float value);
float GetFloat(const std::string& key, float defaultValue = 0.0f);
void SetInt(const std::string& key, int value);
int GetInt(const std::string& key, int defaultValue = 0);

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);
/// Moves a value that can no longer be read out of the way of a new one, under its file's name with ".damaged" after
/// it: the files that it sealed may yet be read if the master key that sealed it comes back.
void SetKeyAside(const std::string& key);
void DeleteAll();

/// Whether a key's file and copy both opened at the start, to different values: one is older than the other, or from
/// another user folder. Which is the key, only what it sealed can tell; until then each read gives the file's value,
/// or the copy's inside a `ReadingDifferingFrom` of the copies.
bool HasDifferingCopies();
/// Ends once the key files have been looked over this start, giving the look-over's job if nobody has yet, so that what
/// it found, such as `HasDifferingCopies`, is there to be asked without a frame waiting for the disk.
Task<> LookOverKeyFilesAsync();

/// While it lives, the main thread's reads of a key whose two files differ give the side that it names. Open it only
/// around the call that reads the key, never across a wait: whatever runs in the meantime reads its own side.
class ReadingDifferingFrom final {
public:
    explicit ReadingDifferingFrom(KeyFileSide side);
    ReadingDifferingFrom(const ReadingDifferingFrom&) = delete;
    ReadingDifferingFrom& operator=(const ReadingDifferingFrom&) = delete;
    ~ReadingDifferingFrom();

private:
    KeyFileSide _previous;
};

/// Keeps the side that opened what the keys sealed, or else the files, which are written first: the other file of each
/// such key is made again from it and the one that stood there kept aside, and the key store keeps the master key that
/// opens it.
void KeepDifferingFrom(KeyFileSide side);
/// There is never anything to save: each value is on disk when its setter returns.
inline void Save() {}

/// Reads the `SecurePrefsSettings` asset, if there is one. Until then the three below give their defaults.
void OnRuntimeMethodLoad();
bool AutoSave();
std::string KeysDirectoryName();
std::string KeysFileExtension();

} // namespace SecurePrefs

} // namespace Quill::Trellis

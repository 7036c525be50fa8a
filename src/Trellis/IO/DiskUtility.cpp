/*
 * Deletes, copies and moves files, probes folders for writing and opens file streams. Deleting,
 * copying and moving go through one wrapper that turns an exception into a logged false; looking
 * for a file, creating folders and opening streams let theirs through. The awaitable forms give
 * the same blocking functions to a file job, along with the paths that it touches.
 */
#include "Trellis/IO/DiskUtility.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"
#include "Engine/IO/Paths.h"

#include <random>

namespace Quill::Trellis {

namespace {

// Passes on the answer of the work, so a plain false, as for a missing source, logs nothing. An
// exception is logged twice, as a message with its text in place of {0} and then as itself.
template <class Work>
bool TryOnDisk(std::string_view failurePattern, Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        Log::Error(Format(failurePattern, error.what()));
        Log::Exception(std::current_exception());
        return false;
    }
}

/// Eight hexadecimal digits, a dot and three more, from the system's entropy. Not from the game's random numbers, which
/// a probe must not disturb.
std::string RandomFileName() {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::random_device entropy;
    std::string name;
    for (int index = 0; index < 11; ++index) {
        // The dot goes in before the ninth digit, which gives names such as "3f09a1c7.e42".
        if (index == 8) {
            name += '.';
        }
        // Sixteen divides the range of the entropy source evenly, so the remainder favours no
        // digit.
        name += Digits[entropy() % Digits.size()];
    }
    return name;
}

} // namespace

std::string DiskUtility::CombinePath(DirectoryType directoryType, std::string_view path) {
    return DirectoryTypeExtensions::Append(directoryType, path);
}

std::string DiskUtility::TrimLeadingSlashes(std::string_view text) {
    return std::string(Paths::TrimLeading(text));
}

std::string DiskUtility::TrimTrailingSlashes(std::string_view text) {
    return std::string(Paths::TrimTrailing(text));
}

bool DiskUtility::FileExists(const FileLocation& file) {
    return Files::Exists(file.Path());
}

bool DiskUtility::DeleteFile(const FileLocation& file) {
    return TryOnDisk("Encountered an exception while deleting file: {0}", [&] { return Files::Delete(file.Path()); });
}

Task<bool> DiskUtility::DeleteFileAsync(FileLocation file) {
    std::string path = file.Path();
    // The job keeps its own copy of the path, since it may run after this function has returned.
    // The temporary mark is lost on the way, which does not matter to a deletion.
    return RunFileJob<bool>({path}, [path] { return DeleteFile(path); });
}

bool DiskUtility::CopyFile(const FileLocation& source, const FileLocation& destination) {
    return TryOnDisk("Encountered an exception while copying file: {0}", [&] {
        if (!FileExists(source)) {
            return false;
        }
        // The folder must be there before the copy begins. This throws for a path without one, and
        // the wrapper around it answers that with false.
        CreateDirectoryFromFilePathIfNotExists(destination.Path());
        Files::Copy(source.Path(), destination.Path());
        return true;
    });
}

Task<bool> DiskUtility::CopyFileAsync(FileLocation source, FileLocation destination) {
    std::string from = source.Path();
    std::string to = destination.Path();
    return RunFileJob<bool>({from, to}, [from, to] { return CopyFile(from, to); });
}

bool DiskUtility::MoveFile(const FileLocation& source, const FileLocation& destination) {
    return TryOnDisk("Encountered an exception while moving file: {0}", [&] {
        if (!FileExists(source)) {
            return false;
        }
        // Unlike a copy, a move does not create the destination's folder first.
        Files::Move(source.Path(), destination.Path());
        return true;
    });
}

void DiskUtility::CreateDirectoryFromFilePathIfNotExists(const std::string& filePath) {
    CreateDirectoryItNotExists(Paths::Folder(filePath));
}

void DiskUtility::CreateDirectoryItNotExists(const std::string& directory) {
    if (directory.empty()) {
        throw ArgumentError("The directory's name is empty.");
    }
    Files::CreateFolder(directory);
}

bool DiskUtility::CanWriteToDirectory(const std::string& directory) {
    if (!Files::FolderExists(directory)) {
        return false;
    }
    try {
        const std::string probe = Paths::Join(directory, RandomFileName());
        // Closed before it is deleted, because some systems refuse to delete a file that is still
        // open.
        FileStream(probe, FileMode::CreateNew).Close();
        // A probe that cannot be deleted counts as a failure too.
        return Files::Delete(probe);
    } catch (const std::exception&) {
        // Nothing is logged: being unable to write is the answer here, not an error.
        return false;
    }
}

bool DiskUtility::CanWriteToDirectory(DirectoryType directoryType) {
    return CanWriteToDirectory(DirectoryTypeExtensions::ToDirectoryPath(directoryType));
}

bool DiskUtility::CanWriteToFilePathDirectory(const FileLocation& file) {
    return CanWriteToDirectory(Paths::Folder(file.Path()));
}

Ref<FileStream> DiskUtility::CreateWriteStream(const FileLocation& file) {
    if (file.IsTemporary()) {
        // No file can be created where a folder stands, so one at a temporary file's path is moved
        // out of the way first. For any other file a folder there is left alone.
        Files::SetAsideFolderAt(file.Path());
    }
    return New<FileStream>(file.Path(), file.IsTemporary() ? FileMode::CreateNew : FileMode::Create, BufferSize);
}

Ref<FileStream> DiskUtility::CreateReadStream(const std::string& filePath, std::int64_t bound) {
    return New<FileStream>(filePath, FileMode::Read, BufferSize, bound);
}

Ref<FileStream> DiskUtility::CreateReadWriteStream(const std::string& filePath) {
    return New<FileStream>(filePath, FileMode::ReadWrite, BufferSize);
}

} // namespace Quill::Trellis

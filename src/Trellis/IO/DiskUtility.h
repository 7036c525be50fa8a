#pragma once

#include "Engine/Async/Task.h"
#include "Engine/IO/FileStream.h"
#include "Trellis/IO/DirectoryType.h"

#include <string>
#include <string_view>

namespace Quill::Trellis {

/// The disk as the savers, loaders and backups use it. A failed copy or delete is logged and answered with false.
///
/// The awaitable forms copy and delete on the worker thread, so that the frames go on meanwhile; the game finishes
/// them before it quits.
namespace DiskUtility {

inline constexpr std::size_t BufferSize = 4096;

std::string CombinePath(DirectoryType directoryType, std::string_view path);
std::string TrimLeadingSlashes(std::string_view text);
std::string TrimTrailingSlashes(std::string_view text);

/// Throws where the system fails the look, as `Files::Exists` does: what cannot be seen now may be there.
bool FileExists(const FileLocation& file);
/// False, without a word, for a missing file.
bool DeleteFile(const FileLocation& file);
Task<bool> DeleteFileAsync(FileLocation file);
/// Replaces the destination atomically and creates its folder. False, without a word, for a missing source; false, with
/// the failure logged, for any failure of the disk, the look at the source included.
bool CopyFile(const FileLocation& source, const FileLocation& destination);
Task<bool> CopyFileAsync(FileLocation source, FileLocation destination);
/// Renames the file over the destination in one step. False as for a copy.
bool MoveFile(const FileLocation& source, const FileLocation& destination);

/// These two throw what goes wrong, as the streams do; a path without a folder is an `ArgumentError`.
void CreateDirectoryFromFilePathIfNotExists(const std::string& filePath);
void CreateDirectoryItNotExists(const std::string& directory);

/// Finds out by creating and deleting a file. False for a missing directory.
bool CanWriteToDirectory(const std::string& directory);
bool CanWriteToDirectory(DirectoryType directoryType);
bool CanWriteToFilePathDirectory(const FileLocation& file);

/// The caller closes these; until then the file is shared with nobody, or for reading with other readers. They serve
/// the awaitable pipeline too. A temporary file is made anew for writing (`FileMode::CreateNew`), any other emptied.
Ref<FileStream> CreateWriteStream(const FileLocation& file);
/// A file longer than `bound` is refused with `FileTooLargeError` as it opens.
Ref<FileStream> CreateReadStream(const std::string& filePath, std::int64_t bound = NoLengthBound);
Ref<FileStream> CreateReadWriteStream(const std::string& filePath);

} // namespace DiskUtility

} // namespace Quill::Trellis

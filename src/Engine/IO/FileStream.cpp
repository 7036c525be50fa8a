/*
 * Gathers small writes in _pending and passes them to the file in one piece, at an offset worked
 * out from _position. Whatever reads, moves the position or closes writes them out first. Opening
 * waits for file jobs on the path.
 */
#include "Engine/IO/FileStream.h"

#include "Engine/Core/Errors.h"
#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"

#include <algorithm>
#include <utility>

namespace Quill::Engine {

namespace {

std::unique_ptr<IFile> OpenAfterJobs(const std::string& path, FileMode mode, std::int64_t bound) {
    WaitForFileJobsOn(path);
    std::unique_ptr<IFile> file = mode == FileMode::Read
                                      ? Files::ReadPatiently([&] { return FileSystem().Open(path, mode); })
                                      : FileSystem().Open(path, mode);
    RequireLengthWithin(*file, path, bound);
    return file;
}

} // namespace

FileStream::FileStream(const std::string& path, FileMode mode, std::size_t bufferSize, std::int64_t bound)
    : _file(OpenAfterJobs(path, mode, bound)), _mode(mode), _bufferSize(bufferSize) {}

std::size_t FileStream::Read(ByteSpan buffer) {
    Flush();
    // The flush above lets the read see bytes just written, and must come before _position moves.
    const std::size_t count = Files::ReadPatiently([&] { return _file->Read(_position, buffer); });
    _position += static_cast<std::int64_t>(count);
    return count;
}

void FileStream::Write(ByteView bytes) {
    RequireOpen(_file != nullptr);
    if (!CanWrite()) {
        throw NotSupportedError("The file was opened for reading.");
    }
    // Set before any writing, so that Close still syncs after a write that failed partway.
    _needsSync = true;
    if (_pending.size() + bytes.size() > _bufferSize) {
        Flush();
    }
    // Such a write has already emptied _pending above, so going straight to the file keeps the
    // bytes in order.
    if (bytes.size() > _bufferSize) {
        _file->Write(_position, bytes);
    } else {
        Append(_pending, bytes);
    }
    _position += std::ssize(bytes);
}

void FileStream::Flush() {
    RequireOpen(_file != nullptr);
    WritePending(*_file);
}

void FileStream::Close() {
    // Taking the file out first leaves the stream closed even if a step below throws, and makes a
    // second Close do nothing.
    const std::unique_ptr<IFile> file = std::move(_file);
    if (file == nullptr) {
        return;
    }
    WritePending(*file);
    if (_needsSync) {
        file->Sync();
    }
    file->Close();
}

std::int64_t FileStream::Length() const {
    RequireOpen(_file != nullptr);
    // The pending bytes end at _position, so they may reach past the file's end: 100 bytes in the
    // file and a position of 105 give 105.
    return _pending.empty() ? _file->Length() : std::max(_file->Length(), _position);
}

std::int64_t FileStream::Position() const {
    RequireOpen(_file != nullptr);
    return _position;
}

void FileStream::SetPosition(std::int64_t value) {
    RequireNotBeforeStart(value);
    Flush();
    _position = value;
}

void FileStream::WritePending(IFile& file) {
    if (_pending.empty()) {
        return;
    }
    // With _position at 300 and 120 bytes pending, they go to offset 180. They are cleared only
    // after the write has succeeded.
    file.Write(_position - std::ssize(_pending), _pending);
    _pending.clear();
}

} // namespace Quill::Engine

#include "Engine/IO/NativeFile.h"
#include "Engine/IO/NativeFileSystem.h"

#include "Engine/IO/Paths.h"

#include <mutex>

#include <linux/openat2.h>

// The walk beneath the door's folders: which folder of the door a path lies in, the opening of a name beneath it that
// never leaves it, and what stands at a path that the system refused as it refuses a link.

namespace Quill::Engine {

namespace {

/// The path of `path` under `folder`, "" for the folder itself; none when it lies outside.
std::optional<std::string> RelativePath(const std::string& folder, const std::string& path) {
    if (folder.empty() || !path.starts_with(folder)) {
        return std::nullopt;
    }
    const std::string_view rest = std::string_view(path).substr(folder.size());
    if (!rest.empty() && rest.front() != '/') {
        return std::nullopt;
    }
    return std::string(Paths::TrimTrailing(Paths::TrimLeading(rest)));
}

} // namespace

std::optional<NativeFileSystem::Reach> NativeFileSystem::Beneath(const std::string& path) const {
    if (const std::optional<std::string> relative = RelativePath(_userFolder, path); relative && _folder >= 0) {
        return Reach{{}, _folder, *relative, true};
    }
    std::vector<std::string> covered;
    {
        const std::scoped_lock lock(_coveredMutex);
        covered = _coveredFolders;
    }
    for (const std::string& folder : covered) {
        const std::optional<std::string> relative = RelativePath(folder, path);
        if (!relative) {
            continue;
        }
        // Opened for each call, so that a folder made, moved or replaced meanwhile is the one at its path.
        Descriptor open(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!open.IsOpen() && IsNothingThere(errno)) {
            return std::nullopt;
        }
        if (!open.IsOpen()) {
            ThrowReadError("reach", path);
        }
        const int descriptor = open.Get();
        return Reach{std::move(open), descriptor, *relative, false};
    }
    return std::nullopt;
}

NativeFileSystem::Reach NativeFileSystem::FromItsFolder(const std::string& path) {
    const std::string folder = Paths::Folder(path);
    Descriptor open(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!open.IsOpen()) {
        ThrowSystemError("reach", path);
    }
    const int descriptor = open.Get();
    return Reach{std::move(open), descriptor, Paths::FileName(path), false};
}

int NativeFileSystem::OpenBeneath(int root, const std::string& relative, int flags, unsigned permissions) const {
    const char* const path = relative.empty() ? "." : relative.c_str();
    if (_hasOpenAt2.load()) {
        const int descriptor = RetryIfInterrupted([&] {
            return _calls.openAt2(root, path, static_cast<std::uint64_t>(flags | O_CLOEXEC), permissions,
                                  RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS);
        });
        if (descriptor >= 0 || errno != ENOSYS) {
            return descriptor;
        }
        _hasOpenAt2.store(false);
    }
    // A name at a time, none of them a link, and none "..": what openat2 keeps beneath the folder, and stricter.
    Descriptor folder;
    std::string_view rest = relative;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        const bool isLast = slash == std::string_view::npos;
        const int at = folder.IsOpen() ? folder.Get() : root;
        if (name == "..") {
            errno = EXDEV;
            return -1;
        }
        if (isLast) {
            return RetryIfInterrupted([&] {
                return ::openat(at, name.empty() ? "." : name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, permissions);
            });
        }
        rest = rest.substr(slash + 1);
        if (name.empty() || name == ".") {
            continue;
        }
        Descriptor next(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.IsOpen()) {
            // A link where a folder is asked for reads as "not a folder"; it is a link that is not followed.
            struct stat status = {};
            if (::fstatat(at, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode)) {
                errno = ELOOP;
            }
            return -1;
        }
        folder = std::move(next);
    }
}

NativeFileSystem::Place NativeFileSystem::PlaceOf(const Reach& reach, const std::string& path) const {
    const std::string& relative = reach.relative;
    const std::size_t slash = relative.rfind('/');
    const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") {
        ThrowSystemError("reach", path, name.empty() ? EINVAL : EXDEV);
    }
    Descriptor folder(OpenBeneath(reach.folder, slash == std::string::npos ? std::string() : relative.substr(0, slash),
                                  O_PATH | O_DIRECTORY));
    if (!folder.IsOpen()) {
        ThrowSystemError("reach", path);
    }
    return {std::move(folder), name};
}

NativeFileSystem::Standing NativeFileSystem::StandingOf(const Reach& reach, const std::string& path,
                                                        bool mayBeFolder) const {
    // A name at a time from the open folder, as the door's own walk goes, none of them followed.
    Descriptor folder;
    std::string_view rest = reach.relative;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string name(rest.substr(0, slash));
        const bool isLast = slash == std::string_view::npos;
        rest = isLast ? std::string_view() : rest.substr(slash + 1);
        if (name == "..") {
            return Standing::NotAsItMust;
        }
        if ((name.empty() || name == ".") && !isLast) {
            continue;
        }
        const int at = folder.IsOpen() ? folder.Get() : reach.folder;
        const std::optional<struct stat> status = EntryStatusOf(at, name.empty() ? "." : name.c_str(), path);
        if (!status) {
            return Standing::Nothing;
        }
        if (S_ISLNK(status->st_mode)) {
            return Standing::NotAsItMust;
        }
        if (isLast) {
            const bool isAsItMust = S_ISREG(status->st_mode) || (mayBeFolder && S_ISDIR(status->st_mode));
            return isAsItMust ? Standing::AsItMust : Standing::NotAsItMust;
        }
        if (!S_ISDIR(status->st_mode)) {
            return Standing::Nothing;
        }
        Descriptor next(::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.IsOpen()) {
            ThrowOpenedReadError("look at", path);
        }
        folder = std::move(next);
    }
}

void NativeFileSystem::ThrowReadOpeningError(const Reach& reach, const std::string& path, int flags) const {
    const int code = errno;
    // The system gives these of a link or a socket, and a disk may give them of a whole file: what stands at the path
    // tells which.
    if (IsNoFileThere(code) && (flags & (O_ACCMODE | O_CREAT)) == O_RDONLY) {
        const Standing standing = StandingOf(reach, path, false);
        if (standing == Standing::AsItMust) {
            ThrowOpenedReadError("open", path, code);
        }
        if (standing == Standing::Nothing) {
            ThrowReadError("open", path, ENOENT);
        }
    }
    NativeFile::ThrowOpenError(path, flags, code);
}

} // namespace Quill::Engine

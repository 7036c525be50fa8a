/*
 * Turns the system's error codes into the engine's exceptions, and looks up entries and their
 * inodes. Which function throws decides what a caller may do next: `ReadPatiently` repeats only a
 * `FileUnavailableError`, while damage and absence go straight through it.
 */
#include "Engine/IO/NativeFile.h"

#include "Engine/IO/FileSystem.h"

#include <system_error>

namespace Quill::Engine {

std::string DescribeError(int code) {
    // The kernel's own words for these speak of devices and loops, where the game refused to leave its folder.
    if (code == EXDEV) {
        return "It lies beyond a link or \"..\" that leads out of the user folder";
    }
    if (code == ELOOP) {
        return "It is a link, which the game does not follow there";
    }
    return std::generic_category().message(code);
}

[[noreturn]] void ThrowSystemError(const char* verb, const std::string& path, int code) {
    const std::string message = std::string("Cannot ") + verb + " \"" + path + "\": " + DescribeError(code);
    if (code == EACCES || code == EPERM) {
        throw AccessDeniedError(message);
    }
    throw IOError(message);
}

// By example, ELOOP is thrown as damage, ENOENT as a plain IOError and EIO as unavailable, to be
// tried again.
[[noreturn]] void ThrowReadError(const char* verb, const std::string& path, int code) {
    const std::string message = std::string("Cannot ") + verb + " \"" + path + "\": " + DescribeError(code);
    if (IsNoFileThere(code)) {
        throw FileDamagedError(message, path);
    }
    if (IsNothingThere(code)) {
        throw IOError(message);
    }
    throw FileUnavailableError(message, path);
}

// Uses the generic words, since those of `DescribeError` would blame a link for the failure of a
// file already open.
[[noreturn]] void ThrowOpenedReadError(const char* verb, const std::string& path, int code) {
    throw FileUnavailableError(
        std::string("Cannot ") + verb + " \"" + path + "\": " + std::generic_category().message(code), path);
}

// Follows links, unlike `InodeAt`. Any failure gives empty, which `NativeFile::Lock` finds unequal
// to every inode and so refuses an exclusive lock.
std::optional<ino_t> InodeAtPath(const std::string& path) {
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return status.st_ino;
}

std::optional<ino_t> InodeAt(int folder, const std::string& name) {
    struct stat status = {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return status.st_ino;
}

std::optional<struct stat> EntryStatusOf(int folder, const char* name, const std::string& path) {
    struct stat status = {};
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
        // `errno` is read here and again as the default argument of the throws below, so no other
        // system call may come in between.
        if (IsNothingThere(errno)) {
            return std::nullopt;
        }
        // The look follows no link at the name, and an open folder none on the way: whatever it answers is the
        // system's.
        if (folder != AT_FDCWD) {
            ThrowOpenedReadError("look at", path);
        }
        ThrowReadError("look at", path);
    }
    return status;
}

} // namespace Quill::Engine

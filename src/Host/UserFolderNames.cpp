/*
 * Measures a folder's absolute path in bytes against the limits of the file system it would lie
 * on. The parts are checked before the whole, and the first failure gives the reason. An empty
 * reason passes through as no refusal.
 */
#include "Host/UserFolderNames.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"

#include <filesystem>
#include <system_error>

#include <climits>
#include <unistd.h>

namespace Quill::Host {

namespace {

/// The system's limit for the folder, as the nearest existing folder above it answers, else the common one.
long LimitFor(const std::filesystem::path& folder, int name, long common) {
    std::error_code failure;
    for (std::filesystem::path candidate = folder; !candidate.empty(); candidate = candidate.parent_path()) {
        if (std::filesystem::is_directory(candidate, failure)) {
            const long limit = ::pathconf(candidate.c_str(), name);
            // `pathconf` gives -1 both for an error and for no fixed limit, so the common value
            // serves for either.
            return limit > 0 ? limit : common;
        }
        // The root is its own parent, so without this the climb would never end.
        if (candidate == candidate.parent_path()) {
            break;
        }
    }
    return common;
}

/// Why the system cannot name the game's files in the folder, in a few words; empty when it can.
std::string WhyUnnameable(const std::filesystem::path& absolute) {
    const long nameMax = LimitFor(absolute, _PC_NAME_MAX, NAME_MAX);
    for (const std::filesystem::path& part : absolute) {
        if (static_cast<long>(part.native().size()) > nameMax) {
            return Engine::Format("its name \"{0}\" is longer than the {1} bytes that the system gives a name",
                                  Engine::Excerpt(part.native()), nameMax);
        }
    }
    const long pathMax = LimitFor(absolute, _PC_PATH_MAX, PATH_MAX);
    const auto length = static_cast<long>(absolute.native().size());
    // The 1 is the slash after the folder, and equality is refused because the limit counts the
    // closing null: with 4096, a path of 3966 bytes passes and one of 3967 does not.
    if (length + 1 + static_cast<long>(UserFolderNames::LongestInside) >= pathMax) {
        return Engine::Format("its path of {0} bytes leaves too little of the {1} that the system gives a path for the "
                              "names of the game's files",
                              length, pathMax);
    }
    return {};
}

} // namespace

std::string UserFolderNames::Refusal(const std::string& folder) {
    std::error_code failure;
    // Normalized as text alone: `/a/../b` is measured as `/b`, and links are not followed.
    const std::filesystem::path absolute = std::filesystem::absolute(folder, failure).lexically_normal();
    const std::string why = WhyUnnameable(absolute);
    if (why.empty()) {
        return {};
    }
    return Engine::Format("The game cannot keep its files in the user folder {0}: {1}.",
                          Engine::Excerpt(absolute.native()), why);
}

} // namespace Quill::Host

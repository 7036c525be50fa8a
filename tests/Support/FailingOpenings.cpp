#include "Support/FailingOpenings.h"

#include "Engine/IO/FileJobs.h"
#include "Engine/IO/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace Quill::Testing {

namespace {

// The calls are plain functions, so the one failing door of a test keeps its count here.
std::atomic<int> failingError = 0;
std::atomic<int> failingOpening = -1;
std::atomic<int> openingCount = 0;
std::atomic<bool> hasStruck = false;
std::atomic<bool> isLasting = false;
/// Written once, by the opening that fails, before `hasStruck` says so.
std::string struckPath;
/// Set while no opening counts, so that no other thread reads it as it changes.
std::vector<std::string> countedNames;

std::map<std::string, Bytes> FilesIn(const std::string& folder) {
    std::map<std::string, Bytes> files;
    for (const std::string& path : Files::List(folder)) {
        files[path] = Files::ReadBytes(path);
    }
    return files;
}

bool IsCounted(const char* path) {
    if (countedNames.empty()) {
        return true;
    }
    const std::string_view name(path);
    return std::ranges::any_of(countedNames, [&](const std::string& counted) { return name.starts_with(counted); });
}

int OpenAt2FailingOnce(int folder, const char* path, std::uint64_t flags, std::uint64_t mode, std::uint64_t resolve) {
    if (isLasting.load() && hasStruck.load() && struckPath == path) {
        errno = failingError.load();
        return -1;
    }
    if (IsCounted(path) && openingCount++ == failingOpening.load()) {
        struckPath = path;
        hasStruck = true;
        errno = failingError.load();
        return -1;
    }
    return SystemCalls::Machine().openAt2(folder, path, flags, mode, resolve);
}

SystemCalls CallsFailingOnce() {
    SystemCalls calls = SystemCalls::Machine();
    calls.openAt2 = OpenAt2FailingOnce;
    return calls;
}

} // namespace

FailingOpenings::FailingOpenings(const std::string& userFolder, int error, int opening, std::vector<std::string> names)
    : _disk(CallsFailingOnce()) {
    if (!_disk.OpenUserFolder(userFolder, false).MayRun()) {
        throw std::runtime_error("Cannot open the user folder " + userFolder);
    }
    countedNames = std::move(names);
    failingError = error;
    failingOpening = opening;
    openingCount = 0;
    hasStruck = false;
    isLasting = false;
    struckPath.clear();
    // Its refusals pass with the next try alone: a sweep of a road's openings would wait a moment of the real clock at
    // each try again, most of its time with a name that fails from then on.
    Files::SetPauseBetweenReads(std::chrono::milliseconds(0));
}

FailingOpenings::~FailingOpenings() {
    // The worker thread's file jobs must not outlive the door that they were given.
    WaitForFileJobs();
    Heal();
    Files::SetPauseBetweenReads(std::nullopt);
}

bool FailingOpenings::HasStruck() const {
    return hasStruck.load();
}

void FailingOpenings::FailItsNameFromThenOn() {
    isLasting = true;
}

std::string FailingOpenings::StruckName() const {
    return hasStruck.load() ? struckPath : std::string();
}

int FailingOpenings::Count() const {
    return openingCount.load();
}

void FailingOpenings::Heal() {
    failingOpening = -1;
    isLasting = false;
}

void ExpectEachFailingOpeningToBeReadThrough(const std::string& userFolder, const Action<>& restart,
                                             const Action<>& read) {
    const std::map<std::string, Bytes> before = FilesIn(userFolder);
    for (const int error : PassingOpeningErrors) {
        for (int opening = 0;; ++opening) {
            SCOPED_TRACE(std::string(std::strerror(error)) + " at opening " + std::to_string(opening));
            restart();
            bool hasStruck = false;
            {
                FailingOpenings disk(userFolder, error, opening);
                try {
                    read();
                } catch (const FileUnavailableError& failure) {
                    ADD_FAILURE() << "the other file is read: " << failure.what();
                }
                hasStruck = disk.HasStruck();
            }
            EXPECT_EQ(FilesIn(userFolder), before) << "nothing is set aside or made again";
            if (!hasStruck || testing::Test::HasFailure()) {
                break;
            }
        }
    }
}

} // namespace Quill::Testing

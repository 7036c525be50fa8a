#include "Engine/Core/SystemInfo.h"

#include "Engine/Core/Collections/OrderedMap.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/Strings.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/utsname.h>
#include <unistd.h>

namespace Quill::Engine {
namespace {

/// "" when the file cannot be read.
std::string FirstLineOfSystemFile(const std::string& path) {
    std::string line;
    std::getline(std::ifstream(path), line);
    return Trim(line);
}

std::string LanguageCodeOfUser() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* setting = std::getenv(variable);
        if (setting && *setting) {
            const std::string code = SplitAny(setting, "_.@").front();
            return code == "C" || code == "POSIX" ? "en" : code;
        }
    }
    return "en";
}

std::string NameOfProcess(const std::string& folder) {
    return FirstLineOfSystemFile(folder + "/comm");
}

std::string ExecutableOfProcess(const std::string& folder) {
    std::error_code hiddenFromUs;
    return std::filesystem::read_symlink(folder + "/exe", hiddenFromUs);
}

int CountProcessesSharing(std::string (*trait)(const std::string& folder)) {
    const std::string ownTrait = trait("/proc/self");
    int count = 1;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", unreadable)) {
        int id = 0;
        if (TryParse(entry.path().filename().string(), id) && id != getpid() && trait(entry.path()) == ownTrait) {
            ++count;
        }
    }
    return count;
}

} // namespace

SystemInfo::SystemInfo()
    : languageCode(LanguageCodeOfUser()),
      deviceModel(FirstLineOfSystemFile("/sys/class/dmi/id/product_name")),
      deviceUniqueIdentifier(FirstLineOfSystemFile("/etc/machine-id")) {
    utsname system{};
    uname(&system);
    operatingSystem = Format("{0} {1}", system.sysname, system.release);
    if (deviceModel.empty()) {
        deviceModel = Format("Computer ({0})", system.machine);
    }
    constexpr long bytesPerMegabyte = 1024 * 1024;
    memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / bytesPerMegabyte);
    graphicsMemoryMegabytes = memoryMegabytes / 4;
}

SystemLanguage SystemInfo::Language() const {
    using enum SystemLanguage;
    static const OrderedMap<std::string, SystemLanguage> languages{
        {"de", German},   {"en", English}, {"es", Spanish}, {"fr", French}, {"it", Italian},
        {"ja", Japanese}, {"ko", Korean},  {"nl", Dutch},   {"pl", Polish}, {"pt", Portuguese},
        {"ru", Russian},  {"tr", Turkish}, {"zh", Chinese}};
    return languages.GetOrDefault(languageCode, Unknown);
}

std::string Processes::CurrentName() {
    return NameOfProcess("/proc/self");
}

int Processes::CountWithCurrentName() {
    return CountProcessesSharing(NameOfProcess);
}

int Processes::CountWithCurrentExecutable() {
    return CountProcessesSharing(ExecutableOfProcess);
}

} // namespace Quill::Engine

#pragma once

#include "Engine/Core/Enum.h"

#include <string>

namespace Quill::Engine {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IOS, XboxOne, Switch };
QUILL_ENUM(RuntimePlatform, Linux, Windows, MacOS, Android, IOS, XboxOne, Switch);

enum class SystemLanguage {
    Unknown,
    Chinese,
    Dutch,
    English,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Turkish
};
QUILL_ENUM(SystemLanguage, Unknown, Chinese, Dutch, English, French, German, Italian, Japanese, Korean, Polish,
           Portuguese, Russian, Spanish, Turkish);

/// Facts about the device, reached as `Global<SystemInfo>()`. They are read once; the host and tests may overwrite
/// them.
struct SystemInfo {
    SystemInfo();

    SystemLanguage Language() const;

    RuntimePlatform platform = RuntimePlatform::Linux;
    /// The user's language as a code such as "de".
    std::string languageCode;
    std::string deviceModel;
    std::string operatingSystem;
    /// The id that tells this device from others, as the system keeps it; "" when the system has none.
    std::string deviceUniqueIdentifier;
    int memoryMegabytes = 0;
    /// The renderer draws from main memory or does not say, so this starts as a quarter of it.
    int graphicsMemoryMegabytes = 0;
};

/// The programs running on this machine, as far as the user may see them. Each count includes this process.
namespace Processes {

std::string CurrentName();
int CountWithCurrentName();
int CountWithCurrentExecutable();

} // namespace Processes

} // namespace Quill::Engine

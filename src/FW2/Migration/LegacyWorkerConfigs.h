#pragma once

#include "FW2/Core/Widgets/Settings/DropdownUtility.h"
#include "FW2/Legacy/WorkerIndex.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// A worker of the previous version, by the index its save files it under, and the skins a player could own for it.
class LegacyWorkerConfig final {
public:
    LegacyWorkerConfig(Legacy::WorkerIndex workerIndex, std::string workerKey, std::vector<std::string> skinKeys)
        : _workerIndex(workerIndex), _workerKey(std::move(workerKey)), _skinKeys(std::move(skinKeys)) {}

    Legacy::WorkerIndex WorkerIndex() const { return _workerIndex; }
    const std::string& WorkerKey() const { return _workerKey; }
    const std::vector<std::string>& SkinKeys() const { return _skinKeys; }

private:
    Legacy::WorkerIndex _workerIndex;
    std::string _workerKey;
    std::vector<std::string> _skinKeys;
};

/// Every worker of the previous version. Only authoring reads it. The three universal workers (indices 1 to 3) had
/// no key of their own there; they are named "uni1" to "uni3" here and own no skins.
class LegacyWorkerConfigs final {
public:
    static const LegacyWorkerConfig Aide;
    static const LegacyWorkerConfig Aiya;
    static const LegacyWorkerConfig Banh;
    static const LegacyWorkerConfig Bear;
    static const LegacyWorkerConfig Bobb;
    static const LegacyWorkerConfig Cass;
    static const LegacyWorkerConfig Celi;
    static const LegacyWorkerConfig Cris;
    static const LegacyWorkerConfig Diya;
    static const LegacyWorkerConfig Fara;
    static const LegacyWorkerConfig Gale;
    static const LegacyWorkerConfig Genz;
    static const LegacyWorkerConfig Gonr;
    static const LegacyWorkerConfig Hear;
    static const LegacyWorkerConfig Hele;
    static const LegacyWorkerConfig Jack;
    static const LegacyWorkerConfig Jemm;
    static const LegacyWorkerConfig Jric;
    static const LegacyWorkerConfig Jule;
    static const LegacyWorkerConfig Lizz;
    static const LegacyWorkerConfig Luna;
    static const LegacyWorkerConfig Moeg;
    static const LegacyWorkerConfig Nate;
    static const LegacyWorkerConfig Niny;
    static const LegacyWorkerConfig Shei;
    static const LegacyWorkerConfig Tmbe;
    static const LegacyWorkerConfig Will;
    static const LegacyWorkerConfig Yuki;
    static const LegacyWorkerConfig Uni1;
    static const LegacyWorkerConfig Uni2;
    static const LegacyWorkerConfig Uni3;

    /// Sorted by key.
    static const std::vector<const LegacyWorkerConfig*>& GetAll();
    static DropdownList<std::string> GetWorkerKeysDropdownList();
    /// Empty for a key that names no worker; keys are matched exactly.
    static DropdownList<std::string> GetWorkerSkinKeysDropdownList(const std::string& workerKey);
    static DropdownList<std::string> GetWorkerSkinKeysDropdownList(Legacy::WorkerIndex workerIndex);
};

} // namespace Quill::FW2

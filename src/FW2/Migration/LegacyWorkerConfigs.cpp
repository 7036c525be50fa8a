#include "FW2/Migration/LegacyWorkerConfigs.h"

#include "FW2/Migration/LegacyCatalogOrder.h"

namespace Quill::FW2 {

const LegacyWorkerConfig LegacyWorkerConfigs::Aide(29, "aide", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Aiya(19, "aiya", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Banh(30, "banh", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Bear(13, "bear", {"wand"});
const LegacyWorkerConfig LegacyWorkerConfigs::Bobb(18, "bobb", {"holl"});
const LegacyWorkerConfig LegacyWorkerConfigs::Cass(22, "cass", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Celi(10, "celi", {"cupi"});
const LegacyWorkerConfig LegacyWorkerConfigs::Cris(28, "cris", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Diya(14, "diya", {"ench"});
const LegacyWorkerConfig LegacyWorkerConfigs::Fara(16, "fara", {"fros"});
const LegacyWorkerConfig LegacyWorkerConfigs::Gale(15, "gale", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Genz(9, "genz", {"vamp"});
const LegacyWorkerConfig LegacyWorkerConfigs::Gonr(21, "gonr", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Hear(8, "hear", {"quee"});
const LegacyWorkerConfig LegacyWorkerConfigs::Hele(27, "hele", {"hall", "lny", "summ", "wint"});
const LegacyWorkerConfig LegacyWorkerConfigs::Jack(24, "jack", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Jemm(25, "jemm", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Jric(5, "jric", {"camp"});
const LegacyWorkerConfig LegacyWorkerConfigs::Jule(23, "jule", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Lizz(0, "lizz", {"jing"});
const LegacyWorkerConfig LegacyWorkerConfigs::Luna(11, "luna", {"misc"});
const LegacyWorkerConfig LegacyWorkerConfigs::Moeg(7, "moeg", {"myst"});
const LegacyWorkerConfig LegacyWorkerConfigs::Nate(6, "nate", {"iceh", "leis"});
const LegacyWorkerConfig LegacyWorkerConfigs::Niny(4, "niny", {"teat", "wint"});
const LegacyWorkerConfig LegacyWorkerConfigs::Shei(26, "shei", {"wate"});
const LegacyWorkerConfig LegacyWorkerConfigs::Tmbe(20, "tmbe", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Will(12, "will", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Yuki(17, "yuki", {"rosy"});
const LegacyWorkerConfig LegacyWorkerConfigs::Uni1(1, "uni1", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Uni2(2, "uni2", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Uni3(3, "uni3", {});

const std::vector<const LegacyWorkerConfig*>& LegacyWorkerConfigs::GetAll() {
    static const std::vector<const LegacyWorkerConfig*> cache =
        SortedByKey(std::vector<const LegacyWorkerConfig*>{&Aide, &Aiya, &Banh, &Bear, &Bobb, &Cass, &Celi, &Cris,
                                                           &Diya, &Fara, &Gale, &Genz, &Gonr, &Hear, &Hele, &Jack,
                                                           &Jemm, &Jric, &Jule, &Lizz, &Luna, &Moeg, &Nate, &Niny,
                                                           &Shei, &Tmbe, &Will, &Yuki, &Uni1, &Uni2, &Uni3},
                    [](const LegacyWorkerConfig* config) { return config->WorkerKey(); });
    return cache;
}

DropdownList<std::string> LegacyWorkerConfigs::GetWorkerKeysDropdownList() {
    DropdownList<std::string> list;
    for (const LegacyWorkerConfig* config : GetAll()) {
        list.push_back({config->WorkerKey(), config->WorkerKey()});
    }
    return list;
}

DropdownList<std::string> LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList(const std::string& workerKey) {
    for (const LegacyWorkerConfig* config : GetAll()) {
        if (config->WorkerKey() == workerKey) {
            return KeysDropdownList(config->SkinKeys());
        }
    }
    return {};
}

DropdownList<std::string> LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList(std::int32_t workerIndex) {
    for (const LegacyWorkerConfig* config : GetAll()) {
        if (config->WorkerIndex() == workerIndex) {
            return KeysDropdownList(config->SkinKeys());
        }
    }
    return {};
}

} // namespace Quill::FW2

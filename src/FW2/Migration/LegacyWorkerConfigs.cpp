/*
 * Defines the fixed table of the previous version's workers and offers it as dropdown choices.
 * Each worker is one static object holding its save index, its key and its skin keys. GetAll
 * gathers pointers to them in a list sorted by key, built once, and the dropdown methods all walk
 * that list. A new worker therefore needs a declaration, a definition and an entry in GetAll.
 */
#include "FW2/Migration/LegacyWorkerConfigs.h"

#include "FW2/Migration/LegacyCatalogOrder.h"

namespace Quill::FW2 {

// The arguments are the save index, the worker key and the skin keys; empty braces mean the worker
// has no skins. The order of these definitions does not affect the dropdowns, because GetAll
// sorts.
const LegacyWorkerConfig LegacyWorkerConfigs::Aide(Legacy::WorkerIndex::GoldridgeAiden, "aide", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Aiya(Legacy::WorkerIndex::CrimsonpassAiyana, "aiya", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Banh(Legacy::WorkerIndex::GoldridgeBanhilde, "banh", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Bear(Legacy::WorkerIndex::FortshireBear, "bear", {"wand"});
const LegacyWorkerConfig LegacyWorkerConfigs::Bobb(Legacy::WorkerIndex::CrimsonpassBobbi, "bobb", {"holl"});
const LegacyWorkerConfig LegacyWorkerConfigs::Cass(Legacy::WorkerIndex::DrywindsCassandra, "cass", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Celi(Legacy::WorkerIndex::ShroudlandCelia, "celi", {"cupi"});
const LegacyWorkerConfig LegacyWorkerConfigs::Cris(Legacy::WorkerIndex::GoldridgeCriss, "cris", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Diya(Legacy::WorkerIndex::FortshireDiya, "diya", {"ench"});
const LegacyWorkerConfig LegacyWorkerConfigs::Fara(Legacy::WorkerIndex::TropicvaleFarah, "fara", {"fros"});
const LegacyWorkerConfig LegacyWorkerConfigs::Gale(Legacy::WorkerIndex::TropicvaleGalen, "gale", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Genz(Legacy::WorkerIndex::ShroudlandGenzy, "genz", {"vamp"});
const LegacyWorkerConfig LegacyWorkerConfigs::Gonr(Legacy::WorkerIndex::DrywindsGon, "gonr", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Hear(Legacy::WorkerIndex::EversandHeart, "hear", {"quee"});
const LegacyWorkerConfig LegacyWorkerConfigs::Hele(Legacy::WorkerIndex::SeasonalHelenna, "hele",
                                                   {"hall", "lny", "summ", "wint"});
const LegacyWorkerConfig LegacyWorkerConfigs::Jack(Legacy::WorkerIndex::RadiantlushJack, "jack", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Jemm(Legacy::WorkerIndex::RadiantlushJemme, "jemm", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Jric(Legacy::WorkerIndex::PeakwoodJric, "jric", {"camp"});
const LegacyWorkerConfig LegacyWorkerConfigs::Jule(Legacy::WorkerIndex::DrywindsJules, "jule", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Lizz(Legacy::WorkerIndex::PeakwoodLizzie, "lizz", {"jing"});
const LegacyWorkerConfig LegacyWorkerConfigs::Luna(Legacy::WorkerIndex::ShroudlandLuna, "luna", {"misc"});
const LegacyWorkerConfig LegacyWorkerConfigs::Moeg(Legacy::WorkerIndex::EversandMoe, "moeg", {"myst"});
const LegacyWorkerConfig LegacyWorkerConfigs::Nate(Legacy::WorkerIndex::EversandNate, "nate", {"iceh", "leis"});
const LegacyWorkerConfig LegacyWorkerConfigs::Niny(Legacy::WorkerIndex::PeakwoodNinya, "niny", {"teat", "wint"});
const LegacyWorkerConfig LegacyWorkerConfigs::Shei(Legacy::WorkerIndex::RadiantlushSheila, "shei", {"wate"});
const LegacyWorkerConfig LegacyWorkerConfigs::Tmbe(Legacy::WorkerIndex::CrimsonpassTmber, "tmbe", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Will(Legacy::WorkerIndex::FortshireWillard, "will", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Yuki(Legacy::WorkerIndex::TropicvaleYuki, "yuki", {"rosy"});
// A plain number does not become the enum type by itself, hence the casts. Indices 1 to 3 go to
// uni1 to uni3 in that order.
const LegacyWorkerConfig LegacyWorkerConfigs::Uni1(static_cast<Legacy::WorkerIndex>(1), "uni1", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Uni2(static_cast<Legacy::WorkerIndex>(2), "uni2", {});
const LegacyWorkerConfig LegacyWorkerConfigs::Uni3(static_cast<Legacy::WorkerIndex>(3), "uni3", {});

const std::vector<const LegacyWorkerConfig*>& LegacyWorkerConfigs::GetAll() {
    // Built on the first call and kept for the rest of the program. Sorting reads the keys, so
    // that first call has to come after the static workers above are constructed, not from a
    // static initializer in another source file. The pointers stay valid because they point to
    // static objects. A worker missing from this list still compiles but cannot be found by any
    // method below; uni1 to uni3 are written last and sorted into place.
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
        // The key fills both halves of the entry, so what is displayed and what is stored are the
        // same text.
        list.push_back({config->WorkerKey(), config->WorkerKey()});
    }
    return list;
}

DropdownList<std::string> LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList(const std::string& workerKey) {
    // A linear search that stops at the first match, so keys have to be unique. "hele" leads to
    // its four skin keys, while "Hele" matches nothing and falls through to the empty list.
    for (const LegacyWorkerConfig* config : GetAll()) {
        if (config->WorkerKey() == workerKey) {
            return KeysDropdownList(config->SkinKeys());
        }
    }
    return {};
}

DropdownList<std::string> LegacyWorkerConfigs::GetWorkerSkinKeysDropdownList(Legacy::WorkerIndex workerIndex) {
    // The same search by save index, for callers that hold no key: index 2 finds uni2. An index
    // that no entry has gives the empty list, and of two entries sharing an index only the first
    // by key would be found.
    for (const LegacyWorkerConfig* config : GetAll()) {
        if (config->WorkerIndex() == workerIndex) {
            return KeysDropdownList(config->SkinKeys());
        }
    }
    return {};
}

} // namespace Quill::FW2

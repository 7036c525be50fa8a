/*
 * Defines the fixed catalog of legacy patrons with their skin keys and turns it into choice lists
 * for an editor. The constants feed GetAll, which sorts pointers to them once and keeps the
 * result. Both dropdown methods walk that sorted list, one to offer the patrons and the other to
 * find a single patron and offer its skins. An entry shows the same text that it writes, so a key
 * changed here no longer matches maps written with the old one.
 */
#include "FW2/Migration/LegacyPatronConfigs.h"

#include "FW2/Migration/LegacyCatalogOrder.h"

namespace Quill::FW2 {

// Each patron needs three matching places: the declaration in the class, the definition here and a
// pointer in GetAll. One left out of GetAll compiles but appears in neither dropdown. Skin keys
// are written in alphabetical order by hand, since nothing sorts them later.
const LegacyPatronConfig LegacyPatronConfigs::Aeon("aeon", {"jade", "snow", "warr"});
const LegacyPatronConfig LegacyPatronConfigs::Alfr("alfr", {"plag"});
const LegacyPatronConfig LegacyPatronConfigs::Ambe("ambe", {"foxs", "ices"});
const LegacyPatronConfig LegacyPatronConfigs::Bart("bart", {"pool", "zomb"});
const LegacyPatronConfig LegacyPatronConfigs::Boar("boar", {"pand", "tedd"});
// Skin keys are unique only within a patron: "prin" also belongs to octa, tamm and viol. A skin is
// identified by patron key and skin key together.
const LegacyPatronConfig LegacyPatronConfigs::Cade("cade", {"prin", "viet"});
const LegacyPatronConfig LegacyPatronConfigs::Clau("clau", {"indo", "life", "nort"});
const LegacyPatronConfig LegacyPatronConfigs::Cubb("cubb", {"guar", "king", "surf"});
const LegacyPatronConfig LegacyPatronConfigs::Curt("curt", {"hear", "stee"});
const LegacyPatronConfig LegacyPatronConfigs::Dais("dais", {"cher", "litt"});
const LegacyPatronConfig LegacyPatronConfigs::Dawn("dawn", {"maid", "mari"});
const LegacyPatronConfig LegacyPatronConfigs::Dory("dory", {"bans", "wint"});
const LegacyPatronConfig LegacyPatronConfigs::Dusk("dusk", {"incr", "summ"});
const LegacyPatronConfig LegacyPatronConfigs::Fior("fior", {"icew", "intr", "life"});
const LegacyPatronConfig LegacyPatronConfigs::Frit("frit", {"abom"});
const LegacyPatronConfig LegacyPatronConfigs::Gard("gard", {"caro"});
const LegacyPatronConfig LegacyPatronConfigs::Gill("gill", {"beac", "coun", "star"});
const LegacyPatronConfig LegacyPatronConfigs::Glar("glar", {"fran"});
const LegacyPatronConfig LegacyPatronConfigs::Good("good", {"nutc", "rabb", "roma"});
// No skins, so the skin dropdown for this patron is empty, just as it is for an unknown key.
const LegacyPatronConfig LegacyPatronConfigs::Grof("grof", {});
const LegacyPatronConfig LegacyPatronConfigs::Haku("haku", {"aqua", "snow"});
const LegacyPatronConfig LegacyPatronConfigs::Hobb("hobb", {"flor", "witc"});
const LegacyPatronConfig LegacyPatronConfigs::Kave("kave", {"raid", "redh", "thai"});
const LegacyPatronConfig LegacyPatronConfigs::Koji("koji", {"clov", "shao"});
const LegacyPatronConfig LegacyPatronConfigs::Krem("krem", {"swee", "viki"});
const LegacyPatronConfig LegacyPatronConfigs::Kust("kust", {"engi", "help"});
const LegacyPatronConfig LegacyPatronConfigs::Lina("lina", {"aphr", "cere", "godd"});
const LegacyPatronConfig LegacyPatronConfigs::Lisb("lisb", {"fros", "spac"});
const LegacyPatronConfig LegacyPatronConfigs::Luci("luci", {"jing", "mala"});
const LegacyPatronConfig LegacyPatronConfigs::Lynn("lynn", {"jing", "qipa", "sing"});
const LegacyPatronConfig LegacyPatronConfigs::Masa("masa", {});
const LegacyPatronConfig LegacyPatronConfigs::Milo("milo", {"tric"});
const LegacyPatronConfig LegacyPatronConfigs::Mina("mina", {"oper", "paja"});
const LegacyPatronConfig LegacyPatronConfigs::Moss("moss", {"haun", "pink"});
const LegacyPatronConfig LegacyPatronConfigs::Nobu("nobu", {"camb", "casa", "monk"});
const LegacyPatronConfig LegacyPatronConfigs::Octa("octa", {"prin", "swee"});
const LegacyPatronConfig LegacyPatronConfigs::Olga("olga", {"berr", "mart"});
const LegacyPatronConfig LegacyPatronConfigs::Othe("othe", {"jack", "phil", "trop"});
// The one key of three letters; do not rely on a fixed key length.
const LegacyPatronConfig LegacyPatronConfigs::Poe("poe", {"ghou", "scri"});
const LegacyPatronConfig LegacyPatronConfigs::Poll("poll", {"mast"});
const LegacyPatronConfig LegacyPatronConfigs::Raij("raij", {"beas", "roya", "warg"});
const LegacyPatronConfig LegacyPatronConfigs::Regg("regg", {"seek", "skie"});
const LegacyPatronConfig LegacyPatronConfigs::Roog("roog", {"chan", "paja"});
const LegacyPatronConfig LegacyPatronConfigs::Sylv("sylv", {"spor", "surf"});
const LegacyPatronConfig LegacyPatronConfigs::Tamm("tamm", {"prin"});
const LegacyPatronConfig LegacyPatronConfigs::Tess("tess", {"jing", "suga", "summ"});
const LegacyPatronConfig LegacyPatronConfigs::Viol("viol", {"flor", "prin"});
const LegacyPatronConfig LegacyPatronConfigs::Zuri("zuri", {"paja", "spri"});

const std::vector<const LegacyPatronConfig*>& LegacyPatronConfigs::GetAll() {
    // Built on the first call and reused afterwards; initialisation of a local static is
    // thread-safe. The pointers refer to the constants above and own nothing. Sorting reads the
    // keys, so the first call must come after those constants are constructed, not from the
    // initialiser of a static in another source file that may run earlier.
    static const std::vector<const LegacyPatronConfig*> cache = SortedByKey(
        std::vector<const LegacyPatronConfig*>{&Aeon, &Alfr, &Ambe, &Bart, &Boar, &Cade, &Clau, &Cubb, &Curt, &Dais,
                                               &Dawn, &Dory, &Dusk, &Fior, &Frit, &Gard, &Gill, &Glar, &Good, &Grof,
                                               &Haku, &Hobb, &Kave, &Koji, &Krem, &Kust, &Lina, &Lisb, &Luci, &Lynn,
                                               &Masa, &Milo, &Mina, &Moss, &Nobu, &Octa, &Olga, &Othe, &Poe,  &Poll,
                                               &Raij, &Regg, &Roog, &Sylv, &Tamm, &Tess, &Viol, &Zuri},
        [](const LegacyPatronConfig* config) { return config->PatronKey(); });
    return cache;
}

DropdownList<std::string> LegacyPatronConfigs::GetPatronKeysDropdownList() {
    DropdownList<std::string> list;
    for (const LegacyPatronConfig* config : GetAll()) {
        // The first text is what the editor shows and the second what it writes.
        list.push_back({config->PatronKey(), config->PatronKey()});
    }
    return list;
}

DropdownList<std::string> LegacyPatronConfigs::GetPatronSkinKeysDropdownList(const std::string& patronKey) {
    for (const LegacyPatronConfig* config : GetAll()) {
        // Patron keys are distinct, so the first match is the only one and the search can stop
        // there.
        if (config->PatronKey() == patronKey) {
            // Keeps the order of the definition: "haku" offers aqua, then snow.
            return KeysDropdownList(config->SkinKeys());
        }
    }
    // An unknown key is not an error; the caller gets a list with nothing to choose.
    return {};
}

} // namespace Quill::FW2

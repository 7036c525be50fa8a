#pragma once

#include <cstdint>

namespace Quill::FW2::Legacy {

/// The previous version's workers, by their place in the player's worker list: a region and a name. The three
/// universal workers, 1 to 3, are known by number only.
enum class WorkerIndex : std::int32_t {
    PeakwoodLizzie = 0,
    PeakwoodNinya = 4,
    PeakwoodJric = 5,
    EversandNate = 6,
    EversandMoe = 7,
    EversandHeart = 8,
    ShroudlandGenzy = 9,
    ShroudlandCelia = 10,
    ShroudlandLuna = 11,
    FortshireWillard = 12,
    FortshireBear = 13,
    FortshireDiya = 14,
    TropicvaleGalen = 15,
    TropicvaleFarah = 16,
    TropicvaleYuki = 17,
    CrimsonpassBobbi = 18,
    CrimsonpassAiyana = 19,
    CrimsonpassTmber = 20,
    DrywindsGon = 21,
    DrywindsCassandra = 22,
    DrywindsJules = 23,
    RadiantlushJack = 24,
    RadiantlushJemme = 25,
    RadiantlushSheila = 26,
    SeasonalHelenna = 27,
    GoldridgeCriss = 28,
    GoldridgeAiden = 29,
    GoldridgeBanhilde = 30,
};

} // namespace Quill::FW2::Legacy

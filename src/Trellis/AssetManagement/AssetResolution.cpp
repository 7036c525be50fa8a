/*
 * Defines the fixed table of resolutions and the list that lookups search. The entries are
 * constants that live as long as the program, so pointers to them can be passed around freely.
 */
#include "Trellis/AssetManagement/AssetResolution.h"

#include "Engine/Core/Collections/Collections.h"

namespace Quill::Trellis {

const AssetResolution AssetResolution::Universal{"Universal", "Universal", 0, "", 1.0f, 0, 0};
const AssetResolution AssetResolution::UHD2160p{"2160p", "UHD/2160p", 2160, "-2160p", 1.0f, 1, 7};
const AssetResolution AssetResolution::QHD1600p{"1600p", "QHD/1600p", 1600, "-1600p", 0.75f, 2, 6};
const AssetResolution AssetResolution::QHD1440p{"1440p", "QHD/1440p", 1440, "-1440p", 0.65f, 3, 5};
const AssetResolution AssetResolution::FHD1080p{"1080p", "FHD/1080p", 1080, "-1080p", 0.5f, 4, 4};
const AssetResolution AssetResolution::HD720p{"720p", "HD/720p", 720, "-720p", 0.35f, 5, 3};
const AssetResolution AssetResolution::SD480p{"480p", "SD/480p", 480, "-480p", 0.25f, 6, 2};
const AssetResolution AssetResolution::SD320p{"320p", "SD/320p", 320, "-320p", 0.15f, 7, 1};
const AssetResolution AssetResolution::Invalid{"Invalid", "Invalid", -1, "", -1.0f, -1, -1};

// Each entry's place equals its `sortOrder`, so a new entry must keep both in step. `Invalid`
// stays out, which is why looking up -1 finds nothing.
const std::array<const AssetResolution*, 8> AssetResolution::LIST = {
    &Universal, &UHD2160p, &QHD1600p, &QHD1440p, &FHD1080p, &HD720p, &SD480p, &SD320p,
};

std::vector<std::pair<std::string_view, int>> AssetResolution::ToValueDropdown() {
    return Select(LIST, [](const AssetResolution* entry) { return std::pair(entry->fullName, entry->resolution); });
}

// Writes `found` on a miss too, so whatever the caller had in it is replaced.
bool AssetResolution::Take(const AssetResolution* match, AssetResolution& found) {
    found = match ? *match : Invalid;
    return match != nullptr;
}

} // namespace Quill::Trellis

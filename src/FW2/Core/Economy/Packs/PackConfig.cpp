/*
 * Gives the three kinds of pack one common view of what they hold: each kind supplies its own
 * typed list, and Contents widens that to plain runtime definitions.
 */
#include "FW2/Core/Economy/Packs/PackConfig.h"

namespace Quill::FW2 {

namespace {

// Vectors of different Ref types do not convert to each other, so the entries are converted one at
// a time into a new vector.
template <class TEntry>
std::vector<Ref<IRuntimeDefinition>> AsPackContents(const std::vector<Ref<TEntry>>& entries) {
    return {entries.begin(), entries.end()};
}

} // namespace

QUILL_REGISTER(IResourcePackConfig, IPackConfig);
QUILL_REGISTER(IRewardPackConfig, IPackConfig);
QUILL_REGISTER(IVarietyPackConfig, IPackConfig);
QUILL_REGISTER(ResourcePackConfigAsset, DataConfigAsset);
QUILL_REGISTER(RewardPackConfigAsset, DataConfigAsset);
QUILL_REGISTER(VarietyPackConfigAsset, DataConfigAsset);

void IPackConfig::Describe(TypeBuilder<IPackConfig>& type) {
    type.Base<NamedConfig>();
}

std::vector<Ref<IRuntimeDefinition>> IResourcePackConfig::Contents() const {
    return AsPackContents(Resources());
}

// For a ChestConfig this covers the fixed entries alone, because its Rewards leaves out the pools
// and catalogs.
std::vector<Ref<IRuntimeDefinition>> IRewardPackConfig::Contents() const {
    return AsPackContents(Rewards());
}

std::vector<Ref<IRuntimeDefinition>> IVarietyPackConfig::Contents() const {
    return AsPackContents(PackedContents());
}

} // namespace Quill::FW2

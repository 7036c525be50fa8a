/*
 * Describes the saved rows of unopened packs, fills new token bundles and timed power-ups from
 * their definitions, and gives the union of the assets that can wait to be opened. Packs share
 * their seed fields through a base class, but chests and token bundles each name the rows
 * themselves. The power-up classes add no rows.
 */
#include "FW2/Core/Save/Resources/UnpackableAssetData.h"

#include "FW2/Core/Config/Patrons/FriendshipTokenConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpCatalog.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"

namespace Quill::FW2 {

QUILL_REGISTER(UnpackableAssetData, KeyedVersionedMessagePackMap);
QUILL_REGISTER(ContentPackData, UnpackableAssetData);
QUILL_REGISTER(ChestData, ContentPackData);
QUILL_REGISTER(FriendshipTokenData, ContentPackData);
QUILL_REGISTER(PowerUpData, UnpackableAssetData);
QUILL_REGISTER(TimedPowerUpData, PowerUpData);
QUILL_REGISTER(InfiniteManaData, TimedPowerUpData);

// There is no row for "random", as there is for token bundles, because a chest answers
// `IsRandomized` with a constant.
void ChestData::Describe(TypeBuilder<ChestData>& type) {
    KeyTable(type).Row<&ChestData::_isDeterministic>("deterministic").Row<&ChestData::_randomSeed>("seed");
}

void FriendshipTokenData::Describe(TypeBuilder<FriendshipTokenData>& type) {
    KeyTable(type)
        .Row<&FriendshipTokenData::_isRandomized>("random")
        .Row<&FriendshipTokenData::_isDeterministic>("deterministic")
        .Row<&FriendshipTokenData::_randomSeed>("seed")
        .Row<&FriendshipTokenData::_quantity>("quantity");
}

// The quantity comes from the patron's token, reached through the definition's config. Both are
// dereferenced here, so neither may be null.
FriendshipTokenData::FriendshipTokenData(const Ref<IFriendshipTokenDefinition>& definition)
    : ContentPackData(definition), _quantity(definition->Config()->PatronToken()->StartingQuantity()) {}

// The duration is copied when the record is made, so a later change to the config does not reach
// it.
TimedPowerUpData::TimedPowerUpData(const Ref<IPowerUpDefinition>& definition)
    : PowerUpData(definition), _duration(definition->Config().Cast<TimedPowerUpConfig>()->Duration()) {}

// `InfiniteManaData` derives from `TimedPowerUpData`, and that from `PowerUpData`, yet each has a
// case of its own: 4, 2 and 1. The two general bases, `UnpackableAssetData` and `ContentPackData`,
// have none.
const RecordUnion& UnpackableAssetUnion() {
    static const RecordUnion cases("IUnpackableAssetData", {
                                                               RecordUnion::Of<ChestData>(0),
                                                               RecordUnion::Of<PowerUpData>(1),
                                                               RecordUnion::Of<TimedPowerUpData>(2),
                                                               RecordUnion::Of<FriendshipTokenData>(3),
                                                               RecordUnion::Of<InfiniteManaData>(4),
                                                           });
    return cases;
}

} // namespace Quill::FW2

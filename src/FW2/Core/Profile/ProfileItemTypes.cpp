/*
 * Registers the profile item assets and unlock evaluators with the engine's type system and binds
 * their private fields to names. Each list asset holds its entries by value, so the entry structs
 * have a `Describe` of their own but no registration. The evaluators have no `Describe` here
 * because they inherit the one in their base template.
 */
#include "FW2/Core/Profile/ProfileItemTypes.h"

#include "FW2/Core/Economy/Profile/ProfileItems.h"

namespace Quill::FW2 {

QUILL_REGISTER(AvatarListData, Asset);
QUILL_REGISTER(BadgeListData, Asset);
QUILL_REGISTER(TitleItemListData, Asset);
// The comma between the template arguments also splits the macro's arguments, so `QUILL_REGISTER`
// has to accept a variable number of them.
QUILL_REGISTER(AvatarUnlockEvaluator, FlagUnlockEvaluatorOf<IAvatarUnlockEvaluator, IPlayerAvatarConfig>);
QUILL_REGISTER(BadgeUnlockEvaluator, FlagUnlockEvaluatorOf<IBadgeUnlockEvaluator, IPlayerBadgeConfig>);
QUILL_REGISTER(TitleUnlockEvaluator, FlagUnlockEvaluatorOf<ITitleUnlockEvaluator, IPlayerTitleConfig>);
// With no evaluator set, the asset answers false for each item, just as an evaluator whose flag
// was left at its default does.
QUILL_REGISTER(AvatarUnlockEvaluatorAsset,
               UnlockEvaluatorAssetOf<IAvatarUnlockEvaluator, IPlayerAvatarConfig, AvatarUnlockEvaluator>);
QUILL_REGISTER(BadgeUnlockEvaluatorAsset,
               UnlockEvaluatorAssetOf<IBadgeUnlockEvaluator, IPlayerBadgeConfig, BadgeUnlockEvaluator>);
QUILL_REGISTER(TitleUnlockEvaluatorAsset,
               UnlockEvaluatorAssetOf<ITitleUnlockEvaluator, IPlayerTitleConfig, TitleUnlockEvaluator>);

void AvatarData::Describe(TypeBuilder<AvatarData>& type) {
    type.Field<&AvatarData::_avatarKey>("avatarKey")
        .Field<&AvatarData::_avatarIcon>("avatarIcon")
        .Field<&AvatarData::_avatarIconReference>("avatarIconReference")
        .Field<&AvatarData::_state>("state");
}

void BadgeData::Describe(TypeBuilder<BadgeData>& type) {
    type.Field<&BadgeData::_badgeKey>("badgeKey")
        .Field<&BadgeData::_badgeIcon>("badgeIcon")
        .Field<&BadgeData::_bgIcon>("bgIcon")
        .Field<&BadgeData::_state>("state");
}

// Unlike avatars and badges, a title entry has no key field, only its name.
void TitleItemData::Describe(TypeBuilder<TitleItemData>& type) {
    type.Field<&TitleItemData::_titleName>("titleName")
        .Field<&TitleItemData::_unlockCondition>("unlockCondition")
        .Field<&TitleItemData::_state>("state");
}

void AvatarListData::Describe(TypeBuilder<AvatarListData>& type) {
    type.Field<&AvatarListData::_avatarDataList>("avatarDataList");
}

void BadgeListData::Describe(TypeBuilder<BadgeListData>& type) {
    type.Field<&BadgeListData::_badgeDataList>("badgeDataList");
}

void TitleItemListData::Describe(TypeBuilder<TitleItemListData>& type) {
    type.Field<&TitleItemListData::_titleItemListData>("titleItemListData");
}

} // namespace Quill::FW2

/*
 * Pins the ids, keys and names of the constant tables and the asset type enums, together with the
 * conversions between them. Look-ups come in two styles: some return null for an unknown key,
 * others a marker object that a caller must recognise. The asset type cases then cover pairs of
 * enums, Convert, and the wrappers that hold a single enum value.
 */
#include "FW2/Core/Data/Constants.h"

#include "FW2/Core/Data/AssetType.h"
#include "Support/EngineTest.h"

namespace Quill::FW2::Constants {
namespace {

// Every id from -5 to 119 is tried, so a channel added or renumbered in that range fails the
// comparison. Each channel found by id must also be found by its own key.
TEST(ConstantsTest, ChannelsKeepTheIdsAndKeysThatSavesHold) {
    std::vector<int> ids;
    for (int id = -5; id < 120; ++id) {
        if (const AcquisitionChannel* channel = AcquisitionChannel::FromId(id)) {
            ids.push_back(id);
            EXPECT_EQ(AcquisitionChannel::FromKey(channel->Key()), channel);
        }
    }
    EXPECT_EQ(ids, (std::vector{-1, 0, 1, 10, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 50, 51, 100}));
    // The key is a separate text from the member's name, so renaming the member must leave the key
    // as it is.
    EXPECT_EQ(AcquisitionChannel::FromKey("daily_fortune"), &AcquisitionChannel::DailyFortuneReward);
    EXPECT_EQ(AcquisitionChannel::FromKey("Shop"), nullptr);
}

TEST(ConstantsTest, AnUnknownVariantIsMarkedRatherThanMissing) {
    EXPECT_EQ(LevelVariantType::VariantForStar(2, true).Key(), "h2");
    EXPECT_EQ(LevelVariantType::VariantForStar(7, false).Key(), "v0");
    EXPECT_EQ(LevelVariantType::VariantForKey("h3").Star(), 3);
    EXPECT_EQ(LevelVariantType::VariantForKey("V1").Key(), "??");
    EXPECT_EQ(ToolUpgradeLevelVariantType::VariantForLevel(2).Key(), "v2");
    EXPECT_EQ(ToolUpgradeLevelVariantType::VariantForKey("v0").Level(), -1);
}

TEST(ConstantsTest, OtherLookUpsMatchExactly) {
    EXPECT_EQ(PriceGroup::FromKey("alt"), &PriceGroup::Alt);
    EXPECT_EQ(PriceGroup::FromKey("Main"), nullptr);
    EXPECT_EQ(Difficulty::FromValue(4)->Name(), "Insane");
    EXPECT_EQ(Difficulty::FromValue(0), nullptr);
    EXPECT_EQ(ToAnimationName(PatronMood::Angry), "angry");
    // The value 9 has no name in the enum, so the animation name falls back to its digits.
    EXPECT_EQ(ToAnimationName(static_cast<PatronMood>(9)), "9");
}

TEST(AssetTypeTest, APairHasADottedNameAndOneId) {
    const auto upgraded = ToAssetType(ToolAssetSceneType::Gameplay, ToolAssetLevelType::Level2);
    EXPECT_EQ(upgraded.Name(), "Gameplay.Level2");
    EXPECT_EQ(upgraded.Id(), 18);
    EXPECT_EQ(ToAssetType(ToolAssetSceneType::Selection, ToolAssetLevelType::Universal).Id(), 20);
}

// Convert has three outcomes. It returns true when the value is mapped, returns false and resets
// the target when the two types have no converter, and throws when a converter exists but doesn't
// cover the value.
TEST(AssetTypeTest, ConvertIsFalseWithoutAConverterButThrowsForAnUnmappedValue) {
    ResourceAssetType resource{};
    EXPECT_TRUE(Convert(RewardAssetType::ResultRewardIcon, resource));
    EXPECT_EQ(resource, ResourceAssetType::ResultsRewardIcon);
    EXPECT_FALSE(Convert(BundledContentAssetType::Thumbnail, resource));
    EXPECT_EQ(resource, ResourceAssetType{});

    PatronAssetType patron{};
    EXPECT_TRUE(Convert(PackedContentAssetType::Thumbnail, patron));
    EXPECT_EQ(patron, PatronAssetType::Portrait);
    EXPECT_THROW(Convert(BundledContentAssetType::Detail, patron), OutOfRangeError);

    PowerUpAssetType powerUp{};
    EXPECT_THROW(Convert(RewardAssetType::ResultRewardIcon, powerUp), OutOfRangeError);
}

// The value is 1,099,511,627,776, far above the largest 32-bit int. Cutting it down would give 0,
// so asking for the id has to throw instead.
enum class Wide : long long { Far = 1LL << 40 };

TEST(AssetTypeTest, AWrappedValueKeepsTheNameNumberAndHashOfItsValue) {
    EnumStruct<PatronAssetType> portrait(PatronAssetType::Portrait);
    EXPECT_EQ(portrait.Name(), "Portrait");
    EXPECT_EQ(portrait.Id(), static_cast<int>(PatronAssetType::Portrait));
    EXPECT_TRUE(portrait.Equals(PatronAssetType::Portrait));
    EXPECT_EQ(std::hash<EnumStruct<PatronAssetType>>()(portrait), std::hash<PatronAssetType>()(portrait.Value()));

    // A copy is apart; a shared record is one value for all who hold it.
    EnumStruct<PatronAssetType> copy = portrait;
    copy.SetValue(PatronAssetType{});
    EXPECT_TRUE(portrait.Equals(PatronAssetType::Portrait));
    // Both references point to one record, so a value set through holder is seen through shared,
    // unlike with the struct copied above.
    const Ref<EnumRecord<PatronAssetType>> shared = New<EnumRecord<PatronAssetType>>(PatronAssetType::Portrait);
    const Ref<EnumClass<PatronAssetType>> holder = shared;
    holder->SetValue(PatronAssetType{});
    EXPECT_TRUE(shared->Equals(PatronAssetType{}));

    EXPECT_THROW(EnumStruct<Wide>(Wide::Far).Id(), InvalidCastError);
}

} // namespace
} // namespace Quill::FW2::Constants

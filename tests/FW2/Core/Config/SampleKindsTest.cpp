/*
 * Loads the sample config of many kinds from the asset store, and checks that catalogs initialise
 * and that single configs survive being written and read back. Further tests look at what sets
 * some kinds apart: the channel of their rewards, power-ups that stay uninitialised and the price
 * of a play-on offer. LoadCatalog initialises what it returns, whereas LoadConfig hands out the
 * config as it was loaded.
 */
#include "FW2/Core/Config/Bundles/BundleConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Config/Keepers/KeeperCatalog.h"
#include "FW2/Core/Config/Parties/PartyCatalog.h"
#include "FW2/Core/Config/PlayOn/PlayOnConfig.h"
#include "FW2/Core/Config/PowerUps/PowerUpCatalog.h"
#include "FW2/Core/Config/Tools/ToolCatalog.h"
#include "FW2/Core/Economy/EconomyFixture.h"

namespace Quill::FW2 {
namespace {

class SampleKindsTest : public EconomyFixture {
protected:
    template <class T>
    static Ref<T> LoadCatalog(const std::string& folder) {
        // Each folder keeps its catalog in an asset named "all". It is loaded under the common
        // asset type, and the cast to the wanted class comes last.
        const auto catalog = Global<AssetStore>().Load<DefinitionCatalogAsset>("config/" + folder + "/all")->Data();
        catalog->Initialize();
        return catalog.Cast<T>();
    }

    template <class T>
    static Ref<T> LoadConfig(const std::string& name) {
        return Global<AssetStore>().Load<DataConfigAsset>("config/" + name)->Data().Cast<T>();
    }
};

TEST_F(SampleKindsTest, EachLoadsWithItsTextsAndIsReadBackAsItWasWritten) {
    for (const std::string folder : {"decorations", "friendship_tokens", "keepers", "parties", "patrons", "pests",
                                     "power_ups", "structures", "tools", "workers"}) {
        EXPECT_TRUE(LoadCatalog<DefinitionCatalog>(folder)->IsInitialized()) << folder;
    }
    for (const std::string name :
         {"abilities/deep_pockets", "bundles/starter", "mutators/market_day", "patrons/rarities/common", "play_on",
          "decorations/tip_jar", "friendship_tokens/keepsake", "keepers/nettle", "parties/potluck", "patrons/maple",
          "pests/pinchling", "tools/cauldron", "workers/ember"}) {
        // The type name has to be written too, because the text is read back through the interface
        // and would not otherwise say which class to create.
        const Json written = WriteWithType(*LoadConfig<IDataConfig>(name));
        EXPECT_EQ(WriteWithType(*ReadJson<Ref<IDataConfig>>(written)), written) << name;
    }
    // Stands at the end so that it covers the loading in both loops.
    EXPECT_THAT(Warnings(), testing::IsEmpty());
}

TEST_F(SampleKindsTest, RewardsComeThroughTheChannelOfTheirKind) {
    const auto cauldron = LoadCatalog<ToolCatalog>("tools")->GetTool("cauldron");
    // This is the first reward of the first upgrade. It cannot be claimed, while the decoration's
    // reward below can, and each goes through a channel of its own.
    const Ref<IRewardDefinition> upgrade = At(At(cauldron->Config()->Upgrades(), 0)->Rewards(), 0);
    EXPECT_EQ(cauldron->StartingLevel(), 1);
    EXPECT_EQ(upgrade->RewardChannel()->Key(), "tool_upgrade_reward");
    EXPECT_FALSE(upgrade->Claimable());

    const Ref<IRewardDefinition> built = At(LoadConfig<DecorationConfig>("decorations/tip_jar")->Rewards(), 0);
    EXPECT_EQ(built->RewardChannel()->Key(), "decoration_reward");
    EXPECT_TRUE(built->Claimable());
}

TEST_F(SampleKindsTest, PowerUpsAreFoundButNeverInitialised) {
    const auto spring = LoadCatalog<PowerUpCatalog>("power_ups")->GetDefinition("mana_spring");
    // LoadCatalog has initialised the catalog, but that does not extend to its entries. The
    // duration can be read from the config all the same.
    EXPECT_FALSE(spring->IsInitialized());
    EXPECT_EQ(spring.Cast<ITimedPowerUpDefinition>()->Config()->Duration(), 30.0f);
}

TEST_F(SampleKindsTest, APlayOnOfferCostsItsTemplatesPrice) {
    EXPECT_THAT(KeysOf(LoadConfig<PlayOnConfig>("play_on")->FailConditionResetPrice()), testing::ElementsAre("gem"));
    // An offer with no settings has an empty price list and does not fail when asked for it.
    EXPECT_THAT(Read<PlayOnConfig>("{}")->FailConditionResetPrice(), testing::IsEmpty());
}

} // namespace
} // namespace Quill::FW2

/*
 * Tests how a collection of counted resources makes, caps, spends and guards its records. `Purse`
 * supplies only the list, the calls that add and remove, and the kinds it accepts; the counting
 * under test comes from the interface it implements. Every definition made here has the key
 * "thing", so definitions of different kinds compete for one record.
 */
#include "FW2/Core/Save/Resources/ResourceCollection.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "Support/EngineTest.h"

#include <limits>

namespace Quill::FW2 {

namespace {

constexpr int Largest = std::numeric_limits<int>::max();

class Purse final : public BaseVersionedMessagePackMap, public IHasGameResourceDataCollection {
public:
    const KeyedList<CountableResourceData>& Resources() const override { return _resources; }
    bool TryAdd(const Ref<CountableResourceData>& resource) override { return TryAddRecord(_resources, resource); }
    bool TryRemove(std::string_view key) override { return TryRemoveRecord(_resources, key); }

private:
    // Pairs each definition type with the record type made for it. Coins have no row, which makes
    // them the foreign kind below. The array is static because the returned span points into it.
    std::span<const ResourceKind> ResourceKinds() const override {
        static constexpr ResourceKind kinds[] = {
            ResourceKind::Of<GemDefinition, GemData>(),
            ResourceKind::Of<LuckFactorDefinition, LuckFactorData>(),
            ResourceKind::Of<KeyDefinition, ChapterKeyData>(ResourceKind::SetRule::Clamp),
        };
        return kinds;
    }

    KeyedList<CountableResourceData> _resources;
};

class ResourceCollectionTest : public Testing::EngineTest {
protected:
    template <class TDefinition, class TConfig>
    static Ref<IResourceDefinition> Define(int starting, int maximum) {
        const Ref<TConfig> config = New<TConfig>();
        config->SetKey("thing");
        const Ref<TDefinition> definition = New<TDefinition>();
        definition->SetConfig(config);
        definition->SetStartingQuantity(starting);
        definition->SetMaxQuantity(maximum);
        return definition;
    }

    static Ref<IResourceDefinition> Gems(int starting, int maximum = 0) {
        return Define<GemDefinition, GemConfig>(starting, maximum);
    }

    Ref<Purse> purse = New<Purse>();
};

TEST_F(ResourceCollectionTest, CountingMakesTheRecordAndLookingDoesNot) {
    purse->SetDirty(false);
    EXPECT_FALSE(purse->GetResource(Gems(20)));
    EXPECT_FALSE(purse->IsDirty());
    EXPECT_EQ(purse->CountResource(Gems(20)), 20);
    EXPECT_TRUE(purse->IsDirty());

    Ref<CountableResourceData> refused;
    // Refused because the key is taken, yet `refused` still gets a record built with 99; the held
    // one stays at 20.
    EXPECT_FALSE(purse->TryAddResource(Gems(99), refused));
    EXPECT_EQ(refused->Quantity(), 99);
    EXPECT_EQ(purse->GetResource<GemData>("thing")->Quantity(), 20);
}

// For a consumable the cap is on held plus consumed. With a maximum of 100, 50 held and 45
// consumed leave room for 5, so adding 10 gives 55. At 80 consumed there is no room, and the 50
// held are neither raised nor cut. A maximum of 0 means no cap, and a sum beyond the largest int
// stops there.
TEST_F(ResourceCollectionTest, TheMaximumOfAConsumableCapsWhatWasEverHeld) {
    const struct {
        int maximum, held, consumed, modification, expected;
    } cases[] = {
        {100, 50, 45, 10, 55},  {100, 50, 45, 3, 53}, {0, 0, 45, 1'000'000, 1'000'000}, {100, 50, 80, 10, 50},
        {100, 50, 80, -10, 40}, {100, 10, 4, -25, 0}, {0, Largest - 1, 0, 10, Largest}, {Largest, 5, Largest, 10, 5},
    };
    for (const auto& [maximum, held, consumed, modification, expected] : cases) {
        // Each case gets a new record, so no consumed count carries over.
        purse->RemoveResource("thing");
        purse->AddResource(Gems(held));
        purse->GetResource<GemData>("thing")->SetConsumed(consumed);
        EXPECT_EQ(purse->ModifyResource(Gems(0, maximum), modification), expected) << held << " + " << modification;
        EXPECT_EQ(purse->CountConsumedResource(Gems(0)), consumed);
    }
}

TEST_F(ResourceCollectionTest, ACountableIsClampedAndSoIsAConsumableWhoseKindSaysSo) {
    const auto luck = Define<LuckFactorDefinition, LuckFactorConfig>;
    EXPECT_EQ(purse->SetResource(luck(0, 100), 150), 100);
    EXPECT_EQ(purse->ModifyResource(luck(0, 100), -500), 0);
    // Unlike for gems, a maximum of 0 is a real limit here.
    EXPECT_EQ(purse->SetResource(luck(0, 0), 5), 0);

    purse->RemoveResource("thing");
    const auto keys = Define<KeyDefinition, KeyConfig>(10, 10);
    // No record exists yet, so this starts from 10 and leaves 2. Held plus consumed is then at the
    // maximum of 10, so adding 5 changes nothing, while setting 50 is clamped to 10.
    purse->ConsumeResource(keys, 8);
    EXPECT_EQ(purse->ModifyResource(keys, 5), 2);
    EXPECT_EQ(purse->SetResource(keys, 50), 10);
}

TEST_F(ResourceCollectionTest, SpendsOnlyWhatIsHeld) {
    purse->AddResource(Gems(10));
    int announcements = 0;
    purse->GetResource("thing")->PropertyChanged().Subscribe(this, [&] { ++announcements; });
    for (const int quantity : {0, -3, 11}) {
        EXPECT_FALSE(purse->ConsumeResource(Gems(0), quantity));
    }
    // Setting the quantity already held is not announced. The two announcements come from spending
    // 3 and then, with no quantity given, the remaining 7.
    purse->SetResource(Gems(0), 10);
    EXPECT_TRUE(purse->ConsumeResource(Gems(0), 3));
    EXPECT_EQ(purse->ConsumeResource(Gems(0)), 7);
    EXPECT_EQ(purse->ConsumeResource(Gems(0)), 0);
    EXPECT_EQ(purse->CountAccumulatedResource(Gems(0)), 10);
    EXPECT_EQ(announcements, 2);
}

TEST_F(ResourceCollectionTest, AForeignKindOrAKeyHeldByAnotherKindChangesNothing) {
    EXPECT_EQ(purse->CountResource(Define<CoinDefinition, CoinConfig>(5, 0)), -1);
    EXPECT_TRUE(purse->Resources().empty());

    purse->AddResource(Define<KeyDefinition, KeyConfig>(5, 0));
    // The gem definition finds a key record under its key. Calls that return a number answer -1,
    // the others false or null, and the record keeps its 5.
    EXPECT_EQ(purse->CountResource(Gems(1)), -1);
    EXPECT_EQ(purse->ModifyResource(Gems(1), 1), -1);
    EXPECT_EQ(purse->ConsumeResource(Gems(1)), -1);
    EXPECT_FALSE(purse->ConsumeResource(Gems(1), 1));
    EXPECT_FALSE(purse->GetResource<GemData>(Gems(1)));
    EXPECT_EQ(purse->GetResource("thing")->Quantity(), 5);
}

} // namespace

} // namespace Quill::FW2

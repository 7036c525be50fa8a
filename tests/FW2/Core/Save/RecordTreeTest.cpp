/*
 * Tests how nested save records report changes to the records that hold them, and how their lists
 * file entries by key and by number. `Bough` holds a list of its own type, so the fixture can
 * stack root, child and leaf, clean them and then listen to root. Tests change a lower record and
 * look at a higher one, or walk and reload the list; the last two put game records through similar
 * checks.
 */
#include "Engine/Core/Collections/Collections.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Save/Characters/PatronSaveData.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Resources/AcquirableResourceData.h"
#include "FW2/Support/Wire.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

/// A numbered record that holds more of its kind.
class Bough final : public KeyedVersionedMessagePackMap, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<Bough>& type) {
        KeyTable(type).Row<&Bough::_index>("idx").Row<&Bough::boughs>("boughs");
    }

    using KeyedVersionedMessagePackMap::ClearRecords;
    using KeyedVersionedMessagePackMap::InitializeData;
    using KeyedVersionedMessagePackMap::TryRemoveRecord;

    int Index() const override { return _index; }
    void SetIndex(int index) override { Change(_index, index); }

    // Returns the record that the list ends up holding, which may not be the new one.
    // `InitializeData` gets a second handle to the candidate and writes its result into `bough`,
    // so a key already present yields the old record.
    Ref<Bough> Grow(const std::string& key, int index) {
        Ref<Bough> bough = New<Bough>();
        bough->SetKey(key);
        bough->SetIndex(index);
        InitializeData(boughs, Ref(bough), bough);
        return bough;
    }

    NumberedList<Bough> boughs;

private:
    void ForEachChild(const ChildVisitor& visit) const override { visit(boughs); }

    int _index = 0;
};

QUILL_REGISTER(Bough, KeyedVersionedMessagePackMap);

class RecordTreeTest : public Testing::EngineTest {
protected:
    RecordTreeTest() {
        // The members are initialised before this body, so growing them has already dirtied root.
        // Cleaning and subscribing only now lets each test begin clean, with nothing announced.
        root->SetDirty(false);
        root->PropertyChangedAsObservable().Subscribe(
            this, [this](const PropertyChangedEventData& change) { announced.push_back(change.PropertyName()); });
    }

    // Declaration order matters: child grows out of root, and leaf out of child.
    Ref<Bough> root = New<Bough>();
    Ref<Bough> child = root->Grow("child", 0);
    Ref<Bough> leaf = child->Grow("leaf", 0);
    std::vector<std::string> announced;
};

TEST_F(RecordTreeTest, AChangeClimbsOnceAndCleaningComesDown) {
    int rootChanges = 0;
    root->OnDirtyStateChangedAsObservable().Subscribe(this, [&] { ++rootChanges; });
    leaf->SetKey("leaf");
    EXPECT_FALSE(leaf->IsDirty());

    leaf->SetIndex(1);
    // The second change finds the path above already dirty, so root reports once. Cleaning works
    // downwards only: a clean leaf leaves child dirty, while a clean root cleans child.
    leaf->SetIndex(2);
    leaf->SetDirty(false);
    EXPECT_TRUE(child->IsDirty());
    EXPECT_EQ(rootChanges, 1);

    root->SetDirty(false);
    root->SetDirty(true);
    EXPECT_FALSE(child->IsDirty());
}

TEST_F(RecordTreeTest, AKeyIsAddedOnceAndANumberedListAnnouncesItTwice) {
    EXPECT_EQ(root->Grow("child", 5), child);
    EXPECT_FALSE(root->IsDirty());
    EXPECT_THAT(announced, testing::IsEmpty());

    // Lookup by number runs one above the index: index 2 is found under 3, and nothing is under 2.
    const Ref<Bough> third = root->Grow("third", 2);
    EXPECT_EQ(root->boughs.GetData(3), third);
    EXPECT_FALSE(root->boughs.HasData(2));
    EXPECT_TRUE(root->IsDirty());

    EXPECT_TRUE(root->TryRemoveRecord(root->boughs, "third"));
    EXPECT_FALSE(root->TryRemoveRecord(root->boughs, "third"));
    EXPECT_FALSE(root->boughs.HasData(3));
    EXPECT_THAT(announced, testing::ElementsAre("OnAddedBough", "OnAddedBough", "OnRemovedBough"));
}

TEST_F(RecordTreeTest, RepeatedAndMissingNumbersFollowTheRuleOfLoading) {
    root->Grow("unnumbered", -1);
    root->Grow("also unnumbered", -1);
    // Takes the index that child already has. Both stay in the list, but number 1 now finds the
    // later one; index -1 gives number 0, which finds nothing.
    const Ref<Bough> usurper = root->Grow("usurper", 0);

    for (const Ref<Bough>& tree : {root, ReadJson<Ref<Bough>>(WriteFields(*root))}) {
        EXPECT_EQ(tree->boughs.size(), 4u);
        EXPECT_TRUE(tree->boughs.HasData("also unnumbered"));
        EXPECT_FALSE(tree->boughs.HasData(0));
        EXPECT_EQ(tree->boughs.GetData(1)->Key(), "usurper");
    }
}

TEST_F(RecordTreeTest, DroppedAndDisposedRecordsNoLongerReport) {
    // Clearing leaves child itself clean, so dirt seen below could only come from the dropped
    // leaf.
    child->ClearRecords(child->boughs);
    leaf->SetIndex(1);
    EXPECT_FALSE(child->IsDirty());

    const Ref<Bough> newLeaf = child->Grow("leaf", 0);
    root->SetDirty(false);
    root->Dispose();
    // Disposal may be repeated, and it reaches down the tree: newLeaf no longer reports to child,
    // nor child to root.
    root->Dispose();
    newLeaf->SetIndex(1);
    EXPECT_FALSE(child->IsDirty());
    child->SetIndex(1);
    EXPECT_FALSE(root->IsDirty());
}

TEST_F(RecordTreeTest, AWalkSkipsNullEntriesAndMeetsWhatIsAddedMeanwhile) {
    const Bytes bytes =
        Wire::Map({{"boughs", Wire::List({Wire::Nil(), Wire::Keyed(""), Wire::Nil(), Wire::Keyed("a")})}});
    MessagePackReader reader(bytes);
    const Ref<Bough> tree = RecordFormatter::Of<Bough>().Read(reader).Cast<Bough>();
    EXPECT_FALSE(tree->boughs.HasData(""));

    std::vector<std::string> keys;
    for (const Ref<Bough>& bough : tree->boughs) {
        keys.push_back(bough->Key());
        // Each turn asks for "b", but only the first adds it, so the walk gains one entry and
        // still ends.
        tree->Grow("b", 1);
    }
    EXPECT_THAT(keys, testing::ElementsAre("", "a", "b"));
    EXPECT_EQ(Count(tree->boughs), 3);
}

TEST_F(RecordTreeTest, AnUnknownChannelIsKeptAndAMissingClaimTimeAlwaysCountsAsAChange) {
    // No channel is known for 7: it reads as null, yet the number is written back unchanged.
    const auto rank = ReadJson<Ref<ClaimableResourceData>>(Json::Parse(R"({"acquisition": 7})"));
    EXPECT_EQ(rank->AcquisitionChannel(), nullptr);
    EXPECT_EQ(*WriteFields(*rank).Find("acquisition"), Json(7));
    EXPECT_TRUE(rank->IsNew());
    EXPECT_EQ(rank->AcquiredUTC(), DateTime::UtcNow());

    rank->SetDirty(false);
    // The time was already missing, and setting it to nothing still dirties the record; an equal
    // time, below, does not.
    rank->SetClaimedUTC(std::nullopt);
    EXPECT_TRUE(rank->IsDirty());
    rank->SetClaimedUTC(DateTime::UtcNow());
    rank->SetDirty(false);
    rank->SetClaimedUTC(DateTime::UtcNow());
    EXPECT_FALSE(rank->IsDirty());
}

TEST_F(RecordTreeTest, AMadeLoadoutMarksItsOwnerAndItsFirstChangeReachesIt) {
    const Ref<PatronSaveData> patron = New<PatronSaveData>();
    patron->SetDirty(false);
    patron->CreateLoadoutIfNeeded();
    EXPECT_TRUE(patron->IsDirty()) << "A new loadout is unsaved.";

    // Cleaning the patron cleans the loadout too, so the equip is a first change and has to climb
    // to the owner.
    patron->SetDirty(false);
    EXPECT_FALSE(patron->Loadout()->IsDirty());
    patron->Loadout()->TryEquip("sweet_tooth");
    EXPECT_TRUE(patron->IsDirty());
}

} // namespace

} // namespace Quill::FW2

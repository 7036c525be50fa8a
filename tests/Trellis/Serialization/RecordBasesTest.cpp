/*
 * Checks how the versions and timestamps of saved records move as a record is read, changed,
 * written and reset. Ledger's two version hooks and the fixture's dirty-state observer write to
 * one shared log, so a test can compare the order of these events as well as their number.
 * OnAfterDeserialize and OnBeforeSerialize are called directly with no file in between, so stored
 * versions are set by hand first. Expected times depend on the engine's test clock, which moves
 * with Step or is fixed outright.
 */
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Time/WallClock.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/Serialization/ManagedMessagePackMapData.h"
#include "Trellis/GameSkeleton/Serialization/ManagedMessagePackMapMeta.h"
#include "Trellis/Serialization/Records/VersionAttributes.h"

namespace Quill::Trellis {
namespace RecordBases {

using namespace Testing;
using testing::ElementsAre;

// The type is at version 3. The two names given with VersionAddedAttribute are not registered as
// fields, so version lookups for them rest on the attributes alone.
class Ledger : public ManagedMessagePackMapData<Ledger> {
public:
    static void Describe(TypeBuilder<Ledger>& type) {
        type.Attribute(TypeVersionAttribute(3))
            .Attribute(VersionAddedAttribute("gems", 2))
            .Attribute(VersionAddedAttribute("mana", 3))
            .Field<&Ledger::coins>("coins");
    }

    int coins = 0;
    std::vector<std::string> log;

private:
    // InstanceVersion is read inside the hook to show that the stored version is still in place
    // while the hook runs: an upgrade from 1 logs "1 to 3 showing 1".
    void OnDeserializedInstanceVersionUpdate(int currentVersion, int newVersion) override {
        log.push_back(Format("{0} to {1} showing {2}", currentVersion, newVersion, InstanceVersion()));
    }

    void OnDeserializedApplicationVersionUpdate(const std::optional<std::string>& currentVersion,
                                                const std::string& newVersion) override {
        log.push_back(Format("{0} to {1}", currentVersion.value_or("none"), newVersion));
    }
};
QUILL_REGISTER(Ledger, IManagedData);

// Has no version attribute of its own, so its type version is 1, yet its instances start at
// Ledger's version 3.
class SubLedger final : public Ledger {};
QUILL_REGISTER(SubLedger, Ledger);

class LedgerMeta final : public ManagedMessagePackMapMeta<LedgerMeta> {};

class RecordBasesTest : public EngineTest {
protected:
    // Added before the test body runs, so the application version is already 1.0.4 when a record
    // is read or written.
    RecordBasesTest() { AddFile("resources/ApplicationSettings.json", Settings); }

    Ref<Ledger> NewObservedLedger() {
        const Ref<Ledger> ledger = New<Ledger>();
        // Subscribed after creation, so the log holds only later changes. The observer sees the
        // state after the change.
        ledger->OnDirtyStateChangedAsObservable().Subscribe(this, [](const Handle<IObservableDirtiable>& record) {
            record.Cast<Ledger>()->log.push_back(record->IsDirty() ? "dirty" : "clean");
        });
        return ledger;
    }

    static constexpr const char* Settings = R"({"$type": "ApplicationSettings", "applicationVersion": "1.0.4"})";
};

TEST_F(RecordBasesTest, ReadingUpgradesWhatAnotherVersionWrote) {
    struct Case {
        int stored;
        std::optional<std::string> writer;
        int version;
        std::vector<std::string> log;
    };
    // An instance version is raised to 3 but never lowered, so 5 stays 5. The application version
    // only has to differ, so a record from the later 1.1.0 is updated too. When both differ, the
    // instance hook runs first and "dirty" appears once, between the two hooks, because the second
    // update finds the record already dirty.
    const Case cases[] = {
        {3, "1.0.4", 3, {}},
        {5, "1.0.4", 5, {}},
        {1, "1.0.4", 3, {"1 to 3 showing 1", "dirty"}},
        {3, "1.1.0", 3, {"1.1.0 to 1.0.4", "dirty"}},
        {2, std::nullopt, 3, {"2 to 3 showing 2", "dirty", "none to 1.0.4"}},
    };
    for (const Case& test : cases) {
        const Ref<Ledger> ledger = NewObservedLedger();
        ledger->SetInstanceVersion(test.stored);
        ledger->SetApplicationVersion(test.writer);
        // A new record is dirty, yet the first case ends clean with an empty log, so the flag is
        // cleared without telling observers. An update then sets it again, and that change is
        // logged.
        ledger->OnAfterDeserialize();
        EXPECT_EQ(ledger->log, test.log);
        EXPECT_EQ(ledger->InstanceVersion(), test.version);
        EXPECT_EQ(ledger->ApplicationVersion(), "1.0.4");
        EXPECT_EQ(ledger->IsDirty(), !test.log.empty());
    }
}

TEST_F(RecordBasesTest, TimesFollowChangesAndWrites) {
    const Ref<Ledger> ledger = NewObservedLedger();
    const DateTime made = DateTime::UtcNow();
    EXPECT_EQ(ledger->LastSerializedUTCString(), "");

    Step(1, 0.25f);
    const DateTime firstWrite = DateTime::UtcNow();
    // False means nothing changed: a new record is already dirty. The modified time therefore
    // stays at creation, even though the write comes a quarter of a second later.
    EXPECT_FALSE(ledger->SetDirty(true));
    ledger->OnBeforeSerialize();
    EXPECT_EQ(ledger->ModifiedUTC(), made);

    Step(1, 0.25f);
    // The write before this cleaned the record, so this is a real change and moves the modified
    // time to the second step, 2 x 0.25 = 0.5 seconds after creation.
    EXPECT_TRUE(ledger->SetDirty(true));
    ledger->OnBeforeSerialize();
    EXPECT_EQ(ledger->CreatedUTCString(), "2024-05-01T12:00:00Z");
    EXPECT_EQ(ledger->ModifiedUTCString(), "2024-05-01T12:00:00.5Z");
    EXPECT_EQ(ledger->FirstSerializedUTC(), firstWrite);
    EXPECT_EQ(ledger->LastSerializedUTC(), DateTime::UtcNow());

    // Starts the record's life again: the creation time becomes now and both write times become
    // empty. The record was already clean, so nothing is logged here, and the last "dirty" comes
    // from Reset.
    ledger->SoftReset(false);
    EXPECT_FALSE(ledger->IsDirty() || ledger->FirstSerializedUTC() || ledger->LastSerializedUTC());
    EXPECT_EQ(ledger->CreatedUTC(), DateTime::UtcNow());
    ledger->Reset();
    EXPECT_THAT(ledger->log, ElementsAre("clean", "dirty", "clean", "dirty"));

    // Text that is not a time gives the minimum time, not the empty value that a record without a
    // write has.
    ledger->SetFirstSerializedUTCString("soon");
    EXPECT_EQ(ledger->FirstSerializedUTC(), DateTime::MinValue());
}

TEST_F(RecordBasesTest, AWriteIsStampedAfterTheOneBeforeItWhateverTheClockDid) {
    const Ref<Ledger> ledger = NewObservedLedger();
    const DateTime today = DateTime::UtcNow();
    const DateTime ahead = today.AddDays(2);
    Global<WallClock>().Fix(ahead);
    ledger->OnBeforeSerialize();
    ASSERT_EQ(ledger->LastSerializedUTC(), ahead);

    // With the clock two days behind the last stamp, the next stamp must still be later than that
    // one, but by less than a second, so that stamps do not drift far from the clock.
    Global<WallClock>().Fix(today);
    ledger->OnBeforeSerialize();
    const DateTime afterAhead = ledger->LastSerializedUTC().value();
    EXPECT_GT(afterAhead, ahead) << "the clock was put back, and the stamp orders the copies of the file";
    EXPECT_LT(afterAhead, ahead.AddSeconds(1));
    ledger->OnBeforeSerialize();
    EXPECT_GT(ledger->LastSerializedUTC(), afterAhead) << "a second write in the same moment";

    Global<WallClock>().Fix(ahead.AddDays(1));
    ledger->OnBeforeSerialize();
    EXPECT_EQ(ledger->LastSerializedUTC(), ahead.AddDays(1)) << "the clock takes over once it passes the stamp";

    // No later time exists than the maximum, so the second write repeats the stamp instead of
    // overflowing.
    Global<WallClock>().Fix(DateTime::MaxValue());
    ledger->OnBeforeSerialize();
    ledger->OnBeforeSerialize();
    EXPECT_EQ(ledger->LastSerializedUTC(), DateTime::MaxValue());
}

TEST_F(RecordBasesTest, RemovedObserversHearNoMoreButNewOnesDo) {
    const Ref<Ledger> ledger = NewObservedLedger();
    ledger->RemoveAllObservers();
    int heard = 0;
    // Made after the removal, to show that RemoveAllObservers drops the current observers without
    // closing the source.
    ledger->OnDirtyStateChangedAsObservable().Subscribe(this, [&heard] { ++heard; });
    ledger->SetDirty(false);
    EXPECT_TRUE(ledger->log.empty());
    EXPECT_EQ(heard, 1);
}

TEST_F(RecordBasesTest, VersionsComeFromTheClassTable) {
    const Ref<Ledger> ledger = New<SubLedger>();
    EXPECT_EQ(ledger->InstanceVersion(), 3);
    EXPECT_EQ(TypeExtensions::GetTypeVersion(TypeOf<SubLedger>()), 1);

    // A name counts as new when it was added after the instance's version. At version 2 that
    // leaves "mana", added in 3, while "gems", added in 2, is already known.
    ledger->SetInstanceVersion(2);
    EXPECT_THAT(ledger->GetNewFieldsAndProperties(), ElementsAre("mana"));
    EXPECT_TRUE(ledger->IsFieldOrPropertyNew("mana"));
    EXPECT_FALSE(ledger->IsFieldOrPropertyNew("gems"));
    EXPECT_EQ(ledger->GetFieldOrPropertyVersionAdded("coins"), 1);
    // Zero marks a name the type does not know. A registered field without an attribute, such as
    // "coins", counts as added in version 1.
    EXPECT_EQ(ledger->GetFieldOrPropertyVersionAdded("fame"), 0);

    // Called on a SubLedger, but it changes the version that new Ledger instances start with.
    // LedgerMeta, which has no version attribute, stays at 1.
    ledger->SetTypeVersion(7);
    EXPECT_EQ(New<Ledger>()->InstanceVersion(), 7);
    EXPECT_EQ(New<LedgerMeta>()->InstanceVersion(), 1);
    EXPECT_THROW(TypeVersionAttribute(0), ArgumentError);
    EXPECT_THROW(VersionAddedAttribute("gems", 0), ArgumentError);
}

TEST_F(RecordBasesTest, AMetaRecordMirrorsTheSavedData) {
    const Ref<Ledger> ledger = New<SubLedger>();
    const Ref<LedgerMeta> meta = New<LedgerMeta>();
    EXPECT_FALSE(meta->GetSaveDataType());
    meta->SetDirty(false);
    ledger->OnBeforeSerialize();
    meta->OnSaveDataSaved("/a.dat", ledger);
    EXPECT_EQ(meta->GetSaveDataType(), RecordType::Of<SubLedger>());
    EXPECT_EQ(meta->SaveDataInstanceVersion(), 3);
    EXPECT_EQ(meta->SaveDataApplicationVersion(), "1.0.4");

    Step(1, 0.25f);
    // The ledger is written again without another OnSaveDataSaved call. After the soft reset the
    // meta record still has the path and creation time, and its modified time is that of this
    // second write.
    ledger->OnBeforeSerialize();
    meta->SoftReset(false);
    EXPECT_EQ(meta->SaveDataCreatedUTCString(), "2024-05-01T12:00:00Z");
    EXPECT_EQ(meta->SaveDataModifiedUTC(), DateTime::UtcNow());
    EXPECT_EQ(meta->SaveDataLocalPath(), "/a.dat");
    EXPECT_FALSE(meta->IsDirty());

    // A full reset also clears the mirrored path, versions and times, and leaves the record dirty,
    // but the save data type stays set.
    meta->Reset();
    EXPECT_EQ(meta->SaveDataLocalPath() + meta->SaveDataApplicationVersion(), "");
    EXPECT_EQ(meta->SaveDataInstanceVersion(), 0);
    EXPECT_EQ(meta->SaveDataModifiedUTC(), DateTime::MinValue());
    EXPECT_TRUE(meta->GetSaveDataType());
    EXPECT_TRUE(meta->IsDirty());
}

} // namespace RecordBases
} // namespace Quill::Trellis

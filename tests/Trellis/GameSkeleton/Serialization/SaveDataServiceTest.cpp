/*
 * Runs the save service against files on disk and checks what a caller gets back: result codes,
 * the order of hooks and events, and which files remain. Each test boots the slots through the
 * fixture, acts through Saves(), and then reads the journal, the logged errors or the folder.
 * Taking the journal also empties it, so each check sees only what came after the one before. The
 * later tests leave the disk for the registry of processors, the records held under keys, and the
 * mapping between paths and descriptors.
 */
#include "Engine/IO/Files.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalFileBackupProvider.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveDataProcessor.h"

namespace Quill::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Derives from Purse so that tests can tell a lookup by exact class from one by base class. The
// slots' own processor does not take it; the one called Gold does.
class GoldPurse final : public Purse {};
QUILL_REGISTER(GoldPurse, Purse);

// Save, load and delete results each have their own enum, so the codes become plain numbers that
// one matcher can compare, such as 0 for success, 401 for no processor and 404 for no file.
template <class Results>
std::vector<int> CodesOf(const Results& results) {
    return Select(results, [](const auto& result) { return static_cast<int>(result.ResultCode); });
}

class SaveDataServiceTest : public SaveSlotsTest {
protected:
    // With two more processors, which the service does not know.
    SaveDataServiceTest() {
        // Gold is a working pair whose meta class, PurseMeta, is also the one that the slots use,
        // which makes the two compete when Gold is registered. Wrong gives a meta class where a
        // data class belongs, so its activators have something to reject.
        Boot(R"({
            "/Gold": {
                "UniversalSaveDataProcessor": {"dataInstantiator": ".", "metaInstantiator": "."},
                "ManagedDataActivator": {"typeName": "GoldPurse, Quill.Testing"},
                "ManagedMetaActivator": {"typeName": "PurseMeta"}},
            "/Wrong": {
                "UniversalSaveDataProcessor": {"dataInstantiator": ".", "metaInstantiator": "."},
                "ManagedDataActivator": {"typeName": "PurseMeta"},
                "ManagedMetaActivator": {"typeName": "Nothing"}}})");
    }
};

TEST_F(SaveDataServiceTest, HooksAndEventsComeInOrder) {
    // No meta file exists yet, so there is none to read and MetaLoaded is absent.
    Save(5);
    EXPECT_THAT(TakeJournal(), ElementsAre("OnSaving", "OnSaved", "DataSaved", "MetaSaved"));

    const Ref<Purse> purse = Await(Saves()->LoadDataFileFromDiskAsync<Purse>(Slot(0))).Data();
    EXPECT_THAT(TakeJournal(), ElementsAre("OnLoaded", "DataLoaded"));

    // Only a record's first save reads the meta file.
    Saves()->SaveDataFileToDisk(purse, Slot(0));
    // The purse came from a load and this is the first time it is saved, hence MetaLoaded between
    // the two writes. The next save of the same object goes without it.
    EXPECT_THAT(TakeJournal(), ElementsAre("OnSaving", "OnSaved", "DataSaved", "MetaLoaded", "MetaSaved"));
    purse->coins = 6;
    // Passed by its interface, the record still finds its processor, and the result holds the very
    // same object, not a copy.
    EXPECT_EQ(Await(Saves()->SaveDataFileToDiskAsync(Ref<IManagedData>(purse), Slot(0))).Data(), purse);
    EXPECT_THAT(TakeJournal(), ElementsAre("OnSaving", "OnSaved", "DataSaved", "MetaSaved"));

    EXPECT_EQ(Await(Saves()->LoadMetaFileFromDiskAsync<PurseMeta>(Slot(0))).Data()->coins, 6);
    // A load that finds no file raises no event, so the journal below holds only the meta load.
    EXPECT_EQ(LoadCoins(1), NoSave);
    EXPECT_THAT(TakeJournal(), ElementsAre("MetaLoaded"));
}

TEST_F(SaveDataServiceTest, OnlyTheDataFileDecidesASavesResult) {
    RefusingFileSystem refusing;
    // The meta file is written after the data file, through a temporary file. Refusing that one
    // fails the metadata alone: the save still reports Success, the failure is only logged, and
    // MetaSaved stays out of the journal.
    refusing.Refuse(PathOf("save_0.dat.meta.tmp"));
    EXPECT_EQ(Save(5), SaveFileResultCode::Success);
    EXPECT_TRUE(TookError("[IOException] Failed to save metadata at " + PathOf("save_0.dat.meta") + "."));
    EXPECT_THAT(TakeJournal(), ElementsAre("OnSaving", "OnSaved", "DataSaved"));

    const CancellationSource source;
    // Cancelled before the save begins, the token lets OnSaving run but nothing after it. The call
    // answers with a code instead of throwing, and the file keeps the 5 from before.
    source.Cancel();
    EXPECT_EQ(Await(Saves()->SaveDataFileToDiskAsync(New<Purse>(6), Slot(0), source.Token())).ResultCode,
              SaveFileResultCode::SerializationException);
    EXPECT_THAT(TakeJournal(), ElementsAre("OnSaving"));
    EXPECT_EQ(LoadCoins(), 5);
}

TEST_F(SaveDataServiceTest, ATypeOrPathWithoutAProcessorGives401) {
    const SaveFileDescriptors slots = {Slot(0), Slot(1)};
    // The reference is to a Purse but the object is a GoldPurse, and the object's own class
    // decides.
    EXPECT_EQ(Saves()->SaveDataFileToDisk(Ref<Purse>(New<GoldPurse>())).ResultCode,
              SaveFileResultCode::UnsupportedType);
    // Two slots are asked for but one 401 comes back, since the type is turned down as a whole
    // before any slot is looked at.
    EXPECT_THAT(CodesOf(Await(Saves()->LoadDataFilesFromDiskAsync<GoldPurse>(slots))), ElementsAre(401));
    EXPECT_THAT(CodesOf(Saves()->DeleteDataFilesOnDisk<GoldPurse>(slots)), ElementsAre(401));
    EXPECT_THAT(Saves()->GetDataFilesOnDisk<GoldPurse>(slots), IsEmpty());
    EXPECT_FALSE(Saves()->DescribeDataFile<GoldPurse>(PathOf("save_0.dat")).Success());
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Save(5);
    EXPECT_TRUE(Saves()->LoadDataFileFromDisk<Purse>(PathOf("save_0.dat")).Success());
    // The meta file exists, but its path is not one of a data file, so the answer is
    // UnsupportedType and not a missing file.
    EXPECT_EQ(Saves()->LoadDataFileFromDisk<Purse>(PathOf("save_0.dat.meta")).ResultCode,
              LoadFileResultCode::UnsupportedType);
    // A null record is a caller's mistake and throws, unlike the refusals above, which come back
    // as codes.
    EXPECT_THROW(Await(Saves()->SaveDataFileToDiskAsync(Ref<Purse>())), ArgumentError);
}

TEST_F(SaveDataServiceTest, BatchesAnswerInTheOrderAsked) {
    // Slot 2 stands before slot 0 on purpose: results sorted by slot or by path would show in the
    // coins checked below.
    const std::vector<ObjectDescriptorOf<Purse>> purses = {{New<Purse>(12), Slot(2)}, {New<Purse>(10), Slot(0)}};
    EXPECT_THAT(CodesOf(Await(Saves()->SaveDataFilesToDiskAsync(purses))), ElementsAre(0, 0));
    EXPECT_THAT(CodesOf(Saves()->SaveDataFilesToDisk(purses)), ElementsAre(0, 0));

    const SaveFileDescriptors slots = {Slot(2), Slot(1), Slot(0)};
    const auto metas = Await(Saves()->LoadMetaFilesFromDiskAsync<PurseMeta>(slots));
    // Slot 1 was never saved. Its 404 keeps its place in the middle, so a result's index can be
    // matched with the descriptor's.
    ASSERT_THAT(CodesOf(metas), ElementsAre(0, 404, 0));
    EXPECT_EQ(metas[0].Data()->coins, 12);
    EXPECT_THAT(CodesOf(Saves()->LoadMetaFilesFromDisk({RecordType::Of<PurseMeta>(), slots})), ElementsAre(0, 404, 0));
    // Without descriptors the service goes by the files it finds, so there are two results and no
    // 404.
    EXPECT_THAT(CodesOf(Saves()->LoadDataFilesFromDisk<Purse>()), ElementsAre(0, 0));

    // Each entry fails or succeeds by itself: the interface finds the slots' processor and loads
    // slot 0, GoldPurse has no processor, and slot 1 has no file. That gives 0, 401, 404.
    const std::vector<TypeDescriptor> mixed = {TypeDescriptorOf<IManagedData>(Slot(0)),
                                               TypeDescriptorOf<GoldPurse>(Slot(0)), TypeDescriptorOf<Purse>(Slot(1))};
    EXPECT_THAT(CodesOf(Await(Saves()->LoadDataFilesFromDiskAsync(mixed))), ElementsAre(0, 401, 404));
    EXPECT_THAT(Saves()->GetDataFilesOnDisk(mixed), ElementsAre(PathOf("save_0.dat"), "", ""));

    // A filter picks among the files that exist, here those of slot 2 alone, so slot 0 must
    // survive the deletion that follows.
    const Ref<UniversalSaveFileFilter> third = New<UniversalSaveFileFilter>("save_2");
    EXPECT_THAT(Saves()->GetMetaFilesOnDisk<PurseMeta>(third), ElementsAre(PathOf("save_2.dat.meta")));
    EXPECT_THAT(CodesOf(Await(Saves()->DeleteDataFilesOnDiskAsync<Purse>(third))), ElementsAre(0));
    EXPECT_FALSE(Saves()->HasLoadableDataFileOnDisk<Purse>(third));
    EXPECT_TRUE(Saves()->HasLoadableMetaFileOnDisk<PurseMeta>(Slot(0)));
    // In the order asked: slot 2 went with the filter, slot 1 never was, and slot 0 is deleted
    // now.
    EXPECT_THAT(CodesOf(Saves()->DeleteDataFilesOnDisk<Purse>(slots)), ElementsAre(404, 404, 0));
    EXPECT_THAT(FileNames(), IsEmpty());
}

TEST_F(SaveDataServiceTest, DeletingTakesTheMetaFileAndTheBackupsAlong) {
    Save(5);
    Save(6);
    // A load can leave a backup as well as a save, so both kinds of call come before the deletion.
    LoadCoins();
    EXPECT_TRUE(Await(Saves()->DeleteDataFileOnDiskAsync<Purse>(Slot(0))).Success());
    EXPECT_THAT(FileNames(), IsEmpty());

    Save(7);
    Files::Delete(PathOf("save_0.dat"));
    EXPECT_EQ(Saves()->DeleteDataFileOnDisk<Purse>(Slot(0)).ResultCode, DeleteFileResultCode::FileNotFound);
    EXPECT_THAT(FileNames(), IsEmpty()) << "with the file gone, what its saves left goes all the same";
}

TEST_F(SaveDataServiceTest, ACallerMayBringItsOwnLoaderAndSaver) {
    Save(5, 0);
    Save(6, 1);
    const Handle<SaveDataService> service = SaveDataService::Instance();
    const std::vector<std::string> dataPaths = {PathOf("save_0.dat"), PathOf("save_1.dat")};
    // Index 1 is the second path, save_1.dat, which holds 6.
    EXPECT_EQ(Await(service->LoadDataFilesAsync<Purse>(Find<FileLoader>("Files"), dataPaths))[1].Data()->coins, 6);
    EXPECT_EQ(service->LoadMetaFile<PurseMeta>(nullptr, "").ResultCode, LoadFileResultCode::FileNotFound);

    // Only the meta path that is passed in gets deleted. The one of slot 1 is left out, so its
    // file is the single one to remain.
    const auto deleted =
        service->DeleteDataFilesAsync<Purse>(Find<FileSaver>("Files"), dataPaths, {PathOf("save_0.dat.meta")});
    EXPECT_THAT(CodesOf(Await(deleted)), ElementsAre(0, 0));
    EXPECT_THAT(FileNames(), ElementsAre("save_1.dat.meta"));
}

TEST_F(SaveDataServiceTest, ABusyFileGives423AndOnlyARefusedSaveIsDropped) {
    const CompletionSource<> disk;
    // Holds every save at the saver until the test completes the task, which keeps the slot's file
    // busy. The lambda's copy of the source shares its task with the one completed below.
    Find<UniversalFileSaver>("Files")->SetOnSavingAsyncDelegate([disk](const auto&) { return disk.GetTask(); });
    std::vector<Task<SaveFileResultOf<Purse>>> saves;
    for (int coins = 1; coins <= 4; ++coins) {
        saves.push_back(Saves()->SaveDataFileToDiskAsync(New<Purse>(coins), Slot(0)));
    }
    StepSeconds(1.1f);
    disk.TrySetResult();
    // A 423 does not prove that nothing was written. The saves of 2, 3 and 4 all get it, yet the
    // file ends up with 3: that save went through once the disk was free, and only the one of 4
    // was dropped.
    EXPECT_THAT(CodesOf(Await(WhenAll(saves))), ElementsAre(0, 423, 423, 423));
    EXPECT_EQ(LoadCoins(), 3);
}

TEST_F(SaveDataServiceTest, AHandlerMaySaveAgainAndItsFailureStaysItsOwn) {
    Task<SaveFileResultOf<Purse>> again;
    // First() ends this subscription after one event, so the save started inside cannot start yet
    // another.
    Saves()->OnMetaFileSavedAsObservable().First().Subscribe(this, [&] {
        // Added when the first save has already raised its data event, so the throw can strike
        // only the second. The event follows the write, which is why the file holds 2 although
        // that save throws.
        Saves()->OnDataFileSavedAsObservable().Subscribe(this, [] { throw InvalidOperationError("handler"); });
        again = Saves()->SaveDataFileToDiskAsync(New<Purse>(2), Slot(0));
    });
    EXPECT_EQ(Save(1), SaveFileResultCode::Success);
    EXPECT_THROW(Await(again), InvalidOperationError);
    EXPECT_EQ(LoadCoins(), 2);
}

TEST_F(SaveDataServiceTest, ProcessorsComeAndGo) {
    const Handle<SaveDataProcessor> gold = Find<SaveDataProcessor>("Gold");
    // GoldPurse is new to the service, but PurseMeta belongs to the slots' processor already. The
    // clash is logged, and the data type is registered all the same.
    Saves()->RegisterSaveDataProcessor(gold);
    EXPECT_TRUE(TookError("another SaveDataProcessor for Quill.Testing.PurseMeta when it already has one assigned."));
    Handle<SaveDataProcessor> found;
    EXPECT_TRUE(Saves()->TryGetProcessorForDataType<GoldPurse>(found) && found == gold);
    // Both processors could serve the interface; the one registered first answers.
    EXPECT_TRUE(Saves()->TryGetProcessorForDataType<IManagedData>(found) && found != gold);

    Saves()->DeregisterSaveDataProcessorForDataType<PurseMeta>();
    // With the slots' processor gone, Purse is served by the one for GoldPurse. A lookup accepts a
    // processor of a derived class, but not one of a base class, as the 401 test shows.
    EXPECT_TRUE(Saves()->TryGetProcessorForDataType<Purse>(found) && found == gold);
    Saves()->DeregisterSaveDataProcessor(gold);
    EXPECT_FALSE(Saves()->CanProcessDataType<IManagedData>() || Saves()->CanProcessMetaType<PurseMeta>());
}

TEST_F(SaveDataServiceTest, AnActivatorComplainsOfAWrongClass) {
    const Handle<SaveDataProcessor> wrong = Find<SaveDataProcessor>("Wrong");
    // A wrong data class gives an empty reference and a logged error, while creating the wrong
    // meta instance throws.
    EXPECT_FALSE(wrong->CreateDataInstance());
    EXPECT_TRUE(TookError("Type is not an Quill.Trellis.IManagedData type."));
    EXPECT_THROW(wrong->CreateMetaInstance(), InvalidOperationError);
    EXPECT_FALSE(wrong->GetMetaType());
    EXPECT_TRUE(TookError("Type is not an Quill.Trellis.IManagedMeta type."));
    EXPECT_TRUE(Find<SaveDataProcessor>("Gold")->CreateDataInstance().Is<GoldPurse>());
}

TEST_F(SaveDataServiceTest, AStoredRecordLivesUnderOneKey) {
    const Ref<Purse> purse = New<Purse>();
    EXPECT_EQ(Saves()->StoreSaveData("a", New<GoldPurse>()).ResultCode, StoreSaveDataResultCode::InvalidType);
    EXPECT_EQ(Saves()->StoreSaveData("", purse).ResultCode, StoreSaveDataResultCode::InvalidKey);
    Saves()->StoreSaveData("a", purse);
    // Storing the same record again moves it: "a" is free afterwards and "b" holds it. A different
    // record cannot push it out of "b".
    Saves()->StoreSaveData("b", purse);
    EXPECT_EQ(Saves()->StoreSaveData("b", New<Purse>()).ResultCode, StoreSaveDataResultCode::InvalidKey);
    EXPECT_EQ(Saves()->FetchSaveData<Purse>("a").ResultCode, FetchSaveDataResultCode::NotFound);
    EXPECT_EQ(Saves()->FetchSaveData<IManagedData>("b").SaveData, purse);

    // GoldPurse needs a processor here to count as a known type, so that its removal fails over
    // the stored record's class. The record stays where it is after the mismatch.
    Saves()->RegisterSaveDataProcessor(Find<SaveDataProcessor>("Gold"));
    // Drops the complaint about PurseMeta that the registration logs.
    TakeErrors();
    EXPECT_EQ(Saves()->RemoveSaveData<GoldPurse>("b").ResultCode, RemoveSaveDataResultCode::TypeMismatch);
    EXPECT_TRUE(Saves()->HasSaveData(purse));
    EXPECT_EQ(Saves()->RemoveSaveData(purse).Key, "b");
    EXPECT_EQ(Saves()->RemoveSaveData(purse).ResultCode, RemoveSaveDataResultCode::NotFound);
}

TEST_F(SaveDataServiceTest, TheServiceKeepsNoSavedRecordAlive) {
    Ref<Purse> purse = New<Purse>();
    const Handle<Purse> watched = purse;
    // The exchange hands over the only strong reference and leaves `purse` null, and the result is
    // a temporary that dies with this statement. Anything still alive after the steps would be
    // held by the service.
    Await(Saves()->SaveDataFileToDiskAsync(std::exchange(purse, nullptr), Slot(0)));
    Step(2);
    EXPECT_FALSE(watched);
}

TEST_F(SaveDataServiceTest, PathsAndDescriptorsMirrorEachOther) {
    const Handle<UniversalSaveDataProcessor> processor = Find<UniversalSaveDataProcessor>("Slots");
    for (const char* name : {"save_3.dat", "save_12.dat", "save_3.dat.lss", "old/save_1.dat", "save_3.dat.meta"}) {
        Files::WriteText(PathOf(name), "");
    }
    // A lambda because it runs twice: index-based paths must behave the same after a change to the
    // other two schemes and back.
    const auto checkNumberedFiles = [&] {
        // Sorted as text, so save_12 comes before save_3. Subfolders count, while the .lss and
        // .meta files are not taken for data.
        EXPECT_THAT(Saves()->GetDataFilesOnDisk(),
                    ElementsAre(PathOf("old/save_1.dat"), PathOf("save_12.dat"), PathOf("save_3.dat")));
        EXPECT_EQ(processor->GetDataPath(Saves()->DescribeMetaFile(PathOf("save_3.dat.meta")).Descriptor),
                  PathOf("save_3.dat"));
        EXPECT_FALSE(processor->DescribeDataFile(PathOf("save_12.dat")));
        // With no descriptor there is no index to fill in, and the placeholder stays in the path.
        EXPECT_EQ(processor->GetMetaPath(nullptr), PathOf("save_@{Index}.dat.meta"));
    };
    checkNumberedFiles();

    processor->SetPathsToKeyBased();
    EXPECT_EQ(processor->GetDataPath(UniversalSaveFileDescriptor::DescriptorForKey("a")), PathOf("save_a.dat"));
    EXPECT_EQ(processor->GetMetaPath(processor->DescribeDataFile("/save_b.dat")), PathOf("save_b.dat.meta"));
    // A key becomes part of a file name, so one that would climb out of the folder is rejected.
    EXPECT_THROW(UniversalSaveFileDescriptor::DescriptorForKey("a/../../b"), ArgumentError);

    processor->SetPathsToDefault();
    EXPECT_TRUE(processor->CanProcessDataFile(PathOf("save.dat")));
    // The default scheme has one fixed path, so a file of the same name in a subfolder is not
    // accepted, though numbered files there are.
    EXPECT_FALSE(processor->CanProcessDataFile(PathOf("old/save.dat")));

    processor->SetPathsToIndexBased();
    checkNumberedFiles();
}

} // namespace
} // namespace Quill::Testing

#pragma once

#include "Trellis/GameSkeleton/Serialization/ManagedMessagePackMapData.h"
#include "Trellis/GameSkeleton/Serialization/ManagedMessagePackMapMeta.h"
#include "Trellis/GameSkeleton/Serialization/Service/SaveDataController.h"
#include "Trellis/GameSkeleton/Serialization/StandardComponents/UniversalSaveFileDescriptor.h"
#include "Trellis/Support/KernelTest.h"

#include <string>
#include <vector>

namespace Quill::Testing {

/// What the hooks of the records and the events of the service did, in order.
struct SaveJournal {
    std::vector<std::string> entries;
};

/// Stands in for the player's save.
class Purse : public ManagedMessagePackMapData<Purse> {
public:
    explicit Purse(int coins = 0) : coins(coins) {}

    void OnSaving() override { Global<SaveJournal>().entries.push_back("OnSaving"); }
    void OnSaved() override { Global<SaveJournal>().entries.push_back("OnSaved"); }
    void OnLoaded() override { Global<SaveJournal>().entries.push_back("OnLoaded"); }

    int coins;
    /// Makes the file as long as a test needs.
    std::string filler;
};

/// Stands in for its summary.
class PurseMeta final : public ManagedMessagePackMapMeta<PurseMeta> {
public:
    void OnSaveDataSaved(const std::string& filePath, const Ref<IManagedData>& saveData) override;

    int coins = 0;
    std::string filler;
};

/// Runs the game's own template of the save-data service, with stand-ins for the classes that the game supplies.
class SaveSlotsTest : public KernelTest {
protected:
    static constexpr int NoSave = -1;

    /// `files` overrides the components of the object that holds the saver, the loader and their stages.
    void Boot(const std::string& files = "{}");
    /// Both keys named after the file's path, and so new with every save.
    void BootWithStreamKeys(const std::string& safetyMechanism);

    static Ref<ISaveFileDescriptor> Slot(int index) { return UniversalSaveFileDescriptor::DescriptorForIndex(index); }
    static Ref<SaveDataController> Saves() { return SaveDataController::Instance(); }
    static std::vector<std::string> TakeJournal() { return std::exchange(Global<SaveJournal>().entries, {}); }

    std::string PathOf(const std::string& name) const { return UserFolder() + "/Data/" + name; }
    std::vector<std::string> FileNames() const;

    SaveFileResultCode Save(int coins, int slot = 0);
    /// The coins that the slot loads with, or `NoSave`.
    int LoadCoins(int slot = 0);
};

} // namespace Quill::Testing

#pragma once

#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Files.h"
#include "Support/FaultyFileSystem.h"
#include "Trellis/GameSkeleton/Serialization/SaveSlotsTest.h"

#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace Quill::Testing {

inline constexpr int OlderCoins = 1;
inline constexpr int OldCoins = 2;
inline constexpr int NewCoins = 3;
inline constexpr int NewerCoins = 4;

/// One way that the slots may be wired: a safety mechanism that keeps the old file whole, keys made once or
/// made afresh for each file's path with every save, and backups or none. The game's own is the first.
struct Wiring {
    std::string safetyMechanism;
    bool keysByPath = false;
    bool backups = true;

    std::string Name() const {
        return safetyMechanism + (keysByPath ? "KeysByPath" : "LastingKeys") + (backups ? "WithBackups" : "NoBackups");
    }

    /// What overrides the game's own template of the slots' files.
    std::string Overrides() const {
        std::string files = R"({"PlayerDataSaver": {"safetyMechanism": ")" + safetyMechanism + "\"}";
        if (keysByPath) {
            files += R"(, "AESStreamEncryptorBehaviour": {"keyStrategy": "StreamId"},
                        "HMACStreamHashValidatorBehaviour": {"keyStrategy": "StreamId"})";
        }
        if (!backups) {
            // Disabled, it makes none, and so the loader finds none.
            files += R"(, "UniversalFileBackupProvider": {"enabled": false})";
        }
        return files + "}";
    }

    friend std::ostream& operator<<(std::ostream& stream, const Wiring& wiring) { return stream << wiring.Name(); }
};

/// Writing the real file in place, which a mechanism of `None` does, can keep the old record only in a backup, and a
/// load tries the one from the latest load first; so no promise is made for it.
inline std::vector<Wiring> WiringsWith(bool keysByPath) {
    std::vector<Wiring> wirings;
    for (const bool backups : {true, false}) {
        for (const char* mechanism : {"TempStream", "TempBackup"}) {
            wirings.push_back({mechanism, keysByPath, backups});
        }
    }
    return wirings;
}

/// "TempStreamLastingKeysWithBackupsError" and so on.
inline std::string NameOfWiringAndFault(const testing::TestParamInfo<std::tuple<Wiring, FileFault>>& test) {
    return std::get<0>(test.param).Name() + testing::PrintToString(std::get<1>(test.param));
}

/// Fails each file operation of a save or a load in turn, and looks at what the next run of the game finds.
class SaveIsNeverLostTest : public SaveSlotsTest, public testing::WithParamInterface<std::tuple<Wiring, FileFault>> {
protected:
    using Disk = std::map<std::string, Bytes>;

    static FileFault Fault() { return std::get<1>(GetParam()); }

    void Start() { Boot(std::get<0>(GetParam()).Overrides()); }

    /// Nothing that the last run held in memory may help the next.
    void StartAgain() {
        Restart();
        Start();
    }

    Disk ReadDisk() const {
        Disk disk;
        for (const std::string& path : Files::List(UserFolder())) {
            disk[path] = Files::ReadBytes(path);
        }
        return disk;
    }

    void StartOn(const Disk& disk) {
        Restart();
        EmptyUserFolder();
        for (const auto& [path, bytes] : disk) {
            Files::WriteBytes(path, bytes);
        }
        Start();
    }

    /// Runs `work` on the present disk once for each of its file operations, failing that one, and then `check` in a
    /// new run of the game. `work` says whether it succeeded, and `check` hears whether a player saw that.
    void Sweep(const Function<bool()>& work, const Action<bool>& check) {
        const Disk before = ReadDisk();
        int operation = 0;
        for (bool hasStruck = true; hasStruck && !HasFailure(); ++operation) {
            SCOPED_TRACE(Format("failing file operation {0}", operation));
            StartOn(before);
            bool succeeded = false;
            hasStruck = FaultyFileSystem::Run(Fault(), operation, [&] { succeeded = work(); });
            EXPECT_TRUE(hasStruck || succeeded);
            StartAgain();
            TakeErrors();
            check(succeeded && !(hasStruck && Fault() == FileFault::Death));
        }
        RecordProperty("operations", operation - 1);
        EXPECT_GT(operation, 5);
    }

    void SweepSave(int coinsBefore) {
        const auto save = [this] {
            const Ref<Purse> purse = New<Purse>(NewCoins);
            // Longer than the streams' buffer even when compressed, so that it takes several writes.
            for (int number = 0; number < 3000; ++number) {
                purse->filler += std::to_string(number * number);
            }
            return Await(Saves()->SaveDataFileToDiskAsync(purse, Slot(0))).Success();
        };
        Sweep(save, [&](bool reportedSuccess) {
            EXPECT_THAT(LoadCoins(), testing::AnyOf(NewCoins, reportedSuccess ? NewCoins : coinsBefore));
            // What the fault left behind must not stand in the way of the next save.
            EXPECT_EQ(Save(NewerCoins), SaveFileResultCode::Success);
            EXPECT_EQ(LoadCoins(), NewerCoins);
            EXPECT_EQ(Saves()->LoadMetaFileFromDisk<PurseMeta>(Slot(0)).Data()->coins, NewerCoins);
        });
    }

private:
    // Skips the syncs, which would make a sweep take minutes.
    FaultyFileSystem _quickDisk;
};

} // namespace Quill::Testing

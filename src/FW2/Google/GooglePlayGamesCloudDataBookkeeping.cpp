// The cloud copy's bytes, the saved games' names, and the versions and flags that the device keeps for each slot.

#include "Engine/Core/Strings/Format.h"
#include "Engine/IO/Settings.h"
#include "Engine/IO/Stream.h"
#include "FW2/Core/AppServices/PlayerData/PlayerDataController.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/PlayerSaveDataVersion.h"
#include "FW2/Google/GooglePlayGamesCloudDataService.h"
#include "FW2/Google/PlayersPart.h"
#include "Trellis/Serialization/StreamSerializerBehaviour.h"

namespace Quill::FW2 {

namespace {

/// The key of a slot's entry: scoped by the account and the identifier, whichever of the two are set.
std::string SlotKey(std::string_view plain, std::string_view scoped, std::string_view both, int slot,
                    std::string_view userId, std::string_view saveId) {
    // The places of each format are filled in a fixed order: the slot first, then the account,
    // then the identifier. When just one of the two is set, it takes the second place of the
    // scoped format.
    const std::string slotText = ToText(slot);
    if (userId.empty() && saveId.empty()) {
        return Format(plain, slotText);
    }
    if (saveId.empty()) {
        return Format(scoped, slotText, userId);
    }
    if (userId.empty()) {
        return Format(scoped, slotText, saveId);
    }
    return Format(both, slotText, userId, saveId);
}

/// With a prefix, the name must start with it and go on after it; what follows is the slot's number.
bool TryParseSavedGameName(std::string_view name, const std::string& prefix, int& slot) {
    if (!prefix.empty()) {
        // The length test refuses a bare prefix. With the prefix "run-", the name "run-3" leaves
        // "3" and gives slot 3, while "run-" and "3" are both refused.
        if (!name.starts_with(prefix) || name.size() <= prefix.size()) {
            return false;
        }
        name.remove_prefix(prefix.size());
    }
    return TryParse(name, slot);
}

} // namespace

// Puts the version behind the data, lowest byte first whatever the device's own byte order.
// Version 258 is 0x0102, so it adds the bytes 2, 1, 0, 0. GetDataVersion and StripDataVersion rely
// on this layout, and copies already written can be read only while it stays the same.
Bytes GooglePlayGamesCloudDataService::AppendDataVersion(ByteView data, std::uint32_t dataVersion) {
    Bytes versioned(data.begin(), data.end());
    for (int shift = 0; shift < UInt32Size * 8; shift += 8) {
        versioned.push_back(static_cast<std::uint8_t>(dataVersion >> shift));
    }
    return versioned;
}

// Data of exactly the version's length passes the check and gives an empty body; anything shorter
// throws, since the end iterator would otherwise move to before the beginning.
Bytes GooglePlayGamesCloudDataService::StripDataVersion(ByteView versionedData) {
    if (versionedData.size() < UInt32Size) {
        throw OutOfRangeError("A cloud save is shorter than its data version.");
    }
    return Bytes(versionedData.begin(), versionedData.end() - UInt32Size);
}

std::uint32_t GooglePlayGamesCloudDataService::GetDataVersion(ByteView data) {
    if (data.size() < UInt32Size) {
        throw OutOfRangeError("A cloud save is shorter than its data version.");
    }
    std::uint32_t version = 0;
    const ByteView tail = data.last(UInt32Size);
    // Reads from the last byte back to the first, the reverse of how AppendDataVersion wrote them:
    // for 2, 1, 0, 0 the value goes 0, 0, 1 and then 1 * 256 + 2 = 258.
    for (int index = UInt32Size - 1; index >= 0; --index) {
        version = (version << 8) | tail[index];
    }
    return version;
}

// Every failure inside the try, a cancellation included, is logged and comes back as an empty
// optional, so a caller has to test the result and cannot tell the causes apart.
Task<std::optional<Bytes>> GooglePlayGamesCloudDataService::SerializeOfTypeToBytesAsync(
    RecordType type, AnyValue data, Ref<IStreamSerializer> serializer, CancellationToken token) {
    const Ref<MemoryStream> stream = New<MemoryStream>();
    try {
        // The bytes go to the cloud, not to the disk: written as a save, the save in play would count as saved, and a
        // change that no feature has saved yet would never reach the disk.
        token.ThrowIfCanceled();
        serializer->SerializeCopyOfType(*stream, type, data);
        stream->Close();
        co_return stream->Contents();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    stream->Close();
    co_return std::nullopt;
}

// Takes the bytes by value and moves them into the stream, so they stay valid across the wait. An
// error or a cancellation thrown by the read is logged and gives an empty AnyValue, not an
// exception.
Task<AnyValue> GooglePlayGamesCloudDataService::DeserializeOfTypeFromBytesAsync(RecordType type, Bytes data,
                                                                                Ref<IStreamSerializer> serializer,
                                                                                CancellationToken token) {
    const Ref<MemoryStream> stream = New<MemoryStream>(std::move(data));
    try {
        AnyValue record = co_await serializer->DeserializeOfTypeAsync(stream, type, token);
        stream->Close();
        co_return record;
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    stream->Close();
    co_return AnyValue();
}

// The form of DecodeAsync for callers that need only the copy: the error goes to the log and the
// result is null. It is also null, with nothing logged, when the bytes were read but held no
// PlayerSaveData.
Task<Ref<PlayerSaveDataVersion>> GooglePlayGamesCloudDataService::DeserializeAsync(Bytes versionedData) {
    const DecodedCopy decoded = co_await DecodeAsync(std::move(versionedData));
    if (decoded.error) {
        Log::Exception(decoded.error, this);
    }
    co_return decoded.copy;
}

// Hands an error back inside the result instead of throwing or logging it, so that the caller
// decides what it means. There are three outcomes: a copy, an error, or neither of them when the
// record read is not a PlayerSaveData.
Task<GooglePlayGamesCloudDataService::DecodedCopy> GooglePlayGamesCloudDataService::DecodeAsync(Bytes versionedData) {
    std::uint32_t version = 0;
    Bytes body;
    try {
        version = GetDataVersion(versionedData);
        body = StripDataVersion(versionedData);
    } catch (...) {
        // Bytes too short to hold a version end here, before a stream is made or the serializer is
        // asked.
        co_return DecodedCopy{.error = std::current_exception()};
    }
    std::exception_ptr error;
    AnyValue record;
    const Ref<MemoryStream> stream = New<MemoryStream>(std::move(body));
    try {
        record = co_await _serializer.As<IStreamSerializer>()->DeserializeOfTypeAsync(
            stream, RecordType::Of<PlayerSaveData>(), CancellationToken());
    } catch (...) {
        error = std::current_exception();
    }
    // Stands after the try so that a failed read closes the stream too. After a failure the record
    // is still the empty one declared above, and the error caught goes out with the missing save.
    stream->Close();
    const Ref<PlayerSaveData> save = PayloadOf<PlayerSaveData>(std::move(record));
    if (!save) {
        co_return DecodedCopy{.error = error};
    }
    const Ref<PlayerSaveDataVersion> result = New<PlayerSaveDataVersion>();
    result->SetPlayerSaveData(save);
    result->SetDataVersion(version);
    co_return DecodedCopy{.copy = result};
}

Task<std::optional<Bytes>>
GooglePlayGamesCloudDataService::SerializeAsync(Ref<PlayerSaveDataVersion> playerSaveDataVersion) {
    std::optional<Bytes> bytes = co_await SerializeToBytesAsync<IPlayerSaveData>(
        playerSaveDataVersion->PlayerSaveData(), _serializer.As<IStreamSerializer>());
    // An empty body is returned as it is. With a version appended it would no longer look empty,
    // and a caller could take the version's bytes alone for a copy.
    if (!bytes || bytes->empty()) {
        co_return bytes;
    }
    co_return AppendDataVersion(*bytes, playerSaveDataVersion->DataVersion());
}

// Without an identifier the name is the bare number, so slot 3 is "3". With one, the part before
// the number has to equal GenerateSaveDataPrefix, or SavedGameNameToSlotNumber would not recognise
// the names made here.
std::string GooglePlayGamesCloudDataService::SlotNumberToSavedGameName(int slotNumber) const {
    if (!UseSaveDataIdentifier()) {
        return ToText(slotNumber);
    }
    return Format("{0}{1}{2}", _saveDataIdentifier, Delimiter, slotNumber);
}

std::string GooglePlayGamesCloudDataService::GenerateSaveDataPrefix() const {
    return _saveDataIdentifier + std::string(Delimiter);
}

// Judges only the form of the name, by the same test as SavedGameNameToSlotNumber, and drops the
// number. Whether the game has such a slot is not checked here.
bool GooglePlayGamesCloudDataService::IsCompatibleSavedGameName(std::string_view savedGameName) const {
    int slot = 0;
    return TryParseSavedGameName(savedGameName, UseSaveDataIdentifier() ? GenerateSaveDataPrefix() : "", slot);
}

// A name made under another identifier, or under none while one is in use, lacks the prefix and
// gives InvalidSlotNumber. Callers have to compare with that value before they use the result as a
// slot.
int GooglePlayGamesCloudDataService::SavedGameNameToSlotNumber(std::string_view savedGameName) const {
    int slot = 0;
    if (!TryParseSavedGameName(savedGameName, UseSaveDataIdentifier() ? GenerateSaveDataPrefix() : "", slot)) {
        return InvalidSlotNumber;
    }
    return slot;
}

// The account and the identifier are part of the key, so a change of either leads to other entries
// and leaves the old ones where they were. The three key methods below follow the same pattern
// with formats of their own.
std::string GooglePlayGamesCloudDataService::GetDataVersionKey(int slotNumber, std::string_view userId,
                                                               std::string_view saveId) {
    return SlotKey(DataVersionKeyFormat, ScopedDataVersionKeyFormat, IdentifiedScopedDataVersionKeyFormat, slotNumber,
                   userId, saveId);
}

std::string GooglePlayGamesCloudDataService::GetSyncStatusKey(int slotNumber, std::string_view userId,
                                                              std::string_view saveId) {
    return SlotKey(SyncStatusKeyFormat, ScopedSyncStatusKeyFormat, IdentifiedScopedSyncStatusKeyFormat, slotNumber,
                   userId, saveId);
}

std::string GooglePlayGamesCloudDataService::GetSeenVersionKey(int slotNumber, std::string_view userId,
                                                               std::string_view saveId) {
    return SlotKey(SeenVersionKeyFormat, ScopedSeenVersionKeyFormat, IdentifiedScopedSeenVersionKeyFormat, slotNumber,
                   userId, saveId);
}

std::string GooglePlayGamesCloudDataService::GetInStepKey(int slotNumber, std::string_view userId,
                                                          std::string_view saveId) {
    return SlotKey(InStepKeyFormat, ScopedInStepKeyFormat, IdentifiedScopedInStepKeyFormat, slotNumber, userId, saveId);
}

// Keeps the whole part in memory, by slot, but only its digest in the settings, followed by a
// space and the ticks when a time is given: a digest "ab12" written at 500 ticks is stored as
// "ab12 500". KeptInStepOf splits at the first space, so a digest must not contain one.
void GooglePlayGamesCloudDataService::KeepInStep(const SlotBook& book, std::string part,
                                                 std::optional<DateTime> written) {
    // The digest has to be taken before the part is moved into the map below, which leaves nothing
    // dependable in it.
    std::string entry = PlayersPart::Digest(part);
    if (written) {
        entry += " " + ToText(written->Ticks());
    }
    _inStepParts[book.slot] = std::move(part);
    Settings& settings = Global<Settings>();
    const std::string key = GetInStepKey(book.slot, book.account, _saveDataIdentifier);
    // A sync that finds the slot in step again writes nothing.
    if (settings.GetString(key, "") != entry) {
        settings.SetString(key, entry);
        settings.Flush();
    }
}

// The part in memory and the stored entry go together; were one left, the slot would still look in
// step to whatever reads that one.
void GooglePlayGamesCloudDataService::ForgetInStep(const SlotBook& book) {
    _inStepParts.erase(book.slot);
    Settings& settings = Global<Settings>();
    settings.DeleteKey(GetInStepKey(book.slot, book.account, _saveDataIdentifier));
    settings.Flush();
}

std::optional<GooglePlayGamesCloudDataService::KeptInStep>
GooglePlayGamesCloudDataService::KeptInStepOf(const SlotBook& book) const {
    const std::string entry =
        Global<Settings>().GetString(GetInStepKey(book.slot, book.account, _saveDataIdentifier), "");
    if (entry.empty()) {
        return std::nullopt;
    }
    const std::size_t space = entry.find(' ');
    // Without a space, find gives npos and substr takes the whole entry, so "ab12" yields a part
    // and no time, while "ab12 500" yields the part "ab12" and 500 ticks.
    KeptInStep kept{.part = entry.substr(0, space), .written = std::nullopt};
    std::int64_t ticks = 0;
    // A time that does not read as one records none, and the slot is weighed as one not written since.
    if (space != std::string::npos && TryParse(std::string_view(entry).substr(space + 1), ticks) && ticks >= 0 &&
        ticks <= DateTime::MaxTicks) {
        // The ticks carry no time zone, so the kind is set to UTC here. The range test above keeps
        // numbers that a DateTime cannot hold away from its constructor.
        kept.written = DateTime(ticks, DateTimeKind::Utc);
    }
    return kept;
}

// The seen version only ever rises: with 7 stored, 5 changes nothing and 9 replaces it. Version 0
// is never stored, because a missing entry already reads as 0.
void GooglePlayGamesCloudDataService::SeeVersion(const SlotBook& book, std::uint32_t version) {
    if (version <= SeenVersion(book)) {
        return;
    }
    Settings& settings = Global<Settings>();
    settings.SetString(GetSeenVersionKey(book.slot, book.account, _saveDataIdentifier), ToText(version));
    settings.Flush();
}

std::uint32_t GooglePlayGamesCloudDataService::SeenVersion(const SlotBook& book) const {
    std::uint32_t version = 0;
    // An entry that does not read as a version records none.
    if (!TryParse(Global<Settings>().GetString(GetSeenVersionKey(book.slot, book.account, _saveDataIdentifier), ""),
                  version)) {
        return 0;
    }
    return version;
}

void GooglePlayGamesCloudDataService::SetDataVersion(int slotNumber, std::uint32_t dataVersion) {
    SetDataVersion(BookOf(slotNumber), dataVersion);
}

// The book names the account whose entry is written; the overload with a slot number gets its book
// from BookOf on each call. The version is stored as text, so one above 2147483647 keeps its
// value.
void GooglePlayGamesCloudDataService::SetDataVersion(const SlotBook& book, std::uint32_t dataVersion) {
    Settings& settings = Global<Settings>();
    settings.SetString(GetDataVersionKey(book.slot, book.account, _saveDataIdentifier), ToText(dataVersion));
    settings.Flush();
}

bool GooglePlayGamesCloudDataService::TryGetDataVersion(int slotNumber, std::uint32_t& dataVersion) const {
    return TryGetDataVersion(BookOf(slotNumber), dataVersion);
}

bool GooglePlayGamesCloudDataService::TryGetDataVersion(const SlotBook& book, std::uint32_t& dataVersion) const {
    // NoDataVersionValue is the default for a missing entry, so an absent version and that stored
    // text are treated alike.
    const std::string text = Global<Settings>().GetString(
        GetDataVersionKey(book.slot, book.account, _saveDataIdentifier), NoDataVersionValue);
    dataVersion = 0;
    if (text == NoDataVersionValue) {
        return false;
    }
    // Text that does not parse returns false too, so a caller sees a damaged entry as one with no
    // version.
    return TryParse(text, dataVersion);
}

void GooglePlayGamesCloudDataService::SetSyncStatus(int slotNumber, bool isSynced) {
    SetSyncStatus(BookOf(slotNumber), isSynced);
}

void GooglePlayGamesCloudDataService::SetSyncStatus(const SlotBook& book, bool isSynced) {
    Settings& settings = Global<Settings>();
    settings.SetInt(GetSyncStatusKey(book.slot, book.account, _saveDataIdentifier), isSynced ? 1 : 0);
    settings.Flush();
}

bool GooglePlayGamesCloudDataService::GetSyncStatus(int slotNumber) const {
    return GetSyncStatus(BookOf(slotNumber));
}

// Only a stored 1 counts as synced. A slot with no entry reads as 0 and is therefore not synced.
bool GooglePlayGamesCloudDataService::GetSyncStatus(const SlotBook& book) const {
    return Global<Settings>().GetInt(GetSyncStatusKey(book.slot, book.account, _saveDataIdentifier), 0) == 1;
}

// Builds its keys from the account associated at the time of the call, not from a SlotBook, so the
// entries of an account associated earlier are not touched.
void GooglePlayGamesCloudDataService::ClearDataVersion(int slotNumber) {
    Settings& settings = Global<Settings>();
    settings.DeleteKey(GetDataVersionKey(slotNumber, GetAssociatedGooglePlayGamesUserId(), _saveDataIdentifier));
    // What the slot was in step with goes with the version that it was in step at.
    settings.DeleteKey(GetInStepKey(slotNumber, GetAssociatedGooglePlayGamesUserId(), _saveDataIdentifier));
    settings.Flush();
}

void GooglePlayGamesCloudDataService::ClearSyncStatus(int slotNumber) {
    Settings& settings = Global<Settings>();
    settings.DeleteKey(GetSyncStatusKey(slotNumber, GetAssociatedGooglePlayGamesUserId(), _saveDataIdentifier));
    settings.Flush();
}

void GooglePlayGamesCloudDataService::ClearAllSyncStates() {
    // The number of slots comes from the controller, so without one nothing is cleared, and the
    // caller is not told.
    if (!FindPlayerDataController()) {
        return;
    }
    const int slots = _playerDataController->AvailableSlots();
    Settings& settings = Global<Settings>();
    for (int slot = 0; slot < slots; ++slot) {
        ClearDataVersion(slot);
        ClearSyncStatus(slot);
        // ClearDataVersion leaves the seen version alone, so it is deleted here. The flush after
        // the loop is for these deletions, as the two calls above flush their own. The slots' game
        // accounts and the associated user id stay.
        settings.DeleteKey(GetSeenVersionKey(slot, GetAssociatedGooglePlayGamesUserId(), _saveDataIdentifier));
    }
    settings.Flush();
}

// Here the account is the value and not part of the key, so a slot has one owner per identifier
// and a new owner replaces the last. The account place is always "", so SlotKey never reaches its
// third format, and the second is simply passed twice.
void GooglePlayGamesCloudDataService::SetGameAccount(const SlotBook& book) {
    Settings& settings = Global<Settings>();
    settings.SetString(SlotKey(GameAccountKeyFormat, IdentifiedGameAccountKeyFormat, IdentifiedGameAccountKeyFormat,
                               book.slot, "", _saveDataIdentifier),
                       book.account);
    settings.Flush();
}

// Once the entry is gone, IsGameOfAccount accepts any account for the slot.
void GooglePlayGamesCloudDataService::ClearGameAccount(int slotNumber) {
    Settings& settings = Global<Settings>();
    settings.DeleteKey(SlotKey(GameAccountKeyFormat, IdentifiedGameAccountKeyFormat, IdentifiedGameAccountKeyFormat,
                               slotNumber, "", _saveDataIdentifier));
    settings.Flush();
}

bool GooglePlayGamesCloudDataService::IsGameOfAccount(int slotNumber, std::string_view account) const {
    const std::string owner =
        Global<Settings>().GetString(SlotKey(GameAccountKeyFormat, IdentifiedGameAccountKeyFormat,
                                             IdentifiedGameAccountKeyFormat, slotNumber, "", _saveDataIdentifier),
                                     "");
    // A slot without a recorded owner belongs to whoever asks. With "A" recorded, "A" gets true
    // and "B" gets false.
    return owner.empty() || owner == account;
}

// Writes the entry that GetAssociatedGooglePlayGamesUserId reads. Keys built from that id change
// at once, while entries stored under the former id remain.
void GooglePlayGamesCloudDataService::SetAssociatedGameCenterPlayerId(const std::string& userId) {
    Settings& settings = Global<Settings>();
    settings.SetString(GooglePlayGamesUserIdKey, userId);
    settings.Flush();
}

std::string GooglePlayGamesCloudDataService::GetAssociatedGooglePlayGamesUserId() const {
    return Global<Settings>().GetString(GooglePlayGamesUserIdKey, "");
}

bool GooglePlayGamesCloudDataService::HasAssociatedGooglePlayGamesUserId() const {
    // A key that is present but holds an empty id counts as no association.
    return Global<Settings>().HasKey(GooglePlayGamesUserIdKey) && !GetAssociatedGooglePlayGamesUserId().empty();
}

// Clear the slots' entries before calling this: ClearDataVersion, ClearSyncStatus and
// ClearAllSyncStates read the id for their keys, and afterwards they would address the entries
// without an account.
void GooglePlayGamesCloudDataService::ClearGooglePlayGamesUserId() {
    Settings& settings = Global<Settings>();
    settings.DeleteKey(GooglePlayGamesUserIdKey);
    settings.Flush();
}

} // namespace Quill::FW2

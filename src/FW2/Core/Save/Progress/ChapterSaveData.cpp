/*
 * Holds the records of one chapter and makes them on demand. The Initialize and TryAcquire methods
 * build a record from a definition and pass it with its list to InitializeData, which reports
 * whether it was needed. Resources take their own path through TryAdd and TryRemove, which
 * announce each change twice, once in general and once under the name of the resource union.
 * Loadout, session and tracking are single records, made by their accessors when first asked for.
 */
#include "FW2/Core/Save/Progress/ChapterSaveData.h"

#include "Engine/Core/Numeric.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Economy/Tasks/QuestConfig.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "FW2/Core/Save/Format/RecordUnion.h"
#include "FW2/Core/Save/Resources/ResourceRecords.h"
#include "Trellis/Utilities/DateTimeExtensions.h"

namespace Quill::FW2 {

namespace {

// Takes the field by reference and fills it, so later calls return the same record. The three
// fields are mutable because their accessors are const: even a read can add a record.
template <class T>
Ref<T> MadeOnFirstUse(Ref<T>& record) {
    if (!record) {
        record = New<T>();
    }
    return record;
}

} // namespace

QUILL_REGISTER(ChapterSaveData, KeyedVersionedMessagePackMap);

void ChapterSaveData::Describe(TypeBuilder<ChapterSaveData>& type) {
    KeyTable(type)
        .Row<&ChapterSaveData::_chapterNumber>("chapter_num")
        .Row<&ChapterSaveData::_completionProgress>("completion")
        .Row<&ChapterSaveData::_availableDecorations>("shown_decor")
        .Row<&ChapterSaveData::_seenDecorations>("seen_decor")
        .Row<&ChapterSaveData::_completionTimeUTC>("completion_ts")
        .Row<&ChapterSaveData::_resources>("resources")
        .Row<&ChapterSaveData::_levels>("levels")
        .Row<&ChapterSaveData::_ranks>("ranks")
        .Row<&ChapterSaveData::_tools>("tools")
        .Row<&ChapterSaveData::_decorations>("decorations")
        .Row<&ChapterSaveData::_structures>("structures")
        .Row<&ChapterSaveData::_quests>("quests")
        .Row<&ChapterSaveData::_episodes>("episodes")
        .Row<&ChapterSaveData::_loadout>("loadout")
        .Row<&ChapterSaveData::_session>("session")
        .Row<&ChapterSaveData::_tracking>("tracking")
        .Row<&ChapterSaveData::_highestUnlockedLevelLockNumber>("unlocked")
        .Row<&ChapterSaveData::_hubLooks>("hub_looks");
}

// The list holds several record types behind one interface, hence the union. It is made present
// here, so a new chapter has a resource list even before the first resource.
ChapterSaveData::ChapterSaveData() : _resources(ChapterResourceUnion()) {
    _resources.MakePresent();
}

// Delegates first, so that a chapter made from a definition gets its resource list as well.
ChapterSaveData::ChapterSaveData(const Ref<IChapterDefinition>& definition) : ChapterSaveData() {
    SetKey(definition->Key());
    _chapterNumber = definition->ChapterNumber();
}

void ChapterSaveData::SetCompletionProgress(float progress) {
    // Both checks read the stored whole number, not the argument. 0.99995 becomes 9999 and is not
    // complete, while 1 becomes 10000 and is. Setting 1 again keeps the first time; dropping below
    // 1 does not clear it, but the next rise to 1 replaces it.
    const bool wasComplete = CompletionProgress() >= 1.0f;
    _completionProgress = TruncateToInt(progress * MAX_COMPLETION);
    if (!wasComplete && CompletionProgress() >= 1.0f) {
        _completionTimeUTC = DateTime::UtcNow();
    }
}

std::string ChapterSaveData::CompletionTimeUTCString() const {
    return _completionTimeUTC ? DateTimeExtensions::ToStringInvariantUTC(*_completionTimeUTC) : "";
}

void ChapterSaveData::SetCompletionTimeUTCString(std::string_view text) {
    _completionTimeUTC = DateTimeExtensions::ToDateTimeInvariantUTC(text);
}

Ref<IChapterLoadoutData> ChapterSaveData::Loadout() const {
    return MadeOnFirstUse(_loadout);
}

Ref<IChapterSessionData> ChapterSaveData::Session() const {
    return MadeOnFirstUse(_session);
}

Ref<IChapterTrackingData> ChapterSaveData::Tracking() const {
    return MadeOnFirstUse(_tracking);
}

bool ChapterSaveData::TryAdd(const Ref<IChapterResourceData>& resource) {
    // A second record with the same key is refused, and the one in the list stays as it is, with
    // nothing announced.
    if (_resources.HasData(resource->Key())) {
        return false;
    }
    AddRecord(_resources, resource);
    OnPropertyChanged("TryAddResource");
    OnPropertyChanged(GetOnAddedPropertyName(ChapterResourceUnion().Name()));
    return true;
}

bool ChapterSaveData::TryRemove(std::string_view resourceKey) {
    // When nothing was removed, the method ends before either announcement.
    if (!RemoveRecord(_resources, _resources.GetData(resourceKey))) {
        return false;
    }
    OnPropertyChanged("TryRemoveResource");
    OnPropertyChanged(GetOnRemovedPropertyName(ChapterResourceUnion().Name()));
    return true;
}

bool ChapterSaveData::InitializeLevel(const Ref<ILevelDefinition>& definition, Ref<IChapterStandardLevelData>& level) {
    // The new record is built on every call, before it is known whether the level has one. If it
    // has, the caller gets the existing record and the new one is dropped.
    return InitializeData(_levels, New<ChapterStandardLevelData>(definition), level);
}

bool ChapterSaveData::TryAcquireRank(const Ref<IRankDefinition>& definition, Ref<IRankSaveData>& rank) {
    return InitializeData(_ranks, New<RankSaveData>(definition), rank);
}

Ref<IRankSaveData> ChapterSaveData::AcquireRank(const Ref<IRankDefinition>& definition) {
    Ref<IRankSaveData> rank;
    // The result can be ignored, because the rank is handed out whether it was just made or
    // already there.
    TryAcquireRank(definition, rank);
    return rank;
}

Ref<IRankSaveData> ChapterSaveData::CurrentRank() const {
    Ref<IRankSaveData> highest;
    for (const Ref<RankSaveData>& rank : _ranks) {
        // Walks the whole list, so the order of the ranks does not matter: 1, 3, 2 gives 3. Of two
        // ranks with the same number, the later one in the list wins.
        if (!highest || rank->RankNumber() >= highest->RankNumber()) {
            highest = rank;
        }
    }
    return highest;
}

bool ChapterSaveData::TryGetCurrentRank(Ref<IRankSaveData>& rank) const {
    // Overwrites the caller's reference even when there is no rank; it is then null.
    rank = CurrentRank();
    return static_cast<bool>(rank);
}

int ChapterSaveData::CurrentRankNumber() const {
    const Ref<IRankSaveData> rank = CurrentRank();
    return rank ? rank->RankNumber() : 0;
}

bool ChapterSaveData::InitializeTool(const Ref<IToolDefinition>& definition, Ref<IToolSaveData>& tool) {
    return InitializeData(_tools, New<ToolSaveData>(definition), tool);
}

bool ChapterSaveData::TryAcquireDecoration(const Ref<IDecorationDefinition>& definition,
                                           const IAcquisitionChannel* channel, Ref<IDecorationSaveData>& decoration) {
    // The channel goes into the newly built record only, so acquiring a decoration again through
    // another channel does not change the record that exists.
    return InitializeData(_decorations, New<DecorationSaveData>(definition, channel), decoration);
}

Ref<IDecorationSaveData> ChapterSaveData::AcquireDecoration(const Ref<IDecorationDefinition>& definition,
                                                            const IAcquisitionChannel* channel) {
    Ref<IDecorationSaveData> decoration;
    TryAcquireDecoration(definition, channel, decoration);
    return decoration;
}

bool ChapterSaveData::InitializeStructure(const Ref<IStructureDefinition>& definition,
                                          Ref<IStructureSaveData>& structure) {
    return InitializeData(_structures, New<StructureSaveData>(definition), structure);
}

bool ChapterSaveData::InitializeQuest(const Ref<IQuestDefinition>& definition, Ref<IChapterQuestData>& quest) {
    return InitializeData(_quests, New<ChapterQuestSaveData>(definition), quest);
}

bool ChapterSaveData::InitializeStoryScene(const Ref<IStorySceneDefinition>& definition,
                                           Ref<IChapterStoryData>& episode) {
    return InitializeData(_episodes, New<ChapterStoryData>(definition), episode);
}

bool ChapterSaveData::TryGetKeptHubLook(std::string_view place, std::string& skinNameKey) const {
    Ref<HubLookData> look;
    // A record without a skin name key counts as no look kept. On false, the caller's string is
    // left untouched.
    if (!_hubLooks.TryGetData(place, look) || !look->SkinNameKey()) {
        return false;
    }
    skinNameKey = *look->SkinNameKey();
    return true;
}

void ChapterSaveData::KeepHubLook(const std::string& place, const std::string& skinNameKey) {
    Ref<HubLookData> look;
    // A new record already carries the key from its constructor. Only when the place had a record
    // before must the key be written into it, or the old look would stay.
    if (!InitializeData(_hubLooks, New<HubLookData>(place, skinNameKey), look)) {
        look->SetSkinNameKey(skinNameKey);
    }
}

// A new list or child record must be added here too, or visitors will not reach it. The three
// single records are passed as fields, not through their accessors, so that a visit does not make
// them; they can be null.
void ChapterSaveData::ForEachChild(const ChildVisitor& visit) const {
    visit(_levels);
    visit(_ranks);
    visit(_resources);
    visit(_tools);
    visit(_decorations);
    visit(_structures);
    visit(_episodes);
    visit(_quests);
    visit(_loadout);
    visit(_tracking);
    visit(_session);
    visit(_hubLooks);
}

std::span<const ResourceKind> ChapterSaveData::ResourceKinds() const {
    // Static, because the returned span only points at the array and would dangle if it were local
    // to the call.
    static constexpr ResourceKind kinds[] = {
        ResourceKind::Of<IFameDefinition, ChapterFameData>(),
        ResourceKind::Of<IKeyDefinition, ChapterKeyData>(ResourceKind::SetRule::Clamp),
        ResourceKind::Of<IManaDefinition, ChapterManaData>(ResourceKind::SetRule::Clamp),
        ResourceKind::Of<IAppetizerDefinition, ChapterAppetizerData>(),
    };
    return kinds;
}

} // namespace Quill::FW2

/*
 * Checks how a chapter's record keeps one look for each place in the hub, through a write and a
 * read. Looks are an optional part of the record: bytes without them still load, and the lookup
 * then reports that nothing is kept.
 */
#include "FW2/Core/Save/Format/GeneratedSerializationResolver.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Support/Wire.h"
#include "Support/EngineTest.h"
#include "Trellis/Serialization/MessagePack/MessagePackSerializer.h"

namespace Quill::FW2 {

namespace {

/// The looks that the hub's places keep, in a chapter's record.
class HubLookTest : public Testing::EngineTest {
protected:
    HubLookTest() { RegisterMessagePackResolvers::Initialize(); }

    static Ref<ChapterSaveData> Load(ByteView bytes) {
        return MessagePackSerializer::Deserialize<ChapterSaveData>(bytes);
    }
    static Bytes Save(const Ref<ChapterSaveData>& chapter) {
        return MessagePackSerializer::Serialize<ChapterSaveData>(chapter);
    }
};

TEST_F(HubLookTest, AChapterSavedBeforeLooksWereKeptLoadsWithNone) {
    const Ref<ChapterSaveData> chapter =
        Load(Wire::Keyed("c01", {{"chapter_num", Wire::Int(1)}, {"unlocked", Wire::Int(2)}}));
    // The lookup reports by its return value and fills the text passed to it.
    std::string look;
    EXPECT_FALSE(chapter->TryGetKeptHubLook("carpet", look));
    EXPECT_EQ(chapter->HighestUnlockedLevelLockNumber(), 2) << "what the record held is read as before";
}

TEST_F(HubLookTest, AKeptLookIsWrittenUnderItsPlaceAndAnotherReplacesIt) {
    const Ref<ChapterSaveData> chapter = New<ChapterSaveData>();
    // Cleared first, so that the flag checked below can come only from KeepHubLook.
    chapter->SetDirty(false);
    chapter->KeepHubLook("carpet", "decor.carpet_rose");
    EXPECT_TRUE(chapter->IsDirty()) << "the record asks to be written";
    chapter->KeepHubLook("banner", "decor.banner_gold");
    // The third call reuses the first one's place, with another place kept in between, so three
    // calls must end as two records.
    chapter->KeepHubLook("carpet", "decor.carpet_moss");

    const Ref<ChapterSaveData> loaded = Load(Save(chapter));
    std::string carpet;
    std::string banner;
    ASSERT_TRUE(loaded->TryGetKeptHubLook("carpet", carpet) && loaded->TryGetKeptHubLook("banner", banner));
    EXPECT_EQ(carpet, "decor.carpet_moss") << "the later look replaced the earlier";
    EXPECT_EQ(banner, "decor.banner_gold");
    EXPECT_EQ(loaded->HubLooks().size(), 2U) << "one record a place";
}

} // namespace

} // namespace Quill::FW2

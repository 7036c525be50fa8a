/*
 * Drives the older chapter button through its states and taps, and reads the result from the
 * scene: which child objects are active, what their texts say and how grey the icon is. The button
 * finds its parts through the names given in the scene, so the fixture's layout and the helpers'
 * paths have to agree. Each state is applied on top of the one before, so a state must also switch
 * off what the previous one showed.
 */
#include "Engine/Graphics/Materials/Material.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Hub/ChapterSelect/ChapterSelectOldCells.h"
#include "FW2/Support/GameTest.h"

namespace Quill::Testing {

namespace {

/// The earlier chapter button, with each of the groups and texts that its states switch.
class ChapterSelectOldCellTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The bubble starts inactive, so it can only appear through a tap.
        LoadScene(R"({"/Button": {
          "size": [300, 400],
          "ChapterSelectCellContainerOld": {
            "venueName": "Name", "venueIcon": "Icon", "questProgress": "Quests", "questProgressText": "Quests/Text",
            "starProgress": "Stars", "starProgressText": "Stars/Text", "keyProgress": "Keys",
            "keyProgressText": "Keys/Text", "lockIcon": "Lock", "unlockBubble": "Bubble", "newIndicator": "New",
            "completedText": "Done"},
          "/Name": {"Text": {}}, "/Icon": {"Image": {}}, "/Quests": {"/Text": {"Text": {}}},
          "/Stars": {"/Text": {"Text": {}}}, "/Keys": {"/Text": {"Text": {}}}, "/Lock": {"Image": {}},
          "/Bubble": {"active": false}, "/New": {"Text": {}}, "/Done": {"Text": {}}}})");
        _button = Find<ChapterSelectCellContainerOld>("Button");
    }

    // Gives one digit for each part in the order lock, stars, quests, keys, completed text, new
    // mark. The bubble is left out because taps control it, not the states.
    std::string Shown() const {
        std::string shown;
        for (const char* name : {"Lock", "Stars", "Quests", "Keys", "Done", "New"}) {
            shown += Find(std::string("Button/") + name)->IsActiveSelf() ? "1" : "0";
        }
        return shown;
    }

    // Reads the icon's own material: 1 is fully grey and 0 is full colour.
    float Gray() const { return Find<Image>("Button/Icon")->Material()->GetFloat("_GrayPhase"); }

    Handle<ChapterSelectCellContainerOld> _button;
};

TEST_F(ChapterSelectOldCellTest, EachStateShowsItsGroupsAndGreysOnlyALockedIcon) {
    // The icon greys on a copy of its material, not on the one that every image shares.
    EXPECT_NE(Find<Image>("Button/Icon")->Material(), Material::Default());
    // A button counts as locked before any state has been set.
    EXPECT_TRUE(_button->IsLocked());
    // The state is a pointer to a member function, so one loop can call all four methods.
    struct Case {
        void (ChapterSelectCellContainerOld::*state)();
        bool locked;
        std::string shown;
        float gray;
    };
    // Unlocking gives "011001": stars, quests and the new mark. The current chapter shows only its
    // keys, and a completed one only its text.
    const std::vector<Case> cases = {
        {&ChapterSelectCellContainerOld::LockChapter, true, "100000", 1.0f},
        {&ChapterSelectCellContainerOld::UnlockChapter, false, "011001", 0.0f},
        {&ChapterSelectCellContainerOld::SetAsCurrentChapter, false, "000100", 0.0f},
        {&ChapterSelectCellContainerOld::CompleteChapter, false, "000010", 0.0f},
    };
    for (const Case& test : cases) {
        (_button.Get()->*test.state)();
        EXPECT_EQ(_button->IsLocked(), test.locked);
        EXPECT_EQ(Shown(), test.shown);
        EXPECT_EQ(Gray(), test.gray);
    }
    // The setters take only the current amount and write it against a fixed 99. The groups are
    // hidden at this point, since completing the chapter came last, yet their texts still change.
    _button->SetStarProgress(7);
    _button->SetQuestProgress(2);
    _button->SetKeyProgress(0);
    _button->SetVenueName("Lantern Wharf");
    EXPECT_EQ(Find<Text>("Button/Stars/Text")->GetText(), "7/99");
    EXPECT_EQ(Find<Text>("Button/Quests/Text")->GetText(), "2/99");
    EXPECT_EQ(Find<Text>("Button/Keys/Text")->GetText(), "0/99");
    EXPECT_EQ(Find<Text>("Button/Name")->GetText(), "Lantern Wharf");

    // Both the button and its cell refuse a new identifier: they report an error and keep the old
    // one.
    _button->SetReuseIdentifier("other");
    EXPECT_TRUE(TookError("ChapterSelectCellContainer's ReuseIdentifier can't be set to other."));
    EXPECT_EQ(_button->ReuseIdentifier(), "chapter_select");
    const Ref<ChapterSelectCellOld> cell = New<ChapterSelectCellOld>();
    cell->SetContainerReuseIdentifier("other");
    EXPECT_TRUE(TookError("ChapterSelectCell's ContainerReuseIdentifier can't be set to other."));
    EXPECT_EQ(cell->ContainerReuseIdentifier(), "chapter_select");
}

TEST_F(ChapterSelectOldCellTest, ATapOnALockedChapterShowsTheBubbleForTwoAndAHalfSecondsFromTheFirstTap) {
    _button->LockChapter();
    _button->OnClick();
    EXPECT_TRUE(Find("Button/Bubble")->IsActiveSelf());
    // The first tap is at 0 seconds and the second at 1. The check comes at 2.6, just after the
    // first wait ends at 2.5 and well before a wait restarted by the second tap would end at 3.5.
    StepSeconds(1.0f);
    _button->OnClick();
    StepSeconds(1.6f);
    EXPECT_FALSE(Find("Button/Bubble")->IsActiveSelf()) << "the first tap's wait ends first";

    // On an open chapter a tap only clears its new mark.
    _button->UnlockChapter();
    // Unlocking switched the new mark on, so its absence below is the work of this tap.
    _button->OnClick();
    EXPECT_FALSE(Find("Button/New")->IsActiveSelf());
    EXPECT_FALSE(Find("Button/Bubble")->IsActiveSelf());
}

} // namespace

} // namespace Quill::Testing

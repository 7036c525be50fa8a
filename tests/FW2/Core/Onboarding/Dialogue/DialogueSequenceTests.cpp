#include "Engine/Animation/Skeleton/CanvasSkeleton.h"
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/Text/RichText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/Dialogue/DialogueConfig.h"
#include "FW2/Core/Onboarding/Dialogue/CharacterSkeleton.h"
#include "FW2/Core/Onboarding/Dialogue/DialogueSequenceController.h"
#include "FW2/Core/Onboarding/Dialogue/NameTag.h"
#include "FW2/Core/Save/Player/PlayerProfileData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what a story asks of its stage, as the scene's background, foreground and interactable controllers
/// would hear it.
class StageProbe final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<StageProbe>& type) {
        type.Method<&StageProbe::SetStaticBackground>("SetStaticBackground")
            .Method<&StageProbe::EnterStaticForeground>("EnterStaticForeground")
            .Method<&StageProbe::ReplaceStaticForeground>("ReplaceStaticForeground")
            .Method<&StageProbe::ExitStaticForeground>("ExitStaticForeground")
            .Method<&StageProbe::LoadInteractable>("LoadInteractable")
            .Method<&StageProbe::LoadDialogueChoiceInteractable>("LoadDialogueChoiceInteractable")
            .Method<&StageProbe::DoDefaultInteractions>("DoDefaultInteractions");
    }

    void SetStaticBackground(const Ref<DialogueBackground>& background, BackgroundTransitionType) {
        notes.push_back("background " + NameOf(background));
    }
    void EnterStaticForeground(const Ref<DialogueForeground>& foreground, ForegroundEntryTransitionType) {
        notes.push_back("enter " + NameOf(foreground));
    }
    void ReplaceStaticForeground(const Ref<DialogueForeground>& foreground, ForegroundEntryTransitionType,
                                 ForegroundExitTransitionType exit) {
        notes.push_back("replace by " + NameOf(foreground) + " " + std::string(EnumName(exit)));
    }
    void ExitStaticForeground(ForegroundExitTransitionType) { notes.push_back("remove foreground"); }
    void LoadInteractable(const Ref<DialogueInteractableListItem>& item) { notes.push_back("open " + NameOf(item)); }
    void LoadDialogueChoiceInteractable(const Ref<DialogueInteractableListItem>& item, const LocalizedString& first,
                                        const LocalizedString& second) {
        notes.push_back("open " + NameOf(item) + " " + first.Key() + "|" + second.Key());
    }
    void DoDefaultInteractions(const std::vector<Ref<DialogueInteractableListItem>>& items) {
        std::string line = "defaults";
        for (const Ref<DialogueInteractableListItem>& item : items) {
            line += " " + NameOf(item);
        }
        notes.push_back(line);
    }

    std::vector<std::string> Take() { return std::exchange(notes, {}); }

    std::vector<std::string> notes;

private:
    static std::string NameOf(const Ref<DialogueProp>& prop) { return prop ? prop->name : "nothing"; }
};
QUILL_REGISTER(StageProbe, BaseBehaviour);

/// A story's box and seven places, with the sample cast and a probe in place of the stage.
constexpr const char* StageJson = R"json({
  "/Screen": {
    "Canvas": {}, "CanvasScaler": {"referenceResolution": [1080, 1920]},
    "/Slots": {"anchor": "fill",
      "/S0": {"anchor": "bottom", "position": [-400, 470]}, "/S1": {"anchor": "bottom", "position": [-300, 470]},
      "/S2": {"anchor": "bottom", "position": [-190, 470]}, "/S3": {"anchor": "bottom", "position": [0, 470]},
      "/S4": {"anchor": "bottom", "position": [190, 470]}, "/S5": {"anchor": "bottom", "position": [300, 470]},
      "/S6": {"anchor": "bottom", "position": [400, 470]}},
    "/Frame": {"anchor": "bottom", "size": [1000, 400],
      "Animator": {"graph": {"parameters": {"close": "trigger"}, "states": {"Shown": {}}}},
      "/NameLeft": {"anchor": "top-left"}, "/NameRight": {"anchor": "top-right"},
      "/Message": {"anchor": "fill", "CanvasGroup": {}, "Text": {"richText": true}},
      "/Skipped": {"anchor": "fill", "CanvasGroup": {"alpha": 0}, "Text": {"richText": true}},
      "/Caret": {"Animator": {}}},
    "/SkipWindow": {"active": false, "/Summary": {"Text": {}}},
    "/Stage": {"StageProbe": {}},
    "/Sequence": {
      "DialogueSequenceController": {
        "slots": [{"character": "/Screen/Slots/S0", "name": "/Screen/Frame/NameLeft"},
                  {"character": "/Screen/Slots/S1", "name": "/Screen/Frame/NameLeft"},
                  {"character": "/Screen/Slots/S2", "name": "/Screen/Frame/NameLeft"},
                  {"character": "/Screen/Slots/S3", "name": "/Screen/Frame/NameLeft"},
                  {"character": "/Screen/Slots/S4", "name": "/Screen/Frame/NameRight"},
                  {"character": "/Screen/Slots/S5", "name": "/Screen/Frame/NameRight"},
                  {"character": "/Screen/Slots/S6", "name": "/Screen/Frame/NameRight"}],
        "namePrefab": "@templates/dialogue/NameTag", "frame": "/Screen/Frame",
        "message": "/Screen/Frame/Message", "messageSkipped": "/Screen/Frame/Skipped", "caret": "/Screen/Frame/Caret",
        "skipWindow": "/Screen/SkipWindow", "skipMessage": "/Screen/SkipWindow/Summary",
        "onStartSkipSequence": ".:OnSkipSequence", "onDoSkip": ".:OnConfirmSkip", "onCancelSkip": ".:OnCancelSkip",
        "loadBackgroundEvent": "/Screen/Stage:SetStaticBackground",
        "loadForegroundEvent": "/Screen/Stage:EnterStaticForeground",
        "replaceForegroundEvent": "/Screen/Stage:ReplaceStaticForeground",
        "removeForegroundEvent": "/Screen/Stage:ExitStaticForeground",
        "loadInteractableEvent": "/Screen/Stage:LoadInteractable",
        "loadDialogueChoiceEvent": "/Screen/Stage:LoadDialogueChoiceInteractable",
        "doInteractableDefaultsEvent": "/Screen/Stage:DoDefaultInteractions"
      }
    }
  }
})json";

class DialogueSequenceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::DialogueTester, StageJson);
        _sequence = Find<DialogueSequenceController>("Sequence");
        _stage = Find<StageProbe>("Stage");
    }

    /// Loads the cast of a story of these entries and starts it; returns once its first line has begun to type.
    void Play(const std::string& entries) {
        AddFile("story.json", R"({"$type": "DialogueConfigAsset", "dialogueId": "no_such_story",
                                  "skipSummaryRaw": "In short.", "entries": )" +
                                  entries + "}");
        _config = Global<AssetStore>().Load<DialogueConfigAsset>("story")->Data();
        bool loaded = false;
        _sequence->LoadAssets(_config, nullptr, [&loaded] { loaded = true; });
        ASSERT_TRUE(StepUntil([&] { return loaded; })) << "The cast did not load.";
        _sequence->StartDialog();
        ASSERT_TRUE(StepUntil([&] { return !Message().empty(); })) << "The first line did not begin.";
    }

    /// Taps the box whenever the line is still typing, until the line is whole.
    void FinishLine() {
        ASSERT_TRUE(StepUntil([&] { return Find("Caret")->IsActiveSelf(); }, 1200)) << "The line did not end.";
    }

    std::string Message() const { return Find<Text>("Message")->GetText(); }
    std::string Skipped() const { return Find<Text>("Skipped")->GetText(); }
    Handle<CharacterSkeleton> FindCharacter(std::string_view key) const {
        for (const Handle<CharacterSkeleton>& character :
             Find("Screen")->GetComponentsInChildren<CharacterSkeleton>(Inactive::Include)) {
            if (character->Name() == key) {
                return character;
            }
        }
        return nullptr;
    }

    Handle<DialogueSequenceController> _sequence;
    Handle<StageProbe> _stage;
    Ref<DialogueConfig> _config;
};

TEST_F(DialogueSequenceTest, ALineIsTypedOneCharacterAtATimeAndATapShowsItWholeWhileTheCodesStillAct) {
    Play(R"([{"actor": "Veska", "rawText": "Hi <b>you</b>\\f there\\p!",
              "characters": {"left": {"character": "Veska", "animation": "idle"}}}])");
    EXPECT_EQ(Message(), "H<color=#00000000>i <b>you</b> there!");
    Step();
    EXPECT_EQ(Message(), "Hi<color=#00000000> <b>you</b> there!");
    EXPECT_TRUE(StepUntil([&] { return Message().starts_with("Hi <b>y"); }));
    EXPECT_EQ(Message(), "Hi <b>y<color=#00000000>ou</b> there!") << "A tag is revealed in one step.";
    EXPECT_EQ(Skipped(), "Hi <b>you</b> there!");
    const Handle<Transform> figure =
        FindCharacter("Veska")->GetObject()->GetComponentInChildren<CanvasSkeleton>()->GetTransform();
    EXPECT_GT(figure->LocalScale().x, 0.0f);

    _sequence->OnDialogPressed();
    EXPECT_TRUE(Find("Caret")->IsActiveSelf()) << "The whole line shows at once.";
    EXPECT_EQ(Find<CanvasGroup>("Skipped")->Alpha(), 1.0f);
    EXPECT_EQ(Find<CanvasGroup>("Message")->Alpha(), 0.0f);
    StepSeconds(0.2f);
    EXPECT_LT(figure->LocalScale().x, 0.0f) << "The flip further on in the line still happens, without its pause.";
}

TEST_F(DialogueSequenceTest, ANameThatHoldsCodesIsTypedAsItStandsAndNeitherPausesNorActs) {
    Save()->Profile()->SetNickname(R"(Bo\f\p)");
    Play(R"([{"actor": "Veska", "rawText": "Hi [Name]!",
              "characters": {"left": {"character": "Veska", "animation": "idle"}}}])");
    const Handle<Transform> figure =
        FindCharacter("Veska")->GetObject()->GetComponentInChildren<CanvasSkeleton>()->GetTransform();
    StepSeconds(0.4f);
    EXPECT_TRUE(Find("Caret")->IsActiveSelf()) << "ten characters take 0.16 s, and the name's pause is none";
    EXPECT_EQ(Message(), R"(Hi Bo\f\p!)");
    EXPECT_EQ(Skipped(), R"(Hi Bo\f\p!)");
    EXPECT_GT(figure->LocalScale().x, 0.0f) << "the name's flip acts on nobody";
}

TEST_F(DialogueSequenceTest, ANameThatHoldsTagsIsShownAsTypedWhileTheLineIsTypedAndOnceItIsWhole) {
    Save()->Profile()->SetNickname("<sprite index=3>Bo</color><br>");
    Play(R"([{"rawText": "Hi [Name], <b>friend</b>!"}])");
    // What the label shows: its characters that are not hidden, "*" before each bold one.
    const auto shown = [](const std::string& text) {
        std::string characters;
        for (const Engine::StyledCharacter& styled : Engine::ParseRichText(text)) {
            if (!(styled.color && styled.color->a == 0)) {
                characters += styled.bold ? "*" : "";
                characters += styled.spriteIndex ? "[sprite]" : FromCodePoints(std::u32string(1, styled.character));
            }
        }
        return characters;
    };
    const std::string whole = "Hi <sprite index=3>Bo</color><br>, *f*r*i*e*n*d!";
    std::vector<std::string> typed;
    while (!Find("Caret")->IsActiveSelf() && typed.size() < 100) {
        typed.push_back(shown(Message()));
        StepSeconds(0.016f);
    }
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed.front(), "H");
    for (const std::string& part : typed) {
        EXPECT_TRUE(whole.starts_with(part)) << "the name's tags neither act nor show what is not typed yet: " << part;
    }
    EXPECT_EQ(shown(Message()), whole);
    EXPECT_EQ(shown(Skipped()), whole);
}

TEST_F(DialogueSequenceTest, TapsBeforeTheFirstLineBeginsPassNothingOver) {
    AddFile("early.json", R"({"$type": "DialogueConfigAsset", "dialogueId": "no_such_story", "entries": [
        {"rawText": "One.", "dialogueExtras": {"hasInteractable": true, "interactable": "Set Name Window"}},
        {"rawText": "Two."}]})");
    bool loaded = false;
    _sequence->LoadAssets(Global<AssetStore>().Load<DialogueConfigAsset>("early")->Data(), nullptr,
                          [&loaded] { loaded = true; });
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    _sequence->StartDialog();
    StepSeconds(0.3f);
    for (int tap = 0; tap < 3; ++tap) {
        _sequence->OnDialogPressed();
    }
    ASSERT_TRUE(StepUntil([&] { return !Message().empty(); }));
    EXPECT_EQ(_sequence->EntryIndex(), 0);
    EXPECT_THAT(_stage->Take(), IsEmpty()) << "The interactable waits for its line.";
}

TEST_F(DialogueSequenceTest, APauseHoldsTheTypingForHalfASecond) {
    Play(R"([{"rawText": "a\\pb"}])");
    EXPECT_EQ(Message(), "a<color=#00000000>b");
    StepSeconds(0.45f);
    EXPECT_EQ(Message(), "a<color=#00000000>b");
    StepSeconds(0.1f);
    EXPECT_EQ(Message(), "ab");
}

TEST_F(DialogueSequenceTest, TheCastEntersAfterAMomentAndOnlyTheSpeakerIsLitAndNamed) {
    Play(R"([
      {"actor": "Veska", "rawText": "One.", "characters": {
        "left": {"character": "Veska", "animation": "idle"},
        "right": {"character": "Maple", "animation": "idle", "flipAsset": true}}},
      {"actor": "Maple", "rawText": "Two.", "characters": {
        "center": {"character": "Maple", "animation": "wave"}}}])");
    const Handle<CharacterSkeleton> veska = FindCharacter("Veska");
    const Handle<CharacterSkeleton> maple = FindCharacter("Maple");
    EXPECT_EQ(veska->GetObject()->Parent()->Name(), "S2");
    EXPECT_EQ(maple->GetObject()->Parent()->Name(), "S4");
    const auto colorOf = [](const Handle<CharacterSkeleton>& character) {
        return character->GetObject()->GetComponentInChildren<CanvasSkeleton>()->Color();
    };
    EXPECT_EQ(colorOf(veska), Color::White());
    EXPECT_EQ(colorOf(maple), maple->DimColor());
    const auto tagOf = [&](std::string_view key) {
        for (const Handle<NameTag>& tag : Find("Screen")->GetComponentsInChildren<NameTag>(Inactive::Include)) {
            if (tag->GetObject()->Name() == key) {
                return tag->GetObject();
            }
        }
        return Handle<SceneObject>();
    };
    EXPECT_TRUE(tagOf("Veska")->IsActiveSelf());
    EXPECT_FALSE(tagOf("Maple")->IsActiveSelf());
    EXPECT_EQ(tagOf("Veska")->Parent()->Name(), "NameLeft");

    FinishLine();
    _sequence->OnDialogPressed();
    EXPECT_EQ(maple->GetObject()->Parent()->Name(), "S3") << "Who stays moves to the new place.";
    EXPECT_EQ(tagOf("Maple")->Parent()->Name(), "NameLeft") << "The centre counts as left.";
    StepSeconds(0.9f);
    EXPECT_FALSE(veska->GetObject()->IsActiveSelf()) << "Who is no longer placed has left.";
    EXPECT_EQ(colorOf(maple), Color::White());
}

TEST_F(DialogueSequenceTest, AnInteractableOpensOnTheTapAfterItsLineAndTheStoryGoesOnWithItsResult) {
    Play(R"([
      {"rawText": "Your name?", "dialogueExtras": {"hasInteractable": true, "interactable": "Set Name Window"}},
      {"rawText": "Sure, [Name]?", "dialogueExtras": {"hasInteractable": true, "interactable": "Dialogue Choice",
                                                  "choiceLine1": "yes", "choiceLine2": "no"}},
      {"rawText": "Plain.", "dialogueExtras": {"dialogueLineVariants": [
        {"interactableResult": {"name": "Dialogue Choice", "result": true, "variant": 2}, "interactableInstance": 1,
         "lineVariant": "dialogue.name.default"},
        {"interactableResult": {"name": "Dialogue Choice", "result": true, "variant": 2}, "interactableInstance": 0,
         "lineVariant": "dialogue.skip"}]}}])");
    FinishLine();
    EXPECT_THAT(_stage->Take(), IsEmpty());
    _sequence->OnDialogPressed();
    EXPECT_THAT(_stage->Take(), ElementsAre("open Set Name Window"));

    Save()->Profile()->SetNickname("Bo [Name]");
    _sequence->OnInteractableExit({.name = "Set Name Window", .result = true, .variant = 0});
    EXPECT_EQ(_sequence->EntryIndex(), 1) << "The story goes on without another tap.";
    EXPECT_EQ(Skipped(), "Sure, Bo [Name]?");

    _sequence->OnDialogPressed();
    EXPECT_THAT(_stage->Take(), ElementsAre("open Dialogue Choice yes|no"))
        << "A tap while the line after an interactable types opens its own at once.";
    _sequence->OnInteractableExit({.name = "Dialogue Choice", .result = true, .variant = 2});
    EXPECT_EQ(_sequence->EntryIndex(), 1) << "The answer came while the line typed, so it only completes the line.";
    _sequence->OnDialogPressed();
    EXPECT_EQ(Skipped(), "Keeper") << "The variant of the second result wins; the first result is not the choice.";
    EXPECT_THAT(_sequence->InteractableResults(), testing::SizeIs(2));
}

TEST_F(DialogueSequenceTest, TheLastTapSendsTheCastOffAndClosesOnce) {
    Play(R"([{"actor": "Veska", "rawText": "Bye.", "characters": {"left": {"character": "Veska"}}}])");
    FinishLine();
    _sequence->OnDialogPressed();
    EXPECT_TRUE(_sequence->IsClosed());
    StepSeconds(0.9f);
    EXPECT_FALSE(FindCharacter("Veska")->GetObject()->IsActiveSelf());
    _sequence->OnDialogPressed();
    EXPECT_THAT(_stage->Take(), IsEmpty());
}

TEST_F(DialogueSequenceTest, ASkipRunsTheDefaultsOfTheInteractablesAheadButNotOfTheChoices) {
    Play(R"([
      {"rawText": "One."},
      {"rawText": "Two.", "dialogueExtras": {"hasInteractable": true, "interactable": "Dialogue Choice"}},
      {"rawText": "Three.", "dialogueExtras": {"hasInteractable": true, "interactable": "Set Name Window"}},
      {"rawText": "Four.", "dialogueExtras": {"hasInteractable": true, "interactable": "Lost Window"}}])");
    _sequence->OnSkipSequence();
    EXPECT_TRUE(Find("SkipWindow")->IsActiveSelf());
    EXPECT_EQ(Find<Text>("Summary")->GetText(), "In short.");
    _sequence->OnConfirmSkip();
    EXPECT_THAT(_stage->Take(), ElementsAre("defaults Set Name Window nothing"));
    EXPECT_FALSE(_sequence->IsClosed()) << "It closes only once the defaults have run.";
    _sequence->OnDefaultInteractionsComplete();
    EXPECT_TRUE(_sequence->IsClosed());
}

TEST_F(DialogueSequenceTest, ASkipWithNothingAheadClosesAtOnceAndLeavesTheCastWhereItStands) {
    Play(R"([{"actor": "Veska", "rawText": "One.", "characters": {"left": {"character": "Veska"}}},
             {"rawText": "Two."}])");
    StepSeconds(0.9f);
    _sequence->OnConfirmSkip();
    EXPECT_TRUE(_sequence->IsClosed());
    StepSeconds(0.9f);
    EXPECT_TRUE(FindCharacter("Veska")->GetObject()->IsActiveSelf());
}

TEST_F(DialogueSequenceTest, TheStageIsAskedForTheScenesOfALine) {
    Play(R"([
      {"rawText": "A", "dialogueExtras": {"changeBackground": true, "background": "Shop",
                                          "changeForeground": true, "foreground": "Counter"}},
      {"rawText": "B", "dialogueExtras": {"changeBackground": true, "background": "",
                                          "changeForeground": true, "replaceForeground": true,
                                          "foreground": "Open Sign", "foregroundExitTransition": "PhaseOut"}},
      {"rawText": "C", "dialogueExtras": {"changeBackground": true, "background": "Nowhere",
                                          "changeForeground": true}}])");
    EXPECT_THAT(_stage->Take(), ElementsAre("background Shop", "enter Counter"));
    FinishLine();
    _sequence->OnDialogPressed();
    EXPECT_THAT(_stage->Take(), ElementsAre("background nothing", "replace by Open Sign PhaseOut"));
    FinishLine();
    _sequence->OnDialogPressed();
    EXPECT_THAT(_stage->Take(), ElementsAre("background nothing", "remove foreground"));
}

} // namespace

} // namespace Quill::FW2

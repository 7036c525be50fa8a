/*
 * Checks the states that a tool carries, such as cooldown, usage, mode and toggle, and the
 * components around them. The scene is a tree of three tools; modifiers change a tool's states,
 * event components attached to a tool hear the change, and bound probe methods write it down.
 * Loading the scene already leaves one note, so several tests take the notes once before they act.
 * The tests also cover the tree itself, the getters that remember tools, and what a tool keeps to
 * itself.
 */
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Tools/ToolConfig.h"
#include "FW2/Core/InLevel/Tools/ToolGetters.h"
#include "FW2/Core/InLevel/Tools/ToolProbe.h"
#include "FW2/Core/InLevel/Tools/ToolStateEvents.h"
#include "FW2/Core/InLevel/Tools/ToolStateModifier.h"
#include "FW2/Core/InLevel/Tools/ToolStates.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ToolProbe;

/// A cauldron made of a burner with a valve, beside the components that watch and change its states.
constexpr const char* Workshop = R"json({
    "/Probe": {"ToolProbe": {}},
    "/Cauldron": {
        "ToolBehaviour": {
            "parts": ["Burner"],
            "states": [{"$type": "ToolCooldownState", "isReady": false}, {"$type": "ToolUsageState"}],
            "onInitialized": "/Probe:NoteObject"
        },
        "ToolStateModifier": {},
        "ToolCooldownStateEvents": {
            "toolBehaviour": ".", "invokeOnEnable": true,
            "onToolReady": "/Probe:Note('ready')", "onToolCooldown": "/Probe:Note('cooldown')"
        },
        "ToolModeStateEvents": {
            "toolBehaviour": ".",
            "onToolMode": "/Probe:NoteNumber",
            "onToolModeIndex": ["/Probe:Note('first')", "/Probe:Note('second')", "/Probe:Note('third')"]
        },
        "ToolToggleStateEvents": {
            "onToolPositive": "/Probe:Note('positive')", "onToolNegative": "/Probe:Note('negative')"
        },
        "GetToolPartComponent": {"onGet": "/Probe:NoteObject"},
        "/Watcher": {
            "ToolUsageStateEvents": {
                "toolBehaviour": "..",
                "onToolEnabled": "/Probe:Note('enabled')", "onToolDisabled": "/Probe:Note('disabled')"
            }
        },
        "/Burner": {
            "ToolBehaviour": {"parent": "..", "parts": ["Valve"]},
            "ToolStateModifier": {},
            "/Valve": {"ToolBehaviour": {"parent": ".."}}
        }
    }
})json";

class ToolStateTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(Workshop);
        _cauldron = Find<ToolBehaviour>("Cauldron");
        _modifier = Find<ToolStateModifier>("Cauldron");
        _probe = Find<ToolProbe>("Probe");
    }

    Handle<ToolBehaviour> Tool(std::string_view path) { return Find<ToolBehaviour>(path); }

    Handle<ToolBehaviour> _cauldron;
    Handle<ToolStateModifier> _modifier;
    Handle<ToolProbe> _probe;
};

TEST_F(ToolStateTest, StatesAreFoundByTheirTypesAndByTheFirstInTheListOfABaseType) {
    // The cooldown events are set to invokeOnEnable, so the recharging state is noted while the
    // scene loads, before the test has done anything.
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("cooldown")) << "Reported once, as it is enabled.";
    EXPECT_TRUE(_cauldron->HasState<IToolCooldownState>());
    EXPECT_TRUE(_cauldron->HasState<ToolCooldownState>());
    EXPECT_TRUE(_cauldron->HasState<IToolUsageState>());
    EXPECT_FALSE(_cauldron->HasState<IToolModeState>());
    // Asking by the base type gives the first state in the list, the cooldown, but removing by it
    // below takes the last, the usage state.
    const Ref<IToolState> first = _cauldron->GetState<IToolState>();
    EXPECT_EQ(first, _cauldron->GetState<IToolCooldownState>());

    _cauldron->RemoveState<IToolState>();
    EXPECT_FALSE(_cauldron->HasState<IToolUsageState>()) << "The last of the list goes, whatever its kind.";
    _cauldron->RemoveState<IToolCooldownState>();
    EXPECT_FALSE(_cauldron->HasState<IToolState>()) << "A state once found by a base type is not answered when gone.";
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "Taking states away reports nothing.";
}

TEST_F(ToolStateTest, AddingAnnouncesAndAClaimedTypeIsRefused) {
    std::vector<std::string> log;
    _cauldron->OnStateAddedAsObservable().Subscribe(this, [&log](const Ref<IToolState>&) { log.push_back("+"); });
    _cauldron->OnStateRemovedAsObservable().Subscribe(this, [&log](const Ref<IToolState>&) { log.push_back("-"); });

    // The mode is 2 and its handlers are counted from zero, so the notes are "2" and "third". The
    // refused cooldown state leaves the count at 3 and adds no second "+" to the log.
    _cauldron->AddState(New<ToolModeState>(2));
    EXPECT_THROW(_cauldron->AddState(New<ToolCooldownState>()), ArgumentError);
    EXPECT_EQ(Count(_cauldron->States()), 3);
    _cauldron->RemoveState<IToolModeState>();
    _cauldron->ClearState();
    EXPECT_THAT(log, ElementsAre("+", "-")) << "Clearing announces no removal.";
    EXPECT_THAT(_cauldron->States(), IsEmpty());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("cooldown", "2", "third"));
}

TEST_F(ToolStateTest, ATwiceClaimedTypeInContentIsReported) {
    // The clash that makes AddState throw comes out as a reported error when the states are read
    // from content.
    LoadScene(R"({"/Still": {"ToolBehaviour": {"states": [{"$type": "ToolModeState"}, {"$type": "ToolModeState"}]}}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("already has a state")));
}

TEST_F(ToolStateTest, TheTreeEndsInItsRootAndPartsAreHandedOnOneByOne) {
    const Handle<ToolBehaviour> burner = Tool("Burner");
    const Handle<ToolBehaviour> valve = Tool("Valve");
    EXPECT_EQ(_cauldron->RootTool(), Handle<ITool>(_cauldron));
    EXPECT_EQ(valve->RootTool(), Handle<ITool>(_cauldron));
    // A part has a parent and a composite has parts; a module is both, as the burner is. The
    // cauldron has no parent, which makes it the root.
    EXPECT_TRUE(_cauldron->IsRoot() && _cauldron->IsComposite() && !_cauldron->IsModule());
    EXPECT_TRUE(burner->IsModule());
    EXPECT_TRUE(valve->IsPart() && !valve->IsComposite() && !valve->IsModule());

    _probe->TakeNotes();
    const Handle<GetToolPartComponent> parts = Find<GetToolPartComponent>("Cauldron");
    // Direct parts alone are handed on: the burner is noted, and the valve below it is not.
    parts->GetAndCache(_cauldron);
    Handle<ITool> target;
    EXPECT_FALSE(parts->TryGetTarget(valve, target)) << "A tool without parts hands on nothing.";
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Burner"));
    EXPECT_THAT(parts->Behaviours(), ElementsAre(burner));
}

TEST_F(ToolStateTest, GettersRememberToolsAndReplayThemTogether) {
    _probe->TakeNotes();
    const Handle<SceneObject> probe = Find<SceneObject>("Probe");
    const Handle<GetToolComponent> getter = probe->AddComponent<GetToolComponent>();
    const Handle<GetGetToolComponent> getters = probe->AddComponent<GetGetToolComponent>();
    std::vector<Handle<ToolBehaviour>> heard;
    getter->OnGetAsBehaviourAsObservable().Subscribe(
        this, [&heard](const Handle<ToolBehaviour>& tool) { heard.push_back(tool); });

    // The valve is remembered without being announced, the cauldron is both, and the probe is no
    // tool at all. The replay then follows the order of caching, valve first.
    getter->CacheTool(Tool("Valve"));
    getter->GetAndCacheTool(_cauldron);
    getter->GetTool(_probe);
    EXPECT_THAT(heard, ElementsAre(_cauldron)) << "Only a tool is handed on, and caching alone hands on nothing.";
    getters->GetAndCache(getter);
    getters->EmitCachedComponentsCache();
    EXPECT_THAT(heard, ElementsAre(_cauldron, Tool("Valve"), _cauldron));
    getters->ClearCachedComponentsCache();
    getters->EmitCachedComponentsCache();
    EXPECT_EQ(Count(heard), 3);
}

TEST_F(ToolStateTest, InitialisingKeepsTheSessionAndAnnouncesEachTime) {
    _probe->TakeNotes();
    // A second call is not refused: each one raises onInitialized, and NoteObject writes down the
    // name of the cauldron's object.
    _cauldron->Initialize(nullptr);
    _cauldron->Initialize();
    EXPECT_TRUE(_cauldron->IsInitialized());
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("Cauldron", "Cauldron"));
}

TEST_F(ToolStateTest, AConfigSetOnOneToolIsThatToolsOnly) {
    const Ref<ToolConfig> config = New<ToolConfig>();
    // The config neither passes down to the burner's part nor shows up in the burner's Identifier.
    Tool("Burner")->SetConfig(config);
    EXPECT_EQ(Tool("Burner")->Config(), config);
    EXPECT_EQ(Tool("Valve")->Config(), nullptr);
    EXPECT_EQ(Tool("Burner")->Identifier().Config(), nullptr);
}

TEST_F(ToolStateTest, OnlyRealChangesAreReportedAndOnceHoweverOftenItIsAttached) {
    _probe->TakeNotes();
    const Handle<ToolCooldownStateEvents> cooldown = Find<ToolCooldownStateEvents>("Cauldron");
    // The scene has attached these events already, so this makes three attachments to one tool,
    // one of them through its interface. The single "ready" below shows that they do not add up.
    cooldown->AttachTo(Handle<ITool>(_cauldron));
    cooldown->AttachTo(_cauldron);
    _modifier->SetCooldown(_cauldron);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty()) << "It is recharging already.";
    _modifier->SetReady(_cauldron);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("ready"));

    // The toggle events were attached to no tool, so they report only what they are shown.
    const Handle<ToolToggleStateEvents> toggle = Find<ToolToggleStateEvents>("Cauldron");
    // The cauldron has no toggle state yet, so this adds a positive one, unheard. Attaching with
    // the current states then reports "positive", and the next Toggle turns it to "negative".
    _modifier->Toggle(_cauldron);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    toggle->AttachToAndInvokeCurrentStates(Handle<ITool>(_cauldron));
    _modifier->Toggle(_cauldron);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("positive", "negative")) << "Added positive, then flipped.";
}

TEST_F(ToolStateTest, AModeOutsideItsListReportsOnlyItsNumber) {
    _probe->TakeNotes();
    // Mode 1 picks the second handler, counting from zero. Mode 5 lies beyond the three in the
    // list, so its number is noted and no handler runs, without an error.
    _modifier->SwitchMode(_cauldron, 1);
    _modifier->SwitchMode(_cauldron, 5);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("1", "second", "5"));
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(ToolStateTest, UsageEventsMissWhatChangesWhileTheyAreDisabled) {
    _probe->TakeNotes();
    const Handle<ToolUsageStateEvents> usage = Find<ToolUsageStateEvents>("Watcher");
    const Handle<ToolStateEventToggle> toggle = Find<SceneObject>("Probe")->AddComponent<ToolStateEventToggle>();
    // The cauldron is disabled while these events are off, and switching them on again does not
    // catch up, as they are not set to invokeOnEnable. The second Enable below changes nothing, so
    // one note remains.
    toggle->Disable(usage);
    _modifier->Disable(_cauldron);
    toggle->Enable(usage);
    EXPECT_THAT(_probe->TakeNotes(), IsEmpty());
    _modifier->Enable(_cauldron);
    _modifier->Enable(_cauldron);
    EXPECT_THAT(_probe->TakeNotes(), ElementsAre("enabled"));
}

TEST_F(ToolStateTest, EachFamilyObeysTheSwitchOfTheModifierItIsCalledOn) {
    const Handle<ToolBehaviour> burner = Tool("Burner");
    const Handle<ToolStateModifier> burnerModifier = Find<ToolStateModifier>("Burner");

    // This static form switches off the modifier that sits on the given tool's own object. The
    // switch belongs to that modifier and not to the tool, so the cauldron's modifier can still
    // change the burner.
    ToolStateModifier::SetCooldownModifier(burner, false);
    burnerModifier->SetCooldown(burner);
    EXPECT_FALSE(burner->HasState<IToolCooldownState>()) << "Its own modifier is switched off.";
    _modifier->SetCooldown(burner);
    EXPECT_TRUE(burner->GetState<IToolCooldownState>()->IsRecharge()) << "This one is not.";

    // The switch covers the whole cooldown family, so SetReady is refused as well and the burner
    // stays recharging.
    _modifier->SetCooldownModifier(false);
    _modifier->SetReady(burner);
    EXPECT_TRUE(burner->GetState<IToolCooldownState>()->IsRecharge());

    // The forms that copy a state: the inverted ones turn it round.
    _modifier->SetTarget(burner);
    // The target has to be set beforehand, since these forms name no tool. The cauldron's usage
    // state is enabled, so its inverted copy disables the burner. Usage and mode commands still
    // work while cooldown is switched off.
    _modifier->DisableTargetLike(_cauldron->GetState<IToolUsageState>());
    EXPECT_TRUE(burner->GetState<IToolUsageState>()->IsDisabled());
    _modifier->SwitchTargetModeLike(New<ToolModeState>(7));
    EXPECT_EQ(burner->GetState<IToolModeState>()->Mode(), 7);
    _modifier->SetTargetCooldownLike(_cauldron->GetState<IToolCooldownState>());
    EXPECT_TRUE(burner->GetState<IToolCooldownState>()->IsRecharge()) << "Cooldown commands are off here.";
}

} // namespace

} // namespace Quill::FW2

/*
 * Exercises the components around a patron, such as modifiers, tips, resource givers, perks,
 * thieves, pests, views and relays. The level runs from set-up, and the tests spawn further
 * objects from JSON templates, connect them to the seated patron or to each other, and then change
 * a phase, roll a giver or step time. Results are read from the components, from flags that events
 * switch on, or from WordLog, which keeps the words that templates pass to it in order. Arrive
 * comes first wherever a test needs a patron with an order, patience and a view.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Items/Modifications/StackableModification.h"
#include "FW2/Core/Items/Orders/OrderIndicator.h"
#include "FW2/Core/Items/Patience/PatienceBehaviour.h"
#include "FW2/Core/Items/Patrons/PatronAccessors.h"
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronPerkBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Core/Level/Patrons/PaymentTipperBehaviour.h"
#include "FW2/Core/Level/Patrons/PhaseEvents.h"
#include "FW2/Core/Level/Patrons/SessionBoundResourceGivers.h"
#include "FW2/Core/Level/Pests/HittableBehaviour.h"
#include "FW2/Core/Level/Pests/PestBehaviour.h"
#include "FW2/Core/Level/Pests/StealerBehaviour.h"
#include "Vellum/Core/Orders/OrderBehaviour.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// Stacks with every other, and does nothing else.
class MarkModification final : public StackableModification<IPatronModification> {
public:
    // Makes room for several marks on one patron; the entry test puts those of two modifiers on
    // the same one.
    MarkModification() { SetStackable(true); }

    const TypeList& RegisteredTypes() const override { return TypesOf<MarkModification>(); }
    void OnAddedTo(const Handle<IPatron>& /*owner*/) override {}
    void OnRemovedFrom(const Handle<IPatron>& /*owner*/) override {}
};

/// Writes down the words that content hands it.
class WordLog final : public BaseBehaviour {
public:
    // Exposes Note by name, so that template strings such as ".:Note('snatch')" can call it.
    static void Describe(TypeBuilder<WordLog>& type) { type.Method<&WordLog::Note>("Note"); }

    void Note(std::string word) { words.push_back(std::move(word)); }

    std::vector<std::string> words;
};

// Templates name WordLog as a component, which needs the type to be registered.
QUILL_REGISTER(WordLog, BaseBehaviour);

/// The fixture's level, with patrons that are in no level and modifiers of one mark each, made from templates.
class PatronPartsTest : public PatronFixture {
protected:
    // Adds the templates before the base set-up boots the game and loads the scene, then starts
    // the level, so tests begin with a running session and the script's patron still to come.
    void SetUp() override {
        AddFile("templates/LoosePatron.json", R"({"PatronBehaviour": {}})");
        AddFile("templates/LimitedModifier.json", R"({"PatronModifierBehaviour": {"activationLimit": 2}})");
        AddFile("templates/PlainModifier.json", R"({"PatronModifierBehaviour": {}})");
        // The two files differ in their deactivation condition alone, which lets one test compare
        // them on the same patron.
        for (const char* deactivation : {"None", "OnDisabled"}) {
            AddFile(std::string("templates/EntryModifier") + deactivation + ".json",
                    std::string(R"({"PatronModifierBehaviour": {"activationConditions": ["OnPatronEntered",
                                   "OnPatronOrdered"], "deactivationConditions": ")") +
                        deactivation + "\"}}");
        }
        // Each event switches on a flag object that starts off and is not switched off again here,
        // so a flag shows that its event has been raised at least once.
        AddFile("templates/Hittable.json", R"json({"HittableBehaviour": {"hitLimit": 2}, "HittableEvents": {
            "onHit": "Hit:SetActive(true)", "onHitLimitReached": "Limit:SetActive(true)",
            "onHittable": "Hittable:SetActive(true)", "onUnhittable": "Unhittable:SetActive(true)"},
            "/Hit": {"active": false}, "/Limit": {"active": false}, "/Hittable": {"active": false},
            "/Unhittable": {"active": false}})json");
        // The figures serve the giver test: 2.9 shows the fraction being dropped, a probability of
        // 0 makes the player's roll fail, and 3 is what the fallback adds for each failure.
        AddFile("templates/Givers.json", R"({"PatronTokenGiverBehaviour": {"amount": 2.9},
            "PlayerXPGiverBehaviour": {"amount": 5, "probability": 0},
            "WorkerPPGiverBehaviour": {"amount": 3},
            "SessionBoundResourceGiverFallbackConnector": {"autoConnect": true, "primary": ".:PlayerXPGiverBehaviour",
                                                           "fallback": ".:WorkerPPGiverBehaviour"}})");
        // Each of the five relay events has a word of its own, so the log shows both which were
        // raised and which were not.
        AddFile("templates/Thief.json", R"json({"PaymentStealerBehaviour": {}, "WordLog": {}, "TheftPhaseEvents": {
            "snatch": ".:Note('snatch')", "success": ".:Note('success')", "onStolenAmount": ".:Note('amount')",
            "onStolenPayments": ".:Note('payments')", "onStolenTips": ".:Note('tips')"},
            "TheftPhaseEventToggle": {}})json");
        AddFile("templates/FirstVisitPerk.json", R"({"PatronPerkBehaviour": {"requireFirstVisit": true}})");
        AddFile("templates/LingeringPerk.json", R"({"PatronPerkBehaviour": {"persistsBeyondPatron": true}})");
        AddFile("templates/Pest.json", R"json({"PestBehaviour": {}, "WordLog": {}, "PestPhaseEvents": {
            "assigned": ".:Note('assigned')", "vulnerable": ".:Note('vulnerable')",
            "eliminated": ".:Note('eliminated')"}})json");
        for (const char* defers : {"true", "false"}) {
            AddFile(std::string("templates/ViewController") + defers + ".json",
                    std::string(R"({"PatronViewController": {"deferActionsUntilViewAssigned": )") + defers + "}}");
        }
        // Both relays lack the patronBehaviour that the fixture's own template gives them.
        AddFile("templates/LonelyRelays.json", R"({"PatronPhaseEvents": {}, "PatronMoodEvents": {}})");
        AddFile("templates/BlueCounter.json", R"({
            "VisitorSlotBehaviour": {"patienceIndicator": "Hearts", "orderIndicator": "Bubble"},
            "BluePatienceHeartsSetter": {"detachOnDeactivate": true},
            "/Hearts": {"PatienceIndicator": {"blueHeartBehaviours": ["Blue"]},
                        "/Blue": {"active": false, "PatienceHeartBehaviour": {}}},
            "/Bubble": {"OrderIndicator": {}}})");
        AddFile("templates/Getters.json", R"({"GetActivePatronFromSession": {}, "GetOrderFromPatron": {},
            "GetPatienceFromPatron": {}, "GetPatronComponent": {}, "GetSessionFromPatron": {},
            "GetAnimatorFromPatronView": {}})");
        PatronFixture::SetUp();
        Begin();
    }

    // Steps frames until the load is done and only then reads the result. A load that does not
    // finish is recorded as a failure, and the test goes on.
    Handle<SceneObject> Spawn(const std::string& name) {
        const AssetOperationOf<SceneObject> operation = AssetReference("templates/" + name).InstantiateAsync();
        EXPECT_TRUE(StepUntil([&operation] { return operation.IsDone(); }, 10));
        return operation.Result();
    }

    /// A modifier of a mark of its own.
    Handle<PatronModifierBehaviour> Modifier(const std::string& name) {
        const Handle<PatronModifierBehaviour> modifier = Spawn(name)->GetComponent<PatronModifierBehaviour>();
        modifier->AddModification(New<MarkModification>());
        return modifier;
    }

    // Compares by the modifier's first modification, so the modifier must hold one, as those made
    // by Modifier do.
    static bool IsMarked(const Handle<IPatron>& patron, const Handle<PatronModifierBehaviour>& modifier) {
        return patron->HasModification(modifier->Modifications().front());
    }

    std::vector<Handle<PatronBehaviour>> Loose(int count) {
        std::vector<Handle<PatronBehaviour>> patrons;
        for (int number = 0; number < count; ++number) {
            patrons.push_back(Spawn("LoosePatron")->GetComponent<PatronBehaviour>());
        }
        return patrons;
    }
};

TEST_F(PatronPartsTest, AModifierMarksNoMoreThanItsLimitAtOnce) {
    const Handle<PatronModifierBehaviour> modifier = Modifier("LimitedModifier");
    const std::vector<Handle<PatronBehaviour>> patrons = Loose(3);
    for (const Handle<PatronBehaviour>& patron : patrons) {
        modifier->ApplyModifications(patron);
    }
    EXPECT_TRUE(IsMarked(patrons[0], modifier));
    EXPECT_TRUE(IsMarked(patrons[1], modifier));
    EXPECT_FALSE(IsMarked(patrons[2], modifier));

    // With a limit of 2 the first two patrons hold both places. Reverting frees one, so the patron
    // refused a moment ago can now be marked.
    modifier->RevertModifications(patrons[0]);
    EXPECT_FALSE(IsMarked(patrons[0], modifier));
    modifier->ApplyModifications(patrons[2]);
    EXPECT_TRUE(IsMarked(patrons[2], modifier));

    modifier->ClearAllModifications();
    EXPECT_FALSE(IsMarked(patrons[1], modifier));
    EXPECT_FALSE(IsMarked(patrons[2], modifier));
}

TEST_F(PatronPartsTest, AModifierTakesBackOnlyWhatItGave) {
    const Handle<PatronModifierBehaviour> modifier = Modifier("PlainModifier");
    const Handle<PatronBehaviour> patron = Loose(1).front();
    // The same mark from elsewhere.
    patron->AddModification(modifier->Modifications().front());
    // The mark on the patron is the same object, yet the modifier did not put it there and so
    // leaves it.
    modifier->RevertModifications(patron);
    EXPECT_TRUE(IsMarked(patron, modifier));
}

TEST_F(PatronPartsTest, AModifierOfOneLevelLeavesOtherPatronsAlone) {
    const Handle<PatronModifierBehaviour> modifier = Modifier("PlainModifier");
    // Bound to a session, the modifier passes over patrons that are not in it.
    modifier->SetSession(_session);
    const std::vector<Handle<PatronBehaviour>> patrons = Loose(2);
    modifier->ApplyModifications(patrons[0]);
    EXPECT_FALSE(IsMarked(patrons[0], modifier));
    patrons[1]->Initialize(_session, {});
    modifier->ApplyModifications(patrons[1]);
    EXPECT_TRUE(IsMarked(patrons[1], modifier));
}

TEST_F(PatronPartsTest, AModifierListeningToEntryAndOrderMarksAPatronOnceAndDisablingKeepsItUnlessAsked) {
    const Handle<PatronModifierBehaviour> keeping = Modifier("EntryModifierNone");
    const Handle<PatronModifierBehaviour> clearing = Modifier("EntryModifierOnDisabled");
    // 1.25 seconds is five frames of 0.25, just past the marker at one second. The patron has
    // entered but has a walk of about one second before it can order.
    Run(1.25f);
    const Handle<PatronBehaviour> patron = Patron();
    EXPECT_TRUE(IsMarked(patron, keeping)) << "marked as it entered";
    int added = 0;
    patron->OnModificationAddedAsObservable().Subscribe(this, [&added] { ++added; });
    Arrive();
    EXPECT_EQ(added, 0) << "and not again as it ordered";

    // Disabling takes the mark back for the modifier whose condition is OnDisabled; the one with
    // None leaves it behind.
    keeping->SetEnabled(false);
    clearing->SetEnabled(false);
    EXPECT_TRUE(IsMarked(patron, keeping));
    EXPECT_FALSE(IsMarked(patron, clearing));
}

TEST_F(PatronPartsTest, TheTipFollowsTheHeartsLeftAndItsModifiers) {
    const Handle<PatronBehaviour> patron = Arrive();
    // Added by hand, since the patron template has no tipper. Until it is attached it reports the
    // empty tip.
    const Handle<PaymentTipperBehaviour> tipper = patron->GetObject()->AddComponent<PaymentTipperBehaviour>();
    EXPECT_EQ(tipper->PaymentTip(), PaymentTip()) << "no patron yet";
    tipper->AttachToPatron(patron);
    EXPECT_EQ(patron->PaymentTipper(), tipper);
    tipper->AddPaymentTipPercentModifier(0.05f);
    // The multiplier adds to a factor of one, so 1 doubles the value.
    tipper->AddPaymentTipValueMultiplier(1.0f);
    tipper->AddBonusTipModifier(2.0f);
    tipper->AddBonusTipModifier(0.0f);

    // The balance tips nothing for one heart, and a tenth and 4 for five.
    EXPECT_EQ(patron->Patience()->CurrentHeartsCount(), 5);
    // 0.1 and 0.05 add up to the percentage; 4 times (1 + 1) gives 8. The bonus of 2 stays out of
    // this tip and is read by itself.
    EXPECT_EQ(tipper->PaymentTip(), PaymentTip(0.1f + 0.05f, 8.0f));
    // One heart has a base tip of nothing, and then neither the percentage nor the multiplier is
    // applied. The bonus still stands.
    patron->Patience()->SkipHeartsTo(1.0f);
    EXPECT_EQ(tipper->PaymentTip(), PaymentTip()) << "a tip of nothing is not modified";
    EXPECT_EQ(tipper->BonusTip(), 2.0f);
}

TEST_F(PatronPartsTest, GiversCreditTheLevelAndAFallbackGivesWhenTheFirstRollFails) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<SceneObject> givers = Spawn("Givers");
    const Handle<PatronTokenGiverBehaviour> tokens = givers->GetComponent<PatronTokenGiverBehaviour>();
    const Handle<PlayerXPGiverBehaviour> experience = givers->GetComponent<PlayerXPGiverBehaviour>();
    const Handle<WorkerPPGiverBehaviour> proficiency = givers->GetComponent<WorkerPPGiverBehaviour>();
    std::vector<float> amounts;
    tokens->OnPatronTokensGivenAmountAsObservable().Subscribe(this,
                                                              [&amounts](float amount) { amounts.push_back(amount); });

    // Without a patron a token giver rolls, credits nothing and announces nothing.
    tokens->SetLevelSession(_session);
    EXPECT_FALSE(tokens->TryGivePatronTokens());
    EXPECT_THAT(amounts, ElementsAre());

    tokens->AttachToPatron(patron);
    EXPECT_TRUE(tokens->TryGivePatronTokens());
    EXPECT_THAT(amounts, ElementsAre(2.9f));
    // The announced amount keeps its fraction, 2.9, while the session is credited with the whole
    // part, 2.
    int credited = 0;
    EXPECT_TRUE(_session->Progress()->TryGetPatronTokenModificationForPatron(patron, credited));
    EXPECT_EQ(credited, 2);

    experience->SetLevelSession(_session);
    proficiency->SetLevelSession(_session);
    // A roll at probability 0 fails, and the connector then lets the worker's giver give 3. Two
    // calls make 6, and none of it reaches the player's experience.
    experience->GivePlayerXP();
    experience->GivePlayerXP();
    EXPECT_EQ(_session->Progress()->PlayerXPGained(), 0);
    EXPECT_EQ(_session->Progress()->WorkerPPGained(), 6) << "once for each failed roll";
    EXPECT_EQ(std::count(Infos().begin(), Infos().end(), "FALLBACK GIVING RESOURCES."), 2);

    // Nothing to give is no failure, so the fallback stays still.
    experience->ResetToDefaultNeverProbable();
    experience->GivePlayerXP();
    EXPECT_EQ(_session->Progress()->WorkerPPGained(), 6);
}

TEST_F(PatronPartsTest, AThiefsRelayTellsWhatASuccessTookAndPausesWithItsToggle) {
    const Handle<SceneObject> thief = Spawn("Thief");
    const Handle<PaymentStealerBehaviour> stealer = thief->GetComponent<PaymentStealerBehaviour>();
    thief->GetComponent<TheftPhaseEvents>()->AttachTo(Handle<StealerBehaviour>(stealer));
    stealer->SetPhase(Constants::TheftPhase::Success);
    // This thief reports payments and tips; the word for a stolen amount does not come.
    EXPECT_THAT(thief->GetComponent<WordLog>()->words, ElementsAre("success", "payments", "tips"));

    const Handle<TheftPhaseEventToggle> toggle = thief->GetComponent<TheftPhaseEventToggle>();
    // While the toggle is off the relay misses the snatch, and nothing is saved up for later.
    toggle->Disable(stealer);
    stealer->SetPhase(Constants::TheftPhase::Snatch);
    toggle->Enable(stealer);
    EXPECT_THAT(thief->GetComponent<WordLog>()->words, ElementsAre("success", "payments", "tips"))
        << "switched back on, it does not tell of the phase it missed";
    // The thief is already in its Snatch phase from the muted change, so it passes through Success
    // to make the next Snatch a change again.
    stealer->SetPhase(Constants::TheftPhase::Success);
    stealer->SetPhase(Constants::TheftPhase::Snatch);
    EXPECT_EQ(thief->GetComponent<WordLog>()->words.back(), "snatch");
}

TEST_F(PatronPartsTest, APerkForAFirstVisitWaitsForOne) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PatronPerkBehaviour> perk = Spawn("FirstVisitPerk")->GetComponent<PatronPerkBehaviour>();
    // Activation checks its conditions anew on each call, so the same perk can be refused twice
    // and accepted the third time.
    perk->Activate();
    EXPECT_FALSE(perk->IsActive()) << "no patron yet";
    EXPECT_TRUE(patron->IsFirstVisit()) << "the level's first maple";
    patron->SetIsFirstVisit(false);
    perk->OnInstantiate(patron);
    EXPECT_EQ(perk->Patron(), patron);
    perk->Activate();
    EXPECT_FALSE(perk->IsActive());
    patron->SetIsFirstVisit(true);
    int announced = 0;
    GameSessionEventBroadcaster::Subscribe<OnPatronPerkActivatedEventData>(this, [&announced] { ++announced; });
    patron->OnAbilityInstantiated(perk);
    perk->Activate();
    EXPECT_TRUE(perk->IsActive());
    EXPECT_EQ(announced, 1);
}

TEST_F(PatronPartsTest, ALingeringPerkStaysAtTheCounterUntilTheLevelIsOver) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PatronPerkBehaviour> perk = Spawn("LingeringPerk")->GetComponent<PatronPerkBehaviour>();
    perk->OnInstantiate(patron);
    perk->Activate();
    // A perk that outlasts its patron hangs under the slot's object rather than the patron's, so
    // it does not go with the patron.
    EXPECT_EQ(perk->GetObject()->Parent(), Slot()->GetObject());
    // Fulfilling the order sends the patron off; four seconds leave time for the walk to the exit,
    // 4 units at speed 4.
    Serve(patron);
    Run(4.0f);
    ASSERT_EQ(patron->Phase(), Constants::PatronPhase::Exited);
    EXPECT_TRUE(perk) << "the patron has gone; the perk has not";
    EXPECT_TRUE(perk->IsActive());
    // Ending the session destroys the perk, and one more step lets that take effect. A handle
    // tests false once its object is gone.
    _session->Dispose();
    Step();
    EXPECT_FALSE(perk);
}

TEST_F(PatronPartsTest, APatronThePlayerHasNoRecordOfIsAtLevelOneWithItsDefaultLooks) {
    const Handle<PatronBehaviour> patron = Arrive();
    // Without saved data the patron is not owned and its level falls back to 1, while its view and
    // configuration are there all the same.
    EXPECT_FALSE(patron->Data());
    EXPECT_FALSE(patron->Identifier().IsOwned());
    EXPECT_EQ(patron->PatronLevel(), 1);
    ASSERT_TRUE(patron->View());
    EXPECT_EQ(patron->View()->Patron(), patron);
    EXPECT_EQ(patron->View()->Config(), patron->Config());
    const Ref<IPatronDefinitionBridge> definition = patron->FetchExtendedDefinition();
    ASSERT_TRUE(definition) << "the game's catalog knows the patron by the config its marker set";
    EXPECT_EQ(definition->Config()->Key(), "maple");
}

TEST_F(PatronPartsTest, APatronsRelaysWithoutAPatronWaitQuietly) {
    const Handle<SceneObject> relays = Spawn("LonelyRelays");
    // Switching the object off and on runs the relays' disabling and enabling without a patron to
    // subscribe to.
    relays->SetActive(false);
    relays->SetActive(true);
    EXPECT_TRUE(relays->GetComponent<PatronPhaseEvents>()->IsActiveAndEnabled());
}

TEST_F(PatronPartsTest, BlueHeartsShowUntilTheOrderBubbleGoesAndThenTheSetterLetsGo) {
    const Handle<SceneObject> counter = Spawn("BlueCounter");
    const Handle<BluePatienceHeartsSetter> setter = counter->GetComponent<BluePatienceHeartsSetter>();
    const Handle<SceneObject> blue = counter->FindChild("Hearts/Blue");
    setter->SetBlueHearts(true);
    EXPECT_FALSE(blue->IsActiveSelf()) << "no slot yet";
    // The counter is its own slot: one object holds the setter and the slot whose hearts and
    // bubble it works with.
    setter->AssignSlot(counter->GetComponent<VisitorSlotBehaviour>());
    setter->SetBlueHeartsUntilOrderHidden();
    EXPECT_TRUE(blue->IsActiveSelf());
    // OnHidden is called by hand and ends the wait that the request set up. As the setter detaches
    // on deactivation, the next call finds no slot.
    counter->FindChild("Bubble")->GetComponent<OrderIndicator>()->OnHidden();
    EXPECT_FALSE(blue->IsActiveSelf());
    setter->SetBlueHearts(true);
    EXPECT_FALSE(blue->IsActiveSelf()) << "it let go of the slot as the hearts went";
}

TEST_F(PatronPartsTest, APestsRelayCanTellOfThePhaseItIsInAsItAttaches) {
    const Handle<SceneObject> first = Spawn("Pest");
    const Handle<SceneObject> second = Spawn("Pest");
    const Handle<PestBehaviour> pest = first->GetComponent<PestBehaviour>();
    // Set before the relay is attached, so "vulnerable" can reach the log only through the call
    // that also tells the current phase.
    pest->SetPhase(Constants::PestPhase::Vulnerable);
    // The relay sits on the second object and writes to that object's log, while it listens to the
    // pest on the first.
    const Handle<PestPhaseEvents> relay = second->GetComponent<PestPhaseEvents>();
    relay->AttachToAndInvokeCurrentPhase(pest);
    pest->SetPhase(Constants::PestPhase::Eliminated);
    EXPECT_THAT(second->GetComponent<WordLog>()->words, ElementsAre("vulnerable", "eliminated"));

    // Attached to another pest, it no longer hears the first.
    relay->AttachTo(second->GetComponent<PestBehaviour>());
    pest->SetPhase(Constants::PestPhase::Assigned);
    EXPECT_THAT(second->GetComponent<WordLog>()->words, ElementsAre("vulnerable", "eliminated"));
}

TEST_F(PatronPartsTest, AViewControllerHoldsBackWhatComesBeforeItsViewOnlyWhenAsked) {
    const Handle<PatronBehaviour> patron = Arrive();
    for (const bool defers : {true, false}) {
        SCOPED_TRACE(defers);
        const Handle<PatronViewController> controller =
            Spawn(std::string("ViewController") + (defers ? "true" : "false"))->GetComponent<PatronViewController>();
        // Two moods set without a view. A deferring controller keeps them until the view comes,
        // and the later, Angry, is what remains; the other drops them.
        controller->SetMood(static_cast<int>(Constants::PatronMood::Bored));
        controller->SetMood(Constants::PatronMood::Angry);
        patron->View()->SetMood(Constants::PatronMood::Happy);
        controller->SetPatronView(patron->View());
        EXPECT_EQ(patron->View()->LastKnownMood(),
                  defers ? Constants::PatronMood::Angry : Constants::PatronMood::Happy);
        // The view is taken away and handed over again, then once more after Happy is set. Were
        // the waiting moods still held, that last call would bring Angry back.
        controller->SetPatronView(nullptr);
        controller->SetPatronView(patron->View());
        patron->View()->SetMood(Constants::PatronMood::Happy);
        controller->SetPatronView(patron->View());
        EXPECT_EQ(patron->View()->LastKnownMood(), Constants::PatronMood::Happy) << "what waited runs once";
    }
}

TEST_F(PatronPartsTest, ThePatronsLooksTurnToFaceTheSlotFromTheSideItComesIn) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PatronView> view = patron->View();
    // Facing is turned on the view's parent, by the sign of its x scale.
    const Handle<Transform> turned = view->GetObject()->Parent()->GetTransform();
    // Maple is drawn facing right and comes in from the left.
    EXPECT_EQ(turned->LocalScale(), Vec3(1.0f, 1.0f, 1.0f));
    const Ref<PatronConfig> facingLeft =
        ReadJson<Ref<PatronConfig>>(Json::Parse(R"({"spineDirection": "FacingLeft"})"));
    view->SetConfig(facingLeft);
    // FaceSlot goes by the configuration, so it is called again after each change. A figure drawn
    // facing left has to be mirrored to look at a slot on its right, hence -1.
    view->FaceSlot(Slot());
    EXPECT_EQ(turned->LocalScale(), Vec3(-1.0f, 1.0f, 1.0f));
    // Starts from the mirrored state, so a kept facing of -1 can be told from a reset to 1.
    view->SetConfig(ReadJson<Ref<PatronConfig>>(Json::Parse(R"({"spineDirection": "Undefined"})")));
    view->FaceSlot(Slot());
    EXPECT_EQ(turned->LocalScale(), Vec3(-1.0f, 1.0f, 1.0f)) << "an undefined direction keeps the facing";
}

TEST_F(PatronPartsTest, AccessorsHandOnAPatronsParts) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<SceneObject> getters = Spawn("Getters");
    std::vector<std::string> heard;
    // The word is captured by value because it is a parameter of this lambda, which has returned
    // by the time an observable speaks.
    const auto note = [this, &heard](const auto& observable, const char* text) {
        observable.Subscribe(this, [&heard, text] { heard.push_back(text); });
    };
    const Handle<GetOrderFromPatron> orders = getters->GetComponent<GetOrderFromPatron>();
    note(getters->GetComponent<GetActivePatronFromSession>()->OnGetAsObservable(), "active");
    note(orders->OnGetAsObservable(), "order");
    note(orders->OnGetAsBehaviourAsObservable(), "bridge");
    note(getters->GetComponent<GetPatienceFromPatron>()->OnGetAsBehaviourAsObservable(), "patience");
    note(getters->GetComponent<GetPatronComponent>()->OnGetAsBehaviourAsObservable(), "patron");
    note(getters->GetComponent<GetSessionFromPatron>()->OnGetAsObservable(), "session");
    note(getters->GetComponent<GetAnimatorFromPatronView>()->OnGetAsObservable(), "animator");

    getters->GetComponent<GetActivePatronFromSession>()->GetActivePatron(_session);
    // Raises both the order and the bridge, in that order, and keeps the order in Components.
    orders->GetAndCache(patron);
    getters->GetComponent<GetPatienceFromPatron>()->Get(patron);
    getters->GetComponent<GetPatronComponent>()->Get(patron);
    getters->GetComponent<GetSessionFromPatron>()->GetSession(patron);
    getters->GetComponent<GetAnimatorFromPatronView>()->GetAnimator(patron->View());
    EXPECT_THAT(heard, ElementsAre("active", "order", "bridge", "patience", "patron", "session", "animator"));
    EXPECT_THAT(orders->Components(), ElementsAre(patron->Order()));

    heard.clear();
    const Handle<PatronBehaviour> loose = Loose(1).front();
    getters->GetComponent<GetSessionFromPatron>()->GetSession(loose);
    orders->Get(loose);
    getters->GetComponent<GetAnimatorFromPatronView>()->GetAnimator(nullptr);
    EXPECT_THAT(heard, ElementsAre()) << "nothing for a patron in no level, without an order, or no view";
}

TEST_F(PatronPartsTest, RelaysRaiseTheEventOfEachPhaseMoodAndHit) {
    const Handle<PatronBehaviour> patron = Arrive();
    const auto isUp = [](const Handle<Component>& owner, const char* flag) {
        return owner->GetObject()->FindChild(flag)->IsActiveSelf();
    };
    const Handle<Component> flags = patron->GetObject()->FindChild("Flags")->GetTransform();
    EXPECT_TRUE(isUp(flags, "Waiting"));
    EXPECT_FALSE(isUp(flags, "Angry"));
    // 12 seconds cover the 8 of waiting, after which the patron turns angry, and the walk out of
    // about one.
    Run(12.0f);
    EXPECT_TRUE(isUp(flags, "Angry"));
    EXPECT_TRUE(isUp(flags, "Exited"));

    const Handle<SceneObject> pest = Spawn("Hittable");
    const Handle<HittableBehaviour> hittable = pest->GetComponent<HittableBehaviour>();
    // Unhittable before the relay is attached; the relay tells of it as it attaches.
    hittable->OnHittable(false);
    pest->GetComponent<HittableEvents>()->AttachToAndInvokeCurrentPhase(hittable);
    EXPECT_TRUE(isUp(pest->GetTransform(), "Unhittable"));
    EXPECT_FALSE(isUp(pest->GetTransform(), "Hittable"));
    hittable->OnHittable(true);
    // First of the two hits in the template's limit, so the limit is not announced until the
    // second.
    hittable->OnHit();
    EXPECT_TRUE(isUp(pest->GetTransform(), "Hit"));
    EXPECT_FALSE(isUp(pest->GetTransform(), "Limit"));
    hittable->OnHit();
    EXPECT_TRUE(isUp(pest->GetTransform(), "Limit"));
}

} // namespace

} // namespace Quill::Testing

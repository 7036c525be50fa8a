/*
 * Applies, reverts and clears marks on patrons through modifiers and checks which patrons carry
 * them. A modifier holds one mark, and a patron counts as marked when it has that very mark, so
 * marks of different modifiers can be told apart. Three tests call the modifier by hand on patrons
 * made outside the level; the last lets the level's own events do it.
 */
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronModifierBehaviour.h"
#include "FW2/Core/Mechanics/Modifications/StackableModification.h"

namespace Quill::Testing {

namespace {

/// Stacks with every other, and does nothing else.
class MarkModification final : public StackableModification<IPatronModification> {
public:
    // Without this, two modifiers could not be relied on to mark the same patron, as the last test
    // needs.
    MarkModification() { SetStackable(true); }

    const TypeList& RegisteredTypes() const override { return TypesOf<MarkModification>(); }
    void OnAddedTo(const Handle<IPatron>& /*owner*/) override {}
    void OnRemovedFrom(const Handle<IPatron>& /*owner*/) override {}
};

/// The fixture's level, with patrons that are in no level and modifiers of one mark each.
class PatronModifierBehaviourTest : public PatronFixture {
protected:
    void SetUp() override {
        AddFile("templates/LoosePatron.json", R"({"PatronBehaviour": {}})");
        AddFile("templates/LimitedModifier.json", R"({"PatronModifierBehaviour": {"activationLimit": 2}})");
        AddFile("templates/PlainModifier.json", R"({"PatronModifierBehaviour": {}})");
        // Two templates, alike but for what disabling does. Both listen to entry and to order,
        // which the same patron goes through in turn.
        for (const char* deactivation : {"None", "OnDisabled"}) {
            AddFile(std::string("templates/EntryModifier") + deactivation + ".json",
                    std::string(R"({"PatronModifierBehaviour": {"activationConditions": ["OnPatronEntered",
                                   "OnPatronOrdered"], "deactivationConditions": ")") +
                        deactivation + "\"}}");
        }
        PatronFixture::SetUp();
        Begin();
    }

    /// A modifier of a mark of its own.
    Handle<PatronModifierBehaviour> Modifier(const std::string& name) {
        const Handle<PatronModifierBehaviour> modifier = Spawn(name)->GetComponent<PatronModifierBehaviour>();
        // New for each call, so IsMarked can tell one modifier's mark from another's.
        modifier->AddModification(New<MarkModification>());
        return modifier;
    }

    static bool IsMarked(const Handle<IPatron>& patron, const Handle<PatronModifierBehaviour>& modifier) {
        // Reads the first modification, so the modifier has to hold at least one; Modifier sees to
        // that.
        return patron->HasModification(modifier->Modifications().front());
    }

    std::vector<Handle<PatronBehaviour>> Loose(int count) { return SpawnEach<PatronBehaviour>("LoosePatron", count); }
};

TEST_F(PatronModifierBehaviourTest, AModifierMarksNoMoreThanItsLimitAtOnce) {
    const Handle<PatronModifierBehaviour> modifier = Modifier("LimitedModifier");
    const std::vector<Handle<PatronBehaviour>> patrons = Loose(3);
    for (const Handle<PatronBehaviour>& patron : patrons) {
        modifier->ApplyModifications(patron);
    }
    EXPECT_TRUE(IsMarked(patrons[0], modifier));
    EXPECT_TRUE(IsMarked(patrons[1], modifier));
    EXPECT_FALSE(IsMarked(patrons[2], modifier));

    // The limit of 2 counts patrons marked now: taking one back makes room for the third, which
    // was refused before.
    modifier->RevertModifications(patrons[0]);
    EXPECT_FALSE(IsMarked(patrons[0], modifier));
    modifier->ApplyModifications(patrons[2]);
    EXPECT_TRUE(IsMarked(patrons[2], modifier));

    modifier->ClearAllModifications();
    EXPECT_FALSE(IsMarked(patrons[1], modifier));
    EXPECT_FALSE(IsMarked(patrons[2], modifier));
}

TEST_F(PatronModifierBehaviourTest, AModifierTakesBackOnlyWhatItGave) {
    const Handle<PatronModifierBehaviour> modifier = Modifier("PlainModifier");
    const Handle<PatronBehaviour> patron = Loose(1).front();
    // The same mark from elsewhere.
    patron->AddModification(modifier->Modifications().front());
    // The modifier never applied its mark to this patron, so there is nothing for it to take back.
    modifier->RevertModifications(patron);
    EXPECT_TRUE(IsMarked(patron, modifier));
}

TEST_F(PatronModifierBehaviourTest, AModifierOfOneLevelLeavesOtherPatronsAlone) {
    const Handle<PatronModifierBehaviour> modifier = Modifier("PlainModifier");
    modifier->SetSession(_session);
    const std::vector<Handle<PatronBehaviour>> patrons = Loose(2);
    modifier->ApplyModifications(patrons[0]);
    EXPECT_FALSE(IsMarked(patrons[0], modifier));
    // Initializing puts the patron in the session that the modifier is bound to.
    patrons[1]->Initialize(_session, {});
    modifier->ApplyModifications(patrons[1]);
    EXPECT_TRUE(IsMarked(patrons[1], modifier));
}

TEST_F(PatronModifierBehaviourTest, AModifierListeningToEntryAndOrderMarksAPatronOnceAndDisablingKeepsItUnlessAsked) {
    const Handle<PatronModifierBehaviour> keeping = Modifier("EntryModifierNone");
    const Handle<PatronModifierBehaviour> clearing = Modifier("EntryModifierOnDisabled");
    // Five frames of 0.25 seconds: past the marker at one second, but with the patron still on its
    // way, so entry has happened and ordering has not.
    Run(1.25f);
    const Handle<PatronBehaviour> patron = Patron();
    EXPECT_TRUE(IsMarked(patron, keeping)) << "marked as it entered";
    int added = 0;
    // Subscribed after the first marking, so any count comes from a repeat.
    patron->OnModificationAddedAsObservable().Subscribe(this, [&added] { ++added; });
    Arrive();
    EXPECT_EQ(added, 0) << "and not again as it ordered";

    keeping->SetEnabled(false);
    clearing->SetEnabled(false);
    EXPECT_TRUE(IsMarked(patron, keeping));
    EXPECT_FALSE(IsMarked(patron, clearing));
}

} // namespace

} // namespace Quill::Testing

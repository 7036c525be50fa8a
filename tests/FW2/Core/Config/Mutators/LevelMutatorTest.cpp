/*
 * Follows a level mutation from the mutator that loads it to the session that holds it and the
 * revert that removes it. ApplyMutation loads the "Gameplay" asset of the mutator's skin, where
 * RecordingMutation notes the settings and modifications it is handed. MutationTable plays the
 * session and keeps the mutation under its mutator. The tests let loading finish with Step or
 * Await before they look, and count the unreleased asset operations to see that nothing stays
 * loaded.
 */
#include "FW2/Core/Config/Mutators/AppetizerLimitMutator.h"
#include "FW2/Core/Config/Mutators/TableContentMutator.h"
#include "FW2/Core/Economy/EconomyFixture.h"
#include "FW2/Core/Mechanics/Modifications/IModification.h"
#include "FW2/Core/Mechanics/Mutators/PatronMutator.h"
#include "Trellis/Core/BaseBehaviour.h"

namespace Quill::FW2 {
namespace {

// A modification without effect on a patron. Its priority, read from JSON, tells one from another
// in the recorded lists.
class RankedModification final : public IPatronModification {
public:
    static void Describe(TypeBuilder<RankedModification>& type) {
        type.Field<&RankedModification::_priority>("priority");
    }

    int Priority() const override { return _priority; }
    const TypeList& RegisteredTypes() const override { return TypesOf<RankedModification>(); }
    void OnAddedTo(const Handle<IPatron>&) override {}
    void OnRemovedFrom(const Handle<IPatron>&) override {}

private:
    int _priority = 0;
};

/// Notes its settings, and which modifications it had been given by the time it was applied.
class RecordingMutation final : public BaseBehaviour,
                                public IPatronMutation,
                                public IAppetizerLimitMutation,
                                public ITableContentMutation {
public:
    Ref<ILevelSessionContext> ActivationContext() const override { return {}; }
    Handle<IMutableLevelSession> Session() const override { return {}; }
    Ref<ILevelMutatorDefinition> Mutator() const override { return {}; }

    void AddModifications(const std::vector<Ref<IPatronModification>>& modifications) override {
        // Collected privately first and copied by OnApply. A modification handed over after that
        // would therefore be missing from the applied list, and the test would notice.
        AddRange(_priorities, Select(modifications, [](const auto& added) { return added->Priority(); }));
    }

    // The setters below write to one list as well, so the tests can compare the order of the calls
    // and not just their values.
    void AddLimit(int limitCount) override { settings.push_back(std::to_string(limitCount)); }
    void SetPreparerKey(std::string key) override { settings.push_back(key); }
    void AddItemKeys(const std::vector<std::string>& itemKeys) override { AddRange(settings, itemKeys); }

    void OnApply(const Handle<IMutableLevelSession>&, const Ref<ILevelSessionContext>&,
                 const Ref<ILevelMutatorDefinition>&) override {
        applied = _priorities;
    }
    void OnRevert(const Handle<IMutableLevelSession>&, const Ref<ILevelSessionContext>&,
                  const Ref<ILevelMutatorDefinition>&) override {
        // Removes the whole object on which this behaviour sits. The revert test then expects the
        // asset's count to drop to 0.
        Destroy(GetObject());
    }

    std::vector<int> applied;
    std::vector<std::string> settings;

private:
    std::vector<int> _priorities;
};

// The map is keyed by mutator, so a mutator has at most one mutation here. The result of
// AddMutation tells the caller whether the new one was taken in.
class MutationTable final : public IMutableLevelSession {
public:
    bool AddMutation(const Ref<ILevelMutatorDefinition>& mutator, const Handle<ILevelMutation>& mutation) override {
        return _mutations.TryAdd(mutator, mutation);
    }
    bool TryGetMutation(const Ref<ILevelMutatorDefinition>& mutator, Handle<ILevelMutation>& mutation) const override {
        return _mutations.TryGet(mutator, mutation);
    }
    bool RemoveMutation(const Ref<ILevelMutatorDefinition>& mutator) override { return _mutations.Remove(mutator); }

private:
    OrderedMap<Ref<ILevelMutatorDefinition>, Handle<ILevelMutation>> _mutations;
};

QUILL_REGISTER(RankedModification, Object);
QUILL_REGISTER(RecordingMutation, BaseBehaviour);

class LevelMutatorTest : public EconomyFixture {
protected:
    // Supplies the asset that "@mutation" refers to, an object with a RecordingMutation on it, and
    // starts from an empty scene.
    LevelMutatorTest() {
        AddFile("mutation.json", R"({"RecordingMutation": {}})");
        LoadScene("{}");
    }

    // Gives the mutator a modification of priority 2 and its config one of priority 1, so that
    // their order can be read from the result. The argument is inserted as it is and has to be a
    // complete JSON object.
    static Ref<PatronMutatorDefinition> MutatorOf(const std::string& assets) {
        return Read<PatronMutatorDefinition>(R"({"modifications": [{"$type": "RankedModification", "priority": 2}],
            "config": {"modifications": [{"$type": "RankedModification", "priority": 1}],
                       "skins": [{"key": "default", "assets": )" +
                                             assets + "}]}}");
    }

    Ref<MutationTable> _session = New<MutationTable>();
};

TEST_F(LevelMutatorTest, OneMutationIsAppliedHoweverOftenItsMutatorIsListed) {
    // The second call comes before the first Step, so nothing has been waited for yet. One
    // unreleased operation must remain, not two.
    const auto mutator = MutatorOf(R"({"Gameplay": "@mutation"})");
    mutator->ApplyMutation(_session, nullptr);
    mutator->ApplyMutation(_session, nullptr);
    Step(2);
    EXPECT_EQ(AssetOperation::CountUnreleased("mutation"), 1);
    Handle<ILevelMutation> mutation;
    ASSERT_TRUE(_session->TryGetMutation(mutator, mutation));
    // Both modifications had arrived when the mutation was applied, the config's before the
    // mutator's own.
    EXPECT_THAT(mutation.Cast<RecordingMutation>()->applied, testing::ElementsAre(1, 2));

    mutator->RevertMutation(_session, nullptr);
    // By now the mutation has been reverted, and the repeated call has to be harmless.
    mutator->RevertMutation(_session, nullptr);
    Step();
    EXPECT_EQ(AssetOperation::CountUnreleased("mutation"), 0);
}

TEST_F(LevelMutatorTest, EachKindHandsItsMutationItsSettings) {
    const std::string skins = R"("skins": [{"key": "default", "assets": {"Gameplay": "@mutation"}}])";
    // The limit arrives as the text "3". For the table, the preparer comes first, then the
    // config's keys "a" and "b", then the mutator's own "b", which is kept although it is a
    // repetition.
    const std::pair<Ref<ILevelMutatorDefinition>, std::vector<std::string>> cases[] = {
        {Read<AppetizerLimitMutatorDefinition>(R"({"limitCount": 3, )" + skins + "}"), {"3"}},
        {Read<TableContentMutatorDefinition>(
             R"({"itemKeys": ["b"], "config": {"preparerKey": "table", "itemKeys": ["a", "b"], )" + skins + "}}"),
         {"table", "a", "b", "b"}},
    };
    for (const auto& [mutator, settings] : cases) {
        Await(mutator->ApplyMutation(_session, nullptr));
        Handle<ILevelMutation> mutation;
        ASSERT_TRUE(_session->TryGetMutation(mutator, mutation));
        EXPECT_EQ(mutation.Cast<RecordingMutation>()->settings, settings);
    }
}

TEST_F(LevelMutatorTest, NothingIsLeftBehindWhenThereIsNothingToApplyOrNobodyToApplyItTo) {
    // This mutator has an icon but no gameplay asset, and the third one is an empty definition.
    // Neither may fail when applied.
    MutatorOf(R"({"Icon": "@mutation"})")->ApplyMutation(_session, nullptr);
    MutatorOf(R"({"Gameplay": "@a"})")->ApplyMutation(_session, nullptr);
    New<PatronMutatorDefinition>()->ApplyMutation(_session, nullptr);
    // The new table is held by nothing but this call's argument, unlike the fixture's session,
    // which lasts for the whole test.
    MutatorOf(R"({"Gameplay": "@mutation"})")->ApplyMutation(New<MutationTable>(), nullptr);
    // The last session goes before its mutation has loaded.
    DeferredDeletion::Collect();
    // Gives a load that is still under way time to finish. Its operation has to be released
    // although the session is gone.
    Step(2);
    EXPECT_EQ(AssetOperation::CountUnreleased("mutation"), 0);
    EXPECT_EQ(AssetOperation::CountUnreleased("a"), 0);
}

} // namespace
} // namespace Quill::FW2

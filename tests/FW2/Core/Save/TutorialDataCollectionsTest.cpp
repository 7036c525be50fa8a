/*
 * Checks the two tutorial collection interfaces against a small record built for the purpose.
 * Lessons keeps linear tutorials in a numbered list and contextual ones in a keyed list, and fills
 * both through InitializeData, which reports whether a record was added and hands one out either
 * way. The tests build tutorial definitions from JSON, add them, and look the records up again.
 * Linear records are reached by key or number, contextual ones by key.
 */
#include "FW2/Core/Save/Bases/TutorialDataCollections.h"
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Tutorials/TutorialSequenceConfig.h"
#include "FW2/Core/Save/Bases/KeyedVersionedMessagePackMap.h"
#include "FW2/Core/Save/Format/KeyTable.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

/// A tutorial's record, numbered as its tutorial is.
class LessonRecord final : public KeyedVersionedMessagePackMap, public virtual IHasIndex {
public:
    static void Describe(TypeBuilder<LessonRecord>& type) { KeyTable(type).Row<&LessonRecord::_index>("idx"); }

    explicit LessonRecord(const Ref<ITutorialSequenceDefinition>& tutorial = nullptr) {
        // Without a tutorial the record gets no key here and its index stays 0.
        if (tutorial) {
            SetKey(tutorial->Key());
            _index = IndexOfNumber(tutorial->TutorialNumber());
        }
    }

    int Index() const override { return _index; }
    void SetIndex(int index) override { Change(_index, index); }

private:
    int _index = 0;
};

QUILL_REGISTER(LessonRecord, KeyedVersionedMessagePackMap);

/// A record that keeps both kinds of tutorial, as one of the save could.
class Lessons final : public KeyedVersionedMessagePackMap,
                      public IHasLinearTutorialDataCollection<LessonRecord>,
                      public IHasContextualTutorialDataCollection<LessonRecord> {
public:
    static void Describe(TypeBuilder<Lessons>& type) {
        KeyTable(type).Row<&Lessons::_linear>("lin").Row<&Lessons::_contextual>("ctx");
    }

    const NumberedList<LessonRecord>& LinearTutorials() const override { return _linear; }
    // The new record is built before it is known whether it is needed. If the tutorial already has
    // one, the list keeps the old record, data receives that one and the result is false.
    bool InitializeLinearTutorial(const Ref<ITutorialSequenceDefinition>& tutorial, Ref<LessonRecord>& data) override {
        return InitializeData(_linear, New<LessonRecord>(tutorial), data);
    }
    const KeyedList<LessonRecord>& ContextualTutorials() const override { return _contextual; }
    bool InitializeContextualTutorial(const Ref<ITutorialSequenceDefinition>& tutorial,
                                      Ref<LessonRecord>& data) override {
        return InitializeData(_contextual, New<LessonRecord>(tutorial), data);
    }

    using IHasLinearTutorialDataCollection::GetTutorial;

private:
    void ForEachChild(const ChildVisitor& visit) const override {
        visit(_linear);
        visit(_contextual);
    }

    NumberedList<LessonRecord> _linear;
    KeyedList<LessonRecord> _contextual;
};

QUILL_REGISTER(Lessons, KeyedVersionedMessagePackMap);

class TutorialDataCollectionsTest : public Testing::EngineTest {
protected:
    // The key is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
    // Tutorial("hub_welcome", 1) parses {"config": {"key": "hub_welcome", "tutorialNumber": 1}}.
    static Ref<ITutorialSequenceDefinition> Tutorial(const std::string& key, int number) {
        const auto tutorial = ReadJson<Ref<TutorialSequenceDefinition>>(
            Json::Parse(R"({"config": {"key": ")" + key + R"(", "tutorialNumber": )" + std::to_string(number) + "}}"));
        tutorial->Initialize();
        return tutorial;
    }
};

TEST_F(TutorialDataCollectionsTest, ATutorialHasOneRecordFoundByItsKeyAndItsNumber) {
    const Ref<Lessons> lessons = New<Lessons>();
    Ref<LessonRecord> first;
    EXPECT_TRUE(lessons->InitializeLinearTutorial(Tutorial("hub_welcome", 1), first));
    Ref<LessonRecord> again;
    // This is a second definition object with the same key and number, so the match can't rest on
    // the object's identity.
    EXPECT_FALSE(lessons->InitializeLinearTutorial(Tutorial("hub_welcome", 1), again)) << "it has one already";
    EXPECT_EQ(again, first) << "and hands that one out";
    Ref<LessonRecord> found;
    EXPECT_TRUE(lessons->TryGetLinearTutorial(1, found));
    EXPECT_EQ(found, first);
    // Both interfaces have a GetTutorial; the using declaration in Lessons makes the unqualified
    // name mean the linear one.
    EXPECT_EQ(lessons->GetTutorial("hub_welcome"), first);
    EXPECT_FALSE(lessons->GetTutorial(2)) << "a miss gives nothing";
    // found still holds the first record here, so the check after this shows that a miss also
    // clears the output.
    EXPECT_FALSE(lessons->TryGetLinearTutorial("first_shift", found));
    EXPECT_FALSE(found);
}

TEST_F(TutorialDataCollectionsTest, AContextualTutorialIsFoundByKeyAlone) {
    const Ref<Lessons> lessons = New<Lessons>();
    Ref<LessonRecord> pest;
    EXPECT_TRUE(lessons->InitializeContextualTutorial(Tutorial("first_pest", 1), pest));
    Ref<LessonRecord> found;
    EXPECT_TRUE(lessons->TryGetContextualTutorial("first_pest", found));
    EXPECT_EQ(found, pest);
    // The contextual lookup has to be named through its interface, as the plain name reaches the
    // linear one.
    EXPECT_EQ(lessons->IHasContextualTutorialDataCollection::GetTutorial("first_pest"), pest);
    EXPECT_FALSE(lessons->TryGetContextualTutorial("first_shift", found));
}

} // namespace

} // namespace Quill::FW2

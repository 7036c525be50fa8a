/*
 * Loads templates, scenes and assets from JSON text and checks what is built from it, from ids and
 * overrides to event bindings, error reports and asynchronous requests. Files come from AddFile
 * and go through the AssetStore or LoadScene; most results are read from the fields of a Probe or
 * from the Journal, into which Probe writes a line per hook or call. Journal::Take hands over the
 * lines and empties the journal, so tests call it once before the step they look at to drop what
 * loading wrote. Errors of content are collected as well and have to be fetched with TakeErrors or
 * TookError.
 */
#include "Engine/Reflection/Serialization.h"
#include "Engine/Scene/Probe.h"

namespace Quill::Testing {

using testing::ElementsAre;

class ContentTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for every test, so this template is there before each body
    // runs. Its root and its Lid link to each other, and the ingredient and the event also point
    // at the Lid, which gives a copy four links to redirect.
    ContentTest() {
        AddFile("templates/Jar.json", R"json({
            "Probe": {"number": 1, "other": "Lid", "onNumber": "/Lid:Take",
                      "ingredient": {"$type": "Herb", "weight": 3, "shelf": "Lid"}},
            "/Lid": {"Probe": {"other": "/"}},
            "/Label": {}
        })json");
    }
};

TEST_F(ContentTest, IdsUnderAPrefixComeFromTheFoldersAndFromFilesAddedAtAnyTime) {
    const AssetStore& store = Global<AssetStore>();
    // The prefix is matched against the id as text and may end in the middle of a name. The id has
    // no .json ending.
    EXPECT_THAT(store.Ids("templates/Ja"), ElementsAre("templates/Jar"));
    const std::vector<std::string> skeletons = store.Ids("skeletons/");
    // Only looks for one entry, since the folder may hold other skeletons too.
    EXPECT_NE(std::ranges::find(skeletons, "skeletons/fox.skeleton"), skeletons.end()) << "from tests/data";
    AddFile("templates/Jam.json", "{}");
    // ElementsAre compares the order as well: Jam was added last but comes first, so the ids are
    // sorted.
    EXPECT_THAT(store.Ids("templates/Ja"), ElementsAre("templates/Jam", "templates/Jar"))
        << "after the folders were listed";
    EXPECT_THAT(store.Ids("no such prefix/"), testing::IsEmpty());
}

TEST_F(ContentTest, AnInstanceLinksToItselfAndOwnsItsPlainObjects) {
    const Handle<Probe> original = Global<AssetStore>().Load<Probe>("templates/Jar");
    // Loading a template runs no hooks. Only an instance wakes up.
    EXPECT_THAT(Journal::Take(), testing::IsEmpty());

    const Handle<Probe> jar = Instantiate(original, {.position = Vec3(1.0f, 2.0f, 0.0f)});
    EXPECT_EQ(jar->GetObject()->Name(), "Jar(Clone)");
    EXPECT_EQ(jar->other->other, jar);
    EXPECT_NE(jar->ingredient, original->ingredient);
    EXPECT_TRUE(jar->ingredient.Is<Herb>());
    EXPECT_EQ(jar->ingredient->shelf, jar->other->GetObject());

    jar->other->GetObject()->SetName("MyLid");
    Journal::Take();
    // The binding was written as the path "/Lid:Take" but holds on to the component, so it still
    // arrives after the Lid was renamed. The 7 picks the overload of Take that accepts a number.
    jar->onNumber.Raise(7);
    EXPECT_THAT(Journal::Take(), ElementsAre("MyLid 7"));
}

TEST_F(ContentTest, ARenamedCopyLeavesItsTemplateAndTheOtherCopiesTheirNames) {
    const Handle<Probe> original = Global<AssetStore>().Load<Probe>("templates/Jar");
    const Handle<SceneObject> first = Instantiate(original)->GetObject();
    const Handle<SceneObject> second = Instantiate(original)->GetObject();
    // Long enough to need memory of its own in common string implementations, where the short
    // names do not.
    const std::string longName = "A lid whose name is too long to be kept in place";
    first->FindChild("Lid")->SetName(longName);
    first->SetName("Renamed");
    // The suffix goes onto the name the source has now, so a copy of "Renamed" becomes
    // "Renamed(Clone)", while the renamed lid below it keeps its name unchanged.
    const Handle<SceneObject> copyOfCopy = Instantiate(first);
    EXPECT_EQ(original->GetObject()->Name(), "Jar");
    EXPECT_TRUE(original->GetObject()->FindChild("Lid"));
    EXPECT_EQ(second->Name(), "Jar(Clone)");
    EXPECT_TRUE(second->FindChild("Lid"));
    EXPECT_EQ(copyOfCopy->Name(), "Renamed(Clone)");
    EXPECT_EQ(copyOfCopy->FindChild(longName)->Path(), "Renamed(Clone)/" + longName);

    const Handle<SceneObject> bottle = SceneObject::Create("Bottle");
    const Handle<SceneObject> other = SceneObject::Create("Bottle");
    bottle->SetName("Jug");
    EXPECT_EQ(other->Name(), "Bottle") << "objects named alike share a name until one is renamed";
    other->SetName("");
    EXPECT_EQ(other->Name(), "");
}

TEST_F(ContentTest, ALiveCopyKeepsCurrentValuesAndOuterLinksButNoSubscribers) {
    // B lies beside A and not below it, so the copy of A has to keep linking to this very B.
    LoadScene(R"({"/A": {"Probe": {"other": "../B"}}, "/B": {"Probe": {}}})");
    Find<Probe>("A")->number = 5;
    // Subscribers are added at run time and belong to the one event they were added to, unlike
    // bindings, which are content.
    Find<Probe>("A")->onNumber.Subscribe(this, [] {});
    const Handle<Probe> copy = Instantiate(Find<Probe>("A"));
    EXPECT_EQ(copy->number, 5);
    EXPECT_EQ(copy->other, Find<Probe>("B"));
    EXPECT_FALSE(copy->onNumber.HasSubscribers());
}

TEST_F(ContentTest, OverridesReachIntoNestedTemplates) {
    AddFile("templates/Crate.json", R"({"/Jar": {"template": "@templates/Jar", "Probe": {"number": 2}}})");
    // Three layers meet here: Jar sets number to 1, Crate sets it to 2, and the scene changes only
    // the weight, from 3 to 9. An override without "$type" keeps the Herb that is there, null
    // removes the Label, and "Probe#2" adds a second Probe to the Lid.
    LoadScene(R"({"/Crate": {"template": "@templates/Crate",
                             "/Jar": {"Probe": {"ingredient": {"weight": 9}}, "/Label": null},
                             "/Jar/Lid": {"Probe#2": {"other": "/Outside"}}},
                  "/Outside": {"Probe": {"other": "/Crate/Jar/Lid:Probe#2"}}})");
    const Handle<Probe> jar = Find<Probe>("Jar");
    EXPECT_EQ(jar->number, 2);
    EXPECT_TRUE(jar->ingredient.Is<Herb>());
    EXPECT_EQ(jar->ingredient->weight, 9);
    // The Lid's first Probe still links to the jar. The override for "Probe#2" must not touch it.
    EXPECT_EQ(jar->other->other, jar);
    EXPECT_FALSE(jar->GetObject()->FindChild("Label"));
    // Goes from Outside to the second Probe of the Lid and back, so both links were resolved
    // across the border of the nested template.
    EXPECT_EQ(Find<Probe>("Outside")->other->other, Find<Probe>("Outside"));
}

TEST_F(ContentTest, BindingsChooseTheOverloadThatFitsAndRunBeforeSubscribers) {
    // The json delimiter is needed because a closing bracket followed by a quote, as in
    // ":Take(4)", would end a plain raw string. Without an argument in the text, a binding passes
    // on what the event brings; a fixed argument replaces it, and 'B' is resolved to the object of
    // that name.
    LoadScene(R"json({"/A": {"Probe": {"onNumber": [":Take", ":Take(4)", ":Take('B')", ":Note('a (b): c')"],
                                       "onComponent": ["B:Take", "B:SetActive(false)"]},
                             "/B": {"Probe": {"onComponent": [":Inspect"]}}}})json");
    const Handle<Probe> probe = Find<Probe>("A");
    probe->onNumber.Subscribe(this, [probe] { probe->Note("subscriber"); });
    Journal::Take();
    probe->onNumber.Raise(1);
    probe->onComponent.Raise(probe);
    // Raise(1) gives the first five lines, with the bindings in the order of the text and the
    // subscriber last. Raising with the probe of A then makes B note the name "A" before it is
    // switched off.
    EXPECT_THAT(Journal::Take(), ElementsAre("A 1", "A 4", "A B", "A a (b): c", "A subscriber", "B A", "B disable"));
    // The subscriber is not counted as a binding.
    EXPECT_EQ(probe->onNumber.BindingCount(), 4);

    // Each raise finds the overload that takes what it brings; with none, the checked cast says why.
    Find<Probe>("B")->GetObject()->SetActive(true);
    // A Transform is no Probe, so Take falls back to its overload without arguments and notes
    // "nothing". B was made active first so that SetActive(false) has something to change again.
    probe->onComponent.Raise(probe->GetTransform());
    EXPECT_THAT(Journal::Take(), ElementsAre("B enable", "B nothing", "B disable"));
    const Handle<Probe> other = Find<Probe>("B");
    // B was switched off by the raise before this, which does not keep its event from being
    // raised.
    other->onComponent.Raise(probe);
    EXPECT_THAT(Journal::Take(), ElementsAre("B looks at A"));
    EXPECT_THROW(other->onComponent.Raise(probe->GetTransform()), InvalidCastError);
}

TEST_F(ContentTest, EachMistakeIsReportedWithItsPlaceAndTheRestIsBuilt) {
    // Loop contains an instance of itself, and Torn breaks off on its second line, which is the
    // line the parse error has to name.
    AddFile("templates/Loop.json", R"({"/Inner": {"template": "@templates/Loop"}})");
    AddFile("templates/Torn.json", "{\n\"Probe\": {");
    // The first text is put between the braces of object A, the second is a part of the one report
    // expected for it.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Prob": {})", R"(> /A > Prob: "Prob" is no known kind of Component (did you mean "Probe"?))"},
        {R"("Probe": {"numbr": 1})", R"(> /A > Probe > numbr: Probe has no such field (did you mean "number"?))"},
        {R"("Probe": {"number": "one"})", "number: expected a whole number but found text"},
        {R"("Probe": {"number": 99999999999})", "out of range"},
        {R"("Probe": 3)", "expected an object"},
        {R"("Probe": {"other": "../Fin"})", R"(has no child "Fin" (did you mean "Fine"?))"},
        {R"("Probe": {"other": "../Fine"})", R"("../Fine" has no Probe)"},
        {R"("Probe": {"other": "../../.."})", "leads out of the file"},
        {R"("Probe": {"spawn": "@templates/Jarr"})", R"((did you mean "templates/Jar"?))"},
        {R"("Probe": {"ingredient": {"$type": "Probe"}})", "is no known kind of Ingredient"},
        {R"("Probe": {"onNumber": ":Tak"})", R"(unknown method "Tak" (did you mean "Take"?))"},
        {R"("Probe": {"onNumber": ":Note"})", "cannot take the event's arguments (int)"},
        {R"json("Probe": {"onNumber": ":SetActive(3)"})json", "expected true or false"},
        {R"json("Probe": {"onNumber": ":SetEnabled(true)"})json", "both Transform and Probe"},
        {R"("postion": [1, 2])", R"((did you mean "position"?))"},
        {R"("anchor": "fil")", R"((did you mean "fill"?))"},
        {R"("template": "@templates/Loop")", "contains itself"},
        {R"("template": "@templates/Torn")", "templates/Torn.json: parse error at line 2"},
    };
    for (const auto& [members, message] : cases) {
        // Fine proves that building went on after the mistake, and it is also the near match that
        // the report for "../Fin" suggests.
        const Handle<Scene> scene = LoadScene(R"({"/A": {)" + members + R"(}, "/Fine": {}})");
        // With a single matcher, ElementsAre demands exactly one report, so a mistake that sets
        // off further errors fails the test too.
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(testing::AllOf(testing::StartsWith(scene->Path()), testing::HasSubstr(message))));
        EXPECT_TRUE(scene->Find("Fine"));
    }
    // A repeated key is not worked around like the mistakes above: no scene comes of it at all.
    EXPECT_FALSE(LoadScene(R"({"/A": {}, "/A": {}})"));
    EXPECT_TRUE(TookError("is repeated"));
}

TEST_F(ContentTest, AssetsMayLinkInACircleAndSurviveBeingWritten) {
    // Recipe a is still being loaded when b asks for it, so the load has to hand out a link to the
    // unfinished a instead of starting over.
    AddFile("config/a.json", R"({"$type": "Recipe", "next": "@config/b", // Comments are welcome.
        "ingredients": [{"$type": "Herb"}, {"weight": 2}, null], "prices": {"small": 0.1},
        "levels": [], "mood": ["Cross", "Sleepy"], "tint": "#ff000080"})");
    AddFile("config/b.json", R"({"$type": "Recipe", "next": "@config/a"})");
    const Handle<Recipe> recipe = Global<AssetStore>().Load<Recipe>("config/a");
    EXPECT_EQ(recipe->next->next, recipe);
    EXPECT_TRUE(recipe->next->sawWholeCycle);
    // The file of b does not mention levels, which leaves it unset, while a gives an empty list.
    // The check of copy.levels at the end shows that writing keeps the two apart.
    EXPECT_FALSE(recipe->next->levels);

    const std::string text = WriteFields(*recipe).Dump();
    Recipe copy;
    // Comparing the text after a second round shows that nothing described is lost or changed on
    // the way through JSON.
    ReadFields(Json::Parse(text), copy);
    EXPECT_EQ(WriteFields(copy).Dump(), text);
    EXPECT_EQ(copy.next, recipe->next);
    EXPECT_EQ(copy.prices.at("small"), 0.1f);
    // A list of names is read into one value of the enum, here 12.
    EXPECT_EQ(static_cast<int>(copy.mood), 12);
    // The null in the list keeps its place as an empty Ref, so the third entry exists but holds
    // nothing.
    EXPECT_TRUE(copy.levels && copy.ingredients[0].Is<Herb>() && !copy.ingredients[2]);
}

TEST_F(ContentTest, AssetOperationsCompleteOnALaterFrameInRequestOrder) {
    AssetReference reference("templates/Jar");
    std::vector<std::string> order;
    const auto instance = reference.InstantiateAsync();
    const auto load = reference.LoadAsync<Probe>();
    const auto wrongType = reference.LoadSeparatelyAsync<Recipe>();
    // The callbacks are added in the opposite order to the requests, so that the order seen below
    // can only come from the requests.
    load.OnCompleted([&] { order.push_back("load"); });
    instance.OnCompleted([&] { order.push_back("instance"); });
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_THAT(order, ElementsAre("instance", "load"));
    // A wrong type does not throw where the asset is asked for. It turns up as a failed operation
    // and a logged error once the frame has run.
    EXPECT_EQ(wrongType.Status(), AssetOperationStatus::Failed);
    EXPECT_TRUE(TookError("is no Recipe"));

    wrongType.Release();
    reference.Release();
    // The instance still holds the one that is left. It is given back when the instance is
    // destroyed, not by releasing the reference.
    EXPECT_EQ(AssetOperation::CountUnreleased("templates/Jar"), 1);
    Destroy(instance.Result());
    Step();
    EXPECT_EQ(AssetOperation::CountUnreleased("templates/Jar"), 0);
}

TEST_F(ContentTest, AnInstanceWhoseParentWentMeanwhileDoesNotLinger) {
    const Handle<SceneObject> parent = SceneObject::Create("Shelf");
    const auto instance = AssetReference("templates/Jar").InstantiateAsync({.parent = parent});
    // The parent goes after the request but before the frame that fulfils it.
    DestroyImmediately(parent);
    bool wasWhole = false;
    // The callback still sees a whole instance, and only by the end of the same Step is it gone.
    instance.OnCompleted([&] { wasWhole = static_cast<bool>(instance.Result()); });
    Step();
    EXPECT_TRUE(wasWhole);
    EXPECT_FALSE(instance.Result());
}

} // namespace Quill::Testing

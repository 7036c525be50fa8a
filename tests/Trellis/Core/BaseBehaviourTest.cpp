/*
 * Small component types record which of their hooks ran, and the tests compare those records with
 * what the shared behaviour base promises. Scenes are built from JSON that names the types
 * registered below, so a type has to be registered before a scene can hold it. Counters and step
 * strings show the order as well as the number of calls. The last test leaves scenes aside and
 * follows an asset from its defaults, through a resource file and a restart, to an exported copy.
 */
#include "Support/EngineTest.h"
#include "Trellis/Core/GlobalAsset.h"
#include "Trellis/Core/PositionProvider.h"
#include "Trellis/Core/SingletonBehaviour.h"
#include "Trellis/GameSkeleton/GameSkeletonBehaviour.h"

namespace Quill::Trellis {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Bell final : public SingletonBehaviour<Bell> {
public:
    int awakenings = 0;

private:
    void SingleAwake() override { ++awakenings; }
};

// Light is tagged here and overridden in BigStove without being tagged again, which lets a test
// see that the tag reaches the override.
class Stove : public GameSkeletonBehaviour<Stove> {
public:
    static void Describe(TypeBuilder<Stove>& type) { type.Tagged<&Stove::Light>("Light", InitializeMethodAttribute); }

    virtual void Light() { steps += "light "; }

    std::string steps;
};

class BigStove final : public Stove {
public:
    static void Describe(TypeBuilder<BigStove>& type) {
        type.Tagged<&BigStove::Stoke>("Stoke", InitializeMethodAttribute);
    }

    void Light() override { steps += "blaze "; }
    void Stoke() { steps += "stoke "; }
};

class ShopSettings final : public GlobalAsset<ShopSettings> {
public:
    static void Describe(TypeBuilder<ShopSettings>& type) {
        // The global asset test provides only resources/Layout.json and still gets its values, so
        // the Shop folder and the extension of this path do not have to match.
        type.Field<&ShopSettings::shelves>("shelves").Attribute(
            GlobalAssetAttribute("Assets/Resources/Shop/Layout.asset"));
    }

    int shelves = 1;
    // Not described as a field, so its text can only come from the two hooks, in the order they
    // ran.
    std::string hooks;

private:
    void OnLoad() override { hooks += "load "; }
    void OnCreate() override { hooks += "create "; }
};

QUILL_REGISTER(Bell, SingletonBehaviour<Bell>);
QUILL_REGISTER(Stove, GameSkeletonBehaviour<Stove>);
QUILL_REGISTER(BigStove, Stove);
QUILL_REGISTER(ShopSettings, GlobalAsset<ShopSettings>);

using BaseBehaviourTest = Testing::EngineTest;

TEST_F(BaseBehaviourTest, LookUpsPreferTheOwnObjectAndComplain) {
    LoadScene(
        R"({"/Far": {"position": [3, 4], "Stove": {}, "TransformPositionProvider": {}}, "/Near": {"Stove": {}}})");
    const Handle<Stove> near = Find<Stove>("Near");

    Handle<Stove> stove;
    // Near has a Stove of its own, so that one wins over the Stove on Far, at the price of a
    // warning.
    near->FindAndAssignComponentIfNull(stove);
    // The handle is already set, so this call neither searches nor warns; the exact list of two
    // warnings below depends on that.
    near->FindAndAssignComponentIfNull(stove);
    EXPECT_EQ(stove, near);
    // Near has no position provider, so the search widens to the scene and finds the one on Far,
    // whose two coordinates are completed with z = 0.
    EXPECT_EQ(near->FindInterface<IPositionProvider>()->GetPosition(), Vec3(3, 4, 0));
    EXPECT_THAT(Warnings(),
                ElementsAre(HasSubstr("component using GetComponent"), HasSubstr("interface using FindObject")));

    EXPECT_FALSE(near->FindComponent<Bell>());
    EXPECT_TRUE(TookError("Bell but found none"));
    EXPECT_EQ(near->CreateChildIfNotExists("Flame"), near->CreateChildIfNotExists("Flame"));
}

TEST_F(BaseBehaviourTest, TaggedMethodsRunAndEveryReportNotifies) {
    // The json delimiter is needed because the text contains a parenthesis followed by a quote,
    // which would end a plain raw string.
    LoadScene(R"json({"/Stove": {"BigStove": {"onInitialized": "Lid:SetActive(false)"}, "/Lid": {}}})json");
    const Handle<Stove> stove = Find<Stove>("Stove");
    // The result tells whether any method carries the tag.
    EXPECT_FALSE(stove->InvokeMethods("Other"));
    EXPECT_TRUE(stove->InvokeMethods(InitializeMethodAttribute));
    // Methods tagged in the derived class run before those of its base, and the base's tag on
    // Light calls the override: "stoke " and then "blaze ".
    EXPECT_EQ(stove->steps, "stoke blaze ");
    EXPECT_FALSE(stove->IsInitialized());

    int reports = 0;
    // Adds 1 only if the stove already counts as initialized while its subscribers are being told.
    stove->OnInitializedAsObservable().Subscribe(
        this, [&](const Handle<Stove>& ready) { reports += ready->IsInitialized(); });
    stove->SetInitialized();
    stove->SetInitialized();
    EXPECT_FALSE(Find("Lid")->IsActiveSelf());

    // Shown again so that a third report would be noticed: RemoveSubscribers has to silence the
    // event wired in the content as well as the subscription made in code.
    Find("Lid")->SetActive(true);
    stove->RemoveSubscribers();
    stove->SetInitialized();
    EXPECT_EQ(reports, 2);
    EXPECT_TRUE(Find("Lid")->IsActiveSelf());
}

TEST_F(BaseBehaviourTest, SecondSingletonGivesWayToTheFirst) {
    // Bare holds nothing but the duplicate and is destroyed whole, while Busy has a Stove to keep
    // and loses only its Bell.
    const Handle<Scene> scene =
        LoadScene(R"({"/First": {"Bell": {}}, "/Bare": {"Bell": {}}, "/Busy": {"Bell": {}, "Stove": {}}})");
    Step();
    EXPECT_EQ(Bell::Instance(), Find<Bell>("First"));
    EXPECT_TRUE(Bell::HasInstance());
    EXPECT_EQ(Bell::Instance()->awakenings, 1);
    EXPECT_FALSE(scene->Find("Bare"));
    EXPECT_FALSE(Find("Busy")->GetComponent<Bell>());
    EXPECT_THAT(Warnings(), ElementsAre(HasSubstr("by destroying Bare."), HasSubstr("by removing Bell from Busy.")));
}

TEST_F(BaseBehaviourTest, MissingSingletonIsMadeOnDemand) {
    LoadScene("{}");
    // Has to come before the first Instance call, since that call creates the object.
    EXPECT_FALSE(Bell::HasInstance());
    EXPECT_EQ(Bell::Instance()->GetObject()->Name(), "Bell");
    EXPECT_EQ(Bell::Instance()->awakenings, 1);
    EXPECT_THAT(Warnings(), ElementsAre("Bell was created in a non-standard way."));
}

TEST_F(BaseBehaviourTest, GlobalAssetIsReadOnceOrElseHasItsDefaults) {
    EXPECT_EQ(ShopSettings::Instance()->shelves, 1);
    EXPECT_EQ(ShopSettings::Instance()->hooks, "create ");

    AddFile("resources/Layout.json", R"({"$type": "ShopSettings", "shelves": 4})");
    // The instance made from defaults is kept until a restart, so the new file would go unnoticed
    // without one.
    Restart();
    EXPECT_EQ(ShopSettings::Instance()->shelves, 4);
    EXPECT_EQ(ShopSettings::Instance()->hooks, "load create ");

    const std::string path = UserFolder() + "/layout.json";
    ShopSettings::Instance()->ExportJSON(path);
    // A separate object that starts with 1 shelf, so the 4 can only have come from the exported
    // file.
    ShopSettings imported;
    imported.ImportJSON(path);
    EXPECT_EQ(imported.shelves, 4);
    EXPECT_THROW(imported.ImportJSON(path + ".missing"), IOError);
}

} // namespace

} // namespace Quill::Trellis

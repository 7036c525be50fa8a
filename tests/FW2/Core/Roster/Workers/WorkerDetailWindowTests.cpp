/*
 * Checks what the worker window shows for acquired workers, for one not met, and in two languages.
 * The fixture loads the window beside a data provider; a test fills the window either with a
 * definition and a save record, or with a key that is looked up through the provider. Filling is
 * asynchronous, so it is awaited, and a few steps pass before texts are read. Points, levels and
 * the locale are set beforehand, and the same window can be filled again.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Localization.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Economy/Progression/GameProgressionConfig.h"
#include "FW2/Core/Roster/PatronWorkerGameDataProvider.h"
#include "FW2/Core/Roster/Workers/WorkerDetailWindow.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Widgets/PatronTokenGauge.h"
#include "FW2/Support/GameTest.h"
#include "Support/Placement.h"

namespace Quill::Testing {

namespace {

/// The sample worker window, filled for one of the sample workers; Wisp is the one whose location note is generic.
class WorkerDetailWindowTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::Market, R"({"/Screen": {"Canvas": {},
          "/Window": {"template": "@templates/roster/WorkerDetailWindow"}, "/Data": {"PatronWorkerGameDataProvider": {}}}})");
        _window = Find<WorkerDetailWindow>("Screen/Window");
    }

    // Takes a null record for a worker who was not met; the window then has only the catalog
    // definition to go by. The awaited call must finish before the steps, after which the texts
    // are read.
    void Fill(const std::string& workerKey, const Ref<IWorkerSaveData>& record) {
        Ref<WorkerDefinition> definition;
        ASSERT_TRUE(Config()->Content()->Workers()->TryGetDefinition(workerKey, definition));
        Await(_window->Initialize(definition, record.As<WorkerSaveData>()));
        Step(3);
    }

    std::string TextAt(const std::string& path) const { return Find<Text>("Screen/Window/Panel/" + path)->GetText(); }

    Handle<WorkerDetailWindow> _window;
};

TEST_F(WorkerDetailWindowTest, AnAcquiredWorkerShowsHerAbilityManaAndPointsTowardsTheNextLevel) {
    const Ref<IWorkerSaveData> ember = AcquireSampleWorker("ember");
    // Seven points of the 20 needed for the next level: the window gives the two numbers apart,
    // and the gauge joins them as "7/20".
    ember->ModifyResource(Config()->Progression()->WorkerPP(), 7);
    Fill("ember", ember);
    EXPECT_EQ(TextAt("Name"), "Ember Sootwhistle");
    EXPECT_EQ(TextAt("Mana/Label"), "1");
    EXPECT_EQ(TextAt("Ability/Name"), "Busy Bellows");
    EXPECT_EQ(TextAt("Ability/Description"), "Tools work faster for a while.");
    EXPECT_EQ(TextAt("Ability/Second"), "") << "an ability without a short text of its own shows one description";
    EXPECT_EQ(_window->WorkerPP(), 7);
    EXPECT_EQ(_window->WorkerPPToNextLevel(), 20);
    EXPECT_EQ(TextAt("Gauge/Count"), "7/20");
    EXPECT_EQ(TextAt("LocationNote"), "Where to find her: Behind the stove.");
    EXPECT_FALSE(Find("Screen/Window/Panel/Hint")->IsActiveSelf()) << "an acquired worker needs no hint";
    EXPECT_TRUE(_window->SkinViewReference().IsSet()) << "her figure in the default skin";
}

TEST_F(WorkerDetailWindowTest, AWorkerNotMetShowsHowToMeetHerAndNoPoints) {
    Fill("tansy", nullptr);
    EXPECT_EQ(TextAt("Name"), "Tansy Bloomwick");
    EXPECT_TRUE(Find("Screen/Window/Panel/Hint")->IsActiveSelf());
    EXPECT_EQ(TextAt("Hint"), "Earn a star at Lantern Wharf.");
    EXPECT_EQ(_window->WorkerPPToNextLevel(), 0) << "without a record the gauge is left alone";
}

TEST_F(WorkerDetailWindowTest, AListedWorkerGetsTheGenericLocationNote) {
    Fill("wisp", AcquireSampleWorker("wisp"));
    // Wisp's note is a whole sentence of its own, while Ember's and Bram's put a place after the
    // lead-in "Where to find her:".
    EXPECT_EQ(TextAt("LocationNote"), "She drifts about the shop, wherever the dew settles.");
}

TEST_F(WorkerDetailWindowTest, AWorkerWithoutAnAbilityIsDescribedAsCompanyAndPromisesNoWork) {
    // Her card says that taking her along changes nothing, so her window must not say that she does a job.
    struct Case {
        const char* worker;
        const char* locale;
        const char* description;
        const char* note;
    };
    const Case cases[] = {
        {"bram", "en", "A moss sprite who loves the smell of the herb crates, and keeps the shop company.",
         "Where to find her: Under the herb crates."},
        {"wisp", "en", "A dew sprite who glitters on the water barrel, and keeps the shop company.",
         "She drifts about the shop, wherever the dew settles."},
        {"bram", "fr",
         "Un esprit de la mousse qui adore l'odeur des caisses d'herbes, et tient compagnie à la boutique.",
         "Où la trouver : Sous les caisses d'herbes."},
        {"wisp", "fr", "Un esprit de la rosée qui scintille sur le tonneau d'eau, et tient compagnie à la boutique.",
         "Elle flotte dans la boutique, là où se pose la rosée."},
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(std::string(shown.worker) + " in " + shown.locale);
        // The locale is switched before filling, so that the texts are made in that language. Bram
        // and Wisp come round twice, hence acquiring must also work for a worker who already has a
        // record.
        Global<Localization>().SelectLocale(shown.locale);
        Fill(shown.worker, AcquireSampleWorker(shown.worker));
        EXPECT_EQ(TextAt("Description"), shown.description);
        EXPECT_EQ(TextAt("LocationNote"), shown.note);
    }
}

TEST_F(WorkerDetailWindowTest, TheNumberOnHerGaugesBadgeSaysThatItIsHerLevel) {
    // Both pairs deduce to two const char pointers, so the list has one element type although the
    // level texts differ in length. The second filling of the same window has to replace the first
    // language's label.
    for (const auto& [locale, level] : {std::pair{"en", "Level 3"}, std::pair{"fr", "Niveau 3"}}) {
        SCOPED_TRACE(locale);
        Global<Localization>().SelectLocale(locale);
        const Ref<IWorkerSaveData> ember = AcquireSampleWorker("ember");
        ember->SetLevel(3);
        Fill("ember", ember);
        EXPECT_EQ(TextAt("Gauge/Level"), level);
        // The first rectangle is the outer one: the label has to fit inside the badge icon.
        EXPECT_TRUE(Encloses(WorldRectOf(Find("Screen/Window/Panel/Gauge/Icon")),
                             WorldRectOf(Find("Screen/Window/Panel/Gauge/Level"))))
            << "the words stand on the badge";
    }
}

// At level 10 no table entry gives a next target, so it falls back to the largest quantity the
// points resource allows. The test adds no points, so the top look comes from the level.
TEST_F(WorkerDetailWindowTest, PastTheTableTheTargetIsTheMostPointsAWorkerCanHoldAndLevelTenHasTheTopLook) {
    const Ref<IWorkerSaveData> ember = AcquireSampleWorker("ember");
    ember->SetLevel(10);
    Fill("ember", ember);
    EXPECT_EQ(_window->WorkerPPToNextLevel(), Config()->Progression()->WorkerPP()->MaxQuantity());
    EXPECT_TRUE(Find<WorkerProficiencyGauge>("Screen/Window/Panel/Gauge")->IsMaxLevel());
}

TEST_F(WorkerDetailWindowTest, OpenedByKeyItFindsTheWorkerThroughTheProvider) {
    AcquireSampleWorker("bram");
    const Handle<PatronWorkerGameDataProvider> provider = Find<PatronWorkerGameDataProvider>("Screen/Data");
    Await(_window->Initialize("bram", provider, "worker", false));
    Step(3);
    EXPECT_EQ(TextAt("Name"), "Bram Mossbottle");
    EXPECT_FALSE(Find("Screen/Window/Panel/Hint")->IsActiveSelf());

    // The same window is opened again with an unknown key. The call still completes and leaves a
    // current worker whose definition is empty, so code that needs the definition has to test
    // Config() and not only CurrentWorker().
    Await(_window->Initialize("nobody", provider, "worker", false));
    EXPECT_TRUE(_window->CurrentWorker()) << "an empty definition stands for a key the catalog lacks";
    EXPECT_FALSE(_window->CurrentWorker()->Config());
}

} // namespace

} // namespace Quill::Testing

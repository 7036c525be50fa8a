/*
 * One decoration spot in a booted hub is driven through its life: unowned, bought, and trying on
 * skins through preview clones. The spot's template loader, view instantiator and descriptor are
 * joined by events in the scene's JSON, and the two skin templates report their view events to a
 * probe. Tests change the save or ask for a preview, step frames until the view arrives, then
 * compare the collected notes. Reading the notes also empties them, so each comparison covers only
 * what happened since the one before.
 */
#include "Engine/Core/Strings/Strings.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Decorations/DecorationCatalog.h"
#include "FW2/Core/Data/AcquisitionChannel.h"
#include "FW2/Core/Level/Decorations/DecorationDescriptor.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Core/Save/Progress/ChapterSaveData.h"
#include "FW2/Core/Save/Progress/PlayerProgressData.h"
#include "FW2/Core/Save/Progress/SeasonSaveData.h"
#include "FW2/Support/GameTest.h"
#include "FW2/Support/ResponderProbe.h"

namespace Quill::Testing {

namespace {

/// The lantern's spot alone, whose two looks write down each transition of their views: "amber build".
class DecorationDescriptorTest : public GameTest {
protected:
    void SetUp() override {
        for (const std::string skin : {"amber", "moonlit"}) {
            // Makes the event call that a template's view fires; for "amber" and "build" it is
            // ".:Note('amber build')", handled by the probe on the same object.
            const auto note = [&](const std::string& what) { return ".:Note('" + skin + " " + what + "')"; };
            AddFile("templates/hub/decorations/lantern_" + skin + ".json",
                    Json::MakeObject({{"ResponderProbe", Json::MakeObject({})},
                                      {"DecorationView", Json::MakeObject({{"onBuild", note("build")},
                                                                           {"onShow", note("show")},
                                                                           {"onHide", note("hide")},
                                                                           {"onPreview", note("preview")}})}})
                        .Dump());
        }
        BootGame();
        // The hub makes the venue's records as it opens, before its spots wake.
        ChapterSave();
        // The loader is in Manual mode, so a load starts from the descriptor's onLoadView. From
        // there onAssetLoadedEvent hands the template to the instantiator and onInstantiated hands
        // the view back to the descriptor; dropping one of the three links leaves the spot without
        // a view.
        LoadGameScene(GameScene::Dialogue, R"({"/Spot": {
          "DecorationDescriptor": {"identifier": {"config": "@config/decorations/glow_lantern",
                                                  "season": "@config/seasons/s01", "chapter": "@config/chapters/c01/chapter"},
                                   "onLoadView": ".:LoadTemplate"},
          "DecorationViewInstantiator": {"onInstantiated": ".:OnViewInstantiated"},
          "AssetReferenceGameObjectLoader": {"mode": "Manual", "onAssetLoadedEvent": ".:OnTemplateLoaded"}}})");
        spot = Find<DecorationDescriptor>("Spot");
    }

    // Acquires the lantern directly in the chapter's save data, naming the shop as the channel, so
    // no market screen has to be open.
    static Ref<IDecorationSaveData> Buy() {
        Ref<IDecorationSaveData> record;
        ChapterSave()->TryAcquireDecoration(Chapter()->Config()->Decorations()->GetDecoration("glow_lantern"),
                                            &IAcquisitionChannel::Shop, record);
        return record;
    }

    // Looks the skin up in the spot's own config, which lets a test compare it directly with the
    // skin a view reports.
    Ref<DecorationConfig::SkinConfig> Skin(const std::string& key) const { return spot->Config()->GetSkin(key); }

    /// What every view of the spot and of its previews has noted, in the order of the views.
    std::string Notes() {
        std::vector<std::string> notes;
        // Inactive objects are included because a hidden view or a clone put aside still holds
        // notes, such as the "hide" it has just received.
        for (const Handle<ResponderProbe>& probe : spot->GetComponentsInChildren<ResponderProbe>(Inactive::Include)) {
            // Taking the notes clears them from the probe, which is why a second call with nothing
            // in between gives an empty string.
            for (const std::string& note : probe->TakeNotes()) {
                notes.push_back(note);
            }
        }
        return Join(", ", notes);
    }

    Handle<DecorationDescriptor> spot;
};

TEST_F(DecorationDescriptorTest, AnUnownedSpotShowsNothingAndADecorationBoughtWhileOpenArrivesWithItsBuildOnce) {
    spot->LoadView();
    // A few frames give a wrongly started load the time to show itself before its absence is
    // checked.
    Step(3);
    EXPECT_FALSE(spot->View());
    EXPECT_FALSE(spot->Data());

    Buy();
    // The purchase does not call the spot; the view follows from the new record some frames later,
    // so the test waits instead of looking at once.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(spot->View()); }));
    EXPECT_EQ(Notes(), "amber build") << "the chapter's new record brings the view, in the default look";
    EXPECT_EQ(spot->View()->Skin(), Skin("amber"));
    spot->LoadView();
    Step(3);
    EXPECT_EQ(Notes(), "") << "the view is loaded once";
    // Counts hidden views too, so a second copy that was instantiated and then switched off would
    // still be caught.
    EXPECT_EQ(spot->GetComponentsInChildren<DecorationView>(Inactive::Include).size(), 1u);
}

TEST_F(DecorationDescriptorTest, ASkinIsTriedOnAHiddenCloneThatIsKeptForTheNextTry) {
    Buy();
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(spot->View()); }));
    EXPECT_EQ(Notes(), "amber build");

    spot->ShowPreview(Skin("moonlit"));
    // The clone has to exist before its view can be asked for, and that view takes frames to load;
    // the order of the two conditions keeps an empty handle from being followed.
    ASSERT_TRUE(StepUntil([&] { return spot->ActivePreview() && spot->ActivePreview()->View(); }));
    const Handle<DecorationDescriptor> moonlit = spot->ActivePreview();
    EXPECT_TRUE(moonlit->IsPreview());
    EXPECT_EQ(moonlit->GetObject()->Parent(), spot->GetObject());
    EXPECT_FALSE(moonlit->Data()) << "a clone follows no record";
    EXPECT_EQ(Notes(), "amber hide, moonlit preview") << "the clone brought no copy of the spot's view";

    spot->ShowPreview(Skin("moonlit"));
    Step(2);
    EXPECT_EQ(Notes(), "") << "the same skin again changes nothing";

    spot->ShowPreview(Skin("amber"));
    // Waits for the amber clone's own view, because a skin not tried before needs a new clone and
    // a new load.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(spot->ActivePreview()->View()); }));
    EXPECT_FALSE(moonlit->GetObject()->IsActiveSelf());
    EXPECT_EQ(Notes(), "amber show, amber hide, amber preview") << "the spot's own view, then the new clone's";

    // Hiding ends the active preview but keeps both clones. The notes checked below therefore
    // begin with "amber show", from the spot's view coming back here, before the next preview
    // hides it again.
    spot->HidePreview();
    EXPECT_FALSE(spot->ActivePreview());
    spot->ShowPreview(Skin("moonlit"));
    // Checked without stepping a frame: the moonlit clone already has its view, so trying that
    // skin again loads nothing.
    EXPECT_EQ(spot->ActivePreview(), moonlit) << "the first clone is shown again";
    EXPECT_EQ(spot->LoadedPreviews().size(), 2u);
    EXPECT_EQ(Notes(), "amber show, amber hide, moonlit preview");

    spot->DisposePreviews();
    Step();
    // The handle turns false once the clone's object is gone, which shows that disposing destroys
    // the clones and does not merely forget them.
    EXPECT_FALSE(moonlit);
    EXPECT_TRUE(spot->LoadedPreviews().empty());
}

TEST_F(DecorationDescriptorTest, LookingForTheDecorationOfAVenueNotYetVisitedMakesItsRecordsAndAnswersNotOwned) {
    // The same decoration and season as the spot's, but in chapter c02; the fixture's setup has
    // made records for its own chapter only.
    const Ref<DecorationIdentifier> identifier = ReadJson<Ref<DecorationIdentifier>>(Json::Parse(R"({
      "config": "@config/decorations/glow_lantern", "season": "@config/seasons/s01",
      "chapter": "@config/chapters/c02/chapter"})"));
    // Looks through the TryGet calls, which report a missing record without making one, so the
    // check itself cannot cause what it checks. The chapter is asked for only after the season has
    // been found.
    const auto hasRecord = [] {
        Ref<ISeasonSaveData> season;
        Ref<IChapterSaveData> chapter;
        return Save()->Progress()->TryGetSeason(SampleSeasonKey, season) && season->TryGetChapter("c02", chapter);
    };
    ASSERT_FALSE(hasRecord());
    EXPECT_FALSE(identifier->IsOwned());
    EXPECT_TRUE(hasRecord()) << "asking made the season's and the chapter's records";
    EXPECT_FALSE(identifier->FetchSaveData());
    EXPECT_TRUE(identifier->FetchDefinition()) << "the second venue has the lantern too";
}

} // namespace

} // namespace Quill::Testing

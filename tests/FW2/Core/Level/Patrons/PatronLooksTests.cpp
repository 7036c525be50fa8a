#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Animation/Skeleton/WorldSkeleton.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Json.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Sprites/Sprite.h"
#include "Engine/IO/Files.h"
#include "Engine/UI/Image.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Patrons/PatronCatalog.h"
#include "FW2/Core/Level/Patrons/PatronAnimator.h"
#include "FW2/Core/Level/Patrons/PatronView.h"
#include "FW2/Support/GameTest.h"
#include "Host/Support/DrawingTest.h"
#include "Support/SourceTree.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quill::Testing {

namespace {

using namespace FW2;

/// Every patron of the sample game, as the shop floor shows it, one at a time in front of the shop's wall.
class PatronLooksTest : public WithGame<DrawingTest> {
protected:
    void SetUp() override {
        Screen::SetSize(340, 440);
        BootGame();
        const Handle<SceneObject> camera = SceneObject::Create("Camera");
        camera->GetTransform()->SetPosition(Vec3(0.0f, 2.2f, -10.0f));
        const Handle<Camera> lens = camera->AddComponent<Camera>();
        lens->SetMain(true);
        lens->SetOrthographicSize(2.2f);
        lens->SetBackground(Color(0.29f, 0.2f, 0.345f, 1.0f));
    }

    /// The view that the patron's default skin names, built and bound to its figure.
    Handle<PatronView> LoadView(const PatronDefinition& patron) {
        AssetReference view;
        EXPECT_TRUE(patron.Config()->GetDefaultSkin()->TryGetAssetForType(Constants::PatronAssetType::View, view));
        const AssetOperationOf<SceneObject> loading = view.InstantiateAsync();
        EXPECT_TRUE(StepUntil([&loading] { return loading.IsDone(); }, 10));
        const Handle<PatronView> found = loading.Result()->GetComponent<PatronView>();
        EXPECT_TRUE(StepUntil([&found] { return Figure(found)->IsBuilt(); }, 30));
        return found;
    }

    /// The file of the drawing that the patron's likeness on a card shows.
    std::string PortraitDrawing(const PatronDefinition& patron) {
        AssetReference portrait;
        EXPECT_TRUE(
            patron.Config()->GetDefaultSkin()->TryGetAssetForType(Constants::PatronAssetType::Portrait, portrait));
        const AssetOperationOf<SceneObject> loading = portrait.InstantiateAsync();
        EXPECT_TRUE(StepUntil([&loading] { return loading.IsDone(); }, 10));
        const Handle<Image> image = loading.Result()->GetComponent<Image>();
        const std::string id = image && image->Sprite() ? Global<AssetStore>().IdOf(*image->Sprite()) : "";
        Destroy(loading.Result());
        return id;
    }

    /// The file of the drawing that a figure is cut from, as its skeleton names it.
    static std::string FigureDrawing(const std::string& skeletonId) {
        const Json skeleton = Json::Parse(Files::ReadText(SourcePath("content/" + skeletonId + ".json")));
        return skeleton.At("drawing").AsString().substr(1);
    }

    /// The outlines of a drawing, each as its path data.
    static std::set<std::string> Outlines(const std::string& drawing) {
        const std::string text = Files::ReadText(SourcePath("content/" + drawing));
        std::set<std::string> outlines;
        for (size_t at = text.find(" d=\""); at != std::string::npos; at = text.find(" d=\"", at + 1)) {
            const size_t begin = at + 4;
            outlines.insert(text.substr(begin, text.find('"', begin) - begin));
        }
        return outlines;
    }

    static Handle<WorldSkeleton> Figure(const Handle<PatronView>& view) {
        return view->PatronAnimator()->SkeletonAnimation().As<WorldSkeleton>();
    }

    static std::string Playing(const Handle<PatronView>& view) {
        const Ref<TrackEntry> entry = Figure(view)->Tracks()->Current(0);
        return entry && !entry->IsEmpty() ? entry->AnimationName() : "nothing";
    }
};

// A patron's figure plays what the view asks of it in each mood, so each figure needs every one of those animations.
// Four patrons who looked alike could not be told apart in a busy shop: each has a drawing of its own, and none is
// drawn as the plain patrons who are nobody in particular.
TEST_F(PatronLooksTest, EachPatronHasAFigureOfItsOwnThatPlaysEveryMood) {
    const struct {
        const char* group;
        const char* playing;
    } moods[] = {
        {"start_walk_happy", "walk"}, {"start_walk_bored", "walk_bored"}, {"start_walk_angry", "walk_angry"},
        {"settle_happy", "idle"},     {"change_happy_to_bored", "bored"}, {"settle_bored", "bored"},
        {"settle_angry", "angry"},    {"change_bored_to_angry", "angry"}, {"exit_happy", "cheer"},
        {"ui_happy", "idle"},
    };
    const std::vector<Ref<PatronDefinition>>& patrons = Config()->Content()->Patrons()->Patrons();
    ASSERT_EQ(patrons.size(), 4u);
    std::map<const SkeletonData*, std::string> figures;
    for (const Ref<PatronDefinition>& patron : patrons) {
        const std::string key = patron->Config()->Key();
        const Handle<PatronView> view = LoadView(*patron);
        ASSERT_TRUE(view && Figure(view)->IsBuilt()) << key;
        const auto [known, isNew] = figures.emplace(Figure(view)->GetSkeleton()->Data().Get(), key);
        EXPECT_TRUE(isNew) << key << " looks like " << known->second;
        const std::string skeleton = Global<AssetStore>().IdOf(*Figure(view)->GetSkeleton()->Data());
        EXPECT_NE(skeleton, "skeletons/patron.skeleton") << key << " is drawn as a plain patron";
        for (const auto& mood : moods) {
            view->PatronAnimator()->PerformAnimation(mood.group);
            StepSeconds(0.3f);
            EXPECT_EQ(Playing(view), mood.playing) << key << " on " << mood.group;
            if (std::string(mood.group).starts_with("settle_") && std::string(mood.group) != "settle_happy") {
                Frame::Draw().Save("patron-" + key + "-" + Playing(view));
            }
        }
        Destroy(view->GetObject());
        Step();
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

// A patron's card shows the same patron as the shop floor: its likeness is cut from the patron's own figure, and no
// two cards show the same one.
TEST_F(PatronLooksTest, EachPatronsCardShowsALikenessCutFromItsOwnFigure) {
    std::map<std::string, std::string> portraits;
    for (const Ref<PatronDefinition>& patron : Config()->Content()->Patrons()->Patrons()) {
        const std::string key = patron->Config()->Key();
        const Handle<PatronView> view = LoadView(*patron);
        ASSERT_TRUE(view && Figure(view)->IsBuilt()) << key;
        const std::set<std::string> figure =
            Outlines(FigureDrawing(Global<AssetStore>().IdOf(*Figure(view)->GetSkeleton()->Data())));
        Destroy(view->GetObject());
        Step();
        const std::string portrait = PortraitDrawing(*patron);
        ASSERT_FALSE(portrait.empty()) << key;
        const auto [known, isNew] = portraits.emplace(portrait, key);
        EXPECT_TRUE(isNew) << key << "'s card shows " << known->second;
        for (const std::string& outline : Outlines(portrait)) {
            EXPECT_TRUE(figure.contains(outline)) << key << "'s card draws " << outline << ", which its figure has not";
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace

} // namespace Quill::Testing

/*
 * Loads skeletons from JSON files and checks how keys place bones, change slots and fill a mesh,
 * how skins combine and how mistakes in a file are reported. Load writes the text to a new file
 * and reads it back through the asset store. PosedBy builds on that: it gives the fox one extra
 * clip, applies it at a chosen time and places the bones. Bone positions are read after
 * PlaceBones, since changing the pose alone doesn't move them.
 */
#include "Engine/Animation/Skeleton/AnimationTracks.h"
#include "Engine/Animation/Skeleton/Skeleton.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "Engine/Graphics/Mesh.h"
#include "Support/EngineTest.h"

#include <array>
#include <limits>

namespace Quill::Testing {
namespace {

class SkeletonFileTest : public EngineTest {
protected:
    Ref<SkeletonData> Load(const std::string& json) {
        // The counter gives each call a file of its own, so a test that loads many never gets an
        // earlier skeleton back. The mistake test also works out the file name from it.
        const std::string id = "figure" + std::to_string(++_fileCount) + ".skeleton";
        AddFile(id + ".json", json);
        return Global<AssetStore>().Load<SkeletonData>(id);
    }

    /// A figure with the fox's bones and slots, at that time of a clip.
    Ref<Skeleton> PosedBy(const std::string& clip, float time) {
        const Ref<SkeletonData> data =
            Load(R"({"base": "@skeletons/fox.skeleton", "animations": {"a": )" + clip + "}}");
        const Ref<Skeleton> skeleton = New<Skeleton>(data);
        AnimationTracks tracks(data);
        // The clip is sampled at one moment: the time is set directly and the tracks are never
        // advanced.
        tracks.SetAnimation(0, "a", false)->SetTrackTime(time);
        tracks.Apply(*skeleton);
        skeleton->PlaceBones();
        return skeleton;
    }

    int _fileCount = 0;
};

TEST_F(SkeletonFileTest, KeysPlaceABoneAndThoseBelowIt) {
    struct Case {
        const char* clip;
        float time;
        Vec2 head;
    };
    // Unkeyed, the head rests at (0, 160), and a quarter turn of the root takes it to (-160, 0).
    // Plain values spread evenly over the duration, so [0, 40, 0] over 4 s gives 20 at 1 s. Before
    // its first key a value holds still. At 0.3 s the keyed pair gives 10 + 0.1 / 0.4 * 40 = 20.
    // Of two keys at the same time the later one wins.
    const Case cases[] = {
        {R"({})", 0, {0, 160}},
        {R"({"root.x": 7})", 0.5f, {7, 160}},
        {R"({"root.rotation": 90})", 0, {-160, 0}},
        {R"({"root.scale": 2, "head.x": 5})", 0, {10, 320}},
        {R"({"duration": 4, "ease": "Linear", "head.y": [0, 40, 0]})", 1, {0, 180}},
        {R"({"head.x": [[0.2, 10], [0.6, 50, "Linear"]]})", 0.1f, {10, 160}},
        {R"({"head.x": [[0.2, 10], [0.6, 50, "Linear"]]})", 0.3f, {20, 160}},
        {R"({"head.x": [[0, 0], [0.5, 0], [0.5, 30]]})", 0.5f, {30, 160}},
    };
    for (const Case& each : cases) {
        const Ref<Skeleton> skeleton = PosedBy(each.clip, each.time);
        const Vec2 head = skeleton->BonePosition(skeleton->Data()->Layout().RequireBone("head"));
        EXPECT_LT(glm::distance(head, each.head), 0.01f) << each.clip;
    }
}

// One skeleton is placed again and again, with its turn unchanged, undone and reversed. A position
// or rotation kept from an earlier frame would put the head in the wrong place.
TEST_F(SkeletonFileTest, ABoneTurnedOnALaterFrameIsPlacedByItsNewTurn) {
    const Ref<Skeleton> skeleton = PosedBy("{}", 0);
    const int root = skeleton->Data()->Layout().RequireBone("root");
    const int head = skeleton->Data()->Layout().RequireBone("head");
    const struct {
        float degrees;
        Vec2 head;
    } frames[] = {{90, {-160, 0}}, {90, {-160, 0}}, {0, {0, 160}}, {-90, {160, 0}}, {90, {-160, 0}}};
    for (const auto& [degrees, expected] : frames) {
        skeleton->Pose().bones[root].rotation = degrees;
        skeleton->PlaceBones();
        EXPECT_LT(glm::distance(skeleton->BonePosition(head), expected), 0.01f) << degrees;
    }
}

TEST_F(SkeletonFileTest, KeysChangeWhatASlotShowsItsTintAndItsPlace) {
    // The two pictures for the eyes share the clip's one second, so the second has taken over by
    // 0.6 s. An order of 2 moves shadow, slot 0, two places later, which gives 1, 2, 0, 3. Its
    // colour and alpha keys join in one tint.
    const Ref<Skeleton> skeleton = PosedBy(R"({"eyes.show": ["eyes_open", "eyes_shut"], "hat.show": null,
        "shadow.order": 2, "shadow.color": "#ff0000", "shadow.alpha": 0.5})",
                                           0.6f);
    const SkeletonLayout& layout = skeleton->Data()->Layout();
    const int eyes = layout.RequireSlot("eyes");
    EXPECT_EQ(skeleton->ShownAttachment(eyes), skeleton->FindAttachment(eyes, "eyes_shut"));
    EXPECT_FALSE(skeleton->ShownAttachment(layout.RequireSlot("hat")));
    EXPECT_THAT(skeleton->DrawOrder().first(4), testing::ElementsAre(1, 2, 0, 3));
    EXPECT_EQ(skeleton->Pose().slots[0].tint, (Color{1, 0, 0, 0.5f}));

    skeleton->SetSlotsToSetupPose();
    EXPECT_EQ(skeleton->ShownAttachment(eyes), skeleton->FindAttachment(eyes, "eyes_open"));
    skeleton->PlaceBones();
    EXPECT_THAT(skeleton->DrawOrder().first(4), testing::ElementsAre(0, 1, 2, 3))
        << "a pose that shifts no slot draws them in their own order again";
}

TEST_F(SkeletonFileTest, AMeshGetsAQuadForEachPictureThatShowsAndAPartForEachRunOfOneTexture) {
    // Tints that change from one picture to the next and back, and a slot that shows nothing, whose room goes unused.
    const Ref<Skeleton> skeleton =
        PosedBy(R"({"hat.show": null, "shadow.order": 2, "shadow.alpha": 0.5, "eyes.color": "#00ff00"})", 0.0f);
    constexpr float Scale = 0.5f;
    Mesh mesh;
    // A rectangle without a texture is already in the mesh, so the skeleton has to append to it
    // and number its own corners and indices from there.
    mesh.AddRect({{0, 0}, {1, 1}});
    skeleton->AddTo(mesh, skeleton->DrawOrder(), Scale);

    // The expected result is worked out from the draw order: the rectangle is the first run, and
    // its quad is why counting starts at 1.
    std::vector<Ref<Texture>> runs{nullptr};
    int quad = 1;
    for (const int slot : skeleton->DrawOrder()) {
        const SkeletonAttachment* shown = skeleton->ShownAttachment(slot);
        const Color tint = skeleton->Pose().slots[slot].tint;
        // Slots that show nothing, points and fully transparent pictures get no quad. They don't
        // break a run of one texture either.
        if (!shown || shown->IsPoint() || shown->color.a * tint.a <= 0.0f) {
            continue;
        }
        if (runs.back() != shown->texture) {
            runs.push_back(shown->texture);
        }
        for (int corner = 0; corner < 4; ++corner) {
            EXPECT_EQ(mesh.Vertices()[quad * 4 + corner].color, Color32::From(shown->color * tint));
        }
        ++quad;
    }
    ASSERT_EQ(mesh.VertexCount(), quad * 4) << "the rectangle that was there, then one quad a picture";
    // Start at opposite extremes, so that the first vertex replaces both. The rectangle's four
    // vertices are left out below, as the skeleton's bounds don't include them.
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (const Vertex& vertex : mesh.Vertices().subspan(4)) {
        min = glm::min(min, Vec2(vertex.position));
        max = glm::max(max, Vec2(vertex.position));
    }
    const Rect bounds = skeleton->Bounds();
    EXPECT_LT(glm::distance(min, bounds.Min() * Scale) + glm::distance(max, bounds.Max() * Scale), 0.01f);
    ASSERT_EQ(mesh.Parts().size(), runs.size());
    // Parts must follow each other in the index list without a gap, so each begins where the
    // counts before it add up to.
    size_t indices = 0;
    for (size_t part = 0; part < runs.size(); ++part) {
        EXPECT_EQ(mesh.Parts()[part].texture, runs[part]) << part;
        EXPECT_EQ(mesh.Parts()[part].firstIndex, indices) << part;
        indices += mesh.Parts()[part].indexCount;
    }
    EXPECT_EQ(indices, static_cast<size_t>(quad * 6));
    // Each quad's two triangles go round its own four corners.
    constexpr std::array<int, 6> RoundTheQuad{0, 1, 2, 2, 3, 0};
    for (const MeshPart& part : mesh.Parts()) {
        const std::span<const int> corners = mesh.IndicesOf(part);
        for (size_t index = 0; index < corners.size(); ++index) {
            const size_t whole = part.firstIndex + index;
            // Corner numbers count through the whole mesh, not from the start of a part. Index 8
            // belongs to quad 1, whose corners start at 4, and is third in the round, so it must
            // be 4 + 2 = 6.
            EXPECT_EQ(corners[index], static_cast<int>(whole / 6 * 4) + RoundTheQuad[whole % 6]) << whole;
        }
    }
}

TEST_F(SkeletonFileTest, SkinsLieOverTheDefaultOneAndCanBeJoined) {
    const Ref<Skeleton> skeleton = PosedBy("{}", 0);
    const Ref<SkeletonData>& data = skeleton->Data();
    const int potion = data->Layout().RequireSlot("potion");
    const int hat = data->Layout().RequireSlot("hat");
    const SkeletonAttachment* plainHat = skeleton->ShownAttachment(hat);
    EXPECT_FALSE(skeleton->ShownAttachment(potion));

    skeleton->SetSkin("pink");
    const SkeletonAttachment* pink = skeleton->ShownAttachment(potion);
    ASSERT_TRUE(pink);
    // The pink skin has nothing of its own for the hat, so the default one shows through.
    EXPECT_EQ(skeleton->ShownAttachment(hat), plainHat);
    EXPECT_THROW(skeleton->SetSkin("plaid"), ArgumentError);

    const Ref<SkeletonSkin> joined = New<SkeletonSkin>("joined");
    // The order matters: a skin added later wins a slot that an earlier one also fills. The potion
    // comes out as pink's very attachment, while the hat takes another colour on the same texture.
    for (const char* name : {"green", "pink", "night"}) {
        joined->AddSkin(*data->GetSkin(name));
    }
    skeleton->SetSkin(joined);
    EXPECT_EQ(skeleton->ShownAttachment(potion), pink);
    EXPECT_EQ(skeleton->ShownAttachment(hat)->texture, plainHat->texture);
    EXPECT_NE(skeleton->ShownAttachment(hat)->color, plainHat->color);
}

TEST_F(SkeletonFileTest, AMistakeNamesTheFileAndThePlace) {
    AddFile("torn.svg", R"(<svg width="4" height="4"><g id="a">)");
    AddFile("circle.skeleton.json", R"({"base": "@circle.skeleton"})");
    // Each text is paired with a part of the message that should tell where the mistake is. A
    // parent must come before its children, so b is unknown to a although it follows. The event at
    // 2 s lies past the end of a clip that names no duration.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": )", "line 1"},
        {R"({"bnoes": {}})", "did you mean \"bones\""},
        {R"({"drawing": "@torn.svg"})", "\"torn.svg\" is no complete SVG"},
        {R"({"drawing": "@gone.svg"})", "unknown asset \"gone.svg\""},
        {R"({"base": "@circle.skeleton"})", "circle"},
        {R"({"bones": {"a": {"parent": "b"}, "b": {}}})", "bones > a: unknown bone \"b\""},
        {R"({"bones": {"a": {"spring": [0, 1], "stiffness": 1e9}}})", "stiffness"},
        {R"({"slots": {"hat": "root"}})", "slots > hat: neither the drawing nor a skin has \"hat\""},
        {R"({"skins": {"red": {"hat": {}}}})", "skins > red > hat: no slot holds"},
        {R"({"animations": {"a": {"root.rotaton": 1}}})", "a > root.rotaton: unknown property"},
        {R"({"animations": {"a": {"root.x": []}}})", "no keys"},
        {R"({"animations": {"a": {"root.x": [[1, 0], [0, 1]]}}})", "not in order"},
        {R"({"animations": {"a": {"events": [[2, "late"]]}}})", "outside the duration"},
        {R"({"mixes": {"a": {}}})", "no animation \"a\""},
    };
    for (const auto& [json, problem] : cases) {
        Load(json);
        const std::string file = "figure" + std::to_string(_fileCount) + ".skeleton.json";
        // Exactly one error is expected, so a mistake may not set off further reports. Taking the
        // errors also clears them for the next case.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(AllOf(testing::HasSubstr(file), testing::HasSubstr(problem))));
    }
}

// A missing file is reported and replaced by a figure that has a size and takes any skin or clip
// name. Its clips still complete, so code that waits for the end of an animation goes on.
TEST_F(SkeletonFileTest, ThePlaceholderShowsAndCompletesAnyAnimation) {
    const Ref<SkeletonData> data = Global<AssetStore>().Load<SkeletonData>("skeletons/gone.skeleton");
    EXPECT_TRUE(TookError("skeletons/gone.skeleton.json"));
    Skeleton skeleton(data);
    skeleton.SetSkin("any");
    EXPECT_GT(skeleton.Bounds().Width(), 0);

    AnimationTracks tracks(data);
    int completions = 0;
    tracks.SetAnimation(0, "exit", false)->Events().completed.Subscribe(this, [&] { ++completions; });
    tracks.Advance(1);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace Quill::Testing

/*
 * Follows renderers, particle emitters and video players through frames that are stepped by hand,
 * without looking at any picture. State that depends on time changes in Step, so each test acts,
 * steps and then compares counts or events.
 */
#include "Engine/Graphics/ParticleEmitter.h"
#include "Engine/Graphics/VideoPlayer.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

using RendererTest = EngineTest;

TEST_F(RendererTest, BecomesVisibleOnEachEntryWithoutAnythingBeingDrawn) {
    LoadScene(R"({"/Camera": {"Camera": {"size": 5}}, "/Pest": {"position": [0, 7], "DiscShape": {}}})");
    int entries = 0;
    Find<Renderer>("Pest")->BecameVisible().Subscribe(this, [&entries] { ++entries; });
    // The camera sees heights from -5 to 5. At 5.5 the disc's edge already reaches in and counts
    // as an entry; moving on to 0 is none, and coming back after leaving below is the second.
    for (const auto& [y, expected] : {std::pair{7.0f, 0}, {5.5f, 1}, {0.0f, 1}, {-7.0f, 1}, {0.0f, 2}}) {
        Find<Transform>("Pest")->SetPosition({0, y, 0});
        Step();
        EXPECT_EQ(entries, expected) << "at " << y;
    }
}

TEST_F(RendererTest, AnInstanceMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    AddFile("Shiny.json", R"({"$type": "Material", "properties": {"_Fill": 0.5}})");
    LoadScene(R"({"/A": {"DiscShape": {"materials": ["@Shiny"]}}, "/B": {"DiscShape": {"materials": ["@Shiny"]}}})");
    const Ref<Material> own = Find<Renderer>("A")->InstanceMaterial();
    EXPECT_EQ(own->Name(), "Shiny (Instance)");
    EXPECT_EQ(own->GetFloat("_Fill"), 0.5f);
    // A second request gives the same copy, so changes made through one are seen through the
    // other.
    EXPECT_EQ(Find<Renderer>("A")->InstanceMaterial(), own);

    own->SetFloat("_Fill", 0.0f);
    EXPECT_EQ(Find<Renderer>("B")->SharedMaterial()->GetFloat("_Fill"), 0.5f);
}

TEST_F(RendererTest, ParticlesComeInBurstsAndAtARateAndThenDieOut) {
    // Sparks is a child of Puff, and is played and stopped with it.
    LoadScene(R"({"/Puff": {
        "ParticleEmitter": {"playOnEnable": false, "burst": 5, "rate": 20, "duration": 0.5, "lifetime": 1},
        "/Sparks": {"ParticleEmitter": {"playOnEnable": false, "burst": 2, "duration": 0.2, "loop": true, "lifetime": 0.1}}
    }})");
    const Handle<ParticleEmitter> puff = Find<ParticleEmitter>("Puff");
    const Handle<ParticleEmitter> sparks = Find<ParticleEmitter>("Sparks");
    Step();
    EXPECT_FALSE(puff->IsPlaying());

    puff->Play();
    Step();
    // At 20 a second, one frame is too short for the rate to add a particle, so the burst stands
    // alone.
    EXPECT_EQ(puff->ParticleCount(), 5);
    EXPECT_EQ(sparks->ParticleCount(), 2);
    StepSeconds(0.8f);
    // The burst of 5 and half a second at 20 make 15, and none has yet lived its full second.
    EXPECT_NEAR(puff->ParticleCount(), 15, 1);
    StepSeconds(0.8f);
    // The last particle is born at 0.5 seconds and dead by 1.5, and now about 1.6 have passed.
    EXPECT_FALSE(puff->IsPlaying());
    // The looping child gives two particles every 0.2 seconds that live for 0.1, so its count
    // swings between none and two and has to be waited for.
    EXPECT_TRUE(StepUntil([&] { return sparks->ParticleCount() == 2; }));

    puff->Stop();
    StepSeconds(0.2f);
    EXPECT_FALSE(sparks->IsPlaying());
}

TEST_F(RendererTest, AVideoIsPreparedOnceInALaterFrameOrReportsThatItHasNoClip) {
    LoadScene(R"({"/Film": {"VideoPlayer": {}}})");
    const Handle<VideoPlayer> player = Find<VideoPlayer>("Film");
    std::string heard;
    player->PrepareCompleted().Subscribe(this, [&heard] { heard += "prepared "; });
    player->ErrorReceived().Subscribe(this, [&heard] { heard += "error "; });
    // There is no clip yet, so this request ends in the error.
    player->Prepare();
    Step();

    player->SetClip(New<VideoClip>());
    player->Prepare();
    // Play comes before the clip is ready: it asks for no second preparation, and playing starts
    // once the first is done.
    player->Play();
    EXPECT_FALSE(player->IsPrepared());
    Step(3);
    EXPECT_EQ(heard, "error prepared ");
    EXPECT_TRUE(player->IsPlaying());
}

} // namespace
} // namespace Quill::Testing

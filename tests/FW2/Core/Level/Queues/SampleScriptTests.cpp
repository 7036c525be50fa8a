#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/Levels/LevelConfig.h"
#include "FW2/Core/Config/Levels/LevelVariant.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Queues/PatronQueueSession.h"
#include "FW2/Core/Level/Queues/PestQueueSession.h"
#include "FW2/Core/Level/Queues/QueuePatronMarker.h"

namespace Quill::Testing {

namespace {

using testing::ElementsAre;

/// The sample levels' scripts, as the game ships them.
class SampleScriptTest : public LevelFixture {
protected:
    /// The kinds of session that the level's tracks were given, in track order.
    std::vector<std::string> TrackSessions() const {
        std::vector<std::string> kinds;
        for (const auto& [sequence, session] : director->Sessions()) {
            if (session.Is<PatronQueueSession>()) {
                kinds.push_back("patrons");
            } else if (session.Is<PestQueueSession>()) {
                kinds.push_back("pests");
            }
        }
        return kinds;
    }
};

TEST_F(SampleScriptTest, TheFirstLevelsBringPatronsAndAThief) {
    Begin("l01", "v1");
    EXPECT_THAT(TrackSessions(), ElementsAre("patrons"));
    Begin("l02", "v1");
    EXPECT_THAT(TrackSessions(), ElementsAre("patrons", "pests"));
    // Only the pinchling belongs to a category, so a marker without a pest of its own brings a thief.
    for (const auto& [sequence, session] : director->Sessions()) {
        if (const Ref<PestQueueSession> pests = session.As<PestQueueSession>()) {
            EXPECT_EQ(pests->SpawnablePestsByCategory().Keys(), std::vector<std::string>{"thief"});
            EXPECT_EQ(pests->SpawnablePestsByCategory().At("thief").front()->Key(), "pinchling");
        }
    }
    Run(20.0f);
}

TEST_F(SampleScriptTest, EveryPatronOrdersTheChaptersItemsAndEnoughComeForEachPatronLimit) {
    for (const std::string levelKey : {"l01", "l02", "l03", "l04"}) {
        for (const Ref<LevelVariant>& variant : Chapter()->Config()->GetLevel(levelKey)->Config()->Variants()) {
            SCOPED_TRACE(levelKey + " " + variant->Key());
            int patrons = 0;
            for (const Handle<IPlayableSequence>& track : variant->Timeline()->Children()) {
                for (const Handle<IPlayableEvent>& event : track->Events()) {
                    const Handle<QueuePatronMarker> marker = event.As<QueuePatronMarker>();
                    if (!marker) {
                        continue;
                    }
                    ++patrons;
                    // An empty order is never placed, and its patron only waits until it leaves in anger.
                    std::vector<Ref<IItemDefinition>> items;
                    EXPECT_TRUE(marker->SetOrder() && marker->TryGetItemDefinitions(items) && !items.empty());
                }
            }
            // The level ends when its patron limit has come, so fewer patrons would keep it open for ever.
            if (variant->LimitType() == Constants::LimitType::Patrons) {
                EXPECT_GE(patrons, variant->LimitValue());
            }
            EXPECT_GT(patrons, 0);
        }
    }
}

} // namespace

} // namespace Quill::Testing

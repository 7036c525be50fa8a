#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Level/Queues/PatronQueueSession.h"
#include "FW2/Core/Level/Queues/PestQueueSession.h"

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

} // namespace

} // namespace Quill::Testing

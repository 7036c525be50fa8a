/*
 * Checks that pop-up requests published on the static broadcaster become children of the PopUps
 * object that carries the service. Each round publishes requests, steps a few frames and then
 * counts those children.
 */
#include "FW2/Core/AppServices/PopUpStackService.h"
#include "FW2/Core/Events/Channels.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

class PopUpStackServiceTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddFile("Notice.json", R"({"/Text": {}})");
        LoadScene(R"({"/PopUps": {"PopUpStackService": {}}})");
    }

    static void Request(const std::string& id) {
        OnPopUpAssigned request;
        request.popUpItem = id.empty() ? AssetReference() : AssetReference(id);
        PopUpStackEventBroadcaster::Publish(request);
    }

    int PopUpCount() { return Find("PopUps")->ChildCount(); }
};

} // namespace

TEST_F(PopUpStackServiceTest, PopUpsAskedForTogetherAreAllMadeAndAnEmptyRequestIsIgnored) {
    Request("Notice");
    Request("");
    Request("Notice");
    Step(3);
    EXPECT_EQ(PopUpCount(), 2);

    Find("PopUps")->SetActive(false);
    // Published while the service's object is inactive, this request is dropped rather than held
    // back, so the count is still 2 after reactivation.
    Request("Notice");
    Find("PopUps")->SetActive(true);
    Step(3);
    EXPECT_EQ(PopUpCount(), 2);
}

} // namespace Quill::FW2

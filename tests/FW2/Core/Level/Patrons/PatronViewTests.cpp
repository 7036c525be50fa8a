#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PatronView.h"

namespace Quill::Testing {

namespace {

/// The fixture's level, started, with its patron's looks on the patron's own template.
class PatronViewTest : public PatronFixture {
protected:
    void SetUp() override {
        PatronFixture::SetUp();
        Begin();
    }
};

TEST_F(PatronViewTest, ThePatronsLooksTurnToFaceTheSlotFromTheSideItComesIn) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PatronView> view = patron->View();
    const Handle<Transform> turned = view->GetObject()->Parent()->GetTransform();
    // Maple is drawn facing right and comes in from the left.
    EXPECT_EQ(turned->LocalScale(), Vec3(1.0f, 1.0f, 1.0f));
    const Ref<PatronConfig> facingLeft =
        ReadJson<Ref<PatronConfig>>(Json::Parse(R"({"spineDirection": "FacingLeft"})"));
    view->SetConfig(facingLeft);
    view->FaceSlot(Slot());
    EXPECT_EQ(turned->LocalScale(), Vec3(-1.0f, 1.0f, 1.0f));
    view->SetConfig(ReadJson<Ref<PatronConfig>>(Json::Parse(R"({"spineDirection": "Undefined"})")));
    view->FaceSlot(Slot());
    EXPECT_EQ(turned->LocalScale(), Vec3(-1.0f, 1.0f, 1.0f)) << "an undefined direction keeps the facing";
}

} // namespace

} // namespace Quill::Testing

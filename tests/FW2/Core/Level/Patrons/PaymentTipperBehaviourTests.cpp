/*
 * Checks how a tip is built from the hearts a patron has left and the modifiers added to the
 * tipper, which pays nothing until it is attached to a patron.
 */
#include "FW2/Core/Level/Patience/PatienceBehaviour.h"
#include "FW2/Core/Level/Patrons/PatronFixture.h"
#include "FW2/Core/Level/Patrons/PaymentTipperBehaviour.h"

namespace Quill::Testing {

namespace {

/// The fixture's level, started.
class PaymentTipperBehaviourTest : public PatronFixture {
protected:
    void SetUp() override {
        PatronFixture::SetUp();
        Begin();
    }
};

TEST_F(PaymentTipperBehaviourTest, TheTipFollowsTheHeartsLeftAndItsModifiers) {
    const Handle<PatronBehaviour> patron = Arrive();
    const Handle<PaymentTipperBehaviour> tipper = patron->GetObject()->AddComponent<PaymentTipperBehaviour>();
    EXPECT_EQ(tipper->PaymentTip(), PaymentTip()) << "no patron yet";
    tipper->AttachToPatron(patron);
    EXPECT_EQ(patron->PaymentTipper(), tipper);
    tipper->AddPaymentTipPercentModifier(0.05f);
    tipper->AddPaymentTipValueMultiplier(1.0f);
    tipper->AddBonusTipModifier(2.0f);
    tipper->AddBonusTipModifier(0.0f);

    // The balance tips nothing for one heart, and a tenth and 4 for five.
    EXPECT_EQ(patron->Patience()->CurrentHeartsCount(), 5);
    // The percent modifier is added to the tenth, giving 0.15, and the value multiplier comes on
    // top of one: 4 * (1 + 1) = 8.
    EXPECT_EQ(tipper->PaymentTip(), PaymentTip(0.1f + 0.05f, 8.0f));
    patron->Patience()->SkipHeartsTo(1.0f);
    EXPECT_EQ(tipper->PaymentTip(), PaymentTip()) << "a tip of nothing is not modified";
    // The bonus is kept apart from the tip: 2 + 0 stays 2 even at one heart, where the tip itself
    // is empty.
    EXPECT_EQ(tipper->BonusTip(), 2.0f);
}

} // namespace

} // namespace Quill::Testing

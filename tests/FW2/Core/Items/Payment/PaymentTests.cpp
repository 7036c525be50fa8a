/*
 * Covers a payment from its display to its collection or theft. The first test drives the view
 * alone with chosen amounts; the others serve a seated patron, let the counter take the payment
 * and read back payment, tip and hearts. Serving has to come before Pay, since the amounts follow
 * from what was served.
 */
#include "Engine/UI/Text/Text.h"
#include "FW2/Core/Items/Orders/OrderTest.h"

namespace Quill::Testing {

namespace {

using PaymentTest = OrderTest;

TEST_F(PaymentTest, TheViewCountsCoinsAndShowsTheTipInHundredths) {
    AddFile("Coins.json", R"({"PaymentView": {"displayRoot": "Shown", "basePaymentText": "Shown/Base",
        "tipText": "Shown/Tip"}, "/Shown": {"/Base": {"Text": {}}, "/Tip": {"Text": {}}}})");
    OpenShop(R"("/Pile": {"template": "@Coins"},)");
    const Handle<PaymentView> view = Find<PaymentView>("Pile");
    EXPECT_FALSE(Find<SceneObject>("Pile/Shown")->IsActiveSelf());
    struct Case {
        Constants::PaymentGroup group;
        int hearts;
        int gold;
        float silver;
    };
    // The group alone sets the gold. Silver follows the hearts but stays between 1 and 3: 0 hearts
    // give 1 and 9 give 3.
    for (const Case& given :
         {Case{Constants::PaymentGroup::Small, 1, 8, 1.0f}, Case{Constants::PaymentGroup::Medium, 0, 11, 1.0f},
          Case{Constants::PaymentGroup::Medium, 9, 11, 3.0f}, Case{Constants::PaymentGroup::XLarge, 3, 17, 3.0f}}) {
        view->OnPay(given.group, given.hearts);
        EXPECT_EQ(view->GoldAmount(), given.gold);
        EXPECT_FLOAT_EQ(view->SilverAmount(), given.silver);
    }
    view->OnCollected(10.0f, 2.75f);
    EXPECT_EQ(Find<Text>("Pile/Shown/Base")->GetText(), "10");
    EXPECT_EQ(Find<Text>("Pile/Shown/Tip")->GetText(), "2<sup><size=125%>75</size></sup>");
    EXPECT_TRUE(Find<SceneObject>("Pile/Shown")->IsActiveSelf());
    // 0.125 is exact in binary, so this is a true tie at 12.5 hundredths and shows the rounding
    // rule rather than a float error.
    view->OnCollected(10.0f, 0.125f);
    EXPECT_EQ(Find<Text>("Pile/Shown/Tip")->GetText(), "0<sup><size=125%>12</size></sup>") << "Halves go to even.";
}

TEST_F(PaymentTest, ATheftTakesThePaymentOnlyFromASlotThatLetsItGo) {
    OpenShop();
    const Handle<TestPatron> maple = Seat("Maple", "C");
    Step(2);
    Store("C", 1);
    Step();
    TapAndSettle("Maple");
    const Handle<PaymentHandler> counter = CounterOf("Maple");
    counter->Pay(maple);
    EXPECT_FLOAT_EQ(counter->Payments(), 3.0f);
    float payment = 0.0f;
    float tip = 0.0f;
    ASSERT_TRUE(counter->Clear(payment, tip));
    EXPECT_FLOAT_EQ(payment, 3.0f);
    // A tenth of the 3 paid is 0.3, which brings the whole tip to 6.3.
    EXPECT_FLOAT_EQ(tip, 4.0f + 0.3f + 2.0f);
    EXPECT_FLOAT_EQ(counter->Payments(), 0.0f);
    EXPECT_FALSE(counter->Clear(payment, tip)) << "Nothing lies there any more.";
    // A refused Clear still writes its outputs: the 3 left from the call before is overwritten
    // with zero.
    EXPECT_FLOAT_EQ(payment, 0.0f);

    counter->SetPayments(5.0f);
    EXPECT_FALSE(counter->Clear(payment, tip)) << "The slot is no longer blocked by it, so it refuses.";
    EXPECT_FLOAT_EQ(counter->Payments(), 5.0f);
}

TEST_F(PaymentTest, ATipNeverTakesAwayButTheBonusComesOnTop) {
    OpenShop();
    const Handle<TestPatron> maple = Seat("Maple", "CE");
    // A tenth of the 8 paid is 0.8, so the sum before the bonus is -4.2; without the floor the tip
    // would be -2.2.
    Find<TestTipper>("Maple")->SetTips(0.1f, -5.0f, 2.0f);
    Step(2);
    Store("C", 1);
    Store("E", 2);
    Step();
    TapAndSettle("Maple");
    const Handle<PaymentHandler> counter = CounterOf("Maple");
    counter->Pay(maple);
    EXPECT_FLOAT_EQ(counter->Payments(), 8.0f);
    EXPECT_FLOAT_EQ(counter->Tips(), 2.0f) << "-5 + 0.8 is kept at nothing before the bonus.";
    EXPECT_EQ(counter->Hearts(), 5);
}

} // namespace

} // namespace Quill::Testing

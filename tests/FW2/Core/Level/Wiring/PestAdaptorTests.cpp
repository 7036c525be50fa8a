#include "Engine/Assets/AssetStore.h"
#include "Engine/Text/Format.h"
#include "FW2/Core/Level/Visitors/VisitorFakes.h"
#include "FW2/Core/Level/Visitors/VisitorSlotBehaviour.h"
#include "FW2/Core/Level/Wiring/PestAdaptors.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;

/// The sample game's pinchling, which takes three hits and lurks for four seconds, by a counter's side slot.
class PestAdaptorTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"({
          "/Counter": {"VisitorSlotBehaviour": {}},
          "/Side": {"AuxiliarySlotBehaviour": {"mainSlot": "/Counter"}},
          "/Pinchling": {"FakePest": {}},
          "/Slots": {"GetVisitorSlotFromPest": {"mainSlotIfAuxiliary": true}, "GetVisitorSlotFromPest#2": {}},
          "/Attributes": {"GetAttributesFromPest": {"attributeGetters": [
            {"$type": "HitCountAttributeGetter", "attributeIdentifier": "@config/pests/attributes/lurk_time"},
            {"$type": "DurationAttributeGetter"}]}}})");
        pest = Find<Testing::FakePest>("Pinchling");
        pest->SetConfig(Global<AssetStore>().Load<PestConfigAsset>("config/pests/pinchling")->Data());
    }

    Handle<Testing::FakePest> pest;
};

TEST_F(PestAdaptorTest, APestOnASideSlotNamesTheCounterIfAsked) {
    std::vector<Handle<IVisitorSlot>> slots;
    for (const Handle<GetVisitorSlotFromPest>& getter : Find("Slots")->GetComponents<GetVisitorSlotFromPest>()) {
        getter->OnGetAsObservable().Subscribe(this,
                                              [&slots](const Handle<IVisitorSlot>& slot) { slots.push_back(slot); });
    }
    for (const Handle<GetVisitorSlotFromPest>& getter : Find("Slots")->GetComponents<GetVisitorSlotFromPest>()) {
        getter->GetSlot(pest);
    }
    EXPECT_TRUE(slots.empty()) << "A pest without a slot gives nothing.";

    pest->OnAssignedToSlot(Find<AuxiliarySlotBehaviour>("Side"));
    for (const Handle<GetVisitorSlotFromPest>& getter : Find("Slots")->GetComponents<GetVisitorSlotFromPest>()) {
        getter->GetSlot(pest);
    }
    EXPECT_THAT(slots, ElementsAre(Find<VisitorSlotBehaviour>("Counter"), Find<AuxiliarySlotBehaviour>("Side")));
}

TEST_F(PestAdaptorTest, AnAttributeOfAnotherKindUnderTheNameGivesWayToTheFirstOfTheRightKind) {
    const Handle<GetAttributesFromPest> attributes = Find<GetAttributesFromPest>("Attributes");
    std::vector<std::string> got;
    const auto hits = attributes->AttributeGetters()[0].Cast<HitCountAttributeGetter>();
    hits->OnGetAttributeAsObservable().Subscribe(this, [&got] { got.push_back("hits"); });
    hits->OnGetAttributeValueAsObservable().Subscribe(this,
                                                      [&got](int value) { got.push_back(std::to_string(value)); });
    const auto lurk = attributes->AttributeGetters()[1].Cast<DurationAttributeGetter>();
    lurk->OnGetAttributeValueAsObservable().Subscribe(this,
                                                      [&got](float value) { got.push_back(Format("{0}s", value)); });

    attributes->GetAttributes(pest);
    EXPECT_THAT(got, ElementsAre("hits", "3", "4s"));
}

} // namespace

} // namespace Quill::FW2

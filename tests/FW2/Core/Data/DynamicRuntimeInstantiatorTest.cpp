/*
 * Drives an instantiator that keeps one instance of a loaded template beneath its own object.
 * LoadTemplate starts the request, the loader's loaded event is wired in the scene to
 * OnTemplateLoaded, and the resulting figure is announced to the fixture. Loading takes frames, so
 * the tests step before they look.
 */
#include "FW2/Core/Data/DynamicRuntimeInstantiator.h"
#include "Support/EngineTest.h"

namespace Quill::FW2 {
namespace {

class SampleFigure final : public BaseBehaviour {};
class SampleFigureInstantiator final : public DynamicRuntimeInstantiator<SampleFigure> {};

QUILL_REGISTER(SampleFigure, BaseBehaviour);
QUILL_REGISTER(SampleFigureInstantiator, DynamicRuntimeInstantiator<SampleFigure>);

class DynamicRuntimeInstantiatorTest : public Testing::EngineTest {
protected:
    DynamicRuntimeInstantiatorTest() {
        AddFile("figure.json", R"({"SampleFigure": {}})");
        AddFile("prop.json", "{}");
        LoadScene(R"({"/Stage": {
            "SampleFigureInstantiator": {"inheritLayer": true},
            "AssetReferenceGameObjectLoader": {"mode": "Manual", "onAssetLoadedEvent": ".:OnTemplateLoaded"}}})");
        _instantiator = Find<SampleFigureInstantiator>("Stage");
        _instantiator->OnInstantiatedAsObservable().Subscribe(
            this, [this](const Handle<SampleFigure>& figure) { _announced.push_back(figure); });
    }

    Handle<SampleFigureInstantiator> _instantiator;
    std::vector<Handle<SampleFigure>> _announced;
};

// Layer 3 is set on the stage before loading, and inheritLayer carries it over to the new figure.
TEST_F(DynamicRuntimeInstantiatorTest, ANewTemplateReplacesTheOldOneEvenAfterAPause) {
    Find("Stage")->SetLayer(3);
    _instantiator->LoadTemplate(AssetReference("figure"));
    Step(3);
    EXPECT_EQ(At(_announced, 0)->GetObject()->Layer(), 3);

    // Switching the component off and on must not make it lose track of the first instance. The
    // prop has no SampleFigure, so no second figure turns up, but it still replaces the old child
    // and the figure's load is released.
    _instantiator->SetEnabled(false);
    _instantiator->SetEnabled(true);
    _instantiator->LoadTemplate(AssetReference("prop"));
    Step(3);
    EXPECT_TRUE(At(_announced, 0).IsStale());
    EXPECT_FALSE(At(_announced, 1));
    EXPECT_EQ(Find("Stage")->ChildCount(), 1);
    EXPECT_EQ(AssetOperation::CountUnreleased("figure"), 0);
}

// No frame passes between the three requests, so they overlap. One child remains, and its
// SampleFigure shows that it came from the last request. The final sum of 0 includes the loads
// that were overtaken.
TEST_F(DynamicRuntimeInstantiatorTest, OfRequestsInOneFrameTheLastIsShown) {
    _instantiator->LoadTemplate(AssetReference("prop"));
    _instantiator->LoadTemplate(AssetReference("prop"));
    _instantiator->LoadTemplate(AssetReference("figure"));
    Step(8);
    ASSERT_EQ(Find("Stage")->ChildCount(), 1);
    EXPECT_TRUE(Find("Stage")->ChildAt(0)->GetComponent<SampleFigure>());

    Destroy(Find("Stage"));
    Step(3);
    EXPECT_EQ(AssetOperation::CountUnreleased("figure") + AssetOperation::CountUnreleased("prop"), 0);
}

} // namespace
} // namespace Quill::FW2

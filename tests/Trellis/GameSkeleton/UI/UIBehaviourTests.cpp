/*
 * Checks the helpers with which a behaviour validates and repairs component links that are meant
 * to point to views. The scene has one object with a canvas and a view and another with only a
 * canvas, which gives a valid link, a repairable one and a hopeless one. The helpers are called
 * statically through Checks, which makes them accessible.
 */
#include "Engine/UI/Canvas/Canvas.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

namespace Quill::Testing {

using namespace Trellis;

namespace {

/// Opens the checks to the test.
struct Checks : UIBehaviour {
    using UIBehaviour::GetViewComponentInSameGameObjectIfNotView;
    using UIBehaviour::GetViewComponentsInSameGameObjectIfNotView;
    using UIBehaviour::ValidateViewComponent;
    using UIBehaviour::ValidateViewComponents;
};

} // namespace

class UIBehaviourTest : public EngineTest {
protected:
    void SetUp() override {
        LoadScene(R"({"/Panel": {"Canvas": {}, "UIView": {}}, "/Plain": {"Canvas": {}}})");
        _view = Find<UIView>("Panel");
        _panelCanvas = Find<Canvas>("Panel");
        _plainCanvas = Find<Canvas>("Plain");
    }

    // Held as plain components, since the helpers accept links of that type and find out for
    // themselves whether a view is behind them.
    Handle<Component> _view;
    Handle<Component> _panelCanvas;
    Handle<Component> _plainCanvas;
};

TEST_F(UIBehaviourTest, ValidatesThatAComponentIsAView) {
    std::string message = "untouched";
    EXPECT_TRUE(Checks::ValidateViewComponent(_view, message));
    // An empty link counts as valid, and success leaves the message alone.
    EXPECT_TRUE(Checks::ValidateViewComponent(nullptr, message));
    EXPECT_EQ(message, "untouched");
    EXPECT_FALSE(Checks::ValidateViewComponent(_plainCanvas, message));
    EXPECT_EQ(message, "Component must inherit from Quill.Trellis.IUIView.");

    std::vector<Handle<Component>> empty;
    EXPECT_TRUE(Checks::ValidateViewComponents(&empty, message));
    EXPECT_TRUE(Checks::ValidateViewComponents(nullptr, message));
    // Cleared first, so that the text found afterwards must come from the failed check.
    message.clear();
    std::vector<Handle<Component>> components{_view, _panelCanvas, _plainCanvas};
    EXPECT_FALSE(Checks::ValidateViewComponents(&components, message));
    EXPECT_FALSE(message.empty());
}

TEST_F(UIBehaviourTest, RepairsLinksToAnotherComponentOfTheViewsObject) {
    EXPECT_EQ(Checks::GetViewComponentInSameGameObjectIfNotView(_panelCanvas), Handle<IUIView>(_view.As<IUIView>()));
    EXPECT_FALSE(Checks::GetViewComponentInSameGameObjectIfNotView(_plainCanvas));
    std::vector<Handle<Component>> components{_panelCanvas, _plainCanvas, _view};
    Checks::GetViewComponentsInSameGameObjectIfNotView(&components);
    // The list is repaired in place and keeps its length: the panel's canvas becomes its view, the
    // plain canvas becomes null, and the resulting duplicate stays.
    EXPECT_EQ(components, (std::vector<Handle<Component>>{_view, nullptr, _view}));
}

} // namespace Quill::Testing

#include "Engine/Graphics/Renderer.h"
#include "Engine/UI/Canvas/CanvasGroup.h"
#include "Engine/UI/CanvasElement.h"
#include "Engine/UI/ComponentCast.h"
#include "Engine/UI/Image.h"
#include "Support/EngineTest.h"

namespace Quill::Testing {
namespace {

/// An interface reached across from the component's own line of classes.
class IGlows : public virtual Object {
public:
    virtual int Glow() const = 0;
};

/// A component whose interface lies behind a virtual base, where the part's place is worked out at run time.
class Glowing final : public Component, public IGlows {
public:
    int Glow() const override { return 7; }
};

QUILL_REGISTER(Glowing, Component);

using ComponentCastTest = EngineTest;

TEST_F(ComponentCastTest, FindsThePartThatACastFinds) {
    LoadScene(R"({"/Box": {"Image": {}, "CanvasGroup": {}, "Glowing": {}}})");
    const Handle<SceneObject> box = Find("Box");
    // Each class is asked twice: the second answer comes from what the first one learned.
    for (int round = 0; round < 2; ++round) {
        for (const Ref<Component>& component : box->Components()) {
            Component& part = *component;
            EXPECT_EQ(CastByClass<CanvasElement>(part), dynamic_cast<CanvasElement*>(&part)) << part.ToString();
            EXPECT_EQ(CastByClass<CanvasGroup>(part), dynamic_cast<CanvasGroup*>(&part)) << part.ToString();
            EXPECT_EQ(CastByClass<Renderer>(part), dynamic_cast<Renderer*>(&part)) << part.ToString();
            EXPECT_EQ(CastByClass<IGlows>(part), dynamic_cast<IGlows*>(&part)) << part.ToString();
        }
    }
    EXPECT_EQ(CastByClass<IGlows>(*Find<Glowing>("Box"))->Glow(), 7);
}

} // namespace
} // namespace Quill::Testing

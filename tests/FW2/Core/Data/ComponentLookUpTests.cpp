/*
 * Checks two ways of finding things from a scene object: a getter that looks for a renderer, and a
 * descriptor that fetches its definition. The fixture subscribes to both streams of the getter and
 * writes what it hears into one string, so a test can compare order and count at once. The classes
 * declared here are registered because the scene JSON creates them by name.
 */
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Transform.h"
#include "FW2/Core/Data/DataDescriptor.h"
#include "FW2/Core/Data/GetComponent.h"
#include "Support/EngineTest.h"
#include "Vellum/Framework/RuntimeDefinition.h"

namespace Quill::FW2 {
namespace {

class GetRendererForTest final : public GetComponent<Renderer, MeshRenderer> {};
QUILL_REGISTER(GetRendererForTest, GetComponent<Renderer, MeshRenderer>);

class ConfigForLookUpTest final : public DataConfigBase {};
QUILL_REGISTER(ConfigForLookUpTest, DataConfigBase);

// Fetching hands out whatever the test has put in available, so a test decides from which moment
// the definition can be found.
class DescriptorForTest final
    : public DataBehaviour<RuntimeDefinition, ConfigForLookUpTest, DataConfigWrapper<ConfigForLookUpTest>, Transform> {
public:
    Ref<RuntimeDefinition> available;

private:
    Ref<RuntimeDefinition> FetchDefinition() const override { return available; }
};
QUILL_REGISTER(
    DescriptorForTest,
    DataBehaviour<RuntimeDefinition, ConfigForLookUpTest, DataConfigWrapper<ConfigForLookUpTest>, Transform>);

class ComponentLookUpTest : public Testing::EngineTest {
protected:
    ComponentLookUpTest() {
        LoadScene(R"({"/Getter": {"GetRendererForTest": {}}, "/Bare": {}, "/Sprite": {"SpriteRenderer": {}},
                      "/A": {"MeshRenderer": {}}, "/B": {"MeshRenderer": {}}})");
        _getter = Find<GetRendererForTest>("Getter");
        // A match of the base type Renderer adds the object's name, and a match of MeshRenderer
        // adds "!". An object with a mesh renderer is thus heard as "A!", and one with a sprite
        // renderer as its bare name.
        _getter->OnGetAsObservable().Subscribe(this,
                                               [this](const auto& found) { _heard += found->GetObject()->Name(); });
        _getter->OnGetAsBehaviourAsObservable().Subscribe(this, [this] { _heard += "!"; });
    }

    Handle<GetRendererForTest> _getter;
    std::string _heard;
};

// The sprite renderer is announced as a Renderer, yet the call returns false because it isn't a
// MeshRenderer. The target was filled by the first call and ends up empty, so a failed call clears
// it. Looking up a target adds nothing to the cache.
TEST_F(ComponentLookUpTest, SucceedsOnlyForTheBehaviourButPassesOnAnyMatch) {
    Handle<Renderer> target;
    EXPECT_TRUE(_getter->TryGetTarget(Find<Transform>("A"), target));
    EXPECT_FALSE(_getter->TryGetTarget(Find<Transform>("Sprite"), target));
    EXPECT_FALSE(_getter->TryGetTarget(Find<Transform>("Bare"), target));
    EXPECT_FALSE(_getter->TryGetTarget(nullptr, target));
    EXPECT_FALSE(target);
    EXPECT_EQ(_heard, "A!Sprite");
    EXPECT_TRUE(_getter->Components().empty());
}

// Cache stores silently and GetAndCache also announces, which is why B alone is heard. B is cached
// twice but held once, as the count of 2 below confirms.
TEST_F(ComponentLookUpTest, EmitsEachCachedComponentOnceWhileItExists) {
    _getter->Cache(Find<Transform>("A"));
    _getter->Cache(Find<Transform>("B"));
    _getter->GetAndCache(Find<Transform>("B"));
    EXPECT_EQ(std::exchange(_heard, ""), "B!");

    // The destroyed component keeps its place in the cache and is skipped when emitting. After
    // ClearCache a further emit adds nothing, so the log still holds a single "B!".
    DestroyImmediately(Find("A"));
    _getter->EmitCachedComponents();
    EXPECT_EQ(_getter->Components().size(), 2u);
    _getter->ClearCache();
    _getter->EmitCachedComponents();
    EXPECT_EQ(_heard, "B!");
}

// An empty result isn't cached, so the descriptor asks again on the next call. Once a definition
// is found it is kept, even after the source has gone back to null.
TEST_F(ComponentLookUpTest, ADescriptorKeepsLookingUntilItFindsItsDefinition) {
    LoadScene(R"({"/Cauldron": {"DescriptorForTest": {"identifier": {"key": "cauldron"}, "view": "."}}})");
    const auto descriptor = Find<DescriptorForTest>("Cauldron");
    EXPECT_EQ(descriptor->Config()->Key(), "cauldron");
    EXPECT_FALSE(descriptor->Definition());
    descriptor->available = New<RuntimeDefinition>();
    const Ref<RuntimeDefinition> first = descriptor->Definition();
    descriptor->available = nullptr;
    EXPECT_TRUE(first);
    EXPECT_EQ(descriptor->Definition(), first);
}

} // namespace
} // namespace Quill::FW2

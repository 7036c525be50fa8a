/*
 * Checks how a figure's look and animation follow the item or tool it is given, and how the
 * animator of a newly bound figure reaches its invoker. Most tests load the fox with extra
 * components written as JSON, put an item with a chosen key into the slot, run the component
 * concerned and read the result back from the figure. Skins are judged by the attachments that
 * show, because a composed skin carries a name of its own that does not tell what went into it.
 */
#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/InLevel/Figures/GetSkeletonAnimatorComponent.h"
#include "FW2/Core/InLevel/Figures/SkeletonAnimationKeyBasedSelector.h"
#include "FW2/Core/InLevel/Figures/SkeletonAnimationSkinBuilder.h"
#include "SpineExtensions/Commands/SpineSkeletonAnimatorInvoker.h"
#include "SpineExtensions/Support/FigureTest.h"
#include "Trellis/AssetManagement/StandardBinders.h"
#include "Vellum/Core/Catalog/ItemDefinitionBase.h"

namespace Quill::FW2 {
namespace {

// Holds whatever definition it was last given, so a test can make up a key. Until SetDefinition
// has run the definition is null.
class ItemWithoutCatalog final : public ItemBehaviour {
public:
    Ref<IItemDefinition> Definition() const override { return _definition; }
    void SetDefinition(const Ref<IItemDefinition>& definition) override { _definition = definition; }

private:
    Ref<IItemDefinition> _definition;
};

// A tool whose skin the test writes directly; an empty string means the tool brings none. The
// count of OnLoaded calls tells a build that used the skin from one that passed it over.
class FixedToolSkin final : public Component, public IToolSkinLoader {
public:
    std::string GetSkin() const override { return skin; }
    void OnLoaded() override { ++loads; }

    std::string skin;
    int loads = 0;
};
// The fox's JSON names this component, so it has to be registered to be created from there.
QUILL_REGISTER(FixedToolSkin, Component);

class ToolFigureTest : public Testing::FigureTest {
protected:
    // Controller and builder dress the same skeleton, both over the base skin night. The builder
    // has no skin groups of its own and reaches them through the controller it refers to, so rose
    // and its alternate tulip lead to pink for both.
    void LoadTool() {
        LoadFox(R"("FixedToolSkin": {}, "/Slot": {"ItemSlot": {"enabled": false}},
            "SkeletonAnimationSkinController": {"skeletonAnimation": ".", "itemSlot": "Slot", "baseSkins": ["night"],
                "skinGroups": [{"key": "rose", "alternateKeys": ["tulip"], "skin": "pink"}, {"key": "odd", "skin": "plaid"}]},
            "SkeletonAnimationSkinBuilder": {"skeletonAnimation": ".", "baseSkins": ["night"],
                "toolSkinLoader": ["."], "referenceControllers": ["."]})");
    }

    // The definition is read from an object that holds just the key, and the key may be empty.
    // Each call makes a new item and puts it in the slot; the slot is returned to be passed
    // straight on, though some callers want only the change.
    Handle<ItemSlot> SlotHolding(const std::string& key) {
        const Handle<IItem> item = SceneObject::Create(key)->AddComponent<ItemWithoutCatalog>();
        item->SetDefinition(ReadJson<Ref<ItemDefinitionBase>>(Json::MakeObject({{"key", key}})));
        Find<ItemSlot>("Slot")->SetItem(item);
        return Find<ItemSlot>("Slot");
    }

    /// The skins whose attachments show: "night pink".
    std::string Worn() const {
        const Ref<Skeleton> skeleton = Fox()->GetSkeleton();
        const SkeletonLayout& layout = skeleton->Data()->Layout();
        std::string worn;
        for (const std::string slotName : {"hat", "potion"}) {
            const int slot = layout.RequireSlot(slotName);
            const SkeletonAttachment* shown = skeleton->ShownAttachment(slot);
            // A skin is listed when the attachment it holds for the slot is the very one on show.
            // The hat is looked at before the potion, so "night pink" reads as a hat from night
            // and a potion from pink, and a slot that shows nothing adds no name.
            for (const Ref<SkeletonSkin>& skin : skeleton->Data()->Skins()) {
                if (shown && skin->Find(layout.RequireAttachmentKey(slot, slotName)) == shown) {
                    worn += (worn.empty() ? "" : " ") + skin->Name();
                }
            }
        }
        return worn;
    }
};

TEST_F(ToolFigureTest, TheControllerSetsSkinsByMainKeyOnlyAndKeepsItsSkinOnAnError) {
    LoadTool();
    const auto controller = Find<SkeletonAnimationSkinController>("Fox");
    // First the slot is empty, then it holds the alternate key. Neither changes what is worn, yet
    // the lookup alone does resolve tulip to pink.
    controller->SetSkinByItemKey(Find<ItemSlot>("Slot"));
    controller->SetSkinByItemKey(SlotHolding("tulip"));
    EXPECT_EQ(Worn(), "default");
    EXPECT_EQ(controller->GetSkinByItemKey(), "pink");

    // The main key lays pink over night in one composed skin. The call that throws must leave that
    // skin on, which is why the worn skins are read after it.
    controller->SetSkinByItemKey(SlotHolding("rose"));
    EXPECT_EQ(Fox()->GetSkeleton()->Skin()->Name(), "finalFox");
    EXPECT_THROW(controller->SetSkin("odd"), ArgumentError);
    EXPECT_EQ(Worn(), "night pink");
}

TEST_F(ToolFigureTest, TheBuilderLaysItemSkinsOverToolSkinsOverBaseSkins) {
    LoadTool();
    const auto builder = Find<SkeletonAnimationSkinBuilder>("Fox");
    const auto toolSkin = Find<FixedToolSkin>("Fox");
    builder->SetSkin();
    EXPECT_EQ(Worn(), "night");
    EXPECT_EQ(toolSkin->loads, 0);

    toolSkin->skin = "green";
    builder->SetSkin();
    EXPECT_EQ(Worn(), "night green");
    EXPECT_EQ(toolSkin->loads, 1);

    // The tool still offers green, so pink in its place shows that the item's skin goes on top.
    // Unlike the controller's own setter, the builder accepts the alternate key.
    SlotHolding("tulip");
    builder->SetSkin();
    EXPECT_EQ(Worn(), "night pink");

    Screen::SetSize(400, 500);
    LoadScene(R"({"/Camera": {"position": [0, 2.1], "Camera": {"size": 2.5, "background": "#f3e6d0"}}})");
    Step();
    Testing::Frame::Draw().Save("fox-composed-skin");
}

TEST_F(ToolFigureTest, TheSelectorPlaysTheItemsGroupAndThenTheFixedOnes) {
    LoadFox(R"("SpineSkeletonAnimationController": {}, "/Slot": {"ItemSlot": {"enabled": false}},
        "SpineSkeletonAnimator": {"animationCommands": [
            {"key": "add_rose", "commands": [{"key": "a", "animationName": "cheer"}]},
            {"key": "rest", "commands": [{"key": "a", "type": "QueueTrack", "animationName": "idle"}]}]},
        "SkeletonAnimationKeyBasedSelector": {"animator": ".", "prefix": "old_", "additionalCommands": ["rest"]})");
    const auto selector = Find<SkeletonAnimationKeyBasedSelector>("Fox");
    // An empty slot and an item with an empty key both run nothing, not even the additional
    // command.
    selector->RunCommandByItemKey(Find<ItemSlot>("Slot"));
    selector->RunCommandByItemKey(SlotHolding(""));
    EXPECT_EQ(Playing(), "nothing");

    // The command that runs is add_ plus rose, so the configured old_ does not stay in front of
    // it. The rest command then only queues idle, which is why cheer plays first and idle is seen
    // a second later.
    selector->AddPrefix("add_");
    selector->RunCommandByItemKey(SlotHolding("rose"));
    EXPECT_EQ(Playing(), "cheer");
    StepSeconds(1);
    EXPECT_EQ(Playing(), "idle");
}

TEST_F(ToolFigureTest, TheAnimatorOfAFreshlyBoundObjectIsHandedOn) {
    // The chain is wired in the scene's JSON: binding calls Get, and Get hands the animator it
    // finds to the invoker's SetAnimator.
    LoadScene(R"({"/Stand": {"GameObjectBinder": {"onBindAsset": ".:GetSkeletonAnimatorComponent.Get"},
                             "GetSkeletonAnimatorComponent": {"onGet": ".:SetAnimator"}, "SpineSkeletonAnimatorInvoker": {}}})");
    Find<GameObjectBinder>("Stand")->BindAsset(Global<AssetStore>().Load<SceneObject>("templates/Fox"));
    EXPECT_EQ(Find<SpineSkeletonAnimatorInvoker>("Stand")->Animator(),
              Find("Stand")->GetComponentInChildren<SpineSkeletonAnimator>());
    // Two empty handles would also have compared equal, so this makes sure there is an animator at
    // all.
    EXPECT_TRUE(Find<SpineSkeletonAnimatorInvoker>("Stand")->Animator());
}

} // namespace
} // namespace Quill::FW2

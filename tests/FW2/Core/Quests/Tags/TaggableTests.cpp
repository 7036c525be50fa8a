/*
 * These tests drive tag registration from scene objects into a session's registry, and then read
 * it back directly and through finders. Giving a taggable a session registers it once under each
 * of its tags, and deregistering takes one such entry away again. A finder either searches what is
 * registered at that moment or watches for later arrivals. The fixture keeps the session and
 * registry of the first attempt, so a test can go on registering there after the level has moved
 * on.
 */
#include "FW2/Core/Data/Tags/TagDatabase.h"
#include "FW2/Core/Data/Tags/TaggableRegistry.h"
#include "FW2/Core/Level/LevelFixture.h"
#include "FW2/Core/Quests/Tags/TaggableBehaviour.h"
#include "FW2/Core/Quests/Tags/TaggableFinder.h"

namespace Quill::FW2 {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A thief mage, a thief and a ranger, and finders that look for thieves that are mages, or for either.
class TaggableTest : public Testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        LoadGameScene(GameScene::DialogueTester, R"({
          "/Both": {"TaggableBehaviour": {"taggable": {"tags": ["thief", "mage"]}}},
          "/Thief": {"TaggableBehaviour": {"taggable": {"tags": ["thief"]}}},
          "/Ranger": {"TaggableBehaviour": {"taggable": {"tags": ["ranger"]}}},
          "/All": {"TaggableFinder": {"query": {"$type": "TaggableFinder.MultipleTagQuery",
                                                "tags": ["thief", "mage"], "operator": "And"}}},
          "/Any": {"TaggableFinder": {"query": {"$type": "TaggableFinder.MultipleTagQuery",
                                                "tags": ["mage", "thief"], "operator": "Or"}}},
          "/Thieves": {"TaggableFinder": {"query": {"$type": "TaggableFinder.SingleTagQuery", "tag": "thief"}}}})");
        session = Begin("l02", "v1");
        registry = session->TaggableRegistry();
    }

    // Whatever TryGet answers is dropped, so a key that is not found shows up only in the caller's
    // expectations.
    static Ref<ITag> Tag(const std::string& key) {
        Ref<ITag> tag;
        TagDatabase::TryGet(key, tag);
        return tag;
    }
    Handle<TaggableBaseBehaviour> Taggable(const std::string& name) const { return Find<TaggableBehaviour>(name); }

    std::vector<Handle<TaggableBaseBehaviour>> Emitted(const std::string& finderName) {
        std::vector<Handle<TaggableBaseBehaviour>> found;
        Find<TaggableFinder>(finderName)
            ->OnFoundAsObservable()
            .Subscribe(this, [&found](const Handle<TaggableBaseBehaviour>& taggable) { found.push_back(taggable); });
        // The subscription comes first because the finds are handed out during this call, and the
        // list is returned right after it.
        Find<TaggableFinder>(finderName)->FindAndEmitTaggedObjects(session);
        return found;
    }

    Handle<LevelSession> session;
    Ref<TaggableRegistry> registry;
};

TEST_F(TaggableTest, TheRegistryListsAnObjectUnderEachTagAsOftenAsItIsRegistered) {
    int registered = 0;
    int deregistered = 0;
    registry->OnTaggedObjectRegisteredAsObservable().Subscribe(this, [&registered] { ++registered; });
    registry->OnTaggedObjectDeregisteredAsObservable().Subscribe(this, [&deregistered] { ++deregistered; });

    Taggable("Both")->SetLevelSession(session);
    Taggable("Both")->SetLevelSession(session);
    EXPECT_EQ(registered, 4) << "Once for each tag, and again for the same session.";
    std::vector<Handle<TaggableBaseBehaviour>> mages;
    EXPECT_TRUE(registry->TryGetTaggedObjects(Tag("mage"), mages));
    EXPECT_THAT(mages, ElementsAre(Taggable("Both"), Taggable("Both")));

    // One call undoes one registration: two tags give two events, and the second entry under each
    // tag stays, so the mage lookup below still succeeds.
    Taggable("Both")->DeregisterFromCurrentSession();
    EXPECT_EQ(deregistered, 2);
    EXPECT_TRUE(registry->TryGetTaggedObjects(Tag("mage"), mages));
    Taggable("Both")->DeregisterFromCurrentSession();
    // The second call removed the last mage. The failed lookup also empties the list that the
    // earlier one had filled.
    EXPECT_FALSE(registry->TryGetTaggedObjects(Tag("mage"), mages));
    EXPECT_THAT(mages, IsEmpty());
    Taggable("Ranger")->DeregisterFromCurrentSession();
    EXPECT_EQ(deregistered, 4) << "What was never registered leaves without a word.";

    Handle<TaggableProvider> provider;
    Taggable("Thief")->SetLevelSession(session);
    // Thief is the only object under its tag by now, and it is no TaggableProvider, so the typed
    // lookup fails although the tag has an entry.
    EXPECT_FALSE(registry->TryGetTaggedObject(Tag("thief"), provider)) << "Only the first is looked at.";
}

TEST_F(TaggableTest, QueriesCombineTagsAndFindEachObjectOnce) {
    for (const char* name : {"Both", "Thief", "Ranger"}) {
        Taggable(name)->SetLevelSession(session);
    }
    // Only Both carries the two tags that the And query asks for.
    EXPECT_THAT(Emitted("All"), ElementsAre(Taggable("Both")));
    // Both is listed under mage and under thief, yet the Or query emits it once.
    EXPECT_THAT(Emitted("Any"), UnorderedElementsAre(Taggable("Both"), Taggable("Thief")));
    // A single tag gives its objects in the order the loop registered them.
    EXPECT_THAT(Emitted("Thieves"), ElementsAre(Taggable("Both"), Taggable("Thief")));

    Taggable("Both")->DeregisterFromCurrentSession();
    TaggableFinder::Found found;
    // Thief is still registered, but And needs both tags on one object.
    EXPECT_FALSE(Find<TaggableFinder>("All")->TryFindTaggedObjects(found)) << "Nobody is a mage any more.";
}

TEST_F(TaggableTest, AWatchingFinderReportsNewcomersOncePerTagAndOnlyTaggableComponents) {
    const Handle<TaggableFinder> thieves = Find<TaggableFinder>("Thieves");
    Taggable("Thief")->SetLevelSession(session);
    std::vector<Handle<TaggableBaseBehaviour>> found;
    thieves->OnFoundAsObservable().Subscribe(
        this, [&found](const Handle<TaggableBaseBehaviour>& taggable) { found.push_back(taggable); });
    thieves->ObserveAndEmitTaggedObjects(session);
    EXPECT_THAT(found, IsEmpty()) << "Those already there are not reported.";

    const Ref<TaggableMixin> fieldEffect = ReadJson<Ref<TaggableMixin>>(Json::Parse(R"({"tags": ["thief"]})"));
    // The mixin carries the watched tag but is no TaggableBaseBehaviour, so the finder passes over
    // it.
    registry->RegisterTaggedObject(fieldEffect);
    Taggable("Both")->SetLevelSession(session);
    // Both arrives once for thief and once for mage, and each arrival is reported although the
    // query names only thief.
    EXPECT_THAT(found, ElementsAre(Taggable("Both"), Taggable("Both")));

    director->InitLevel();
    thieves->SetLevelSession(director->RootSession());
    // The fixture's registry still belongs to the first session, which the finder has left, so
    // this registration adds nothing to the two finds.
    registry->RegisterTaggedObject(Taggable("Thief"));
    EXPECT_EQ(found.size(), 2u) << "A finder moved to the next attempt stops watching the last.";
}

} // namespace

} // namespace Quill::FW2

#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Config/Workers/WorkerCatalog.h"
#include "FW2/Core/Data/KeyedEnumerations.h"
#include "FW2/Core/InLevel/Workers/WorkerAbilities.h"
#include "FW2/Core/Save/Characters/WorkerSaveData.h"
#include "FW2/Core/Save/PlayerInventoryData.h"
#include "FW2/Core/Save/PlayerSaveData.h"
#include "FW2/Support/GameTest.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::Testing {

namespace {

/// Notes what a worker's ability hands it: the ability, the worker and the attribute's value at the worker's level.
template <class TAttribute>
class NotingWorkerAttributeGetter : public GetAttributeFromWorkerAbilityOnAbilityInstantiated<TAttribute> {
public:
    std::vector<std::string> notes;

private:
    void OnGetAttribute(const Handle<WorkerAbilityBehaviour>& ability, const Handle<WorkerBehaviour>& worker,
                        const Ref<TAttribute>& attribute) override {
        notes.push_back(ability->GetObject()->Name() + " of " + worker->GetObject()->Name() + ": " +
                        ToText(attribute->ValueAtLevel(worker->WorkerLevel())));
    }
};

class NotingCooldownGetter final : public NotingWorkerAttributeGetter<AbilityConfig::CooldownTimeAttribute> {};
class NotingBonusValueGetter final : public NotingWorkerAttributeGetter<AbilityConfig::BonusValueAttribute> {};

QUILL_REGISTER(NotingCooldownGetter,
               GetAttributeFromWorkerAbilityOnAbilityInstantiated<AbilityConfig::CooldownTimeAttribute>);
QUILL_REGISTER(NotingBonusValueGetter,
               GetAttributeFromWorkerAbilityOnAbilityInstantiated<AbilityConfig::BonusValueAttribute>);

/// Ember with its bellows, whose cooldown falls from 30 seconds at level 1 to 26 at level 3, and getters of its
/// cooldown, one of them pointed at the bonus, and of its bonus value.
class WorkerAttributeGetterTest : public GameTest {
protected:
    void SetUp() override {
        BootGame();
        LoadGameScene(GameScene::VenueGameplay, R"json({
          "/Bar": {"UIView": {}},
          "/Ember": {"WorkerBehaviour": {"identifier": "@config/workers/ember", "uiView": "/Bar"}},
          "/Bellows": {
            "WorkerAbilityBehaviour": {
              "identifier": {"config": "@config/abilities/busy_bellows", "worker": "@config/workers/ember"},
              "onInstantiate": [".:NotingCooldownGetter.OnAbilityInstantiate", "/Named:OnAbilityInstantiate",
                                ".:NotingBonusValueGetter.OnAbilityInstantiate"]
            },
            "NotingCooldownGetter": {}, "NotingBonusValueGetter": {}},
          "/Named": {"NotingCooldownGetter": {"attributeIdentifier": "@config/abilities/attributes/bonus"}}})json");
    }

    std::vector<std::string> Notes(const std::string& name) {
        return std::exchange(Find<NotingCooldownGetter>(name)->notes, {});
    }
};

TEST_F(WorkerAttributeGetterTest, TheAttributeIsReadAtTheLevelOfTheWorkerThatThePlayerOwns) {
    AcquireSampleWorker("ember");
    Save()->Inventory()->GetWorker("ember")->SetLevel(3);

    Find<WorkerAbilityBehaviour>("Bellows")->OnInstantiate(Find<WorkerBehaviour>("Ember"));
    EXPECT_THAT(Notes("Bellows"), testing::ElementsAre("Bellows of Ember: 26"));
    // An identifier that names an attribute of another kind falls back to the first of the getter's kind.
    EXPECT_THAT(Notes("Named"), testing::ElementsAre("Bellows of Ember: 26"));
    EXPECT_THAT(Find<NotingBonusValueGetter>("Bellows")->notes, testing::ElementsAre("Bellows of Ember: 0.4"));
}

TEST_F(WorkerAttributeGetterTest, AnAbilityWithoutAWorkerOrNoneAtAllIsPassedOver) {
    const Handle<NotingCooldownGetter> getter = Find<NotingCooldownGetter>("Bellows");
    getter->OnAbilityInstantiate(nullptr);
    getter->OnAbilityInstantiate(Find<WorkerAbilityBehaviour>("Bellows"));
    EXPECT_TRUE(getter->notes.empty()) << "The bellows have not been given to Ember yet.";
    // A worker the player lacks is read at level 1.
    Find<WorkerAbilityBehaviour>("Bellows")->OnInstantiate(Find<WorkerBehaviour>("Ember"));
    EXPECT_THAT(Notes("Bellows"), testing::ElementsAre("Bellows of Ember: 30"));
}

} // namespace

} // namespace Quill::Testing

#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Enumerations.h"
#include "FW2/Core/Economy/Rewards/FixedRewardDefinitions.h"
#include "Vellum/Core/Fwd.h"
#include "Vellum/Core/Scenario/ScenarioTimeline.h"
#include "Vellum/Framework/DefinitionCatalog.h"

#include <string>
#include <vector>

namespace Quill::FW2 {

/// Everything that one play of a level needs: its goal, its limit, what is on the counter and who comes in.
class LevelVariant final : public DataConfigBase,
                           public RewardsMixIn<LevelRewardDefinition>,
                           public virtual IHasListElementLabel {
public:
    /// A kind of goal or limit, and how much of it.
    template <class TEnum>
    struct EnumField {
        static void Describe(TypeBuilder<EnumField>& builder) {
            builder.template Field<&EnumField::type>("type").template Field<&EnumField::value>("value");
        }

        TEnum type{};
        int value = 0;
    };

    static void Describe(TypeBuilder<LevelVariant>& type);

    int Difficulty() const { return _difficulty; }
    Constants::GoalType GoalType() const { return _goal.type; }
    int GoalValue() const { return _goal.value; }
    Constants::LimitType LimitType() const { return _limit.type; }
    /// Patrons or seconds.
    int LimitValue() const { return _limit.value; }
    Constants::FailFlags FailFlags() const { return _failFlags; }

    const std::vector<Ref<ILevelMutatorDefinition>>& Mutators() const { return _mutators; }
    /// Empty when the chapter's items are used.
    Ref<IItemCatalog> Items() const;
    /// The chapter's items, given as its catalog, when the variant has none of its own.
    Ref<IItemCatalog> ItemsOr(const Ref<IItemCatalog>& chapterItems) const;
    Ref<ToolCatalog> Tools() const;
    /// A `LevelTimeline`.
    const Ref<ScenarioTimelineBase>& Timeline() const { return _timeline; }

    bool HasGameplayTutorial() const { return static_cast<bool>(_gameplayTutorial); }
    const Ref<TutorialSequenceDefinition>& GameplayTutorial() const { return _gameplayTutorial; }
    bool HasVenueHubTutorial() const { return static_cast<bool>(_venueHubTutorial); }
    const Ref<TutorialSequenceDefinition>& VenueHubTutorial() const { return _venueHubTutorial; }

    std::string ListElementLabel() const override;
    std::string ToString() const override { return ListElementLabel(); }

private:
    int _difficulty = 1;
    EnumField<Constants::GoalType> _goal;
    EnumField<Constants::LimitType> _limit;
    Constants::FailFlags _failFlags = Constants::FailFlags::None;
    std::vector<Ref<ILevelMutatorDefinition>> _mutators;
    DefinitionCatalogWrapper<IItemCatalog> _items;
    DefinitionCatalogWrapper<ToolCatalog> _tools;
    Ref<ScenarioTimelineBase> _timeline;
    Ref<TutorialSequenceDefinition> _gameplayTutorial;
    Ref<TutorialSequenceDefinition> _venueHubTutorial;
};

} // namespace Quill::FW2

#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Data/Tags/TagKinds.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Mechanics/CharacterSignals.h"
#include "FW2/Core/Mechanics/Fwd.h"
#include "FW2/Core/Quests/Tasks/TaskModule.h"
#include "Vellum/Core/Items/ItemSignals.h"
#include "Vellum/Framework/DataConfig.h"

#include <vector>

/// Modules that count what happens in a level while it is played. The count is committed when the level is won, so a
/// lost level adds nothing.
namespace Quill::FW2 {

/// A module that counts one in-level event.
using LevelCountingTaskModule = CountingTaskModule<LevelTaskModule>;

/// The coins a won level paid.
class CoinsEarnedTaskModule final : public LevelCountingTaskModule {
public:
    virtual void OnCoinsEarned(const IOnCoinsEarned& e);

private:
    Subscription Listen() override;
};

/// The tips a won level paid.
class TipsEarnedTaskModule final : public LevelCountingTaskModule {
public:
    virtual void OnTipsEarned(const IOnTipsEarned& e);

private:
    Subscription Listen() override;
};

/// The hearts a won level collected.
class HeartCollectedTaskModule final : public LevelCountingTaskModule {
public:
    virtual void OnHeartsCollected(const IOnHeartsCollected& e);

private:
    Subscription Listen() override;
};

/// The golden hearts a won level collected.
class GoldenHeartCollectedTaskModule final : public LevelCountingTaskModule {
public:
    virtual void OnGoldenHeartsCollected(const IOnGoldenHeartsCollected& e);

private:
    Subscription Listen() override;
};

/// Times the combo meter reached its top.
class Combo5xTaskModule final : public LevelCountingTaskModule {
public:
    virtual void On5xCombo(const IOn5xCombo& e);

private:
    Subscription Listen() override;
};

/// Items served; with "specifyItem", only that item.
class ItemServedTaskModule final : public LevelCountingTaskModule {
public:
    static void Describe(TypeBuilder<ItemServedTaskModule>& type);

    virtual void OnItemServed(const IOnItemServedEventData& e);

private:
    Subscription Listen() override;

    bool _specifyItem = false;
    DataConfigWrapper<ItemConfig> _item;
};

/// Patrons who left without their order.
class PatronLeftDissatisfiedTaskModule final : public LevelCountingTaskModule {
public:
    virtual void OnPatronLeftDissatisfied(const IOnPatronUnservedEventData& e);

private:
    Subscription Listen() override;
};

/// Patrons' perks that went off.
class PatronPerkActivatedTaskModule final : public LevelCountingTaskModule {
public:
    virtual void OnPatronPerkActivated(const IOnPatronPerkActivatedEventData& e);

private:
    Subscription Listen() override;
};

/// Patrons served; with "specifyRarity" or "specifyTag", only those of that rarity or race.
class PatronServedTaskModule final : public LevelCountingTaskModule {
public:
    static void Describe(TypeBuilder<PatronServedTaskModule>& type);

    virtual void OnPatronServed(const IOnPatronServedEventData& e);

private:
    Subscription Listen() override;
    bool Passes(const Ref<PatronConfig>& patron) const;

    bool _specifyRarity = false;
    Constants::PatronRarity _rarity = Constants::PatronRarity::Common;
    bool _specifyTag = false;
    CharacterRaceTagRef _tag;
};

/// Pests driven off; with "specifyPest", only those listed.
class PestEliminatedTaskModule final : public LevelCountingTaskModule {
public:
    static void Describe(TypeBuilder<PestEliminatedTaskModule>& type);

    virtual void OnPestEliminated(const IOnPestEliminatedEventData& e);

private:
    Subscription Listen() override;

    bool _specifyPest = false;
    std::vector<DataConfigWrapper<PestConfig>> _pests;
};

/// The seconds that one tool was at work.
class ToolActivatedTaskModule final : public LevelCountingTaskModule {
public:
    static void Describe(TypeBuilder<ToolActivatedTaskModule>& type);

    virtual void OnToolActivatedDurationEnded(const IOnToolActivatedDurationEnded& e);

private:
    Subscription Listen() override;

    DataConfigWrapper<IToolConfig> _tool;
};

/// Workers summoned into a level; with "specifyWorker", only that one. They come while the level is set up, before it
/// starts, so they count whether or not it runs yet.
class WorkerSummonedTaskModule final : public LevelCountingTaskModule {
public:
    static void Describe(TypeBuilder<WorkerSummonedTaskModule>& type);

    virtual void OnWorkerSummoned(const IOnWorkerSummonedEventData& e);

private:
    Subscription Listen() override;

    bool _specifyWorker = false;
    DataConfigWrapper<IWorkerConfig> _worker;
};

} // namespace Quill::FW2

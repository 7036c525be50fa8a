#pragma once

#include "FW2/Core/AppServices/GameSessionCache.h"
#include "FW2/Core/Economy/Tasks/EpicConfig.h"
#include "FW2/Core/Profile/Quests/QuestListDataProvider.h"

#include <optional>
#include <string>
#include <vector>

namespace Quill::FW2 {

/// One epic of the epics list.
class PlayerEpicData final : public PlayerTieredQuestData {
public:
    PlayerEpicData(Constants::QuestState state, const Ref<IEpicTierData>& tierData,
                   const Ref<IEpicDefinition>& epicDefinition, const Ref<IEpicSaveData>& epicData);

    const Ref<IEpicDefinition>& Definition() const { return _epicDefinition; }
    const Ref<IEpicSaveData>& Data() const { return _epicData; }
    const Ref<IEpicTierData>& TierData() const { return _epicTierData; }

private:
    Ref<IEpicDefinition> _epicDefinition;
    Ref<IEpicSaveData> _epicData;
    Ref<IEpicTierData> _epicTierData;
};

/// The game's epics as the epics tab lists them: each with its current tier and state, claimable first, then
/// available and completed; and an epic's tier record on demand.
///
/// An epic's record is found by its key, never by its place: the save keeps records in the order they were made, and
/// epics that a player never met have none.
class EpicListDataProvider final : public GameSkeletonBehaviour<EpicListDataProvider> {
public:
    /// What the list's evaluators share: the epic in hand and its record.
    class EpicEvaluator : public virtual Object {
    public:
        const Ref<IEpicDefinition>& EpicDefinition() const { return _epicDefinition; }
        void SetEpicDefinition(const Ref<IEpicDefinition>& definition) { _epicDefinition = definition; }
        const Ref<IEpicSaveData>& EpicSaveData() const { return _epicSaveData; }
        void SetEpicSaveData(const Ref<IEpicSaveData>& data) { _epicSaveData = data; }

        virtual void AssignEpic(const Ref<IEpicDefinition>& epicDefinition, const Ref<IEpicSaveData>& epicData);

    private:
        Ref<IEpicDefinition> _epicDefinition;
        Ref<IEpicSaveData> _epicSaveData;
    };

    /// The current tier: the first that is not claimed, or the last when all are.
    class EpicTierEvaluator final : public EpicEvaluator {
    public:
        Ref<ITaskTier> Select(const std::vector<Ref<TaskTier>>& tiers) const;
    };

    /// Whether the tier in hand is claimed, which for the current tier means every tier is.
    class EpicCompletionEvaluator final : public EpicEvaluator {
    public:
        bool Evaluate(const Ref<IEpicTierData>& tierData) const;
    };

    /// No epic is ever locked.
    class EpicLockEvaluator final : public EpicEvaluator {
    public:
        bool Evaluate(const Ref<IEpicDefinition>& quest) const;
    };

    /// Whether the epic's progress has reached the tier's target; an epic counted in seconds asks for 60 a unit.
    class EpicClaimableEvaluator final : public EpicEvaluator {
    public:
        static void Describe(TypeBuilder<EpicClaimableEvaluator>& type);

        bool Evaluate(const Ref<ITaskTier>& taskTier) const;
        bool IsQuestSecondBased() const;

    private:
        std::vector<Handle<EpicConfigAsset>> _secondsBasedQuests;
    };

    using EpicList = std::vector<Ref<PlayerEpicData>>;

    static void Describe(TypeBuilder<EpicListDataProvider>& type);

    EpicListDataProvider();

    void Initialize();
    void Reload();
    /// The list built last, built again first with `reload`; none before the first build.
    const std::optional<EpicList>& CollectEpicListData(bool reload);
    /// Makes the epic's record and the tier's when they are missing. False, with what could not be found left empty,
    /// for a key or a tier that the catalog does not have.
    bool GetEpicQuestTier(const std::string& key, int tierIndex, Ref<IEpicSaveData>& epicData,
                          Ref<IEpicTierData>& tierData);
    static EpicList SortQuestsByState(const EpicList& epics);

    const std::string& EpicsKey() const { return _epicsKey; }
    void SetEpicsKey(const std::string& key) { _epicsKey = key; }

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FillReferences();
    Ref<EpicCatalog> Catalog() const;
    EpicList BuildList();
    Ref<PlayerEpicData> BuildEntry(const Ref<IEpicDefinition>& epic);

    // Kept once taken, so the const look-ups may take it too.
    mutable GameSessionCache _session;
    std::optional<EpicList> _epicDataList;
    Ref<EpicTierEvaluator> _epicTierEvaluator;
    Ref<EpicClaimableEvaluator> _epicClaimableEvaluator;
    Ref<EpicLockEvaluator> _epicLockEvaluator;
    Ref<EpicCompletionEvaluator> _epicCompletionEvaluator;
    std::string _epicsKey;
};

} // namespace Quill::FW2

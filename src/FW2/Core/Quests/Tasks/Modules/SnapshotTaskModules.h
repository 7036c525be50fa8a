#pragma once

#include "FW2/Core/Config/Fwd.h"
#include "FW2/Core/Events/ProgressSignals.h"
#include "FW2/Core/Quests/Tasks/TaskModule.h"
#include "FW2/Core/Save/Fwd.h"
#include "Vellum/Framework/DataConfig.h"

#include <cstdint>
#include <string>
#include <vector>

/// Modules that count something the save holds already: decorations, stars, tool upgrades. The task's saved total
/// stands for what was counted before, so a task that starts late catches up with what the player owns.
namespace Quill::FW2 {

/// Counts a number in the chapters' records. The delta is the count now less the count the task already has.
template <class TModule>
class SnapshotTaskModule : public TModule {
public:
    static void Describe(TypeBuilder<SnapshotTaskModule>& type) {
        type.template Base<TModule>()
            .template Field<&SnapshotTaskModule::_specifyVenue>("specifyVenue")
            .template Field<&SnapshotTaskModule::_chapter>("chapter");
    }

    std::int64_t DeltaProgress() const override { return _current - _initial; }

    void Start(const Ref<ITaskTracker>& taskTracker) override {
        _subscription.Dispose();
        _subscription = Listen();
        TModule::Start(taskTracker);
        CatchUp();
    }

    void Stop() override {
        _subscription.Dispose();
        _subscription = {};
        TModule::Stop();
    }

    /// After the tracker has read the delta, it is counted.
    void Update(std::int64_t deltaProgress) override {
        TModule::Update(deltaProgress);
        _initial = _current;
    }

protected:
    virtual Subscription Listen() { return {}; }
    /// The key of the task record whose total is what was counted before.
    virtual const std::string& QuestKey() const = 0;
    virtual std::int64_t CountIn(const Ref<IChapterSaveData>& chapter) const = 0;

    bool SpecifiesVenue() const { return _specifyVenue; }
    std::string ChapterKey() const { return _chapter.ConfigKey(); }
    /// The chapter of the venue in the last visited season's record; empty when there is none.
    Ref<IChapterSaveData> VenueChapter() const;
    std::int64_t CountAll() const;
    std::int64_t Current() const { return _current; }
    void SetCurrent(std::int64_t count) { _current = count; }

    void Report() { this->Update(DeltaProgress()); }
    void ReportAndCommit() {
        Report();
        this->Commit();
    }

private:
    void CatchUp();

    bool _specifyVenue = false;
    DataConfigWrapper<IChapterConfig> _chapter;
    std::int64_t _initial = 0;
    std::int64_t _current = 0;
    Subscription _subscription;
};

/// Decorations bought; with "specifyVenue", those of one chapter.
class DecorationUnlockedTaskModule final : public SnapshotTaskModule<TaskModule> {
public:
    static void Describe(TypeBuilder<DecorationUnlockedTaskModule>& type);

    virtual void OnDecorationUnlocked(const IOnDecorationUnlocked& e);

private:
    Subscription Listen() override;
    const std::string& QuestKey() const override { return _decorQuestkey; }
    std::int64_t CountIn(const Ref<IChapterSaveData>& chapter) const override;

    std::string _decorQuestkey;
};

/// Stars earned, recounted at each won level; with "specifyVenue", those of one chapter.
class StarsCompletedTaskModule final : public SnapshotTaskModule<LevelTaskModule> {
public:
    static void Describe(TypeBuilder<StarsCompletedTaskModule>& type);

    void OnLevelCompleted(const IOnLevelCompletedEventData& e) override;

private:
    const std::string& QuestKey() const override { return _starQuestKey; }
    std::int64_t CountIn(const Ref<IChapterSaveData>& chapter) const override;

    std::string _starQuestKey;
};

/// Tool upgrades bought, or with "specifyLevel" the tools that have reached "level"; with "specifyVenue", those of
/// one chapter.
class ToolUpgradedTaskModule final : public SnapshotTaskModule<TaskModule> {
public:
    static void Describe(TypeBuilder<ToolUpgradedTaskModule>& type);

    virtual void OnToolUpgraded(const IOnToolUpgraded& e);

private:
    Subscription Listen() override;
    const std::string& QuestKey() const override { return _toolQuestKey; }
    std::int64_t CountIn(const Ref<IChapterSaveData>& chapter) const override;

    bool _specifyLevel = false;
    int _level = 0;
    std::string _toolQuestKey;
};

} // namespace Quill::FW2

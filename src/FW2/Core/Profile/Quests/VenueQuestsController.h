#pragma once

#include "Engine/Async/Routine.h"
#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Profile/Quests/QuestListDataProvider.h"
#include "FW2/Core/Widgets/Cells/ILayoutCellEvents.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

class QuestDataSource;

/// The venue quest screen's way to its chapter's quests: it points the quest list at the chapter of the screen's
/// options, answers the list, the counts and single tiers, and closes the screen.
class VenueQuestsController final : public BaseBehaviour, public ILayoutCellEvents {
public:
    static void Describe(TypeBuilder<VenueQuestsController>& type);

    /// Without options, the quests of season "s01", chapter "c01".
    void OnSceneLoadedWithOptions(const Ref<VenueQuestSceneOptions>& options);
    /// Collected again with `reload`; none before the first collection.
    std::optional<QuestListDataProvider::QuestList> GetChapterQuestListData(bool reload);
    int GetChapterQuestCompletionCount() const;
    int GetChapterQuestCompletedCount() const;
    bool TryGetChapterQuestTier(const std::string& questKey, int tierIndex, Ref<IChapterQuestData>& questData,
                                Ref<IQuestTierData>& tierData);
    void OnBackButtonPressed(const Ref<UIButtonClickEvent>& click);
    Observable<> OnDismissAsObservable() const { return _onDismiss; }
    void OnCellShown(const UIGridLayoutEvent& e) override;
    void OnCellHidden(const UIGridLayoutEvent& e) override;

    const Handle<QuestListDataProvider>& GetQuestListDataProvider() const { return _questListDataProvider; }
    const Handle<QuestDataSource>& DataSource() const { return _dataSource; }
    void SetResolver(const Handle<IUIResolver>& resolver) { _resolver = resolver; }
    const Ref<VenueQuestSceneOptions>& Options() const { return _options; }

private:
    Routine ResolveAndDismiss(Ref<UIButtonClickEvent> click);

    Event<> _onDismiss;
    Handle<QuestDataSource> _dataSource;
    Handle<QuestListDataProvider> _questListDataProvider;
    Handle<IUIResolver> _resolver;
    Ref<VenueQuestSceneOptions> _options;
};

} // namespace Quill::FW2

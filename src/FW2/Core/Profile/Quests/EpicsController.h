#pragma once

#include "FW2/Core/AppServices/Screens/SceneOptions.h"
#include "FW2/Core/Profile/Quests/EpicListDataProvider.h"
#include "FW2/Core/Widgets/Cells/ILayoutCellEvents.h"
#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/UI/Buttons/UIButtonEvent.h"

#include <optional>
#include <string>

namespace Quill::FW2 {

class QuestDataSource;

/// The epics tab's way to the epics: it answers the tab's list with the epics and single tiers.
class EpicsController final : public BaseBehaviour, public ILayoutCellEvents {
public:
    static void Describe(TypeBuilder<EpicsController>& type);

    /// Built again with `reload`; none before the first build or without a provider.
    std::optional<EpicListDataProvider::EpicList> GetEpicListData(bool reload);
    bool TryGetEpicTier(const std::string& key, int tierIndex, Ref<IEpicSaveData>& epicData,
                        Ref<IEpicTierData>& tierData);
    Observable<> OnDismissAsObservable() const { return _onDismiss; }
    void OnCellShown(const UIGridLayoutEvent& e) override;
    void OnCellHidden(const UIGridLayoutEvent& e) override;

    const Handle<QuestDataSource>& DataSource() const { return _dataSource; }
    const Handle<EpicListDataProvider>& GetEpicListDataProvider() const { return _epicListDataProvider; }
    const Handle<IUIResolver>& Resolver() const { return _resolver; }
    void SetResolver(const Handle<IUIResolver>& resolver) { _resolver = resolver; }

private:
    Event<> _onDismiss;
    Handle<QuestDataSource> _dataSource;
    Handle<EpicListDataProvider> _epicListDataProvider;
    Ref<UIButtonClickEvent> _resolvableEvent;
    Handle<IUIResolver> _resolver;
    Ref<ProfileSceneOptions> _options;
};

} // namespace Quill::FW2

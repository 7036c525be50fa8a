#pragma once

#include "Engine/Assets/AssetReference.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Mechanics/Visitors/Fwd.h"
#include "FW2/Fwd.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <vector>

namespace Quill::FW2 {

class PatienceIndicator;
class ResourceAnimator;

/// The appetizer art of one chapter.
struct PatienceAssetByChapter {
    static void Describe(TypeBuilder<PatienceAssetByChapter>& type);

    AssetReference _assetRef;
    DataConfigWrapper<ChapterConfig> _chapterDefinition;
};

/// Flies the chapter's appetizer to a waiting patron, and lets its hearts move again once its order is served.
class PatienceRestoreView final : public Component {
public:
    static void Describe(TypeBuilder<PatienceRestoreView>& type);

    void UpdateHeartsOnFulfilled();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnOccupied();
    void BindChapterAppetizer();

    Handle<IGameVisitorSlot> _visitorSlot;
    Handle<FW2::PatienceIndicator> _patienceIndicator;
    Handle<ResourceAnimator> _appetizerAnimator;
    std::vector<PatienceAssetByChapter> _assetsByChapter;
    Subscriptions _onOccupied;
    Subscriptions _onFulfilled;
};

} // namespace Quill::FW2

#pragma once

#include "FW2/Core/Data/GetComponent.h"
#include "FW2/Core/Level/Patience/PatienceHeartBehaviour.h"
#include "FW2/Core/Mechanics/IPatience.h"

#include <optional>
#include <vector>

namespace Quill::FW2 {

class HeartAnimatorHandler;
class ResourceAnimator;

/// The row of hearts over a visitor slot that shows the patience of the patron there: regular hearts that empty one
/// after another, golden hearts over the last of them in golden-heart levels, and a set of blue hearts.
class PatienceIndicator final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatienceIndicator>& type);

    Handle<IPatience> Patience() const { return _patience; }
    /// The first regular heart that golden hearts cover; -1 until a patience is attached.
    int GoldenHeartIndexOffset() const { return _goldenHeartIndexOffset; }
    bool IsProgressSuppressed() const { return _suppressProgress; }

    /// Brings the row up with the hearts and golden hearts of the patience; the warnings and the hearts that fly off
    /// wait for its first tick.
    void AttachToPatience(const Handle<IPatience>& patience);
    void DetachFromPatience();
    void OnPatienceWaited(const Handle<IPatience>& patience);
    void UpdateHearts(const Handle<IPatience>& patience);

    static constexpr const char* AppetizerAnimatorId = "appetizer_gameplay";

    /// Holds the hearts still while an appetizer's effect lands, so they do not jump ahead of it.
    void SuppressProgress();
    void SetSupressProgress(bool supress) { _suppressProgress = supress; }

    /// How many hearts and golden hearts fly off when the patron is served.
    void SetHeartResourceCount(int hearts, int goldHearts);
    void SetBlueHeartsActive(bool active);
    void ResetGoldenHearts();
    void FadeOut();
    void FadeIn();

    /// The regular and golden hearts in use, last of the widgets first.
    const std::vector<Handle<PatienceHeartBehaviour>>& RuntimeHearts() const;
    const std::vector<Handle<PatienceHeartBehaviour>>& RuntimeGoldenHearts() const;

private:
    /// Uses as many golden widgets as the patience has golden hearts, and hides the others.
    void ShowGoldenHearts(const IPatience& patience, int goldenCount);
    /// Shows or hides each regular heart under the golden ones, and shows its share of the patience left.
    void ShowRegularHearts(const IPatience& patience, int goldenCount);

    /// Uses the last `baseHeartCount` widgets, each for the next heart, and hides the others; once.
    static void GetRuntimeHeartsIfNeeded(int baseHeartCount,
                                         const std::vector<Handle<PatienceHeartBehaviour>>& refHearts,
                                         std::optional<std::vector<Handle<PatienceHeartBehaviour>>>& runtimeHearts);

    Handle<IPatience> _patience;
    std::vector<Handle<PatienceHeartBehaviour>> _heartBehaviours;
    std::vector<Handle<PatienceHeartBehaviour>> _goldenHeartBehaviours;
    std::vector<Handle<PatienceHeartBehaviour>> _blueHeartBehaviours;
    Handle<HeartAnimatorHandler> _heartResource;
    Handle<HeartAnimatorHandler> _goldHeartResource;
    Handle<ResourceAnimator> _appetizerResource;
    Event<> _onWarning;
    Event<> _onWarningReset;
    Subscriptions _patienceDisposables;
    std::optional<std::vector<Handle<PatienceHeartBehaviour>>> _runtimeHearts;
    std::optional<std::vector<Handle<PatienceHeartBehaviour>>> _runtimeGoldenHearts;
    bool _suppressProgress = false;
    float _suppressTimer = 0.0f;
    int _goldenHeartIndexOffset = -1;
};

/// Fades a given row of hearts out or in, from scene wiring.
class PatienceIndicatorInvoker final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<PatienceIndicatorInvoker>& type);

    void FadeOut(const Handle<PatienceIndicator>& indicator);
    void FadeIn(const Handle<PatienceIndicator>& indicator);
};

/// Hands on the row of hearts of a visitor slot.
class GetPatienceIndicatorFromVisitorSlot final : public GetComponent<PatienceIndicator> {
public:
    static void Describe(TypeBuilder<GetPatienceIndicatorFromVisitorSlot>& type);

protected:
    /// Only a visitor slot of the game's kind has one.
    bool TryFindTarget(const Handle<Component>& slot, Handle<PatienceIndicator>& indicator) const override;
};

} // namespace Quill::FW2

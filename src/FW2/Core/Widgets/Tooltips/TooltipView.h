#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Engine/Text/LocalizedString.h"
#include "Engine/UI/Layout/ContentSizeFitter.h"
#include "Engine/UI/Layout/LinearLayoutGroup.h"
#include "Engine/UI/Text/LocalizedText.h"
#include "Engine/UI/Text/Text.h"
#include "FW2/Fwd.h"
#include "Trellis/GameSkeleton/UI/Views/UIView.h"

#include <map>
#include <string>

namespace Quill::FW2 {

/// The side of its source that a tooltip goes to; its tail is on the opposite side of the bubble.
enum class TooltipDirection { Up = 0, Right = 1, Down = 2, Left = 3 };
QUILL_ENUM(TooltipDirection, Up, Right, Down, Left);

/// Which of a tooltip's sizes are fixed, and which follow its text.
enum class TooltipExpansion { FixedSize = 0, FixedHeightAndExpandWidth = 1, FixedWidthAndExpandHeight = 2, Custom = 3 };
QUILL_ENUM(TooltipExpansion, FixedSize, FixedHeightAndExpandWidth, FixedWidthAndExpandHeight, Custom);

/// The bubble of a tooltip: a text and a tail that points at what it explains.
class TooltipView final : public UIView, public ILateUpdatable {
public:
    static void Describe(TypeBuilder<TooltipView>& type);

    enum class TailPosition { Top = 0, Right = 1, Bottom = 2, Left = 3 };

    /// Handed among a presentation's options, it gives the bubble its text.
    struct PresentationOptions {
        LocalizedString Text;
    };

    /// How many late frames the tail waits before it is put in place again, once the layout has settled.
    static constexpr int TailPositionDelayFrames = 3;
    static constexpr int LayoutFrames = 2;

    bool CanDismissSelf() const { return _canDismissSelf; }
    void SetCanDismissSelf(bool canDismissSelf) { _canDismissSelf = canDismissSelf; }

    void SetTooltipDirection(TooltipDirection direction);
    /// Throws `OutOfRangeError` for a value that names no expansion.
    void SetTooltipExpansion(TooltipExpansion expansion);
    /// Lines the tail up with a point in the world along the side it sits on.
    void AttachTailTo(const Handle<Transform>& tailOriginTransform);
    /// Now, and again once the layout has settled.
    void SetTailPosition(TailPosition tailPosition);
    /// Throws `OutOfRangeError` for a value that names no side.
    void ApplyTailPosition(TailPosition tailPosition);
    TailPosition GetCurrentTailPosition() const;
    /// Read back from the layout; with both axes free it makes the bubble fixed.
    TooltipExpansion GetCurrentExpansionConfiguration();
    void SetWidth(float width);
    void SetHeight(float height);
    static void FixWidth(const Handle<LinearLayoutGroup>& layoutGroup, bool fix);
    static void FixHeight(const Handle<LinearLayoutGroup>& layoutGroup, bool fix);
    static void FixWidth(const Handle<ContentSizeFitter>& fitter, bool fix);
    static void FixHeight(const Handle<ContentSizeFitter>& fitter, bool fix);
    void SetText(const LocalizedString& localizedString);
    void SetText(const std::string& formattedString);
    void UpdateTextArguments(const std::map<std::string, int>& arguments);
    /// What the bubble shows now; empty without a text.
    std::string CurrentText() const;
    /// Asks the view that presented it to take it away, if it may.
    void DismissSelfUsingPresenterView();

    void OnPresent(const Handle<Object>& sender, const UIViewCompletion& completion, const UIOptions& options) override;

    int LateUpdateLayoutFrames() const { return _lateUpdateLayoutFrames; }
    int ApplyTailPositionDelay() const { return _applyTailPositionDelay; }
    Handle<RectTransform> Tail() const { return _tail; }

private:
    void LateUpdate() override;
    void RebuildLayout();

    Handle<RectTransform> _tail;
    float _tailOffset = 1.5f;
    Handle<LinearLayoutGroup> _layoutGroup;
    Handle<ContentSizeFitter> _contentSizeFitter;
    Handle<Text> _textMesh;
    Handle<LinearLayoutGroup> _containerLayoutGroup;
    Handle<ContentSizeFitter> _containerContentSizeFitter;
    Handle<ContentSizeFitter> _textContentSizeFitter;
    Handle<LocalizedText> _tooltipText;
    bool _canDismissSelf = false;
    int _lateUpdateLayoutFrames = 0;
    TailPosition _targetTailPosition = TailPosition::Bottom;
    int _applyTailPositionDelay = 0;
};

QUILL_ENUM(TooltipView::TailPosition, Top, Right, Bottom, Left);

} // namespace Quill::FW2

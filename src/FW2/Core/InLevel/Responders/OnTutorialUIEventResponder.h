#pragma once

#include "FW2/Core/Level/Gameplay/TutorialSignals.h"
#include "Trellis/Core/BaseBehaviour.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class Canvas;
class GraphicRaycaster;
} // namespace Quill::Engine

namespace Quill::FW2 {

/// Lets a tutorial point at a piece of the interface and draw it above the dimming, deaf to touch while it is lit.
class OnTutorialUIEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnTutorialUIEventResponder>& type);

    const std::string& Key() const { return _key; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnTutorialHandToggled(const Ref<ITutorialHandToggledEventData>& record) const;
    void OnTutorialSetHighlight(const Ref<ITutorialSetHighlightEventData>& record) const;
    void OnTutorialClearHighlight(const Ref<ITutorialClearHighlightEventData>& record) const;
    bool IsAddressed(const Ref<ITutorialEventData>& record) const { return record && record->Key() == _key; }
    void SetSortingOverridden(bool overridden) const;
    void SetPointerInputEnabled(bool enabled) const;

    std::string _key;
    std::vector<Handle<Canvas>> _canvases;
    std::vector<Handle<GraphicRaycaster>> _graphicRaycasters;
    Subscriptions _disposables;
};

/// Lets a tutorial start, finish or cancel the tool timer on this object.
class OnTutorialToolTimerEventResponder final : public BaseBehaviour {
public:
    static void Describe(TypeBuilder<OnTutorialToolTimerEventResponder>& type);

    const std::string& Key() const { return _key; }

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposable.Clear(); }

    void OnTutorialTimerModified(const Ref<ITutorialTimerModifiedEventData>& record) const;

    std::string _key;
    Subscriptions _disposable;
};

/// Tells content whether a tutorial guides the level.
class OnGameplayTutorialEventResponder final : public Component {
public:
    static void Describe(TypeBuilder<OnGameplayTutorialEventResponder>& type);

private:
    void OnFirstFrame() override;
    void OnDestroy() override { _disposables.Clear(); }

    Event<Ref<ITutorialGameplayEventData>> _onOngoingTutorialEvent;
    Event<> _onTutorialEndEvent;
    Subscriptions _disposables;
};

} // namespace Quill::FW2

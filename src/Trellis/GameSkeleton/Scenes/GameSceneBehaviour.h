#pragma once

#include "Trellis/Core/BaseBehaviour.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneUtility.h"

namespace Quill::Trellis {

/// Lets a component find its scene's instance, its controller and the behaviours registered there. Any component can
/// take it on as a second base; there is nothing to implement.
class IGameSceneBehaviour : public virtual Object {
public:
    Handle<GameSceneInstance> GetOwningGameSceneInstance() const;
    Handle<GameSceneController> GetOwningGameSceneController() const;

    /// Empty when the scene has no controller. Throws `KeyNotFoundError` when nothing has that identifier, and
    /// `InvalidCastError` when what has it is no `T`.
    template <class T = IGameSceneBehaviour>
    Handle<T> GetGameSceneBehaviour(std::string_view identifier) const {
        return FindRegisteredBehaviour(identifier).template Cast<T>();
    }

    void MoveToGameSceneInstance(const Handle<GameSceneInstance>& instance) const;
    void MoveToRootGameSceneInstance() const;
    void MoveToActiveScene() const;
    void MoveToLeafScene() const;

private:
    const SceneElement& AsElement() const { return dynamic_cast<const SceneElement&>(*this); }
    Handle<IGameSceneBehaviour> FindRegisteredBehaviour(std::string_view identifier) const;
};

class GameSceneBehaviour : public BaseBehaviour, public virtual IGameSceneBehaviour {
public:
    static void Describe(TypeBuilder<GameSceneBehaviour>& type);
};

/// Gives a behaviour the identifier under which its scene's controller lists it.
class IHasIdentifierForGameScene : public virtual Object {
public:
    struct OnIdentifierForGameSceneChangedInfo {
        Handle<IHasIdentifierForGameScene> identifierProvider;
        Handle<IGameSceneBehaviour> gameSceneBehaviour;
        std::string previousIdentifier;
        std::string newIdentifier;
    };

    struct OnIdentifierForGameSceneDisposedInfo {
        Handle<IHasIdentifierForGameScene> identifierProvider;
        Handle<IGameSceneBehaviour> gameSceneBehaviour;
        std::string identifier;
    };

    virtual std::string Identifier() const { return _identifier; }
    /// A registration moves with it.
    virtual void SetIdentifier(std::string identifier);
    /// Ends the registration.
    virtual void DisposeIdentifier();

    Observable<OnIdentifierForGameSceneChangedInfo> OnIdentifierChangedAsObservable() const {
        return _onIdentifierChanged;
    }
    Observable<OnIdentifierForGameSceneDisposedInfo> OnIdentifierDisposedAsObservable() const {
        return _onIdentifierDisposed;
    }

protected:
    virtual Handle<IGameSceneBehaviour> IdentifiedBehaviour() = 0;

    // Without an instance or a controller these do nothing.
    bool EnterRegistryOf(const Handle<GameSceneInstance>& instance, const Handle<IGameSceneBehaviour>& behaviour);
    void LeaveRegistryOf(const Handle<GameSceneInstance>& instance, const Handle<IGameSceneBehaviour>& behaviour);

    std::string _identifier;

private:
    Event<OnIdentifierForGameSceneChangedInfo> _onIdentifierChanged;
    Event<OnIdentifierForGameSceneDisposedInfo> _onIdentifierDisposed;
};

/// A behaviour that carries its own identifier. A subclass registers when it is ready; being destroyed unregisters.
class IdentifiableGameSceneBehaviour : public GameSceneBehaviour, public IHasIdentifierForGameScene {
public:
    static void Describe(TypeBuilder<IdentifiableGameSceneBehaviour>& type);

    virtual bool RegisterWithOwningGameScene() { return RegisterWithGameScene(GetOwningGameSceneInstance()); }
    virtual void UnregisterFromOwningGameScene() { UnregisterFromGameScene(GetOwningGameSceneInstance()); }
    virtual bool RegisterWithGameScene(const Handle<GameSceneInstance>& instance);
    virtual void UnregisterFromGameScene(const Handle<GameSceneInstance>& instance);

protected:
    Handle<IGameSceneBehaviour> IdentifiedBehaviour() override { return this; }
    void OnDestroy() override { DisposeIdentifier(); }
};

/// Registers another component with its scene's controller, before the first frame.
class RegisterWithOwningGameScene final : public BaseBehaviour, public IHasIdentifierForGameScene {
public:
    static void Describe(TypeBuilder<RegisterWithOwningGameScene>& type);

    /// Its own if `overrideIdentifier` is set, else the component's.
    std::string Identifier() const override;

    bool Register();
    void Unregister();
    bool RegisterWithGameScene(const Handle<GameSceneInstance>& instance, const Handle<IGameSceneBehaviour>& behaviour);
    void UnregisterFromGameScene(const Handle<GameSceneInstance>& instance,
                                 const Handle<IGameSceneBehaviour>& behaviour);

private:
    Handle<IGameSceneBehaviour> IdentifiedBehaviour() override { return _component; }
    void FindAndAssignComponent();
    void OnFirstFrame() override { Register(); }
    void OnDestroy() override { DisposeIdentifier(); }

    /// Content may leave it out for the first behaviour on the same object.
    Handle<IGameSceneBehaviour> _component;
    bool _overrideIdentifier = false;
};

} // namespace Quill::Trellis

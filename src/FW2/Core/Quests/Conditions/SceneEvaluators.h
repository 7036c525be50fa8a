#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Data/IBoolEvaluator.h"

#include <string>
#include <vector>

namespace Quill::Engine {
class WorldSkeleton;
} // namespace Quill::Engine

namespace Quill::FW2 {

class FieldEffectObserver;

/// Passes while any of the field effects that an observer watches is on, or while none is.
class FieldEffectStateEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<FieldEffectStateEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<FieldEffectObserver> _observer;
    bool _isActive = true;
};

/// Passes while the level in the owner's scene is in one of some states, or in none of them.
class GameplayStateEvaluator final : public IBoolEvaluator {
public:
    enum class GameplayStateFlags {
        OnInit = 1,
        OnStarted = 2,
        OnRestart = 4,
        OnRestarting = 8,
        OnRestarted = 16,
        OnPaused = 32,
        OnResumed = 64,
        OnEnded = 128,
        OnUnloading = 256,
        All = 511,
    };

    static void Describe(TypeBuilder<GameplayStateEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<SceneObject> _owner;
    GameplayStateFlags _flags = {};
    bool _not = false;
};

QUILL_FLAGS(GameplayStateEvaluator::GameplayStateFlags);
QUILL_ENUM(GameplayStateEvaluator::GameplayStateFlags, OnInit, OnStarted, OnRestart, OnRestarting, OnRestarted,
           OnPaused, OnResumed, OnEnded, OnUnloading, All);

/// Passes while a switch that the owner's scene holds under a key is on, or while it is off.
class TriggerSwitchStateEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<TriggerSwitchStateEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<SceneObject> _owner;
    std::string _switchKey;
    bool _toggleState = false;
};

/// Passes while a scene, the overworld unless told otherwise, is loaded, or while it is not.
class OverworldRootSceneEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<OverworldRootSceneEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    bool _checkIfNotLoaded = false;
    std::string _sceneKey = "Overworld";
};

/// Passes while a figure plays one of some animations, or while it plays none of them. A finished one-shot animation
/// no longer plays; a looping one always does.
class SkeletonAnimationPlayingEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<SkeletonAnimationPlayingEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    Handle<WorldSkeleton> _skeletonAnimation;
    bool _isPlaying = false;
    std::vector<std::string> _animations;
};

/// Passes in the game's own edition exactly when `_invert` is set, as content has always read it.
class AppleArcadeEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<AppleArcadeEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    bool _invert = false;
};

/// Passes in a release build exactly when `_invert` is set, as content has always read it.
class DebugBuildEvaluator final : public IBoolEvaluator {
public:
    static void Describe(TypeBuilder<DebugBuildEvaluator>& type);

    bool Evaluate() const override;
    std::string ListElementLabel() const override;

private:
    bool _invert = false;
};

} // namespace Quill::FW2

#pragma once

#include "Engine/Core/Global.h"
#include "Engine/Scene/SceneManager.h"
#include "Support/EngineTest.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneController.h"
#include "Trellis/GameSkeleton/Scenes/GameSceneManager.h"

namespace Quill::Testing {

using namespace Trellis;

/// A game system and a scene controller that add nothing, for test scenes.
class PlainGameSystem final : public GameSystem {};
class PlainSceneController final : public GameSceneController {};

/// Each entry is one scene object, in JSON, that holds a subsystem or service. They start one after another.
struct KernelSetup {
    std::vector<std::string> subsystems;
    std::vector<std::string> services;
};

/// The boot scene of a kernel with the scene and service managers, an event system, and what `setup` adds.
std::string KernelSceneJson(const KernelSetup& setup);

/// `json` with a `PlainSceneController` for that scene, unless it has an object "/Controller" of its own.
std::string WithSceneController(const std::string& json, const GameScene& gameScene);

/// Adds a running kernel to a fixture, such as `EngineTest` or one that can draw.
template <class Fixture>
class WithKernel : public Fixture {
public:
    /// Returns once everything is initialised: `BootKernel({.services = {R"({"AudioService": {}})"}})`.
    void BootKernel(const KernelSetup& setup = {}) {
        Global<AssetStore>().AddFile(GameScene::Bootloader.Path() + ".json", KernelSceneJson(setup));
        this->App().Boot();
        const Handle<GameSceneController> boot = this->template Find<GameSceneController>("Boot");
        ASSERT_TRUE(this->StepUntil([&] { return boot->IsInitialized(); })) << "The kernel did not start.";
    }

    /// Replaces the file of one of the table's scenes, and lists it where the sample game has none. Each can be given
    /// only once in a run.
    void AddGameScene(const GameScene& gameScene, const std::string& json = "{}") {
        this->AddFile(gameScene.Path() + ".json", WithSceneController(json, gameScene));
        std::vector<std::string> scenes = Global<SceneManager>().BuildList();
        if (gameScene.BuildIndex() < std::ssize(scenes) && scenes[gameScene.BuildIndex()].empty()) {
            scenes[gameScene.BuildIndex()] = gameScene.Path();
            Global<SceneManager>().SetBuildList(std::move(scenes));
        }
    }

    /// Loads a scene additively through the scene manager, booting a bare kernel first if there is none, and steps
    /// until it is ready.
    Handle<GameSceneController> LoadGameScene(const GameScene& gameScene, const std::string& json = "{}",
                                              GameSceneParameters parameters = {}) {
        if (!GameSceneManager::HasRegisteredInstance()) {
            BootKernel();
        }
        AddGameScene(gameScene, json);
        const Handle<GameSceneInstance> instance =
            GameSceneManager::Instance()
                ->LoadGameScene(gameScene, GameSceneLoadMode::Additive, std::move(parameters))
                ->Owner();
        EXPECT_TRUE(this->StepUntil([&] { return instance->IsInitialized(); })) << "The scene did not initialise.";
        return instance->GetGameSceneController();
    }
};

using KernelTest = WithKernel<EngineTest>;

} // namespace Quill::Testing

/*
 * Builds the scene JSON from which test kernels boot. Subsystems and services each become scene
 * objects with numbered paths, and a loader lists them as separate groups in the order given. The
 * boot controller then names the two loaders in its own initialization sequence, subsystems before
 * services.
 */
#include "Trellis/Support/KernelTest.h"

#include "Engine/Core/Strings/Format.h"

namespace Quill::Testing {

QUILL_REGISTER(PlainGameSystem, GameSystem);
QUILL_REGISTER(PlainSceneController, GameSceneController);

namespace {

/// Puts the members into `scene`, and gives a loader that starts each as a group of its own.
Json AddStagedMembers(Json& scene, const std::string& listField, const std::vector<std::string>& members) {
    Json groups = Json::MakeArray();
    for (const std::string& member : members) {
        // The number of groups so far is the next index, so paths run "/gameSubsystems0",
        // "/gameSubsystems1" and so on without clashing.
        const std::string path = Format("/{0}{1}", listField, groups.Items().size());
        scene.Set(path, Json::Parse(member));
        groups.Add(Json::MakeObject({{listField, Json::MakeArray({path})}}));
    }
    return Json::MakeObject({{"initializationSequence", groups}});
}

} // namespace

std::string KernelSceneJson(const KernelSetup& setup) {
    Json scene = Json::Parse(R"({"/GameSystem": {"PlainGameSystem": {}, "EventSystem": {}}})");
    Json boot = Json::Parse(R"({"BootLoaderSceneController": {
        "gameSceneKey": "Bootloader", "gameSystem": "/GameSystem", "gameSceneManager": "/gameSubsystems0",
        "initializationSequence": [{"name": "OnSubsystemsInitialized", "loaders": [":GameSubsystemLoader"]},
                                   {"name": "OnServicesInitialized", "loaders": [":GameServiceLoader"]}]}})");
    // The scene manager must stay first: the boot controller refers to it as "/gameSubsystems0".
    // Subsystems from the setup follow from index 2.
    std::vector<std::string> subsystems = {R"({"AddressableGameSceneManager": {}})", R"({"GameServiceManager": {}})"};
    AddRange(subsystems, setup.subsystems);
    // The member names must match the ":GameSubsystemLoader" and ":GameServiceLoader" references
    // in the sequence above.
    boot.Set("GameSubsystemLoader", AddStagedMembers(scene, "gameSubsystems", subsystems));
    boot.Set("GameServiceLoader", AddStagedMembers(scene, "gameServices", setup.services));
    scene.Set("/Boot", boot);
    return scene.Dump();
}

std::string WithSceneController(const std::string& json, const GameScene& gameScene) {
    Json scene = Json::Parse(json);
    // A controller that the scene brings itself is left as it is, including its scene key.
    if (!scene.Find("/Controller")) {
        const Json fields = Json::MakeObject({{"gameSceneKey", gameScene.Key()}});
        scene.Set("/Controller", Json::MakeObject({{"PlainSceneController", fields}}));
    }
    return scene.Dump();
}

} // namespace Quill::Testing

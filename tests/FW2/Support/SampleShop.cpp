/*
 * Gives tests of the sample shop a main camera and a way to find a patron that the session has
 * spawned.
 */
#include "FW2/Support/SampleShop.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelSession.h"

namespace Quill::Testing {

Handle<Engine::Camera> AddShopCamera(Vec3 position, float orthographicSize) {
    const Handle<SceneObject> camera = SceneObject::Create("Camera");
    camera->GetTransform()->SetPosition(position);
    const Handle<Engine::Camera> lens = camera->AddComponent<Engine::Camera>();
    lens->SetMain(true);
    lens->SetOrthographicSize(orthographicSize);
    lens->SetBackground(Engine::Color(0.95f, 0.9f, 0.82f, 1.0f));
    return lens;
}

// Returns the first match in the session's order, so a second patron of the same key is not
// reached. Without a session the answer is none, as it is before the patron has come, which lets a
// test ask again while it waits.
Handle<PatronBehaviour> SpawnedPatron(const Handle<LevelSession>& session, const std::string& patronKey) {
    if (!session) {
        return nullptr;
    }
    for (const Handle<IPatron>& patron : session->SpawnedPatrons()) {
        if (patron && patron->Config()->Key() == patronKey) {
            return patron.As<PatronBehaviour>();
        }
    }
    return nullptr;
}

} // namespace Quill::Testing

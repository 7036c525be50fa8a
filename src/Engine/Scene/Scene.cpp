#include "Engine/Scene/Scene.h"

namespace Quill::Engine {

Scene::Scene(std::string path, int buildIndex, int id)
    : _path(std::move(path)),
      _name(_path.substr(_path.rfind('/') + 1)),
      _buildIndex(buildIndex),
      _id(id),
      _node(&SceneObject::CreateBare(_name)) {
    _node->Attach(New<Transform>());
    _node->_scene = this;
    // Switched on once the scene's file has been read, which is what wakes everything in it.
    _node->_isActiveSelf = false;
}

Scene::~Scene() {
    DestroyObjects();
}

void Scene::DestroyObjects() {
    DestroyImmediately(_node);
}

} // namespace Quill::Engine

#include "Trellis/GameSkeleton/Scenes/GameSceneDescriptor.h"

#include "Engine/Core/Collections/Collections.h"
#include "Engine/Core/Guid.h"
#include "Engine/Core/Strings/Format.h"

namespace Quill::Trellis {

void GameSceneDescriptor::Describe(TypeBuilder<GameSceneDescriptor>& type) {
    type.Field<&GameSceneDescriptor::key>("key")
        .Field<&GameSceneDescriptor::isUniqueInstance>("isUniqueInstance")
        .Field<&GameSceneDescriptor::_gameSceneInstanceId>("gameSceneInstanceId")
        .Field<&GameSceneDescriptor::gameSceneKey>("gameSceneKey")
        .Field<&GameSceneDescriptor::loadWeight>("loadWeight")
        .Field<&GameSceneDescriptor::initWeight>("initWeight")
        .Field<&GameSceneDescriptor::loadMode>("loadMode")
        .Field<&GameSceneDescriptor::_serializedParameters>("serializedParameters");
}

GameSceneDescriptor::GameSceneDescriptor(std::string key, const GameScene& gameScene, bool isUniqueInstance,
                                         GameSceneLoadMode loadMode, GameSceneParameters parameters)
    : key(std::move(key)),
      isUniqueInstance(isUniqueInstance),
      gameSceneKey(gameScene.Key()),
      loadMode(loadMode),
      _runtimeParameters(std::move(parameters)) {}

std::string GameSceneDescriptor::GameSceneInstanceId() const {
    return isUniqueInstance ? _gameSceneInstanceId : NewGuid();
}

void GameSceneDescriptor::AddParameters(const GameSceneParameters& parameters) {
    AddRange(_runtimeParameters, parameters);
}

GameSceneParameters GameSceneDescriptor::GetParameters() const {
    GameSceneParameters parameters;
    for (const KeyValueObject& parameter : _serializedParameters) {
        parameters.emplace_back(parameter.Key(), parameter.Value());
    }
    AddRange(parameters, _runtimeParameters);
    return parameters;
}

std::string GameSceneDescriptor::ToString() const {
    return Format("{0} ({1})", key, gameSceneKey);
}

} // namespace Quill::Trellis

#pragma once

#include "Engine/Reflection/Serialization.h"
#include "FW2/Core/Config/LevelDefinitionPath.h"
#include "FW2/Core/Config/Patrons/PatronConfig.h"
#include "FW2/Core/Level/Patrons/PatronBehaviour.h"
#include "FW2/Core/Level/Session/LevelDirector.h"
#include "FW2/Core/Level/Session/LevelSession.h"
#include "FW2/Support/GameTest.h"

#include <string>

namespace Quill::Testing {

/// The first level of the sample game, running, with the patron Maple in the scene: `patron` is more of its components
/// and children, each after a comma, and `more` further objects.
template <class Fixture>
class ShopFloorFixture : public WithGame<Fixture> {
protected:
    void Open(const std::string& patron = "", const std::string& more = "") {
        this->BootGame();
        this->LoadGameScene(GameScene::VenueGameplay,
                            R"({"/Level": {"LevelDirector": {}}, "/Maple": {"PatronBehaviour": {})" + patron + "}" +
                                more + "}");
        const Handle<LevelDirector> director = this->template Find<LevelDirector>("Level");
        director->InitLevel(ReadJson<Ref<LevelDefinitionPath>>(Json::MakeObject(
            {{"seasonKey", SampleSeasonKey}, {"chapterKey", "c01"}, {"levelKey", "l01"}, {"variantKey", "v1"}})));
        director->StartLevel();
        _session = director->RootSession();
        _maple = Enter("Maple");
    }

    /// Gives the patron its config and the level.
    Handle<PatronBehaviour> Enter(const std::string& name) {
        const Handle<PatronBehaviour> patron = this->template Find<PatronBehaviour>(name);
        patron->SetConfig(Global<AssetStore>().Load<PatronConfigAsset>("config/patrons/maple")->Data());
        patron->Initialize(_session, {});
        return patron;
    }

    Ref<LevelProgress> Progress() const { return _session->Progress(); }

    Handle<LevelSession> _session;
    Handle<PatronBehaviour> _maple;
};

using ShopFloorTest = ShopFloorFixture<EngineTest>;

} // namespace Quill::Testing

#include "FW2/Support/GameTest.h"

#include "Engine/IO/Files.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Progression/SeasonConfig.h"
#include "Support/SourceTree.h"

namespace Quill::Testing {

namespace {

Json WithOverrides(Json base, const Json& overrides) {
    if (!base.IsObject() || !overrides.IsObject()) {
        return overrides;
    }
    for (const Json::Member& member : overrides.Members()) {
        const Json* existing = base.Find(member.key);
        base.Set(member.key, existing ? WithOverrides(*existing, member.value) : member.value);
    }
    return base;
}

} // namespace

std::string GameBootSceneJson(const std::string& overrides) {
    const Json scene = Json::Parse(Files::ReadText(SourcePath("content/" + GameScene::Bootloader.Path() + ".json")));
    const Json servicesOnly = Json::Parse(R"({"/Controller": {"BootLoaderSceneController": {"initializationSequence": [
        {"name": "OnSubsystemsInitialized", "loaders": [":GameSubsystemLoader"]},
        {"name": "OnServicesInitialized", "loaders": [":GameServiceLoader"]}]}}})");
    return WithOverrides(WithOverrides(scene, servicesOnly), Json::Parse(overrides)).Dump();
}

Ref<IChapterDefinition> FindSampleChapter(const std::string& chapterKey) {
    return GameTest::Config()->Content()->Seasons()->GetSeason(SampleSeasonKey)->Config()->GetChapter(chapterKey);
}

} // namespace Quill::Testing

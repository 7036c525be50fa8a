#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Global.h"
#include "FW2/Core/Config/Chapters/ChapterConfig.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceKinds.h"
#include "FW2/Core/Rewards/Panels/ManaTypeChecker.h"
#include "FW2/Support/GameTest.h"

#include <string>

namespace Quill::FW2 {

namespace {

using ManaType = ManaTypeChecker::ManaType;

class ManaTypeCheckerTest : public Testing::GameTest {
protected:
    /// A chapter that lists no resources at all.
    static Ref<IChapterDefinition> BareChapter(int number) {
        const Ref<ChapterDefinition> chapter = New<ChapterDefinition>();
        chapter->SetConfig(New<ChapterConfig>());
        chapter->SetChapterNumber(number);
        return chapter;
    }

    /// The sample game's own resources with the game-wide mana's entry replaced, by nothing or by another entry.
    void BootWithoutGlobalMana(const std::string& replacement = "") {
        const std::string path = "config/resources/all.json";
        std::string catalog = Global<AssetStore>().ReadFile(path).value_or("");
        const std::string entry = R"({"$type": "ManaDefinition", "config": "@config/resources/mana_global")";
        const std::size_t start = catalog.find(entry);
        ASSERT_NE(start, std::string::npos);
        catalog.replace(start, catalog.find('\n', start) - start, replacement);
        AddFile(path, catalog);
        BootGame();
    }
};

TEST_F(ManaTypeCheckerTest, TheGameWideManaWinsWithoutAskingTheChapter) {
    BootGame();
    ManaTypeChecker checker;
    Ref<IManaDefinition> mana;
    EXPECT_EQ(checker.CheckAndGetManaType(Chapter(), mana), ManaType::F2P);
    ASSERT_TRUE(mana);
    EXPECT_EQ(mana->Key(), "mana_global");
    EXPECT_EQ(checker.CheckAndGetManaType(BareChapter(3), mana), ManaType::F2P)
        << "A chapter without resources is not looked at.";
    EXPECT_EQ(checker.GameConfig(), Config());
}

TEST_F(ManaTypeCheckerTest, WithoutItTheChaptersFirstManaPays) {
    BootWithoutGlobalMana();
    ManaTypeChecker checker;
    Ref<IManaDefinition> mana;
    EXPECT_EQ(checker.CheckAndGetManaType(Chapter(), mana), ManaType::PREMIUM);
    ASSERT_TRUE(mana);
    EXPECT_EQ(mana->Key(), "mana") << "The chapter lists a coin first.";

    EXPECT_EQ(checker.CheckAndGetManaType(BareChapter(3), mana), ManaType::Null);
    EXPECT_FALSE(mana);
    EXPECT_TRUE(TookError("chapter 3 resources does not have a set ResourceCatalogAsset!"));
}

TEST_F(ManaTypeCheckerTest, SomethingElseUnderTheGameWideKeyIsNoMana) {
    AddFile("config/resources/fake_mana.json",
            R"({"$type": "GemConfigAsset", "key": "mana_global", "fullName": "resource.mana_global"})");
    BootWithoutGlobalMana(R"({"$type": "GemDefinition", "config": "@config/resources/fake_mana", "maxQuantity": 9},)");
    Ref<IResourceDefinition> gem;
    ASSERT_TRUE(Config()->Content()->Resources()->TryGetResource("mana_global", gem));
    ManaTypeChecker checker;
    Ref<IManaDefinition> mana;
    EXPECT_EQ(checker.CheckAndGetManaType(Chapter(), mana), ManaType::PREMIUM);
    ASSERT_TRUE(mana);
    EXPECT_EQ(mana->Key(), "mana");
}

} // namespace

} // namespace Quill::FW2

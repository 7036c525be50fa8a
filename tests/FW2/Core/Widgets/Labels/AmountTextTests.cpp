#include "Engine/UI/Text/InlineSprites.h"
#include "FW2/Core/Config/GameConfig.h"
#include "FW2/Core/Config/GameContentConfig.h"
#include "FW2/Core/Economy/Resources/ResourceCatalog.h"
#include "FW2/Core/Economy/Resources/ResourceConfig.h"
#include "FW2/Core/Widgets/Labels/AmountText.h"
#include "FW2/Support/GameTest.h"

#include <string>

namespace Quill::Testing {

namespace {

using FW2::AmountText::AmountForm;

TEST(AmountTextTest, WritesAFigureInEachFormOfTheGamesTexts) {
    struct Case {
        std::string written;
        std::string expected;
    };
    const Case cases[] = {
        {FW2::AmountText::Figure(120), "120"},
        {FW2::AmountText::Figure(1500), "1500"}, // no thousands grouped, in any language
        {FW2::AmountText::Figure(-5), "-5"},
        {FW2::AmountText::Figure(5, AmountForm::Gain), "+5"},
        {FW2::AmountText::Figure(7, AmountForm::Times), "7x"},
        {FW2::AmountText::Figure(3, AmountForm::TimesAhead), "X3"},
        {FW2::AmountText::Figure(3.0f), "3"},
        {FW2::AmountText::Figure(2.5f, AmountForm::Times), "2.5x"},
        {FW2::AmountText::Figure(1.0f / 3.0f), "0.33"},
        {FW2::AmountText::Ratio(16, 5), "16/5"},
    };
    for (const Case& written : cases) {
        EXPECT_EQ(written.written, written.expected);
    }
}

/// The sample game's resources, as its content gives them.
class AmountTextIconTest : public GameTest {
protected:
    void SetUp() override { BootGame(); }
};

TEST_F(AmountTextIconTest, AFigureOfAResourceComesAfterItsInlineIcon) {
    EXPECT_EQ(FW2::AmountText::WithIcon(FW2::AmountText::CountedByKey("xp").Get(), FW2::AmountText::Ratio(30, 100)),
              "<sprite index=6> 30/100");
    EXPECT_EQ(FW2::AmountText::WithIcon(FW2::AmountText::CountedByKey("gem").Get(), "+5"), "<sprite index=1> +5");
    EXPECT_EQ(FW2::AmountText::WithIcon(FW2::AmountText::CountedByKey("no_such_thing").Get(), "12"), "12")
        << "what counts nothing known is the figure alone";
}

TEST_F(AmountTextIconTest, EveryResourcesInlineIconHasItsPicture) {
    // A text draws the index that a resource's config gives, fame's 4 among them; the sheet must have a picture there,
    // or the text shows a blank and the log an error, which fails this test.
    for (const Ref<FW2::IResourceDefinition>& resource : Config()->Content()->Resources()->Resources()) {
        const Ref<FW2::ResourceConfig> config = resource->Config();
        ASSERT_TRUE(config) << resource->Key();
        EXPECT_TRUE(Engine::InlineSprites::Find(config->SpriteIndex())) << resource->Key();
    }
}

} // namespace

} // namespace Quill::Testing

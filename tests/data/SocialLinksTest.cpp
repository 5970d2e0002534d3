/*
 * Checks how the game's web links are read from their content file. The shipped file must load and
 * hold four web addresses. A table of bad files, each in its own temporary folder, must then be
 * refused with an error that helps to find the mistake and with the caller's links untouched. A
 * good file at the end shows that the refusals were not for everything.
 */
#include "game/data/SocialLinks.h"

#include <gtest/gtest.h>

#include <fstream>

#include "backend/NativeFileStore.h"
#include "engine/WebUrl.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

backend::NativeFileStore disk;  // the real disk, as the game and the tool read it

TEST(SocialLinksTest, TheShippedLinksAreWebPages) {
    SocialLinks links;
    std::string error;
    ASSERT_TRUE(SocialLinks::Load(disk, testsupport::GameHarness::ShippedContent(), links, error)) << error;
    for (const std::string* url : {&links.groupUrl, &links.pageUrl, &links.rateUrl, &links.moreGamesUrl})
        EXPECT_TRUE(engine::WebUrl::IsWeb(*url)) << *url;
}

TEST(SocialLinksTest, ABadFileIsRefusedWithTheFileAndFieldNamed) {
    struct Case {
        const char* text;  // null: no file
        const char* mentions;
    };
    // Three fields without braces, completed at the end of the test by a groupUrl. That one is
    // spelled HTTPS in capitals, so the scheme must be accepted whatever its case.
    const std::string good = R"("pageUrl": "https://p.example", "rateUrl": "https://r.example",
                                "moreGamesUrl": "https://m.example")";
    const Case cases[] = {
        {nullptr, "cannot read"},
        {"{ not json", "not a JSON object"},
        {"[]", "not a JSON object"},
        {"{}", "\"groupUrl\""},
        {R"({"groupUrl": 7, "pageUrl": "https://p.example"})", "\"groupUrl\""},
        {R"({"groupUrl": "javascript:void%20open", "pageUrl": "https://p.example"})", "javascript:"},
        {R"({"groupUrl": "file:///etc/passwd"})", "\"groupUrl\""},
    };
    for (const Case& c : cases) {
        testsupport::TempDir dir;
        if (c.text) std::ofstream(dir.File(SocialLinks::kFileName)) << c.text;
        SocialLinks links;
        // A marker in the first field: a loader that filled the links in as it read, before
        // finding the fault, would overwrite it.
        links.groupUrl = "kept";
        std::string error;
        EXPECT_FALSE(SocialLinks::Load(disk, dir.path(), links, error)) << (c.text ? c.text : "(no file)");
        EXPECT_NE(error.find(SocialLinks::kFileName), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(links.groupUrl, "kept") << "a refused file changes nothing";
    }
    testsupport::TempDir dir;
    std::ofstream(dir.File(SocialLinks::kFileName)) << R"({"groupUrl": "HTTPS://g.example", )" + good + "}";
    SocialLinks links;
    std::string error;
    EXPECT_TRUE(SocialLinks::Load(disk, dir.path(), links, error)) << error;
    EXPECT_EQ(links.rateUrl, "https://r.example");
}

}  // namespace

#include "engine/version.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace StoneFinchGames::CommonLib;

namespace {

class VersionTest : public ::testing::Test {
protected:
    void TearDown() override {
        utils::set_build_error_message_box(nullptr);
        utils::set_revision_resource_for_tests(resources::game_svn_revision_txt());
    }
};

}  // namespace

TEST_F(VersionTest, RevisionIsThePartAfterTheLastColonOnEveryCall) {
    const std::pair<const char*, const char*> cases[] = {{"901:34450", "34450"},
                                                         {"34450", "34450"},
                                                         {"\xEF\xBB\xBF"
                                                          "12:13",
                                                          "13"},
                                                         {"", ""}};
    for (auto [resource, revision] : cases) {
        utils::set_revision_resource_for_tests(resource);
        EXPECT_EQ(utils::get_build_svn_revision(), revision) << resource;
        EXPECT_EQ(utils::get_build_svn_revision(), revision) << resource;
    }
}

TEST_F(VersionTest, IdentifierJoinsReleaseAndRevisionWithTheSeparator) {
    utils::set_revision_resource_for_tests("901:34450");
    EXPECT_EQ(utils::get_version_identifier(" "), "v02 r34450");
    EXPECT_EQ(utils::get_version_identifier("\n"), "v02\nr34450");
}

TEST_F(VersionTest, MissingResourceIsReportedOnceAndLeavesAnEmptyRevision) {
    std::vector<std::pair<std::string, std::string>> boxes;
    utils::set_build_error_message_box(
        [&](const String& title, const String& message) { boxes.emplace_back(title.str(), message.str()); });
    utils::set_revision_resource_for_tests(nullptr);
    testing::internal::CaptureStdout();
    EXPECT_EQ(utils::get_version_identifier(" "), "v02 r");
    EXPECT_EQ(utils::get_version_identifier(" "), "v02 r");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Could not find _Game.svn_revision.txt in assembly ressources.\n");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, "Build Error");
    EXPECT_EQ(boxes[0].second, "Could not find _Game.svn_revision.txt in assembly ressources.");
}

TEST_F(VersionTest, BuildEmbedsTheRepositoryRevisionRange) {
    const char* resource = resources::game_svn_revision_txt();
    if (!resource) GTEST_SKIP() << "built outside a git checkout: no revision resource";
    std::string text = resource;
    size_t colon = text.find(':');
    ASSERT_NE(colon, std::string::npos) << text;
    EXPECT_EQ(text.substr(0, colon), text.substr(colon + 1));
    EXPECT_GT(std::stoi(text.substr(colon + 1)), 0);
}

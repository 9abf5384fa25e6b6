// The content digest a recording carries: it changes with what the game reads and not with how
// a JSON file is spaced, so the browser's squeezed pack digests as the folder it came from.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/common/content_digest.h"
#include "app/common/builds.h"

namespace {

namespace fs = std::filesystem;
using rm::app::ContentDigest;

class ContentDigestTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("railmag-digest-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
        fs::create_directories(dir_ / "modes" / "runner_gate");
    }
    void TearDown() override { fs::remove_all(dir_); }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }
    uint64_t Digest() { return ContentDigest(rm::app::kContentBuild, dir_.string()); }

    fs::path dir_;
};

TEST_F(ContentDigestTest, JsonSpacingIsNotContentButEveryTokenIs) {
    const std::string original = "{\n  \"name\": \"Level 1\",\n  \"speed\": 7.5,\n  \"tags\": [ \"a b\" ]\n}\n";
    Write("scenes/level1.json", original);
    Write("notes.txt", "two  spaces");
    const uint64_t base = Digest();
    struct Case {
        const char* file;
        const char* text;
        bool same;
    };
    const Case cases[] = {
        {"scenes/level1.json", "{\"name\":\"Level 1\",\"speed\":7.5,\"tags\":[\"a b\"]}", true},  // squeezed
        {"scenes/level1.json", "{ \"name\" :\t\"Level 1\" ,\r\n\"speed\" : 7.5, \"tags\":[\"a b\"]}", true},
        {"scenes/level1.json", "{\"name\":\"Level  1\",\"speed\":7.5,\"tags\":[\"a b\"]}", false},  // inside a string
        {"scenes/level1.json", "{\"name\":\"Level 1\",\"speed\":7.50,\"tags\":[\"a b\"]}", false},  // a number's spelling
        {"scenes/level1.json", "{\"name\":\"Level 1\",\"speed\":7.5,\"tags\":[\"a\\\" b\"]}", false},  // an escaped quote
        {"notes.txt", "two spaces", false},                     // only JSON is squeezed
        {"modes/runner_gate/build.json", "{}", true},            // a mode is a build of its own
    };
    for (const Case& c : cases) {
        Write("scenes/level1.json", original);
        Write("notes.txt", "two  spaces");
        fs::remove(dir_ / "modes" / "runner_gate" / "build.json");
        Write(c.file, c.text);
        EXPECT_EQ(Digest() == base, c.same) << c.file << ": " << c.text;
    }
}

}  // namespace

/*
 * Checks bools and two-float vectors kept in a store that itself knows only ints, floats and
 * strings. A bool is stored as an int and a vector as one string of the form x;y, so the tests
 * look at the raw stored value as well as what the matching getter returns. The last test takes
 * the forms without a store argument, which go through PlayerPrefs.
 */
#include "platform/prefs/prefs_extensions.h"

#include <gtest/gtest.h>

#include <bit>
#include <limits>

#include "platform/prefs/player_prefs.h"
#include "prefs_test_support.h"

namespace rm::test {
namespace {

TEST(PrefsExtensionsTest, BoolIsStoredAsOneOrZero) {
    PreferenceStore store("");
    PrefsExtensions::SetBool(store, "Sound", true);
    PrefsExtensions::SetBool(store, "Music", false);
    EXPECT_EQ(store.GetInt("Sound", -1), 1);
    EXPECT_EQ(store.GetInt("Music", -1), 0);
    EXPECT_TRUE(PrefsExtensions::GetBool(store, "Sound"));
    EXPECT_FALSE(PrefsExtensions::GetBool(store, "Music", true));

    store.SetInt("Legacy", 5);
    store.SetString("Text", "1");
    EXPECT_TRUE(PrefsExtensions::GetBool(store, "Legacy"));  // any non-zero int is true
    EXPECT_TRUE(PrefsExtensions::GetBool(store, "Text", true));  // not an int: the default
    EXPECT_FALSE(PrefsExtensions::GetBool(store, "Text", false));
    EXPECT_TRUE(PrefsExtensions::GetBool(store, "Missing", true));
}

TEST(PrefsExtensionsTest, Vector2ReadsBackExactly) {
    PreferenceStore store("");
    PrefsExtensions::SetVector2(store, "Spawn", {1.5f, -2.25f});
    EXPECT_EQ(store.GetString("Spawn"), "1.5;-2.25");

    // The text must carry enough digits to give the same float back: 0.1f and 1/3 are rounded
    // values, 1e-38f and denorm_min are subnormal, and 16777217.f is already 16777216 before it is
    // stored.
    const Vec2 cases[] = {
        {0.f, -0.f}, {0.1f, 1.f / 3.f}, {1e-38f, std::numeric_limits<float>::denorm_min()},
        {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()}, {16777217.f, -123456.789f},
    };
    for (const Vec2& v : cases) {
        PrefsExtensions::SetVector2(store, "V", v);
        const Vec2 back = PrefsExtensions::GetVector2(store, "V", {7, 8});
        // Bits are compared because 0.f == -0.f, so a lost minus sign in the first case would pass
        // a plain comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.x), std::bit_cast<std::uint32_t>(v.x)) << store.GetString("V");
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back.y), std::bit_cast<std::uint32_t>(v.y)) << store.GetString("V");
    }
}

TEST(PrefsExtensionsTest, MalformedVector2ReadsTheDefault) {
    PreferenceStore store("");
    const Vec2 def{7, 8};
    // One bad half spoils the whole vector: "1;" reads (7, 8), not (1, 8). 1e99 has the right form
    // but exceeds the float range of about 3.4e38.
    for (const char* text : {"", "1", "1;", ";2", "1;2;3", "a;b", "1,5;2", " 1;2", "1;2 ", "1e99;0", "0x1;2"}) {
        store.SetString("V", text);
        EXPECT_EQ(PrefsExtensions::GetVector2(store, "V", def), def) << '"' << text << '"';
    }
    store.SetInt("V", 1);
    EXPECT_EQ(PrefsExtensions::GetVector2(store, "V", def), def);
    EXPECT_EQ(PrefsExtensions::GetVector2(store, "Missing"), Vec2(0, 0));
}

TEST(PrefsExtensionsTest, KeylessFormsUsePlayerPrefs) {
    Log::SetEcho(false);
    PrefsExtensions::SetBool("Sound", true);
    PrefsExtensions::SetVector2("Spawn", {1, 2});
    EXPECT_EQ(PlayerPrefs::GetInt("Sound"), 1);
    EXPECT_TRUE(PrefsExtensions::GetBool("Sound"));
    EXPECT_EQ(PrefsExtensions::GetVector2("Spawn"), Vec2(1, 2));
    PlayerPrefs::Close();
    Log::SetEcho(true);
}

}  // namespace
}  // namespace rm::test

#include "platform/prefs/preference_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>
#include <type_traits>
#include <variant>

#include "prefs_test_support.h"

namespace rm::test {
namespace {

using PreferenceStoreTest = PrefsTest;

TEST_F(PreferenceStoreTest, EachKeyHoldsOneTypeAndOtherTypesReadTheCallersDefault) {
    PreferenceStore store("");
    store.SetInt("Level", 3);
    store.SetFloat("TotalCurrency", 12.5f);
    store.SetString("Sound", "Enabled");

    // Row: key, then what each getter returns with the defaults -1 / -1.f / "def". An int reads
    // as the float it equals; the other mismatches read the default.
    struct Row { const char* key; int i; float f; const char* s; };
    const Row rows[] = {
        {"Level", 3, 3.f, "def"},
        {"TotalCurrency", -1, 12.5f, "def"},
        {"Sound", -1, -1.f, "Enabled"},
        {"Missing", -1, -1.f, "def"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(store.GetInt(r.key, -1), r.i);
        EXPECT_EQ(store.GetFloat(r.key, -1.f), r.f);
        EXPECT_EQ(store.GetString(r.key, "def"), r.s);
    }
    EXPECT_EQ(store.GetInt("Missing"), 0);
    EXPECT_EQ(store.GetFloat("Missing"), 0.f);
    EXPECT_EQ(store.GetString("Missing"), "");

    // Setting another type replaces the value rather than adding a second one.
    store.SetString("Level", "three");
    EXPECT_EQ(store.GetInt("Level", -1), -1);
    EXPECT_EQ(store.GetString("Level"), "three");
    EXPECT_EQ(store.Count(), 3u);
}

// A number stored as one type and read as the other reads as that number when it converts
// exactly; anything else reads the default, is logged once per key, and stays as stored.
TEST_F(PreferenceStoreTest, NumbersConvertBetweenIntAndFloatOnlyWhenExact) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Row: the stored value, then GetInt(-1) and GetFloat(-1.f); -1 marks a mismatch.
    struct Row { const char* name; PreferenceStore::Value stored; int i; float f; };
    const Row rows[] = {
        {"small int", 3, 3, 3.f},
        {"int at float's exact limit", 16777216, 16777216, 16777216.f},
        {"int past float's exact limit", 16777217, 16777217, -1.f},
        {"int max", kMax, kMax, -1.f},
        {"int min", kMin, kMin, static_cast<float>(kMin)},
        {"whole float", 4.f, 4, 4.f},
        {"negative whole float", -250.f, -250, -250.f},
        {"fraction", 12.5f, -1, 12.5f},
        {"float 2^31", 2147483648.f, -1, 2147483648.f},
        {"float -2^31", -2147483648.f, kMin, -2147483648.f},
        {"infinity", kInf, -1, kInf},
        {"text", std::string("3"), -1, -1.f},
    };
    const std::string path = dir.File("prefs.json");
    {
        PreferenceStore store(path);
        for (const Row& r : rows) std::visit([&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) store.SetInt(r.name, v);
            else if constexpr (std::is_same_v<V, float>) store.SetFloat(r.name, v);
            else store.SetString(r.name, v);
        }, r.stored);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path);
    int mismatches = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        log.Clear();
        for (int twice = 0; twice < 2; ++twice) {
            EXPECT_EQ(store.GetInt(r.name, -1), r.i);
            EXPECT_EQ(store.GetFloat(r.name, -1.f), r.f);
        }
        const int expected = (r.i == -1 ? 1 : 0) + (r.f == -1.f ? 1 : 0);
        // Once per key: the second mismatching type of a key is not logged again.
        EXPECT_EQ(log.ErrorCount(), expected > 0 ? 1 : 0) << Dump(log);
        if (expected > 0) {
            EXPECT_TRUE(log.Contains(std::string("\"") + r.name + "\"")) << Dump(log);
        }
        mismatches += expected > 0;
    }
    EXPECT_EQ(mismatches, 6);
    // Reading changed nothing: the next save writes every value back as it was stored.
    ASSERT_TRUE(store.Save());
    const nlohmann::json values = nlohmann::json::parse(ReadText(path))["values"];
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const char* type = r.stored.index() == 0 ? "int" : r.stored.index() == 1 ? "float" : "text";
        EXPECT_TRUE(values[r.name].contains(type)) << values[r.name];
    }
}

TEST_F(PreferenceStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    PreferenceStore store("");
    store.SetInt("Level", 0);  // a zero value is still a key
    store.SetString("Name", "");
    EXPECT_TRUE(store.HasKey("Level"));
    EXPECT_TRUE(store.HasKey("Name"));
    EXPECT_FALSE(store.HasKey("level"));  // keys are case-sensitive

    store.DeleteKey("Level");
    store.DeleteKey("NeverSet");
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_EQ(store.GetInt("Level", 7), 7);
    EXPECT_EQ(store.Count(), 1u);

    store.SetFloat("Volume", 0.5f);
    store.DeleteAll();
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_FALSE(store.HasKey("Name"));
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyOnSave) {
    const std::string path = dir.File("prefs.json");
    {
        PreferenceStore store(path);
        store.SetInt("Level", 3);
    }  // destroyed unsaved
    EXPECT_FALSE(std::filesystem::exists(path));
    {
        PreferenceStore store(path);
        EXPECT_FALSE(store.HasKey("Level"));
        store.SetInt("Level", 4);
        ASSERT_TRUE(store.Save());
        store.SetInt("Level", 5);
    }
    EXPECT_EQ(PreferenceStore(path).GetInt("Level"), 4);
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);
}

TEST_F(PreferenceStoreTest, SaveAndReloadKeepEveryValueExactly) {
    const std::string path = dir.File("prefs.json");
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const std::vector<float> floats = {
        12.5f, 0.1f, 1.f / 3.f, -0.f, std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(), 16777217.f, kInf, -kInf,
    };
    const std::vector<int> ints = {0, -1, 3, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    const std::vector<std::string> texts = {
        "Enabled", "", "Ünïcødé ✓ 日本語 🚂", "quotes \" and \\ and\nnewline\ttab", std::string("nul\0inside", 10),
    };
    // Plus a spread of arbitrary float bit patterns, the cases no one thinks to list.
    std::vector<float> randomFloats;
    std::mt19937 rng(42);
    while (randomFloats.size() < 2000) {
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
        if (!std::isnan(f)) randomFloats.push_back(f);
    }
    {
        PreferenceStore store(path);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (std::size_t i = 0; i < randomFloats.size(); ++i) store.SetFloat("r" + std::to_string(i), randomFloats[i]);
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < texts.size(); ++i) store.SetString("t" + std::to_string(i), texts[i]);
        store.SetFloat("NaN", std::numeric_limits<float>::quiet_NaN());
        store.SetInt("Schlüssel ✓", 1);
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore store(path);
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (std::size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(bits(store.GetFloat("f" + std::to_string(i), 99.f)), bits(floats[i])) << floats[i];
    for (std::size_t i = 0; i < randomFloats.size(); ++i)
        ASSERT_EQ(bits(store.GetFloat("r" + std::to_string(i), 99.f)), bits(randomFloats[i])) << randomFloats[i];
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i), 99), ints[i]);
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(store.GetString("t" + std::to_string(i)), texts[i]);
    EXPECT_TRUE(std::isnan(store.GetFloat("NaN")));
    EXPECT_EQ(store.GetInt("Schlüssel ✓"), 1);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.json"});  // no temporary file left
}

TEST_F(PreferenceStoreTest, FileHasTheDocumentedShape) {
    const std::string path = dir.File("prefs.json");
    PreferenceStore store(path);
    store.SetInt("Level", 3);
    store.SetFloat("TotalCurrency", 12.5f);
    store.SetString("Sound", "Enabled");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(nlohmann::json::parse(ReadText(path)), nlohmann::json::parse(R"({
        "format": "railmag-store", "version": 1,
        "values": {"Level": {"int": 3}, "TotalCurrency": {"float": 12.5}, "Sound": {"text": "Enabled"}}})"));
}

TEST_F(PreferenceStoreTest, TextThatIsNotUtf8StillSaves) {
    const std::string path = dir.File("prefs.json");
    PreferenceStore store(path);
    store.SetString("Name", "bad \xff byte");
    store.SetInt("Level", 3);
    ASSERT_TRUE(store.Save());
    const PreferenceStore reloaded(path);
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);
    EXPECT_EQ(reloaded.GetString("Name"), "bad \xEF\xBF\xBD byte");  // the bad byte became U+FFFD
    EXPECT_EQ(reloaded.GetInt("Level"), 3);
}

TEST_F(PreferenceStoreTest, SaveCreatesMissingFolders) {
    const std::string path = dir.File("a/b/prefs.json");
    PreferenceStore store(path);
    store.SetInt("Level", 3);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(path).GetInt("Level"), 3);
}

TEST_F(PreferenceStoreTest, FailedSaveReportsOnceAndKeepsTheValues) {
    // A regular file where the folder should be: the folder cannot be created.
    WriteText(dir.File("blocker"), "");
    const std::string path = dir.File("blocker/prefs.json");
    PreferenceStore store(path);
    store.SetInt("Level", 3);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(log.ErrorCount(), 1) << Dump(log);
    EXPECT_TRUE(log.Contains(path)) << Dump(log);
    EXPECT_TRUE(log.Contains("Not a directory") || log.Contains("File exists")) << Dump(log);
    EXPECT_EQ(store.GetInt("Level"), 3);

    // Once the way is clear the same values save.
    std::filesystem::remove(dir.File("blocker"));
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(path).GetInt("Level"), 3);
}

TEST_F(PreferenceStoreTest, InMemoryStoreNeverWrites) {
    PreferenceStore store("");
    store.SetInt("Level", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.Path(), "");
    EXPECT_EQ(log.ErrorCount(), 0);
}

// A bad file: the store starts empty, the file is kept under a new name, one error line says so.
struct BadFile {
    const char* name;
    std::string contents;
    const char* fault;  // expected in the error line
};

void PrintTo(const BadFile& f, std::ostream* os) { *os << f.name; }

class BadFileTest : public PrefsTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, IsMovedAsideAndDefaultsApply) {
    const std::string path = dir.File("prefs.json");
    WriteText(path, GetParam().contents);

    PreferenceStore store(path);
    EXPECT_EQ(store.Count(), 0u);
    EXPECT_EQ(store.GetInt("Level", 5), 5);

    ASSERT_EQ(log.Lines().size(), 1u) << Dump(log);
    const std::string& line = log.Lines()[0].text;
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_NE(line.find("preference store " + path + " is unreadable ("), std::string::npos) << line;
    EXPECT_NE(line.find(GetParam().fault), std::string::npos) << line;
    EXPECT_NE(line.find("moved aside to " + path + ".corrupt-"), std::string::npos) << line;
    EXPECT_NE(line.find("starting with defaults"), std::string::npos) << line;

    const std::vector<std::string> entries = dir.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].rfind("prefs.json.corrupt-", 0), 0u) << entries[0];
    EXPECT_EQ(ReadText(dir.File(entries[0])), GetParam().contents);  // kept byte for byte
    EXPECT_NE(line.find(dir.File(entries[0])), std::string::npos) << line;

    // The next save writes a good file next to the kept one.
    store.SetInt("Level", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(path).GetInt("Level"), 1);
    EXPECT_EQ(dir.Entries().size(), 2u);
}

const std::string kGoodStart = R"({"format": "railmag-store", "version": 1, "values": )";

INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, BadFileTest,
    ::testing::Values(
        BadFile{"Truncated", kGoodStart + R"({"Level": {"int": 3}, "Sound": {"te)", "JSON parse error at byte"},
        BadFile{"NotJson", "Level=3\nSound=Enabled\n", "JSON parse error at byte 1"},
        BadFile{"Empty", "", "file is empty"},
        BadFile{"TopLevelArray", "[1, 2, 3]", "top level is not a JSON object"},
        BadFile{"OtherFormat", R"({"format": "something-else", "version": 1, "values": {}})", "\"format\""},
        BadFile{"NewerVersion", R"({"format": "railmag-store", "version": 2, "values": {}})", "\"version\""},
        BadFile{"ValuesNotObject", kGoodStart + "[]}", "\"values\""},
        BadFile{"UnknownValueType", kGoodStart + R"({"Level": {"int": 3}, "Music": {"bool": true}}})",
                "value \"Music\" has unknown type \"bool\""},
        BadFile{"ValueWithTwoTypes", kGoodStart + R"({"Level": {"int": 3, "text": "3"}}})", "value \"Level\""},
        BadFile{"IntOutOfRange", kGoodStart + R"({"Level": {"int": 3000000000}}})", "\"int\""},
        BadFile{"FloatOutOfRange", kGoodStart + R"({"Speed": {"float": 1e300}}})", "\"float\""},
        BadFile{"TextNotString", kGoodStart + R"({"Sound": {"text": 1}}})", "\"text\""},
        // Writing a document this deep back out would overflow the stack; it is never parsed.
        BadFile{"NestedTooDeep", kGoodStart + std::string(200000, '[') + std::string(200000, ']') + "}",
                "arrays and objects are nested more than 256 deep (at line 1, column 308)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, FolderInPlaceOfTheFileIsMovedAsideToo) {
    const std::string path = dir.File("prefs.json");
    std::filesystem::create_directory(path);
    PreferenceStore store(path);
    EXPECT_EQ(store.Count(), 0u);
    ASSERT_EQ(log.ErrorCount(), 1) << Dump(log);
    EXPECT_TRUE(log.Contains("Is a directory")) << Dump(log);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceStoreTest, SecondBadFileGetsItsOwnName) {
    // Both loads usually fall in the same second, so the second name needs a counter; whatever
    // the clock does, neither kept file may overwrite the other.
    const std::string path = dir.File("prefs.json");
    WriteText(path, "first");
    PreferenceStore first(path);
    WriteText(path, "second");
    PreferenceStore second(path);
    const std::vector<std::string> entries = dir.Entries();
    ASSERT_EQ(entries.size(), 2u);
    std::vector<std::string> kept = {ReadText(dir.File(entries[0])), ReadText(dir.File(entries[1]))};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(log.ErrorCount(), 2) << Dump(log);
}

// A file that may hold good progress but cannot be read now is neither moved nor written over:
// the store plays on in memory and says so once.
TEST_F(PreferenceStoreTest, UnreadableFileIsLeftAloneAndTheStoreRunsInMemory) {
    const std::string fifo = dir.File("fifo.json");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    // Row: the path, the reason the error line gives.
    struct Row { std::string path; const char* why; };
    const Row rows[] = {
        {fifo, "not a regular file"},            // opening it must not wait for a writer
        {"/proc/self/mem", "Input/output error"},  // reads fail with EIO
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        log.Clear();
        PreferenceStore store(r.path);
        EXPECT_TRUE(store.InMemoryOnly());
        ASSERT_EQ(log.ErrorCount(), 1) << Dump(log);
        EXPECT_TRUE(log.Contains("preference store " + r.path + " cannot be read")) << Dump(log);
        EXPECT_TRUE(log.Contains(r.why)) << Dump(log);
        EXPECT_TRUE(log.Contains("nothing will be saved")) << Dump(log);
        store.SetInt("Level", 1);
        EXPECT_TRUE(store.RequestSave());
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(store.Flush());
        EXPECT_EQ(store.GetInt("Level"), 1);
        EXPECT_EQ(log.ErrorCount(), 1) << Dump(log);
    }
    std::error_code ec;
    EXPECT_TRUE(std::filesystem::is_fifo(fifo, ec));
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"fifo.json"});  // nothing moved aside or new
}

// Saves killed half-way leave <file>.tmp-<pid>; the next open removes those of dead processes.
TEST_F(PreferenceStoreTest, TemporaryFilesOfDeadProcessesAreRemovedOnOpen) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);  // a pid that no longer runs
    const std::string dead = std::to_string(child);
    WriteText(dir.File("prefs.json.tmp-" + dead), "half a save");
    WriteText(dir.File("prefs.json.tmp-1"), "a live process's save");  // pid 1 always runs
    WriteText(dir.File("prefs.json.tmp-notapid"), "");
    WriteText(dir.File("other.json.tmp-" + dead), "another store's");

    PreferenceStore store(dir.File("prefs.json"));
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);
    EXPECT_TRUE(log.Contains("removed 1 temporary file")) << Dump(log);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"other.json.tmp-" + dead, "prefs.json.tmp-1",
                                                       "prefs.json.tmp-notapid"}));
}

// RequestSave() does no file work itself; the writer thread writes soon after, a burst of
// requests ends with the last values on disk, and requested values are not lost at destruction.
TEST_F(PreferenceStoreTest, RequestedSavesAreWrittenBehind) {
    const std::string path = dir.File("prefs.json");
    const auto fileLevel = [&] { return PreferenceStore(path).GetInt("Level", -1); };
    {
        PreferenceStore store(path);
        store.SetInt("Level", 1);
        EXPECT_TRUE(store.RequestSave());
        // Within a few write intervals, however slow the machine, the file catches up.
        for (int i = 0; i < 200 && fileLevel() != 1; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(fileLevel(), 1);

        for (int level = 2; level <= 100; ++level) {
            store.SetInt("Level", level);
            EXPECT_TRUE(store.RequestSave());
        }
        store.SetInt("Coins", 7);
        EXPECT_TRUE(store.RequestSave());
        EXPECT_TRUE(store.Flush());  // at once, on this thread
        EXPECT_EQ(fileLevel(), 100);
        EXPECT_EQ(PreferenceStore(path).GetInt("Coins"), 7);

        store.SetInt("Level", 101);
        store.RequestSave();
    }  // destroyed before the interval is up
    EXPECT_EQ(fileLevel(), 101);
    EXPECT_EQ(log.ErrorCount(), 0) << Dump(log);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"prefs.json"});
}

// However many saves fail in a row, one line says so; a good save ends the run of failures.
TEST_F(PreferenceStoreTest, RunOfFailedSavesIsLoggedOnce) {
    WriteText(dir.File("blocker"), "");
    const std::string path = dir.File("blocker/prefs.json");
    PreferenceStore store(path);
    for (int i = 0; i < 20; ++i) {
        store.SetInt("Level", i);
        store.RequestSave();
        EXPECT_FALSE(store.Save());
    }
    EXPECT_TRUE(store.AnySaveFailed());
    EXPECT_FALSE(store.RequestSave());
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(log.ErrorCount(), 1) << Dump(log);
    EXPECT_TRUE(log.Contains("could not save preference store " + path)) << Dump(log);

    std::filesystem::remove(dir.File("blocker"));
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(PreferenceStore(path).GetInt("Level"), 19);
    EXPECT_EQ(log.ErrorCount(), 1) << Dump(log);
}

}  // namespace
}  // namespace rm::test

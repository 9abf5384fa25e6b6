// What one save of a typical preference store costs: encoding, writing, syncing and renaming.
// The figure is dominated by fsync, so it depends on the file system of the temp folder.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/prefs/preference_store.h"

namespace {

void BM_StoreSave(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "railmag-store-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        rm::PreferenceStore store(folder + "/prefs.json");
        // 200 keys of the kinds a game keeps: counters, amounts and names.
        for (int k = 0; k < 200; ++k) {
            const std::string key = "Key" + std::to_string(k);
            switch (k % 3) {
                case 0: store.SetInt(key, k * 7); break;
                case 1: store.SetFloat(key, k * 0.37f); break;
                default: store.SetString(key, "value " + std::to_string(k)); break;
            }
        }
        int counter = 0;
        for (auto _ : state) {
            store.SetInt("Counter", ++counter);  // a real save follows a change
            if (!store.Save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

}  // namespace

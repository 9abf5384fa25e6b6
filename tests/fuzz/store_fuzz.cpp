// libFuzzer target for the files of the data folder: the preference store's and the remote
// values' (remote_config.json). Whatever the bytes, decoding must end with a fault or with values,
// never a crash, a hang or a sanitizer report. Decoded store values must write out as a file that
// decodes again, and writing that again must give the same text; remote values read as the game
// reads them, or as its defaults.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/prefs/store_format.h"
#include "platform/services/analytics_sdk.h"

namespace {

void DecodeStore(std::string_view text) {
    rm::store_format::Values values;
    std::string fault;
    if (!rm::store_format::Decode(text, values, fault)) {
        if (fault.empty() || !values.empty()) std::abort();  // a refusal says why and keeps nothing
        return;
    }
    const std::string written = rm::store_format::Encode(values);
    rm::store_format::Values again;
    if (!rm::store_format::Decode(written, again, fault)) std::abort();
    if (again.size() != values.size()) std::abort();
    if (rm::store_format::Encode(again) != written) std::abort();
}

// The SDK reads its file itself: the bytes go to a file of the fuzzer's own, removed at exit.
const std::string& RemoteConfigFile() {
    static const std::string path = [] {
        char name[] = "/tmp/railmag-remote-fuzz-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) std::abort();
        close(fd);
        std::atexit([] { std::remove(RemoteConfigFile().c_str()); });
        rm::Log::SetEcho(false);
        return std::string(name);
    }();
    return path;
}

void ReadRemoteConfig(std::string_view text) {
    const std::string& path = RemoteConfigFile();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    rm::AnalyticsSdk::Open("", path);
    // The keys the game asks for, and the first few bytes as a key of their own.
    for (const std::string& key : {std::string("interstitial_wait_time"), std::string("interstitial_start_level"),
                                   std::string("show_economy_button"), std::string(text.substr(0, 8))}) {
        const int number = rm::AnalyticsSdk::GetRemoteInt(key, -7);
        const bool flag = rm::AnalyticsSdk::GetRemoteBool(key, true);
        (void)number;
        (void)flag;
    }
    rm::AnalyticsSdk::Disable();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    DecodeStore(text);
    ReadRemoteConfig(text);
    return 0;
}

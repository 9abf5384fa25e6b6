// libFuzzer target for the preference store's file: whatever the bytes, decoding must end with a
// fault or with values, never a crash, a hang or a sanitizer report. Decoded values must write
// out as a file that decodes again, and writing that again must give the same text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/prefs/store_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    rm::store_format::Values values;
    std::string fault;
    if (!rm::store_format::Decode(text, values, fault)) {
        if (fault.empty() || !values.empty()) std::abort();  // a refusal says why and keeps nothing
        return 0;
    }
    const std::string written = rm::store_format::Encode(values);
    rm::store_format::Values again;
    if (!rm::store_format::Decode(written, again, fault)) std::abort();
    if (again.size() != values.size()) std::abort();
    if (rm::store_format::Encode(again) != written) std::abort();
    return 0;
}

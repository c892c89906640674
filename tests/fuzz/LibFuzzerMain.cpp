// libFuzzer entry of one target, chosen by name at build time (HOLDOUT_FUZZ_TARGET).
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Entry entry = [] {
        for (const auto& target : fuzz::Targets())
            if (std::strcmp(target.Name, HOLDOUT_FUZZ_TARGET) == 0) return target.Run;
        std::fprintf(stderr, "no fuzz target \"%s\"\n", HOLDOUT_FUZZ_TARGET);
        std::abort();
    }();
    return entry(data, size);
}

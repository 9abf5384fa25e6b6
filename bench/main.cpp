#include <benchmark/benchmark.h>

#include "look/look.h"

// The game's models and sounds are registered first, as the programs do at start-up.
int main(int argc, char** argv) {
    rm::look::RegisterLook();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

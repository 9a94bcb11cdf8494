// zorvy-bench: runs the benchmarks of every *Bench.cpp beside this file. docs/performance.md has the goals.

#include <benchmark/benchmark.h>

BENCHMARK_MAIN();

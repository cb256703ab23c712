// Runs the benchmarks and prints one line per figure: "name: value unit".
// Timings are wall-clock per iteration in the benchmark's own time unit; user counters
// (set with state.counters) are printed as extra figures named "<benchmark>/<counter>".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"

namespace {

const char* UnitName(benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond: return "ns";
    case benchmark::kMicrosecond: return "us";
    case benchmark::kMillisecond: return "ms";
    case benchmark::kSecond: return "s";
  }
  return "";
}

class FigureReporter : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        std::printf("%s: error %s\n", run.benchmark_name().c_str(), run.error_message.c_str());
        continue;
      }
      if (run.run_type == Run::RT_Aggregate && run.aggregate_unit == benchmark::kPercentage)
        std::printf("%s: %.2f %%\n", run.benchmark_name().c_str(), 100.0 * run.real_accumulated_time);
      else
        std::printf("%s: %.3f %s\n", run.benchmark_name().c_str(), run.GetAdjustedRealTime(), UnitName(run.time_unit));
      for (const auto& [name, counter] : run.counters)
        std::printf("%s/%s: %.3f\n", run.benchmark_name().c_str(), name.c_str(), counter.value);
    }
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  engine::Log::SetEchoToStderr(false);
  benchmark::Initialize(&argc, argv);
  FigureReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

// The console report, followed by each benchmark's median CPU time as a ratio to the
// median of the baseline measured in the same run.
class TRatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit TRatioReporter(std::string baseline)
      : ConsoleReporter(OO_Tabular), FBaseline(std::move(baseline)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        FMedians[run.run_name.function_name] = run.GetAdjustedCPUTime();
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto baseline = FMedians.find(FBaseline);
    if (baseline == FMedians.end() || baseline->second <= 0) return;
    std::printf("\nMedian CPU time against %s (%.1f ns):\n", FBaseline.c_str(), baseline->second);
    for (const auto& [name, median] : FMedians) {
      std::printf("  %-28s %10.1f ns  x %.2f\n", name.c_str(), median, median / baseline->second);
    }
  }

 private:
  std::string FBaseline;
  std::map<std::string, double> FMedians;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the calculation path, each measured beside the baseline it
// must beat, with the ratios of the medians printed at the end of the run.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/medians.h"
#include "calc/number_text.h"
#include "calc/regional_format.h"
#include "ui/form/form_logic.h"

namespace velmira {
namespace {

class MemoryView : public FormView {
 public:
  std::string GetCellText(int cell) const override { return cells[cell]; }
  void SetCellText(int cell, std::string_view text) override { cells[cell].assign(text); }
  // Every given is typed anew before each calculation.
  CellEdits GetCellEdits(int) const override { return {true, false}; }
  void SetCellLocked(int, bool) override {}
  void SelectOption(int) override {}
  void ReportFault(CalculationFault) override {}
  void NoteGiven(int, std::string_view) override {}
  std::array<std::string, kCellCount> cells;
};

void BM_CalculateHandler(benchmark::State& state) {
  MemoryView view;
  FormLogic logic(view, NumberFormat{});
  logic.OnLoad();
  logic.OnOptionClick(2);
  const std::string height = "3";
  const std::string volume = "37.699";
  for (auto _ : state) {
    // Typed givens each time, so that both cells go through ReadNumber.
    view.cells[9] = height;
    view.cells[11] = volume;
    logic.OnCommandClick(0);
    benchmark::DoNotOptimize(view.cells[8].data());
  }
}
BENCHMARK(BM_CalculateHandler);

// The largest paste a cell takes, in the given cell R of the first variant:
// the handler must read it (or report overflow) well within a millisecond.
constexpr std::size_t kLongPaste = 32767;

// Digits in an irregular order, so that nothing reads them as a pattern.
std::string Digits(std::size_t count) {
  std::string s;
  for (std::size_t i = 0; i < count; ++i) s.push_back(static_cast<char>('0' + (i * 7 + 3) % 10));
  return s;
}

const std::map<std::string, std::string> kLongPastes = {
    {"nines", std::string(kLongPaste, '9')},  // beyond the double range
    {"fraction", "0." + Digits(kLongPaste - 2)},
    {"leading_zeros", std::string(kLongPaste - 1, '0') + "7"},
    {"blanks_around", std::string(kLongPaste / 2, ' ') + "7" + std::string(kLongPaste / 2, ' ')},
    {"spaced_digits",
     [] {  // "1 2 3 ...": every other character dropped
       std::string s = "0.";
       while (s.size() + 2 < kLongPaste) {
         s.push_back(static_cast<char>('0' + s.size() % 10));
         s.push_back(' ');
       }
       s.push_back('1');
       return s;
     }()},
    {"long_exponent", "1e" + std::string(kLongPaste - 3, '0') + "5"},
    {"number_then_text", "2.5" + std::string(kLongPaste - 3, 'x')},
};

void BM_CalculateLongPaste(benchmark::State& state, const std::string& paste) {
  MemoryView view;
  FormLogic logic(view, NumberFormat{});
  logic.OnLoad();
  const std::string height = "2";
  for (auto _ : state) {
    view.cells[0] = paste;
    view.cells[1] = height;
    logic.OnCommandClick(0);
    benchmark::DoNotOptimize(view.cells[2].data());
  }
  state.SetLabel(std::to_string(paste.size()) + " chars");
}
BENCHMARK_CAPTURE(BM_CalculateLongPaste, nines, kLongPastes.at("nines"));
BENCHMARK_CAPTURE(BM_CalculateLongPaste, fraction, kLongPastes.at("fraction"));
BENCHMARK_CAPTURE(BM_CalculateLongPaste, leading_zeros, kLongPastes.at("leading_zeros"));
BENCHMARK_CAPTURE(BM_CalculateLongPaste, blanks_around, kLongPastes.at("blanks_around"));
BENCHMARK_CAPTURE(BM_CalculateLongPaste, spaced_digits, kLongPastes.at("spaced_digits"));
BENCHMARK_CAPTURE(BM_CalculateLongPaste, long_exponent, kLongPastes.at("long_exponent"));
BENCHMARK_CAPTURE(BM_CalculateLongPaste, number_then_text, kLongPastes.at("number_then_text"));

// Typical cell texts: what pupils type, and what the program writes.
const std::vector<std::string> kCellTexts = {"2.5", "37.699",           "1234.5678", "0.001",
                                             "10",  "3.14159265358979", "1e3",       "42.000"};

void BM_ReadNumber(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& text : kCellTexts) benchmark::DoNotOptimize(ReadNumber(text));
  }
}
BENCHMARK(BM_ReadNumber);

void BM_FromChars(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& text : kCellTexts) {
      double value = 0;
      std::from_chars(text.data(), text.data() + text.size(), value);
      benchmark::DoNotOptimize(value);
    }
  }
}
BENCHMARK(BM_FromChars);

const std::vector<double> kResults = {3.14159265358979,   1234.5,
                                      78.53981633974475,  628318530.718,
                                      0.7957747154594775, -12.56637061435916};

void BM_FormatResult(benchmark::State& state) {
  const NumberFormat format = NumberFormatOfLocale("en_US.UTF-8").value_or(NumberFormat{});
  for (auto _ : state) {
    for (const double value : kResults) benchmark::DoNotOptimize(FormatResult(value, format));
  }
}
BENCHMARK(BM_FormatResult);

void BM_SnprintfGrouped(benchmark::State& state) {
  // The C library's own grouped printing under the same locale: the baseline.
  if (std::setlocale(LC_NUMERIC, "en_US.UTF-8") == nullptr) {
    state.SkipWithError("en_US.UTF-8 is not installed");
    return;
  }
  char buffer[64];
  for (auto _ : state) {
    for (const double value : kResults) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"  // the grouping flag is POSIX, not ISO C
      std::snprintf(buffer, sizeof buffer, "%'.3f", value);
#pragma GCC diagnostic pop
      benchmark::DoNotOptimize(std::string(buffer));
    }
  }
  std::setlocale(LC_NUMERIC, "C");
}
BENCHMARK(BM_SnprintfGrouped);

}  // namespace
}  // namespace velmira

int main(int argc, char** argv) {
  const velmira::Medians m = velmira::RunBenchmarksForMedians(argc, argv);

  const auto ratio = [&](const char* label, const char* a, const char* b, const char* target) {
    if (m.count(a) == 0 || m.count(b) == 0) return;
    std::printf("%-44s %6.3f  (target %s)\n", label, m.at(a) / m.at(b), target);
  };
  std::printf("\nMedians compared within this run:\n");
  if (m.count("BM_CalculateHandler") != 0) {
    std::printf("%-44s %6.1f ns  (target <= 1000 ns)\n", "calculate handler",
                m.at("BM_CalculateHandler"));
  }
  for (const auto& [name, paste] : velmira::kLongPastes) {
    const std::string key = "BM_CalculateLongPaste/" + name;
    if (m.count(key) == 0) continue;
    std::printf("%-44s %6.1f us  (target < 1000 us)\n", ("calculate, long paste: " + name).c_str(),
                m.at(key) / 1000.0);
  }
  ratio("ReadNumber / from_chars", "BM_ReadNumber", "BM_FromChars", "<= 1.5");
  ratio("FormatResult / snprintf %'.3f", "BM_FormatResult", "BM_SnprintfGrouped", "< 1");
  return 0;
}

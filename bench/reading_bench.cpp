// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a given as the window does it: the cell's text made plain, then
// read the way the user means it, beside the reading grammar alone.

#include <benchmark/benchmark.h>

#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/medians.h"
#include "calc/number_text.h"
#include "ui/form/given_reading.h"
#include "ui/window/typed_text.h"

namespace velmira {
namespace {

// What pupils type and paste under Bulgarian settings, and what the program writes.
const std::vector<QString> kTyped = {
    QStringLiteral("2,5"),       QStringLiteral("37,699"), QStringLiteral("2.5"),
    QStringLiteral("1234,5678"), QStringLiteral("4,000"),  QStringLiteral("\u22122,5\u00A0"),
    QStringLiteral("2,5 см"),    QStringLiteral("абв"),
};
// The book's own forms: a multiple of π, a fraction, a vulgar fraction, with units.
const std::vector<QString> kBookTyped = {
    QStringLiteral("70π"),      QStringLiteral("25π/2"), QStringLiteral("π/4"),
    QStringLiteral("2,5 · π"),  QStringLiteral("1/2"),   QStringLiteral("2,5/3"),
    QStringLiteral("½"),        QStringLiteral("1½ cm"), QStringLiteral("70π cm²"),
    QStringLiteral("5 кв. см"),
};
// Both ReadGiven benchmarks share this format, so their times differ by the texts and the quantity
// asked for.
const NumberFormat kBulgarian{",", "", {}, true, NegativePattern::LeadingMinus};

// Making the text plain and converting it to UTF-8 happen inside the timed loop, so their cost
// counts along with ReadGiven's. One iteration is a pass over the whole list, not a single given.
void BM_ReadTypedGiven(benchmark::State& state) {
  for (auto _ : state) {
    for (const QString& text : kTyped) {
      const std::string plain = PlainTypedText(text).toStdString();
      benchmark::DoNotOptimize(ReadGiven(plain, Quantity::R, kBulgarian));
    }
  }
  // Counts givens rather than passes: 1000 iterations over the eight texts are 8000 items.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kTyped.size()));
}
BENCHMARK(BM_ReadTypedGiven);

void BM_ReadBookGiven(benchmark::State& state) {
  for (auto _ : state) {
    for (const QString& text : kBookTyped) {
      const std::string plain = PlainTypedText(text).toStdString();
      benchmark::DoNotOptimize(ReadGiven(plain, Quantity::S, kBulgarian));
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBookTyped.size()));
}
BENCHMARK(BM_ReadBookGiven);

// The texts are converted before timing starts and skip PlainTypedText, so the loop times
// ReadNumber alone, on the same list as BM_ReadTypedGiven.
void BM_ReadNumberAlone(benchmark::State& state) {
  std::vector<std::string> texts;
  for (const QString& text : kTyped) texts.push_back(text.toStdString());
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(ReadNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ReadNumberAlone);

}  // namespace
}  // namespace velmira

int main(int argc, char** argv) {
  const velmira::Medians m = velmira::RunBenchmarksForMedians(argc, argv);
  // A median covers one pass over kTyped, in the library's default nanoseconds: 4000 ns over eight
  // texts is 500 ns each. It fits only the benchmarks that loop over kTyped.
  const auto each = [](double ns) { return ns / static_cast<double>(velmira::kTyped.size()); };
  std::printf("\nMedians compared within this run, per given:\n");
  // A benchmark left out by a command-line filter has no median, and at() would throw without this
  // check.
  if (m.count("BM_ReadTypedGiven") != 0) {
    std::printf("%-44s %6.1f ns  (target < 1000 ns)\n", "made plain and read as meant",
                each(m.at("BM_ReadTypedGiven")));
  }
  if (m.count("BM_ReadBookGiven") != 0) {
    // Divided by its own list's ten texts: a pass of 8000 ns is 800 ns per given, where each()
    // would give 1000.
    std::printf("%-44s %6.1f ns  (target < 1000 ns)\n", "with π, a fraction or a unit",
                m.at("BM_ReadBookGiven") / static_cast<double>(velmira::kBookTyped.size()));
  }
  if (m.count("BM_ReadNumberAlone") != 0) {
    std::printf("%-44s %6.1f ns\n", "ReadNumber alone", each(m.at("BM_ReadNumberAlone")));
  }
  return 0;
}

// The command-line program's batch throughput: JSON lines in, JSON lines
// out, in-process on one core, in orbits per second, beside the bare
// recalculation of the same orbits (and of the start-up one) for the ratio.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "form/form_model.h"

namespace {

// Earth orbits of any shape over any point, as a constellation file has them.
std::string rows(int count) {
    std::mt19937_64 rng(1);
    std::string text;
    for (int i = 0; i < count; ++i) {
        const long apo = std::uniform_int_distribution<long>(100, 40000)(rng);
        const long peri = std::uniform_int_distribution<long>(0, apo)(rng);
        const double lat = std::uniform_int_distribution<int>(-9000, 9000)(rng) / 100.0;
        const double lon = std::uniform_int_distribution<int>(-18000, 18000)(rng) / 100.0;
        text += "{\"body\":\"Earth\",\"peri\":" + std::to_string(peri) +
                ",\"apo\":" + std::to_string(apo) + ",\"lat\":" + std::to_string(lat) +
                ",\"lon\":" + std::to_string(lon) + "}\n";
    }
    return text;
}

// Standard output as a pipe to a reader takes it: counted and let go. A
// string stream would time its own growing and copying instead, more than
// the batch's work.
struct Counted : std::streambuf {
    std::streamsize bytes = 0;
    std::streamsize xsputn(const char *, std::streamsize count) override {
        bytes += count;
        return count;
    }
    int_type overflow(int_type c) override {
        ++bytes;
        return traits_type::not_eof(c);
    }
};

// Rows in, JSON lines out, on as many threads as the second argument.
void BM_BatchJsonLines(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    const std::string jobs = std::to_string(state.range(1));
    const std::string input = rows(count);
    const cli::Clock clock = [] {
        return std::pair{orbit::time::CivilDate{2026, 12, 16}, orbit::time::TimeOfDay{12, 0, 0, 0}};
    };
    for (auto _ : state) {
        std::istringstream in(input);
        Counted counted;
        std::ostream out(&counted);
        std::ostringstream err;
        const int status = cli::runCommandLine({"--batch", "--jobs", jobs}, in, out, err, clock);
        if (status != 0) state.SkipWithError("a row failed");
        benchmark::DoNotOptimize(counted.bytes);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BatchJsonLines)
    ->Args({10000, 1})
    ->Args({10000, 2})
    ->Args({10000, 8})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The bare recalculation of the batch's own orbits: forms entered with the
// same rows, each recalculated in turn, with nothing read or written.
void BM_RecalculateTheRows(benchmark::State &state) {
    constexpr int kForms = 1000;
    std::istringstream lines(rows(kForms));
    std::vector<std::unique_ptr<form::FormModel>> forms;
    for (std::string line; std::getline(lines, line);) {
        auto form = std::make_unique<form::FormModel>();
        form->start({2026, 12, 16}, {12, 0, 0, 0});
        form->selectBody(4);
        // The row's numbers, in the order its keys give them.
        for (const char *key : {"\"apo\":", "\"peri\":", "\"lat\":", "\"lon\":"}) {
            const std::size_t at = line.find(key) + std::strlen(key);
            const std::string text = line.substr(at, line.find_first_of(",}", at) - at);
            const char *control = key[1] == 'a'   ? "ApoAlt"
                                  : key[1] == 'p' ? "PeriAlt"
                                  : key[2] == 'a' ? "Lat"
                                                  : "Lon";
            form->editText(control, text);
            form->leave(control);
        }
        forms.push_back(std::move(form));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        forms[next]->Recalculate();
        next = next + 1 == forms.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecalculateTheRows);

void BM_Recalculate(benchmark::State &state) {
    form::FormModel form;
    form.start({2026, 12, 16}, {12, 0, 0, 0});
    form.selectBody(4);
    for (auto _ : state) form.Recalculate();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Recalculate);

}  // namespace

BENCHMARK_MAIN();

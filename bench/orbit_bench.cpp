// Speed of the computation core: one full recalculation on the Earth inputs,
// and one body selection (two loads, each recalculating).
#include <benchmark/benchmark.h>

#include "orbit/form_model.h"

namespace {

orbit::FormModel &earthForm() {
    static orbit::FormModel form;
    static bool ready = false;
    if (!ready) {
        form.FormCreate({2024, 5, 1}, {10, 30, 15, 123});
        form.selectBody(4);
        auto &f = form.fields();
        f.ApoAlt.setText("300");
        f.PeriAlt.setText("200");
        f.Lat.setText("51.60");
        f.Lon.setText("-80");
        ready = true;
    }
    return form;
}

void BM_Recalculate(benchmark::State &state) {
    orbit::FormModel &form = earthForm();
    for (auto _ : state) {
        form.Recalculate();
        benchmark::DoNotOptimize(form.fields().apoDetails.data());
    }
}
BENCHMARK(BM_Recalculate);

void BM_SelectBody(benchmark::State &state) {
    orbit::FormModel &form = earthForm();
    int body = 4;
    for (auto _ : state) {
        body = body == 4 ? 6 : 4;  // Earth and Mars differ in mass and radius
        form.selectBody(body);
        benchmark::DoNotOptimize(form.fields().periDetails.data());
    }
}
BENCHMARK(BM_SelectBody);

}  // namespace

BENCHMARK_MAIN();

// Speed of the computation core: one full recalculation on the Earth inputs
// (on the ecliptic, on the equator, and with the pole worked out again),
// one body selection (two loads, each recalculating), and the extended
// type's operations that a recalculation leans on.
#include <benchmark/benchmark.h>

#include "form/form_model.h"
#include "number/arc_tangent.h"
#include "number/decimal_digits.h"
#include "number/number_text.h"
#include "number/sine_cosine.h"

namespace {

form::FormModel &earthForm() {
    static form::FormModel form;
    static bool ready = false;
    if (!ready) {
        form.start({2024, 5, 1}, {10, 30, 15, 123});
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
    form::FormModel &form = earthForm();
    for (auto _ : state) {
        form.Recalculate();
        benchmark::DoNotOptimize(form.fields().apoDetails.text().data());
    }
}
BENCHMARK(BM_Recalculate);

// The same with the object a third of the way along the orbit, where the
// anomaly lines and the time from periapsis are worked out in full (at 0
// they are the periapsis's own).
void BM_RecalculateAlongTheOrbit(benchmark::State &state) {
    form::FormModel &form = earthForm();
    form.fields().TrueAnom.setText("120");
    for (auto _ : state) {
        form.Recalculate();
        benchmark::DoNotOptimize(form.fields().anomDetails.text().data());
    }
    form.fields().TrueAnom.setText("0");
}
BENCHMARK(BM_RecalculateAlongTheOrbit);

// The same on the body's equator, and the worst case: a new epoch each run,
// so that the pole is worked out again (the Moon's, with eight periodic
// terms).
void BM_RecalculateOnEquator(benchmark::State &state) {
    form::FormModel &form = earthForm();
    form.selectFrame(1);
    for (auto _ : state) {
        form.Recalculate();
        benchmark::DoNotOptimize(form.fields().apoDetails.text().data());
    }
    form.selectFrame(0);
}
BENCHMARK(BM_RecalculateOnEquator);

void BM_RecalculateNewEpochOnTheMoon(benchmark::State &state) {
    form::FormModel form;
    form.start({2024, 5, 1}, {10, 30, 15, 123});
    form.selectBody(5);
    form.selectFrame(1);
    int minute = 0;
    for (auto _ : state) {
        minute = (minute + 1) % 60;
        form.setTime({10, minute, 0, 0});
        benchmark::DoNotOptimize(form.fields().apoDetails.text().data());
    }
}
BENCHMARK(BM_RecalculateNewEpochOnTheMoon);

void BM_SelectBody(benchmark::State &state) {
    form::FormModel &form = earthForm();
    int body = 4;
    for (auto _ : state) {
        body = body == 4 ? 6 : 4;  // Earth and Mars differ in mass and radius
        form.selectBody(body);
        benchmark::DoNotOptimize(form.fields().periDetails.text().data());
    }
}
BENCHMARK(BM_SelectBody);

// Operands that a recalculation meets: a radius, a speed, an eccentricity.
const number::Extended kRadius = 6571;
const number::Extended kSpeed = *number::parseDecimal("7.818");
const number::Extended kEccentricity = *number::parseDecimal("0.007552");

void BM_ExtendedMultiply(benchmark::State &state) {
    number::Extended x = kRadius;
    for (auto _ : state) {
        x = x * kSpeed;
        benchmark::DoNotOptimize(x);
        x = kRadius;
    }
}
BENCHMARK(BM_ExtendedMultiply);

void BM_ExtendedDivide(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(kSpeed / kRadius);
}
BENCHMARK(BM_ExtendedDivide);

void BM_ExtendedSquareRoot(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(number::squareRoot(kRadius * kSpeed));
}
BENCHMARK(BM_ExtendedSquareRoot);

void BM_SineCosine(benchmark::State &state) {
    const number::Extended latitude = *number::parseDecimal("0.9005898940290741");  // 51.6 degrees
    for (auto _ : state) benchmark::DoNotOptimize(number::sineCosine(latitude));
}
BENCHMARK(BM_SineCosine);

void BM_ArcTangent2(benchmark::State &state) {
    const number::Extended y = *number::parseDecimal("0.78");
    const number::Extended x = *number::parseDecimal("0.62");
    for (auto _ : state) benchmark::DoNotOptimize(number::arcTangent2(y, x));
}
BENCHMARK(BM_ArcTangent2);

void BM_DecimalDigits(benchmark::State &state) {
    for (auto _ : state) benchmark::DoNotOptimize(number::toDecimalDigits(kEccentricity));
}
BENCHMARK(BM_DecimalDigits);

}  // namespace

BENCHMARK_MAIN();

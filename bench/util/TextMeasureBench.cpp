// Exact text measuring: what one measurement costs with the font cache (the normal path) and
// when the face is opened afresh for each call, over texts of growing length.

#include "platform/TextEngine.h"
#include "util/TextMeasure.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

LogFont arial() {
    LogFont font;
    font.lfHeight = -13;
    font.lfWeight = 400;
    font.setFaceName("Arial");
    return font;
}

std::string sampleText(int64_t length) {
    const std::string words = "The quick brown fox jumps over the lazy dog. ";
    std::string text;
    while (int64_t(text.size()) < length)
        text += words;
    text.resize(size_t(length));
    return text;
}

void measureCached(benchmark::State &state) {
    LogFont font = arial();
    std::string text = sampleText(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(measureTextExact(&font, text.data(), int(text.size()), nullptr));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(measureCached)->Arg(8)->Arg(64)->Arg(512);

void measureOpeningTheFaceEachTime(benchmark::State &state) {
    platform::FontSpec spec = fontSpecOf(arial());
    std::string text = sampleText(state.range(0));
    for (auto _ : state) {
        auto font = platform::Font::open(spec);
        benchmark::DoNotOptimize(font->textExtent(text.data(), int(text.size())));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(measureOpeningTheFaceEachTime)->Arg(8)->Arg(64)->Arg(512);

} // namespace

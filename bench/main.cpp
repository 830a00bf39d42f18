#include <benchmark/benchmark.h>

#include <QApplication>
#include <iostream>

#include "core/language.h"
#include "platform/error.h"
#include "support/common/sandbox.h"
#include "ui/kit/appearance.h"

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    applyAppearance();
    SetLanguage(swedishLanguage);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
} catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

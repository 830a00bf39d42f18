#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <iostream>

#include "core/language.h"
#include "platform/error.h"

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const QCoreApplication application(argc, argv);
    SetLanguage(swedishLanguage);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
} catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <QApplication>
#include <cstdio>
#include <iostream>

#include "core/language.h"
#include "platform/error.h"
#include "support/common/sandbox.h"
#include "ui/kit/appearance.h"

namespace {

/// What the offscreen screen says it cannot do is no news of the program's.
void quietLog(QtMsgType, const QMessageLogContext&, const QString& text) {
    if (!text.startsWith("This plugin does not support")) std::fprintf(stderr, "%s\n", qPrintable(text));
}

/// The console's table, noting whether a benchmark stopped with an error.
class Reporter : public benchmark::ConsoleReporter {
public:
    Reporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) failed = failed || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// A benchmark whose road no longer leads where it measures fails: with an error of its own, or with a step
// of the user's (`type`, `click`) that found no box or button to use.
int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const Sandbox sandbox;
    const QApplication application(argc, argv);
    qInstallMessageHandler(quietLog);
    applyAppearance();
    SetLanguage(swedishLanguage);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed()) {
        std::cerr << "A benchmark's road failed: see the failures above.\n";
        return 1;
    }
    return reporter.failed ? 1 : 0;
} catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

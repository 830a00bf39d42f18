// The whole program, as its user meets it. Linux only, as the memory figures come from /proc.
//
//     build/bin/qh5_bench --benchmark_filter=program

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>

#include "core/settings/start_up.h"
#include "platform/message_log.h"
#include "platform/paths.h"
#include "project/file/project_file.h"
#include "rounds.h"
#include "support/common/recorded_messages.h"
#include "support/gui/test_workspace.h"
#include "support/gui/user.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"
#include "ui/shell/start/program.h"

namespace {

constexpr int buildingEntry = 75;
/// Construction, internal loads, climate control, hot water, heat production.
constexpr std::array dialogEntries{buildingEntry, 77, 78, 79, 5237};

/// A line of the process' status, MB: VmRSS is what it holds now, VmHWM the most that it has held.
double megabytes(const QString& line, qint64 process = QCoreApplication::applicationPid()) {
    QFile status(QString("/proc/%1/status").arg(process));
    status.open(QFile::ReadOnly);
    return QRegularExpression(line + R"(:\s*(\d+) kB)").match(status.readAll()).captured(1).toDouble() / 1024;
}

/// The default office in a file, for a user who has chosen a language before.
QString savedOffice() {
    RecordedMessages messages;
    Initialize({}, messages, {.SLANGUAGE = "Svenska"});
    const QString path = freshFolder() + "/Kontor.qh5";
    WriteProjectFile(TestWorkspace().project(), path);
    return path;
}

/// From starting `qh5 FILE` until its main window is first put on the screen: a real one if DISPLAY is set.
void programStart(benchmark::State& state) {
    const QString path = savedOffice();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
    if (environment.contains("DISPLAY")) environment.remove("QT_QPA_PLATFORM");
    // The program writes Qt's messages to its log file, the painting among them.
    const QString logFile = messageLogPath();
    const QRegularExpression painted("Flushing .* of QMainWindow");

    for (auto _ : state) {
        QFile::remove(logFile);
        QProcess qh5;
        qh5.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        qh5.start(programFolder() + "/qh5", {path});
        QString log;
        while (!log.contains(painted) && timer.elapsed() < 20'000 && qh5.state() != QProcess::NotRunning) {
            qh5.waitForFinished(2);
            QFile file(logFile);
            if (file.open(QIODevice::ReadOnly)) log = QString::fromUtf8(file.readAll());
        }
        state.SetIterationTime(timer.nsecsElapsed() * 1e-9);
        state.counters["slowest_ms"] = std::max<double>(state.counters["slowest_ms"], timer.elapsed());
        state.counters["MB"] = megabytes("VmRSS", qh5.processId());
        qh5.kill();
        qh5.waitForFinished();
        ProgramBackup_Class().QuitSafe();
        if (!log.contains(painted)) return state.SkipWithError("qh5 painted no main window");
    }
}

/// The clock of a confirmation under way, and when it last saw the main window flushed to the screen, ns.
const QElapsedTimer* clock = nullptr;
qint64 lastFlush = -1;
QtMessageHandler programHandler = nullptr;

void noteFlushes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QRegularExpression flushed("Flushing .* of QMainWindow");
    // The painting is logged for the clock alone: none of it goes on to the log.
    if (QLatin1String(context.category) == QLatin1String("qt.widgets.painting")) {
        if (clock && message.contains(flushed)) lastFlush = clock->nsecsElapsed();
        return;
    }
    if (programHandler) programHandler(type, context, message);
}

/// The program with the default office open in a window that fills a common screen.
class OpenOffice {
public:
    OpenOffice() {
        program_.start(savedOffice());
        program_.window().resize(1920, 1000);
        QApplication::processEvents();
        programHandler = qInstallMessageHandler(noteFlushes);
        QLoggingCategory::setFilterRules("qt.widgets.painting=true");
    }
    ~OpenOffice() {
        QLoggingCategory::setFilterRules({});
        qInstallMessageHandler(programHandler);
    }

    /// Opens a dialog from the menu and presses OK, after `edit`. Gives the seconds from OK to painted
    /// results: until the main window was last put on the screen, or until all was done if it was not.
    double confirm(int entry, const std::function<void(QDialog&)>& edit = {}) {
        QElapsedTimer timer;
        user_.inDialog([&](QDialog& dialog) {
            if (edit) edit(dialog);
            QApplication::processEvents();
            timer.start();
            lastFlush = -1;
            clock = &timer;
            pressOk(dialog);
        });
        control<QAction>(program_.window(), "menu" + QString::number(entry)).trigger();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock = nullptr;
        return (lastFlush >= 0 ? lastFlush : timer.nsecsElapsed()) * 1e-9;
    }

    /// A change that is backed up and calculated.
    double changeArea() {
        const float before = program_.workspace().project().building.Bv_Totalyta;
        const int area = 500 + ++changes_ % 2;
        const double seconds = confirm(buildingEntry, [area](QDialog& dialog) {
            click(dialog, "FLOOR");  // the panel that holds the area boxes
            type(dialog, "areaPerStorey", QString::number(area));
            click(dialog, "OK_AREAS");
        });
        if (program_.workspace().project().building.Bv_Totalyta == before || !program_.workspace().run())
            throw Error("The new floor area was not calculated");
        return seconds;
    }

private:
    User user_;
    Program program_;
    int changes_ = 0;
};

void programOkToResults(benchmark::State& state) {
    OpenOffice office;
    for (auto _ : state) {
        const double seconds = office.changeArea();
        state.SetIterationTime(seconds);
        state.counters["slowest_ms"] = std::max<double>(state.counters["slowest_ms"], seconds * 1000);
    }
}

/// Each round opens two dialogs and recalculates after each. The first rounds fill Qt's caches.
void programMemory(benchmark::State& state) {
    constexpr int warmUpRounds = 25;
    OpenOffice office;
    int round = 0;
    for (auto _ : state) {
        office.confirm(dialogEntries[round % dialogEntries.size()]);
        office.changeArea();
        if (++round == warmUpRounds) state.counters["early_MB"] = megabytes("VmRSS");
    }
    state.counters["final_MB"] = megabytes("VmRSS");
    state.counters["peak_MB"] = megabytes("VmHWM");
}

}  // namespace

BENCHMARK(programStart)->UseManualTime()->Iterations(rounds(5))->Unit(benchmark::kMillisecond);
BENCHMARK(programOkToResults)->UseManualTime()->Iterations(rounds(50))->Unit(benchmark::kMillisecond);
BENCHMARK(programMemory)->Iterations(rounds(500))->Unit(benchmark::kMillisecond);

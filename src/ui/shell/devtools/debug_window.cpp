/*
 * Shows developer flags and six shading numbers for editing, and writes a trace file on request.
 * Nothing typed takes effect before accept(), which puts the flags into the settings and the
 * numbers into a copy of the project that it then commits. The constructor and accept() both go
 * through shadingPoints() and count the boxes row by row, so their orders must stay the same.
 * writeTrace() works apart from this, on the workspace's run and without OK.
 */
#include "ui/shell/devtools/debug_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

// Both the constructor and accept() count to this, and the constructor needs a caption for each
// flag.
constexpr int shownFlags = 5;
// Must agree with the two heading lines of the trace, which span seven tens.
constexpr int traceColumns = 70;

/// A number as the developer's boxes show it: a blank before one that is not negative, and a point.
QString plainNumber(float value) {
    // Seven significant digits: 0.5 becomes " 0.5" and -2 becomes "-2". plainValue() trims the
    // blank off again.
    const QString digits = QString::number(value, 'g', 7);
    return value < 0 ? digits : ' ' + digits;
}

/// The number that the text begins with, the point its only decimal sign: "0,5" reads 0.
float plainValue(const QString& text) { return static_cast<float>(leadingNumber(text.trimmed())); }

// The pointers lead into the shade passed in and are good only while it lives. Their order is that
// of the row labels.
QList<ShadePoints*> shadingPoints(MovableShade& shade) {
    return {&shade.Bv_ShadeOnTemp, &shade.Bv_ShadeFaktorDir, &shade.Bv_ShadeFaktorDiff};
}

}  // namespace

QStringList balanceTraceLines(const Run* run) {
    int low = 0, high = 0;
    if (run) {
        // One class is added on each side of the climate's range, within the table's limits: -12
        // to 24 becomes -13 to 25 where the limits allow.
        low = std::max(run->statistics.Kl_LowClass(DayPart::WholeDay) - 1, TempClasses::first);
        high = std::min(run->statistics.Kl_HighClass(DayPart::WholeDay) + 1, TempClasses::last);
    } else {
        // Without a run the trace still has three lines, for the classes -1, 0 and 1.
        low = -1, high = 1;
    }
    QStringList lines{
        Strings(184) + "\t1       10       20       30       40       50       60       70",  // Tens
        Strings(185) + "\t" + QString("1234567890").repeated(7),                              // Units
    };
    // The run writes its trace codes past these columns, so the dumped ones always hold 0.
    const QString cells = QString(" 0").repeated(traceColumns);
    // The blank before a class that is not negative stands where the minus sign would.
    for (int temperatureClass = low; temperatureClass <= high; ++temperatureClass)
        lines << (temperatureClass < 0 ? "" : " ") + QString::number(temperatureClass) + " \t" + cells;
    return lines;
}

DebugWindow::DebugWindow(Workspace& workspace, QWidget* parent) : QDialog(parent), workspace_(workspace) {
    setWindowTitle("DEBUG FLAGGOR");
    auto* layout = new QHBoxLayout;
    auto* flagColumn = new QVBoxLayout;
    const QStringList captions{"färglinje i diagram", "step linjer i diagram", "?", "?", "?"};
    for (int i = 0; i < shownFlags; ++i) {
        auto* flag = new QCheckBox(captions[i]);
        flag->setObjectName("debug_flagg" + QString::number(i));
        flag->setChecked(workspace.settings().DebugFlags(i) != 0);
        flags_ << flag;
        flagColumn->addWidget(flag);
    }
    flagColumn->addStretch();
    layout->addLayout(flagColumn);

    auto* grid = new QGridLayout;
    const QStringList rows{"Shade off temperature", "Shading effektivitet vid direkt",
                           "Shading effektivitet vid diffus"};
    // A copy is enough here, since the boxes keep only the text made from it.
    MovableShade shade = workspace.project().building.shading.roof;
    const QList<ShadePoints*> points = shadingPoints(shade);
    for (int row = 0; row < rows.size(); ++row) {
        grid->addWidget(new QLabel(rows[row]), row, 0);
        for (int column = 0; column < 2; ++column) {
            auto* box = new QLineEdit(plainNumber(column == 0 ? points[row]->winter : points[row]->summer));
            box->setAlignment(Qt::AlignRight);
            // The first row gives shon0 and shon1, the next two sueff0 to sueff3: row 2, column 1
            // is 2 * 1 + 1 = 3.
            box->setObjectName(
                QString(row == 0 ? "shon%1" : "sueff%1").arg(row == 0 ? column : 2 * (row - 1) + column));
            // Box number is 2 * row + column, which accept() relies on.
            shading_ << box;
            grid->addWidget(box, row, column + 1);
        }
    }
    layout->addLayout(grid, 1);

    auto* buttons = new QDialogButtonBox;
    // The window's own words, in every language.
    buttons->addButton("&OK", QDialogButtonBox::AcceptRole)->setObjectName("ok");
    buttons->addButton("&Cancel", QDialogButtonBox::RejectRole)->setObjectName("cancel");
    auto* trace = new QPushButton("Balans Hopp");
    trace->setObjectName("Balfile");
    // Keeps Enter in a number box from writing the trace.
    trace->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &DebugWindow::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DebugWindow::reject);
    connect(trace, &QPushButton::clicked, this, &DebugWindow::writeTrace);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(layout);
    outer->addLayout(footer({trace}, buttons));
}

void DebugWindow::accept() {
    ProgramSettings& settings = workspace_.settings();
    // Any nonzero flag was shown as checked, and a checked one is stored as 1.
    for (int i = 0; i < shownFlags; ++i) settings.DebugFlags(i) = flags_[i]->isChecked() ? 1 : 0;
    // Fetched at OK, so all but the shading is as the workspace has it then.
    Project project = workspace_.project();
    const QList<ShadePoints*> points = shadingPoints(project.building.shading.roof);
    for (int row = 0; row < points.size(); ++row) {
        points[row]->winter = plainValue(shading_[2 * row]->text());
        points[row]->summer = plainValue(shading_[2 * row + 1]->text());
    }
    // Hides the dialog first, so that whatever the commit sets going happens with it out of the
    // way.
    QDialog::accept();
    workspace_.commit(project, windowTitle());
}

// The dialog stays open whether the file was written or the error shown.
void DebugWindow::writeTrace() {
    try {
        writeLines(ProgramTempFolder() + "/QH5_deb.TXT", balanceTraceLines(workspace_.run()));
    } catch (const Error& error) {
        Prompts(this).warn(error.message());
    }
}

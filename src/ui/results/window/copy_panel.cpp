#include "ui/results/window/copy_panel.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QPushButton>

#include "core/texts.h"
#include "exchange/figure_exports.h"
#include "printing/charts/draw_chart.h"
#include "printing/results/result_charts.h"
#include "printing/results/result_sheets.h"
#include "results/figures/run_store.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

namespace {
constexpr int pictureHeight = 400;
/// The printed chart: 9600 × 7600 twips, 2 cm from the left and 9 cm from the top of the page.
constexpr double cmPerTwip = 2.54 / 1440;
const QRectF printedPlace{2, 9, 9600 * cmPerTwip, 7600 * cmPerTwip};
}  // namespace

CopyPanel::CopyPanel(Workspace& workspace, QWidget* parent) : Dialog({}, parent, Buttons::Close) {
    setWindowFlag(Qt::FramelessWindowHint);
    setObjectName("CopyPanel");
    setStyleSheet("#CopyPanel { border: 1px solid palette(dark); }");
    constexpr const char* chosenChart = "copyPanelChart";
    QWidget* owner = parent ? parent->window() : nullptr;
    if (owner && owner->property(chosenChart).isValid()) selection_ = owner->property(chosenChart).toInt();
    QList<Form> choices = form().columns({1, 1}, 0);
    choices[0].radios(Strings(7053), selection_,  // Chart
                      {{PowerChart, Strings(7051)}, {EnergyChart, Strings(7052)}}, Qt::Horizontal);
    choices[1].radios({}, shape_, {{Shape::Wide, Strings(17322)}, {Shape::Square, Strings(17323)}},
                      Qt::Horizontal);
    bindings().afterEdit([this, owner] {
        if (owner) owner->setProperty(chosenChart, selection_);
    });

    // Until a chart is chosen the panel's chart is empty, and so is its copy.
    const Drawing picture = [this, &workspace](const Canvas& canvas) {
        if (selection_ == None) return;
        const FigureKind kind = selection_ == EnergyChart ? FigureKind::Energy : FigureKind::Power;
        drawChart(canvas, runsChart(shownRuns(workspace.project()), kind, workspace.settings()));
    };
    const Drawing preview = [this, picture](const Canvas& canvas) { picture(canvas.fitted(pictureSize())); };
    form().add(boundDrawing(bindings(), preview, pictureSize()), 1);

    // The panel's buttons read as they were drawn, in every language.
    addPrintButton(
        *this, workspace,
        [this, &workspace](PrintJob& job) {
            // Drawn anew; with no chart chosen, the power's.
            const bool energy = selection_ == EnergyChart;
            printRunsChart(job, workspace.project(), energy ? FigureKind::Energy : FigureKind::Power,
                           workspace.settings(), Strings(energy ? 7083 : 7084),  // Bar chart of energy, power
                           printedPlace);
        },
        "Print");
    addButton("Copy graph", [this, picture] {
        QApplication::clipboard()->setImage(renderImage(picture, pictureSize()));
        accept();
    });
    addButton("Copy figures", [this, &workspace] {
        // The figures go on the clipboard once the note is closed, as they stand.
        Prompts(this).withoutIcon().inform("Not correct !  ");
        QApplication::clipboard()->setText(SetToString(workspace.project(), workspace.settings()));
    });
    buttonBox()->button(QDialogButtonBox::Close)->setText("CANCEL");
}

QSize CopyPanel::pictureSize() const {
    return {pictureHeight * (shape_ == Shape::Wide ? 2 : 1), pictureHeight};
}

void CopyPanel::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    if (const QWidget* window = parentWidget() ? parentWidget()->window() : nullptr)
        move(window->geometry().center() - rect().center());
}

/*
 * Lists the measures of a package as tick boxes and puts the ticked ones into the building in one
 * commit. The package starts as the project's own and can be replaced from a file, after which the
 * rows are built again. Three numberings run together: box i, ticked_[i] and measure i + 1.
 * implement() reads only ticked_, never the boxes, so each click has to be written there.
 */
#include "ui/measures/total_analysis/template_measures_dialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

#include "climate/climate.h"
#include "climate/climate_folders.h"
#include "core/messages.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "measures/co_run_analysis.h"
#include "measures/measures_analysis.h"
#include "measures/packages/result_columns.h"
#include "measures/result_rows.h"
#include "platform/threads.h"
#include "printing/measures/charts/measure_charts.h"
#include "project/corun/co_run_layout.h"
#include "project/library/libraries.h"
#include "project/measures/measure_package_file.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/measures/results/analysis_export_preview.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/apply_measures.h"

// package_ is a copy held by value, so choosing another file changes this dialog only and not the
// project's package.
TemplateMeasuresDialog::TemplateMeasuresDialog(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(28941), parent, Buttons::Close),  // Choose the measures of the total analysis
      workspace_(workspace),
      package_(workspace.project().measurePackage) {
    setObjectName("Set_totalmeasures");
    form().note(Strings(28944)).named("Dir_Label");  // Folder
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(420, 300);
    rows_ = new QWidget;
    (new QVBoxLayout(rows_))->setAlignment(Qt::AlignTop);
    scroll->setWidget(rows_);
    form().add(scroll, 1);
    auto* choose = named("Command1", bindings().button(Strings(28942), [this] { choosePackage(); }));
    auto* implement = named("Implement", bindings().button(Strings(28943), [this] { this->implement(); }));
    form().line({choose, implement});
    // The box's one button leaves without a change.
    QPushButton* cancel = buttonBox()->button(QDialogButtonBox::Close);
    cancel->setText(Strings(23227));  // Avbryt
    cancel->setObjectName("cancel");
    // Comes last because fillRows() needs rows_ and its layout.
    fillRows();
}

void TemplateMeasuresDialog::fillRows() {
    // Ticks stay where they were; a longer package gets its new rows unticked.
    ticked_.resize(package_.AntalÅtgärder(), false);
    // The boxes are direct children of rows_, and deleting them takes them out of its layout too,
    // so a refill starts empty.
    qDeleteAll(rows_->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly));
    for (int i = 0; i < package_.AntalÅtgärder(); ++i) {
        auto* row =
            named(QString("Check1%1").arg(i),
                  new QCheckBox(
                      literalCaption(QString("%1 - %2").arg(i + 1).arg(package_.Åtgärd(i + 1).Namn)), rows_));
        row->setChecked(ticked_[i]);
        // clicked comes from the user and not from setChecked(), so filling the rows never writes
        // to ticked_.
        connect(row, &QCheckBox::clicked, this, [this, i](bool on) { ticked_[i] = on; });
        rows_->layout()->addWidget(row);
    }
}

void TemplateMeasuresDialog::choosePackage() {
    FileChoice(this, workspace_.settings().folders, fileType(Strings(28544), "tot"), Strings(28543))
        .load(
            [this](const QString& path) {  // QH5 measure package, Open measure package
                // Read into a local first: if the loading throws, package_ and its rows stay as
                // they were.
                TotalAnalysClass read = loadMeasurePackage(path);
                read.SparaMall_filnamn = path;
                package_ = std::move(read);
                fillRows();
            },
            Strings(28582));  // Cannot read the measure package.
}

void TemplateMeasuresDialog::implement() {
    std::vector<int> places;
    // Places count from 1, as Åtgärd() does: ticks of false, true, true give places 2 and 3.
    for (int i = 0; i < static_cast<int>(ticked_.size()); ++i)
        if (ticked_[i]) places.push_back(i + 1);
    // The measures go into a copy taken now, and the workspace gets the result in the single
    // commit below.
    Project building = workspace_.project();
    Prompts messages = prompts();
    applyMeasures(building, package_, places, {.catalogue = &workspace_.libraries().EnergyCatalogue},
                  messages);
    // Green rows: the measures are in, the year is being calculated.
    for (QCheckBox* row : rows_->findChildren<QCheckBox*>(QString(), Qt::FindDirectChildrenOnly)) {
        row->setAutoFillBackground(true);
        QPalette green = row->palette();
        green.setColor(QPalette::Window, QColor(0x00, 0xFF, 0x00));
        row->setPalette(green);
        // repaint() draws at once; update() would only queue the painting until control is back in
        // the event loop, after the commit.
        row->repaint();
    }
    workspace_.commit(building, "Totalanalys komplettering");
    accept();
}

void addTemplateMeasures(QWidget* parent, Workspace& workspace) {
    // Beside the main window, which stays in use while measures are ticked.
    // Its measures go into the building as it stands when they are put in.
    openBesideStoringItself<TemplateMeasuresDialog>(
        parent, [&] { return new TemplateMeasuresDialog(workspace, parent); });
}

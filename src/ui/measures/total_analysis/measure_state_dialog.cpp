/*
 * Asks which building to keep after an analysis and makes that choice one change of the project.
 * Each answer builds a complete candidate building, either from the one before the analysis or
 * from the project as the question found it, and hands it to finish(), which closes the dialog
 * only if the change was taken. The ticks for picking measures run parallel to the package:
 * ticked_[i] belongs to measure i + 1.
 */
#include "ui/measures/total_analysis/measure_state_dialog.h"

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
#include "ui/kit/file_choice.h"
#include "ui/kit/open_once.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/measures/results/analysis_export_preview.h"
#include "ui/measures/results/analysis_result_window.h"
#include "ui/measures/total_analysis/apply_measures.h"

// The package and the states are the dialog's own, so the measures applied later are those given
// here, whatever happens to the workspace's package in the meantime. The opening is recorded at
// construction, before a button can be pressed.
MeasureStateDialog::MeasureStateDialog(Workspace& workspace, TotalAnalysClass package, AnalysedStates states,
                                       bool offerAnalysed, QWidget* parent)
    : Dialog({}, parent, Buttons::Close),
      workspace_(workspace),
      opening_(openingOf(workspace)),
      package_(std::move(package)),
      states_(std::move(states)) {
    setObjectName("TotalAnalys_Reset");
    // A question without a title; its own buttons and the close box are the ways out.
    buttonBox()->hide();
    // A package of 55 measures offers the first 40. The others get no tick, and keepPicked()
    // leaves them out.
    const int rows = std::min(maxRows, package_.AntalÅtgärder());
    // A measure starts ticked when its OrdningsPlats is not 0, the test showPicking() repeats.
    for (int i = 1; i <= rows; ++i) ticked_.push_back(package_.Åtgärd(i).OrdningsPlats != 0);

    form().note(Strings(28933));  // Which building do you want the program to hold?
    auto* original = named("ValAvByggnadDo0", bindings().button(Strings(28934), [this] { keepOriginal(); }));
    auto* analysed = named("ValAvByggnadDo1", bindings().button(Strings(28935), [this] { keepAnalysed(); }));
    auto* partly = named("ValAvByggnadDo2", bindings().button(Strings(28936), [this] { showPicking(); }));
    analysed->setVisible(offerAnalysed);
    form().line({original, analysed, partly});

    auto* panel = named("AllaÅtgärder", new QWidget);
    Form picking(bindings(), panel);
    // A vector<bool> has no bool to refer to, so each box reads and writes its tick through a pair
    // of functions. They hold the index, which stays valid because ticked_ keeps its size after
    // the constructor.
    for (int i = 0; i < rows; ++i)
        named(QString("Åtg%1").arg(i), picking
                                           .check(literalCaption(package_.Åtgärd(i + 1).Namn),
                                                  Bound<bool>([this, i] { return bool(ticked_[i]); },
                                                              [this, i](bool on) { ticked_[i] = on; }))
                                           .control());
    auto* ok = named("ok", bindings().button(Strings(23226), [this] { keepPicked(); }));  // Ok
    // Only hides the panel. The ticks need no resetting here, since showPicking() sets them anew.
    auto* cancel =
        named("Cancel", bindings().button(Strings(28907), [this] { picking_ = false; }));  // Cancel
    picking.line({ok, cancel});
    bindings().showIf(panel, [this] { return picking_; });
    form().add(panel, 1);
}

void MeasureStateDialog::finish(const Project& building, const QString& action) {
    // Calculated whether or not anything changes; refused, the question stays open.
    if (takeEdits(workspace_, opening_, building, action, this, Taking::Commit)) accept();
}

void MeasureStateDialog::keepOriginal() {
    // The building goes back; the package, with what the window changed in it, stays.
    Project building = states_.before;
    // With the same package as in the opening, takeEdits() finds no difference there and leaves
    // the project's package alone.
    building.measurePackage = opening_.project.measurePackage;
    finish(building, "Totalanalys Reset 2");
}

void MeasureStateDialog::keepAnalysed() {
    // Starts from the project as the question found it, not from states_.before as the other two
    // answers do, so its package needs no copying.
    Project building = opening_.project;
    Prompts messages = prompts();
    applyMeasures(building, package_, states_.chosen, {.catalogue = &workspace_.libraries().EnergyCatalogue},
                  messages);
    finish(building, "Totalanalys Reset 3");
}

void MeasureStateDialog::showPicking() {
    const int rows = static_cast<int>(ticked_.size());
    // Each opening of the panel starts from the package's own choice; ticks from an earlier,
    // cancelled picking are dropped.
    for (int i = 0; i < rows; ++i) ticked_[i] = package_.Åtgärd(i + 1).OrdningsPlats != 0;
    picking_ = true;
}

void MeasureStateDialog::keepPicked() {
    // As for the original: the package, with what the analysis left in it, stays.
    Project building = states_.before;
    building.measurePackage = opening_.project.measurePackage;
    // The places come in package order, not in the analysis's step order: ticks 0 and 3 give
    // measures 1 and 4. With no tick the list is empty.
    std::vector<int> places;
    for (int i = 0; i < static_cast<int>(ticked_.size()); ++i)
        if (ticked_[i]) places.push_back(i + 1);
    Prompts messages = prompts();
    applyMeasures(building, package_, places, {.catalogue = &workspace_.libraries().EnergyCatalogue},
                  messages);
    finish(building, "Totalanalys Reset 1");
}

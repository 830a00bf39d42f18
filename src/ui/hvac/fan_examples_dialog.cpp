/*
 * Shows the example charts of fan operation side by side in three columns.
 */
#include "ui/hvac/fan_examples_dialog.h"

#include "core/texts.h"
#include "ui/hvac/ventilation_charts.h"
#include "ui/kit/canvas_view.h"

FanExamplesDialog::FanExamplesDialog(QWidget* parent)
    : Dialog(Strings(3242), parent, Buttons::Close) {  // Examples of fan operation
    QList<Form> columns = form().columns({1, 1, 1});
    int place = 0;
    for (const Chart& chart : fanOperationExamples()) {
        auto* view = new ChartView({340, 240});
        view->setChart(chart);
        // Dealt in turn: charts 0, 3 and 6 share the first column.
        columns[place++ % columns.size()].add(view, 1);
    }
}

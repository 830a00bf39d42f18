// The chart editor's tab of the chart's own options.

#include "ui/charts/chart_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "ui/charts/chart_editor_values.h"
#include "ui/charts/chart_parts.h"
#include "ui/charts/legend_dialog.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"

// Creates the controls and connects them; SetDataToForm gives them their values later. Handlers
// for user actions change the description first and then redraw, as the drawing reads only the
// description.
QWidget* GraphOption::optionsTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    GraphType = namedList("GraphType");
    Stacking = namedBox("Stacking", Strings(30090));  // Stacking
    Legent = namedBox("Legent", Strings(30091));      // Legend
    LegentList = namedList("LegentList(0)");
    auto* edit = named("EditLegend", new QToolButton);
    edit->setText("...");
    EditLegend = edit;
    form->addRow(Strings(30089), GraphType);  // Type of graph
    form->addRow(Stacking);
    auto* legend = new QHBoxLayout;
    legend->addWidget(Legent);
    legend->addWidget(LegentList, 1);
    legend->addWidget(EditLegend);
    form->addRow(legend);
    // Builds a titled group of four edits under their captions and stores them in the array given.
    // Captions are consecutive text numbers: 30092 gives 30092 to 30095, so those four texts must
    // stay together and in order. The grid is returned so that a caller can add rows.
    const auto boxes = [&](std::array<QLineEdit*, 4>& edits, const QString& name, int firstCaption,
                           int title) {
        auto* group = new QGroupBox(Strings(title));
        auto* grid = new QGridLayout(group);
        for (int k = 0; k < 4; ++k) {
            edits[k] = namedEdit(QString("%1(%2)").arg(name).arg(k), {}, 60);
            grid->addWidget(new QLabel(Strings(firstCaption + k)), 0, k);
            grid->addWidget(edits[k], 1, k);
        }
        form->addRow(group);
        return grid;
    };
    boxes(PictureboxSize, "PictureboxSize", 30092, 30096);  // Left … Height; Picture box size
    QGridLayout* scale =
        boxes(PictureBoxScale, "PictureBoxScale", 30097, 30101);  // Min X … Max Y; Scale in box
    ScaleAuto = namedBox("ScaleAuto", Strings(30078));            // Auto
    // Row 2 lies under the captions and edits of rows 0 and 1, and the box spans all four columns.
    scale->addWidget(ScaleAuto, 2, 0, 1, 4);

    connect(GraphType, &QComboBox::activated, this, [this](int position) {
        // The type is the list position itself, without the shift by one used for series and
        // files; SetDataToForm selects it the same way.
        Graph_.GraphType = position;
        redraw();
    });
    connect(Stacking, &QCheckBox::clicked, this, [this](bool on) {
        Graph_.Stacking = on ? 1 : 0;
        redraw();
    });
    // The box has already changed when clicked is emitted, so Legent_Click can read the new state
    // from it.
    connect(Legent, &QCheckBox::clicked, this, &GraphOption::Legent_Click);
    connect(edit, &QToolButton::clicked, this, &GraphOption::editLegend);
    // The four boxes share one handler that reads them all, so it does not matter which one was
    // edited. Filling them from the description does not emit textEdited and so stores nothing.
    for (QLineEdit* box : PictureboxSize)
        connect(box, &QLineEdit::textEdited, this, &GraphOption::storeSizes);
    for (QLineEdit* box : PictureBoxScale)
        connect(box, &QLineEdit::textEdited, this, &GraphOption::storeScales);
    connect(ScaleAuto, &QCheckBox::clicked, this, [this](bool on) {
        Graph_.ScaleAuto = on ? 1 : 0;
        redraw();
    });
    return tab;
}

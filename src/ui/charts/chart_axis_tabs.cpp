// The chart editor's tabs of its axes: the primary, the secondary and the category axis.

#include "ui/charts/chart_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "ui/charts/chart_editor_values.h"
#include "ui/charts/chart_parts.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"

// Builds the tab of value axis n, 1 for the primary and 2 for the secondary, and stores its
// controls in axis. The handlers hold axis by reference, so it must live as long as they can fire.
QWidget* GraphOption::axisTab(int n, AxisControls& axis) {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    const QString prefix = n == 1 ? "Axis1" : "Axis2";
    axis.use =
        namedBox(n == 1 ? "UsePrimAxis" : "UseSecAxis", Strings(n == 1 ? 30071 : 30079));  // use a … axis
    layout->addWidget(axis.use);
    // One container for everything below the check box, so a single setVisible shows or hides it
    // all.
    axis.hide = named(n == 1 ? "PrimAxisHide" : "SecAxisHide", new QWidget);
    auto* grid = new QGridLayout(axis.hide);
    grid->setContentsMargins({});
    grid->addWidget(new QLabel(Strings(30073)), 0, 0);                                               // Label
    grid->addWidget(namedEdit(n == 1 ? "PrimAxisLabel" : "Text3", Strings(30072), 90), 0, 1, 1, 3);  // Effekt
    grid->setColumnStretch(3, 1);
    // k ties together grid row, text, control names and array slot: for n = 2 and k = 2 these are
    // row 3, text 30076, "Axis2(2)" and "Axis2Auto(2)".
    for (int k = 0; k < 4; ++k) {
        grid->addWidget(new QLabel(Strings(30074 + k)), k + 1, 0);  // Max value … Minor Division
        axis.values[k] = namedNumber(QString("%1(%2)").arg(prefix).arg(k),
                                     n == 1 ? QStringList{"100", "0", "5", "10"}[k] : "100");
        axis.autos[k] = namedBox(QString("%1Auto(%2)").arg(prefix).arg(k), Strings(30078));  // Auto
        grid->addWidget(axis.values[k], k + 1, 1);
        grid->addWidget(axis.autos[k], k + 1, 2);
        // textEdited comes from typing and not from setText, so filling the field in code leaves
        // Auto as it is. The setChecked below emits no clicked, which is why this handler calls
        // SetXaxis and redraw itself.
        connect(axis.values[k], &QLineEdit::textEdited, this, [this, n, k, &axis] {
            axis.autos[k]->setChecked(false);
            SetXaxis(n);
            redraw();
        });
        connect(axis.autos[k], &QCheckBox::clicked, this, [this, n, k, &axis](bool on) {
            axis.values[k]->setVisible(!on);
            SetXaxis(n);
            redraw();
        });
    }
    layout->addWidget(axis.hide);
    // Only the primary axis gets this label; for the secondary, axis.info is left untouched.
    if (n == 1) {
        axis.info = named("PAXinfo", new QLabel);
        layout->addWidget(axis.info);
    }
    // Hiding the controls does not clear them, so switching the axis on again brings back the same
    // entries.
    connect(axis.use, &QCheckBox::clicked, this, [this, n, &axis](bool on) {
        axis.hide->setVisible(on);
        (n == 1 ? Graph_.UsePrimAxis : Graph_.UseSecAxis) = on ? 1 : 0;
        redraw();
    });
    return tab;
}

QWidget* GraphOption::catAxisTab() {
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    UseCatAxis = namedBox("UseCatAxis", Strings(30080));  // use a category axis
    layout->addWidget(UseCatAxis);
    auto* labels = new QGroupBox(Strings(30081));  // Labels
    auto* form = new QFormLayout(labels);
    AutoCatLabel = namedBox("AutoCatLabel", Strings(30082));  // Auto layout
    TextOrientCatLabel = namedList("TextOrientCatLabel");
    form->addRow(AutoCatLabel);
    form->addRow(Strings(30083), TextOrientCatLabel);  // Text Orientation
    layout->addWidget(labels);
    connect(UseCatAxis, &QCheckBox::clicked, this, [this](bool on) { Graph_.UseCatAxis = on ? 1 : 0; });
    connect(AutoCatLabel, &QCheckBox::clicked, this, [this](bool on) {
        Graph_.CatAxLabAuto = on ? 1 : 0;
        redraw();
    });
    // The position in the list is stored as it is, so the order of the entries fixes what a stored
    // CatAxLabOrient means. The list gets no entries here.
    connect(TextOrientCatLabel, &QComboBox::activated, this, [this](int position) {
        Graph_.CatAxLabOrient = static_cast<std::int16_t>(position);
        redraw();
    });
    return tab;
}

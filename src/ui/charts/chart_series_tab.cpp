// The chart editor's tab of its series.

#include "ui/charts/chart_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/number_input.h"
#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "ui/charts/chart_editor_values.h"
#include "ui/charts/chart_parts.h"
#include "ui/kit/number_field.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"

// The controls are created without a parent and pass to the tab through its layouts. Each handler
// writes to Graph_ first and redraws after, so the drawing sees the new value. The signals used
// (textEdited, activated, clicked) come from the user's actions only, so code may set these
// controls without writing back to Graph_.
QWidget* GraphOption::seriesTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    SerieCount = namedNumber("SerieCount", "0");
    SelectedSerie = namedList("SelectedSerie");
    VariableList = namedList("VariableList");
    PresentValue = namedEdit("PresentValue", "-", 90);
    PresentValue->setReadOnly(true);
    SerieInfo = namedList("SerieInfo");
    SerieInfoText = namedEdit("SerieInfoText", {}, 160);
    SerieAutoColor = namedBox("SerieAutoColor", Strings(30078));  // Auto
    SerieColor = colourSwatch("SerieColor");
    auto* colourEdit = named("SerieColorEdit", new QToolButton);
    colourEdit->setText("...");
    form->addRow(Strings(30102), SerieCount);  // Number of series
    form->addRow(SelectedSerie);
    auto* description = new QGroupBox(Strings(30085));  // Series description
    auto* inner = new QFormLayout(description);
    inner->addRow(VariableList);
    inner->addRow(PresentValue);
    SerieInfo->setPlaceholderText(Strings(30086));  // Use this text, until an entry is chosen
    inner->addRow(SerieInfo);
    inner->addRow(SerieInfoText);
    auto* colour = new QHBoxLayout;
    colour->addWidget(SerieAutoColor);
    colour->addWidget(SerieColor);
    colour->addWidget(colourEdit);
    colour->addStretch();
    inner->addRow(Strings(30103), colour);                                // Color
    inner->addRow(named("DefLevelOk", new QPushButton(Strings(30088))));  // Ok
    form->addRow(description);

    connect(SerieCount, &QLineEdit::textEdited, this, [this](const QString& text) {
        Graph_.SerieCount = countOf(text, Graph::mostSeries);
        ViewSerieStart(1);
        redraw();
    });
    connect(SelectedSerie, &QComboBox::activated, this, [this] {
        ViewSerie(shownSerie());
        redraw();
    });
    connect(VariableList, &QComboBox::activated, this, [this](int position) {
        const int s = shownSerie();
        // List rows count from 0 and the stored index from 1, so the first variable, row 0, is
        // kept as 1. The entry's text is stored beside it.
        Graph_.SerieRefIndex(s) = static_cast<std::int16_t>(position + 1);
        Graph_.SerieRefIndexText(s) = VariableList->itemText(position);
        ViewSerie(s);
        redraw();
        // The value is looked up with the same 1-based number. With no file selected
        // currentIndex() is -1, and max() turns that into 0.
        PresentValue->setText(general(TextToValue(
            Graph_.GetVariableValue(position + 1, std::max(0, SelectedFileIndex->currentIndex())))));
    });
    connect(SerieInfo, &QComboBox::activated, this, [this](int position) {
        // Stored from 1 as well: row 2 becomes 3.
        Graph_.SerieInfoIndex(shownSerie()) = static_cast<std::int16_t>(position + 1);
        ViewSerie(shownSerie());
        redraw();
    });
    connect(SerieInfoText, &QLineEdit::textEdited, this, [this](const QString& text) {
        Graph_.SerieInfoText(shownSerie()) = text;
        ViewSerie(shownSerie());
        redraw();
    });
    connect(SerieAutoColor, &QCheckBox::clicked, this, [this](bool on) {
        // Only the flag changes here; the stored SerieFillColor is left as it was.
        Graph_.SerieFillColorAuto(shownSerie()) = on ? 1 : 0;
        redraw();
    });
    connect(colourEdit, &QToolButton::clicked, this, [this] {
        const int s = shownSerie();
        const QColor chosen = chosenColour(this, colourOfRgb(Graph_.SerieFillColor(s)));
        // setChecked() does not emit clicked, so the handler above stays silent and the flag has
        // to be cleared in Graph_ by hand on the next line.
        SerieAutoColor->setChecked(false);
        Graph_.SerieFillColorAuto(s) = 0;
        Graph_.SerieFillColor(s) = rgbOfColour(chosen);
        SerieColor->setColour(chosen);
        ViewSerie(s);
        redraw();
    });
    return tab;
}

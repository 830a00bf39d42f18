/*
 * Edits legend templates in a Legends object that is shared by reference with the code that opens
 * the dialog. Most controls write through change(), which applies the templates to the chart and
 * refreshes the preview; the colour buttons do the same steps themselves, and a new name only
 * raises the Change flag. askToKeep() looks at that flag before another template is selected or
 * added. Ok collects all fields through keepEdits(), while Cancel copies item 0 back over the
 * present template. prepare() has to run before the dialog is shown, because the constructor
 * leaves the lists empty. Templates count from 1 and list rows from 0.
 */
#include "ui/charts/legend_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "printing/charts/graph.h"
#include "ui/charts/chart_parts.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/number_field.h"
#include "ui/kit/prompts.h"
#include "ui/kit/swatch.h"

namespace {

QToolButton* namedTool(const QString& name, const QString& caption) {
    auto* button = new QToolButton;
    button->setText(caption);
    button->setObjectName(name);
    return button;
}

QPushButton* namedButton(const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

}  // namespace

// Legends, Graph and ChartControl are held by reference and must outlive the dialog. The legend
// switch is copied, so a later change of it is not noticed here. redraw is called without a test,
// so it must hold a function: an empty std::function throws when called.
OptionLegend::OptionLegend(Legends& legends, Graph& graph, ChartControl& chart, bool legendOn,
                           std::function<void()> redraw, QWidget* parent)
    : QDialog(parent),
      legends_(legends),
      graph_(graph),
      chart_(chart),
      legendOn_(legendOn),
      redraw_(std::move(redraw)) {
    setObjectName("OptionLegend");
    setWindowTitle(Strings(30120));  // Legend setting
    LegentList = namedList("LegentList");
    Addlegend = namedTool("Addlegend", "+");
    SubLegend = namedTool("SubLegend", "-");
    LegendStyleName = namedEdit("LegendStyleName", "-", 160);
    LegendLocationType = namedList("LegendLocationType");
    LegendHorzAlignment = namedList("LegendHorzAlignment");
    LegendOrientation = namedList("LegendOrientation");
    LegendVertAlignment = namedList("LegendVertAlignment");
    LegendWordWrap = namedBox("LegendWordWrap", {});
    Background = namedBox("Background", Strings(30122));  // Background
    BackgroundColor = colourSwatch("BackgroundColor");
    auto* ColorB = namedTool("ColorB", "...");
    FontColour = colourSwatch("FontColor");
    auto* ColorF = namedTool("ColorF", "...");
    auto* fontButton = namedButton("LegendFont", Strings(30144));  // Legend font …
    LegendFontName = namedEdit("LegendFontName", {}, 120);
    LegendFontsize = namedNumber("LegendFontsize");
    LegendFontBold = namedBox("LegendFontBold", Strings(30106));            // Bold
    LegendFontItalic = namedBox("LegendFontItalic", Strings(30107));        // Italic
    LegendFontUnderline = namedBox("LegendFontUnderline", Strings(30108));  // Underline
    LegendStrikethrue = namedBox("LegendStrikethrue", Strings(30109));      // Strikethrough
    auto* LegendSet = namedButton("LegendSet", Strings(30088));             // Ok
    auto* LegendCancel = namedButton("LegendCancel", Strings(30119));       // Cancel
    auto* sc = namedButton("sc", Strings(30129));                           // sc
    preview_ = new ChartView({420, 280});
    preview_->setObjectName("Chart");

    auto* top = new QHBoxLayout;
    top->addWidget(LegentList, 1);
    top->addWidget(Addlegend);
    top->addWidget(SubLegend);

    // The template's own values stand in a frame under the caption of the definition.
    Legent_def = new QGroupBox;
    Legent_def->setObjectName("Legent_def");
    auto* definition = new QFormLayout(Legent_def);
    auto* LegentDefLabel = new QLabel(Strings(30125));  // Legend definition
    LegentDefLabel->setObjectName("LegentDefLabel(2)");
    definition->addRow(LegentDefLabel);
    definition->addRow(Strings(30124), LegendStyleName);      // Legend style name
    definition->addRow(Strings(30123), LegendLocationType);   // Location
    definition->addRow(Strings(30126), LegendHorzAlignment);  // Text HorzAlignment
    definition->addRow(Strings(30083), LegendOrientation);    // Text Orientation
    definition->addRow(Strings(30127), LegendVertAlignment);  // Text VertAlignment
    definition->addRow(Strings(30128), LegendWordWrap);       // WordWrap
    auto* LegendSizeFrame = new QGroupBox(Strings(30121));    // Legend size
    LegendSizeFrame->setObjectName("LegendSizeFrame");
    auto* size = new QGridLayout(LegendSizeFrame);
    // Two label and field pairs to a row. For k = 3 the caption is text 30100 (Max Y), in row 1,
    // with the label in column 2 and the field in column 3.
    for (int k = 0; k < 4; ++k) {
        scal[k] = namedEdit(QString("scal(%1)").arg(k), "0", 60);
        size->addWidget(new QLabel(Strings(30097 + k)), k / 2, 2 * (k % 2));  // Min X, Min Y, Max X, Max Y
        size->addWidget(scal[k], k / 2, 2 * (k % 2) + 1);
    }
    definition->addRow(LegendSizeFrame);
    auto* ground = new QHBoxLayout;
    ground->addWidget(Background);
    ground->addWidget(BackgroundColor);
    ground->addWidget(ColorB);
    ground->addStretch();
    definition->addRow(ground);
    auto* fontRow = new QHBoxLayout;
    fontRow->addWidget(LegendFontName, 1);
    fontRow->addWidget(LegendFontsize);
    fontRow->addWidget(fontButton);
    definition->addRow(Strings(30104), fontRow);  // Font name
    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : {LegendFontBold, LegendFontItalic, LegendFontUnderline, LegendStrikethrue})
        styles->addWidget(box);
    definition->addRow(styles);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(FontColour);
    colourRow->addWidget(ColorF);
    colourRow->addStretch();
    definition->addRow(Strings(30103), colourRow);  // Color

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(sc);
    buttons->addStretch();
    buttons->addWidget(LegendSet);
    buttons->addWidget(LegendCancel);
    LegendSet->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(Legent_def);
    left->addStretch();
    left->addLayout(buttons);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(left);
    // Only the preview has a stretch factor, so it takes the extra width when the dialog grows.
    whole->addWidget(preview_, 1);

    connect(LegentList, &QComboBox::activated, this, &OptionLegend::LegentList_Click);
    connect(Addlegend, &QToolButton::clicked, this, &OptionLegend::Addlegend_Click);
    connect(SubLegend, &QToolButton::clicked, this, &OptionLegend::SubLegend_Click);
    connect(LegendStyleName, &QLineEdit::textEdited, this, &OptionLegend::LegendStyleName_KeyUp);
    // One handler serves four lists by way of a pointer to the accessor. A call through such a
    // pointer cannot use default arguments, so the index that other handlers leave out is written
    // as 0.
    const auto onList = [this](QComboBox* list, std::int32_t& (Legends::*field)(int)) {
        connect(list, &QComboBox::activated, this, [this, field](int position) {
            change([&](Legends& legends) { (legends.*field)(0) = position; });
        });
    };
    onList(LegendLocationType, &Legends::LocationType);
    onList(LegendHorzAlignment, &Legends::HorzAlignment);
    onList(LegendOrientation, &Legends::Orientation);
    onList(LegendVertAlignment, &Legends::VertAlignment);
    connect(LegendWordWrap, &QCheckBox::clicked, this,
            [this](bool on) { change([&](Legends& legends) { legends.WordWrap() = on ? 1 : 0; }); });
    connect(Background, &QCheckBox::clicked, this, [this](bool on) {
        change([&](Legends& legends) {
            // The swatch's colour is stored along with the switch, so the template gets the colour
            // the user sees even if it was never picked.
            legends.BackgroundColor() = rgbOfColour(BackgroundColor->colour());
            legends.Background() = on ? 1 : 0;
        });
    });
    for (int k = 0; k < 4; ++k)
        connect(scal[k], &QLineEdit::textEdited, this, [this, k, box = scal[k]] {
            float scale = 0;
            // Text that takeTyped() refuses leaves the template alone. Scales() counts from 1:
            // scal[0] (Min X) goes to Scales(1) and scal[3] (Max Y) to Scales(4).
            if (takeTyped(*box, scale)) change([&](Legends& legends) { legends.Scales(k + 1) = scale; });
        });
    connect(ColorB, &QToolButton::clicked, this, [this] {
        // The swatch is set first and then read back as the value to store. A cancelled prompt
        // returns the swatch's own colour, so the steps below run with the old value.
        BackgroundColor->setColour(chosenColour(this, BackgroundColor->colour()));
        legends_.BackgroundColor() = rgbOfColour(BackgroundColor->colour());
        applyToChart();
        redraw_();
        // applyToChart() has already set the preview, but redraw_() draws on the chart again, so
        // the preview has to take it once more.
        preview_->setChart(chart_.chart);
    });
    connect(ColorF, &QToolButton::clicked, this, [this] {
        FontColour->setColour(chosenColour(this, FontColour->colour()));
        legends_.FontColor() = rgbOfColour(FontColour->colour());
        applyToChart();
        redraw_();
        preview_->setChart(chart_.chart);
    });
    // The font name, size and style fields have no handlers of their own. What is typed or ticked
    // there reaches the template when keepEdits() reads the controls; the font prompt writes at
    // once.
    connect(fontButton, &QPushButton::clicked, this, &OptionLegend::chooseFont);
    connect(sc, &QPushButton::clicked, this, [this] {
        redraw_();
        preview_->setChart(chart_.chart);
    });
    connect(LegendSet, &QPushButton::clicked, this, &OptionLegend::LegendSet_Click);
    connect(LegendCancel, &QPushButton::clicked, this, &OptionLegend::LegendCancel_Click);
}

void OptionLegend::prepare(int chosen) {
    // The lists are filled before ViewToEdit(), because setting a current index on an empty list
    // selects nothing.
    fill(LegendHorzAlignment, legendHorzAlignmentNames());
    fill(LegendOrientation, legendOrientationNames());
    fill(LegendVertAlignment, legendVertAlignmentNames());
    fill(LegendLocationType, legendLocationNames());
    fill(LegentList, legends_.ListAll());
    // Clamped to the rows present: with three templates 7 becomes row 2, and -1 becomes row 0. The
    // fields below are filled from Present, so row and fields agree only if chosen is Present - 1.
    LegentList->setCurrentIndex(std::clamp(chosen, 0, LegentList->count() - 1));
    ViewData();
    ViewToEdit(legends_.Present);
    preview_->setChart(chart_.chart);
}

// Called again after a template is added or removed, since either can change what Legends offers.
void OptionLegend::ViewData() {
    SubLegend->setVisible(legends_.removeOffered());
    Addlegend->setVisible(legends_.addOffered());
}

void OptionLegend::ViewToEdit(int position) {
    showEdit(legends_.ViewToEdit(position));
    // The two colours and the background switch do not travel in LegendEdit, so they are read here
    // by position. edited() does not return them either; they are stored by their own handlers.
    BackgroundColor->setColour(colourOfRgb(legends_.BackgroundColor(position)));
    Background->setChecked(legends_.Background(position) != 0);
    FontColour->setColour(colourOfRgb(legends_.FontColor(position)));
    Legent_def->setVisible(true);
}

// The counterpart of edited(): a field added to one is needed in the other, or it is lost between
// showing and keeping. These setters do not emit the user signals connected in the constructor, so
// showing a template does not write to it.
void OptionLegend::showEdit(const LegendEdit& edit) {
    LegendStyleName->setText(edit.name);
    LegendHorzAlignment->setCurrentIndex(edit.horzAlignment);
    LegendOrientation->setCurrentIndex(edit.orientation);
    LegendVertAlignment->setCurrentIndex(edit.vertAlignment);
    LegendLocationType->setCurrentIndex(edit.locationType);
    LegendWordWrap->setChecked(edit.wordWrap);
    for (int k = 0; k < 4; ++k) scal[k]->setText(edit.scales[k]);
    LegendFontName->setText(edit.fontName);
    LegendFontsize->setText(edit.fontSize);
    LegendFontBold->setChecked(edit.bold);
    LegendFontItalic->setChecked(edit.italic);
    LegendStrikethrue->setChecked(edit.struck);
    LegendFontUnderline->setChecked(edit.underline);
}

LegendEdit OptionLegend::edited() const {
    // The values are matched by position with the members of LegendEdit. Four of them are plain
    // indexes, so a swapped pair would still compile; note that the location comes after the
    // alignments, unlike on the form.
    LegendEdit edit{LegendStyleName->text(),
                    LegendHorzAlignment->currentIndex(),
                    LegendOrientation->currentIndex(),
                    LegendVertAlignment->currentIndex(),
                    LegendLocationType->currentIndex(),
                    LegendWordWrap->isChecked()};
    for (int k = 0; k < 4; ++k) edit.scales[k] = scal[k]->text();
    edit.fontName = LegendFontName->text();
    edit.fontSize = LegendFontsize->text();
    edit.bold = LegendFontBold->isChecked();
    edit.italic = LegendFontItalic->isChecked();
    edit.struck = LegendStrikethrue->isChecked();
    edit.underline = LegendFontUnderline->isChecked();
    return edit;
}

// Must run while Present and the controls still belong to the template being left, because both
// answers work on Present and Yes reads the controls.
void OptionLegend::askToKeep() {
    if (legends_.Change == 0) return;
    // Yes keeps the edits in the template that was shown; No brings it back as it was shown.
    if (Prompts(this, Strings(30134)).withoutIcon().askYesNo(Strings(30133)))
        keepEdits(legends_.Present);  // SAVE; You have…
    else
        legends_.Copyitem(0, legends_.Present);
    legends_.Change = 0;
}

void OptionLegend::LegentList_Click(int position) {
    askToKeep();
    legends_.Copyitem(legends_.Present, 0);
    legends_.Present = static_cast<std::int16_t>(position + 1);
    // The names are listed again because a No may have taken back a name that was already showing
    // in the list. The refill loses the selected row, so it is set anew.
    fill(LegentList, legends_.ListAll());
    LegentList->setCurrentIndex(position);
    ViewToEdit(legends_.Present);
}

void OptionLegend::Addlegend_Click() {
    askToKeep();
    legends_.Additem();
    fill(LegentList, legends_.ListAll());
    // The row is the last one, while the fields follow Present, so this relies on Additem() making
    // the new template the present one.
    LegentList->setCurrentIndex(legends_.Count - 1);
    ViewData();
    ViewToEdit(legends_.Present);
}

void OptionLegend::SubLegend_Click() {
    const int p = LegentList->currentIndex();
    Prompts prompts(this, Strings(30136));  // DELETE
    // Do you want to delete legend template nr …
    if (p < 0 || !prompts.withoutIcon().askYesNo(Strings(30135).arg(p + 1).arg(LegentList->currentText())))
        return;
    legends_.SubItem(p + 1, prompts);
    fill(LegentList, legends_.ListAll());
    // Present is read only after the removal, as the row that was deleted can no longer be
    // selected.
    LegentList->setCurrentIndex(legends_.Present - 1);
    ViewData();
    ViewToEdit(legends_.Present);
}

void OptionLegend::LegendStyleName_KeyUp(const QString& text) {
    // A name does not go through change(), so typing does not redraw the chart. The matching row
    // is renamed in place, which keeps the selection; the range test covers a Present without a
    // row.
    legends_.Name() = text;
    legends_.Change = 1;
    if (const int entry = legends_.Present - 1; entry >= 0 && entry < LegentList->count())
        LegentList->setItemText(entry, text);
}

// The write comes first, since applyToChart() hands the chart whatever the templates hold at that
// moment. The redraw callback is not run here.
void OptionLegend::change(const std::function<void(Legends&)>& write) {
    write(legends_);
    applyToChart();
}

void OptionLegend::applyToChart() {
    legends_.SetToChart(chart_);
    preview_->setChart(chart_.chart);
}

void OptionLegend::chooseFont() {
    QFont font(LegendFontName->text());
    // Qt does not accept a point size of zero or less, so a 0 in the field opens the prompt at 1.
    font.setPointSizeF(std::max(1.0, TextToValue(LegendFontsize->text())));
    font.setBold(LegendFontBold->isChecked());
    font.setItalic(LegendFontItalic->isChecked());
    font.setUnderline(LegendFontUnderline->isChecked());
    font.setStrikeOut(LegendStrikethrue->isChecked());
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, this);
    if (!ok) return;
    LegendFontName->setText(chosen.family());
    LegendFontsize->setText(numberText(chosen.pointSizeF()));
    LegendFontBold->setChecked(chosen.bold());
    LegendFontItalic->setChecked(chosen.italic());
    LegendFontUnderline->setChecked(chosen.underline());
    LegendStrikethrue->setChecked(chosen.strikeOut());
    // Filling the fields above triggers no handler, so the font is written here. All six values
    // share one change(), so the chart is updated once and not with a half-set font.
    change([&](Legends& legends) {
        legends.FontName() = chosen.family();
        legends.Fontsize() = static_cast<float>(chosen.pointSizeF());
        legends.FontSetBold(chosen.bold());
        legends.FontSetItalic(chosen.italic());
        legends.FontSetUnderline(chosen.underline());
        legends.FontSetStrikethrue(chosen.strikeOut());
    });
}

void OptionLegend::keepEdits(int position) {
    legends_.GetDataFromEdit(edited(), position);
    // Read after GetDataFromEdit(), so that the graph refers to the template by its new name. With
    // the legend switched off the graph gets an empty name.
    graph_.LegendName = legendOn_ ? legends_.Name(position) : QString();
    legends_.Change = 0;
    redraw_();
    preview_->setChart(chart_.chart);
    legends_.Name() = LegendStyleName->text();
}

void OptionLegend::LegendSet_Click() {
    const int p = LegentList->currentIndex();
    // With no row selected the dialog stays open and nothing is stored.
    if (p < 0) {
        Prompts(this).withoutIcon().inform(Strings(30137));  // No legend selected!
        return;
    }
    keepEdits(p + 1);
    accept();
}

void OptionLegend::LegendCancel_Click() {
    // The template is put back before the redraw, so that the chart is drawn without the dropped
    // edits. Only the present template is restored; edits kept earlier in others remain.
    legends_.Copyitem(0, legends_.Present);
    legends_.Change = 0;
    redraw_();
    reject();
}

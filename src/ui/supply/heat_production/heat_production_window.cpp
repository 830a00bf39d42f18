/*
 * Builds the heat distribution dialog in two layouts, fills its month table and bar picture from
 * the workspace's run, and exports the figures to a file or a workbook. The constructor creates
 * the widgets, sets the starting choices, arranges the table and computes. A choice in a list runs
 * compute, which refreshes lookup_ and table_, writes the cells and ends in DrawPicture; a click
 * on a split box runs SetTable first. The exports reuse lookup_ and table_ instead of looking the
 * figures up again. Later code finds many widgets by their position in lists filled while
 * building.
 */
#include "ui/supply/heat_production/heat_production_window.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/calendar.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "printing/supply/heat_production_picture.h"
#include "project/project.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/prompts.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"

namespace {

// Grid rows 0 and 1 hold the heads. Column 0 holds the month names and columns 1 to 9 the values,
// so the unit text comes in column 10.
constexpr int firstMonthRow = 2, unitColumn = 10;

// Month 0 stands for the whole year. January to June take rows 2 to 7, July to December rows 9 to
// 14 and the year row 16, which leaves rows 8 and 15 empty as gaps.
int rowOfMonth(int month) {
    if (month == 0) return firstMonthRow + 14;  // after a gap below December
    return firstMonthRow + month - 1 + (month >= 7 ? 1 : 0);
}

QLabel* cell(const QString& text, Qt::Alignment align = Qt::AlignCenter) {
    auto* label = plainLabel(text);
    label->setAlignment(align);
    label->setContentsMargins(4, 0, 4, 0);  // the grid has no spacing, which hidden columns would keep
    return label;
}

/// A value cell, as wide as its largest figure.
QLabel* valueCell() {
    // The dash stands until compute writes the first text. The minimum width keeps the columns
    // from shifting as the figures change.
    QLabel* label = cell("-");
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(" 000000,0 "));
    return label;
}

/// A button's picture of the colour it chooses.
QPixmap swatchIcon(const QColor& colour, QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // A one pixel outline reaches one pixel beyond the width and height given to drawRect, so a 30
    // by 16 picture needs 29 by 15 to keep its right and bottom edges inside.
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    return pixmap;
}

Swatch* unitSwatch(const QColor& colour) { return new Swatch({22, 16}, {.colour = colour}); }

/// What the tabbed form starts with. Projects of the 2016 layouts and before bring the colours red, yellow,
/// orange and brown with black lines, and white lines for the fourth; later ones start all black.
struct TabbedStart {
    // Zero is the first entry of each list: all units, the first consumer and the first energy
    // type. tabbedStart changes only the colours, so both kinds of project open with these choices
    // and with no split.
    int unit = 0, consumer = 0, energyType = 0;
    bool weekSplit = false, daySplit = false;
    QList<QColor> fills = QList<QColor>(4, Qt::black), hatches = QList<QColor>(4, Qt::black);
};

TabbedStart tabbedStart(const Project& project) {
    TabbedStart start;
    // The limit is inclusive: 201610 itself still gets the coloured start.
    if (project.Pl_FileVersion <= 201610) {
        // The numbers hold red in the lowest byte, then green, then blue: 33023 is 255 + 128 *
        // 256, which gives the orange, and 16512 is 128 + 64 * 256, the brown.
        start.fills = {colourFromNumber(255), colourFromNumber(65535), colourFromNumber(33023),
                       colourFromNumber(16512)};
        start.hatches = {Qt::black, Qt::black, Qt::black, colourFromNumber(16777215)};
    }
    return start;
}

}  // namespace

// The workspace is kept by reference and must outlive the window. The make functions create the
// widgets that SetTable, compute and DrawPicture use without checking, so those may run only once
// the whole layout stands.
HeatDistributionWindow::HeatDistributionWindow(Workspace& workspace, bool tabbed, QWidget* parent)
    : QDialog(parent), workspace_(workspace), tabbed_(tabbed) {
    // The window's own words, the same in every language, where no numbered text replaces them.
    setWindowTitle("Heat production distribution");
    setObjectName(tabbed ? "Heatdiffracton_17" : "Heatdiffracton");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);  // the table widens with the splits
    layout->addWidget(makeChoices());
    Slach = named("Slach", new QLabel);
    Slach->hide();  // a check line for the developer, not for the user
    layout->addWidget(Slach);

    auto* excel = named("EXCEL_Command", new QPushButton("Exportera till EXCEL"));
    // Push buttons in a dialog are auto-default from the start, so Enter pressed in one of the
    // editable lists could otherwise set off an export.
    excel->setAutoDefault(false);
    connect(excel, &QPushButton::clicked, this, &HeatDistributionWindow::exportToWorkbook);
    // The tabbed form places the unit, consumer and split keys beside the picture and has no
    // button for the text file. The single form puts picture and table side by side, and its unit
    // keys come from makeChoices.
    if (tabbed) {
        auto* tabs = named("SSTab1", new QTabWidget);
        auto* diagram = new QWidget;
        auto* diagramLayout = new QHBoxLayout(diagram);
        diagramLayout->addWidget(makePicture(), 1);
        auto* side = new QVBoxLayout;
        side->addWidget(makeUnitKeys());
        side->addWidget(makeConsumerLegend());
        side->addWidget(makeSplitKeys());
        side->addStretch();
        diagramLayout->addLayout(side);
        tabs->addTab(diagram, "Diagram");
        auto* tablePage = new QWidget;
        auto* tableLayout = new QHBoxLayout(tablePage);
        tableLayout->addWidget(makeTable());
        auto* buttonColumn = new QVBoxLayout;
        buttonColumn->addStretch();
        buttonColumn->addWidget(excel);
        tableLayout->addLayout(buttonColumn);
        tabs->addTab(tablePage, "Tabell");
        layout->addWidget(tabs, 1);
    } else {
        auto* body = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        left->addWidget(makePicture(), 1);
        left->addWidget(makeConsumerLegend());
        body->addLayout(left, 1);
        body->addWidget(makeTable());
        layout->addLayout(body, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(excel);
        auto* file = named("File_Command", new QPushButton("Exportera till fil"));
        file->setAutoDefault(false);
        connect(file, &QPushButton::clicked, this, &HeatDistributionWindow::exportToFile);
        buttons->addWidget(file);  // the close box closes the window
        layout->addLayout(buttons);
    }

    // This waits until the widgets exist, as it writes to the lists, the boxes and the colour
    // buttons. In the single form fills_ and hatches_ stay empty.
    if (tabbed) {
        const TabbedStart start = tabbedStart(workspace.project());
        fills_ = start.fills;
        hatches_ = start.hatches;
        // With fewer than two units the list is hidden and stays at its first entry.
        if (start.unit < SelectUnit->count() && SelectUnit->count() > 2)
            SelectUnit->setCurrentIndex(start.unit);
        SelectConsumer->setCurrentIndex(start.consumer);
        EnergyType->setCurrentIndex(start.energyType);
        WeekDaySplit->setChecked(start.weekSplit);
        DayAndNightSplit->setChecked(start.daySplit);
        for (int i = 0; i < 4; ++i) {
            UnitShapeBack[i]->setIcon(swatchIcon(fills_[i], {30, 16}));
            UnitShapeFore[i]->setIcon(swatchIcon(hatches_[i], {14, 16}));
        }
    }
    // Setting an index or a check mark in code sends neither activated nor clicked, so nothing has
    // been computed yet. These two calls do it once, for all the starting choices together.
    SetTable();
    compute();
}

// Creates the three lists and the two split boxes, and connects them to compute. It must run
// before the other parts are used, since they read the choices straight from these widgets.
QWidget* HeatDistributionWindow::makeChoices() {
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    SelectUnit_Label = plainLabel(Strings(2700));  // Supply unit
    SelectUnit = named("SelectUnit", new QComboBox);
    // "All units" takes index 0, so the index of each later entry equals the number of its unit.
    // selection and DrawPicture rely on this and read the index, not the stored data.
    SelectUnit->addItem(Strings(2639), 0);  // All units
    const auto& units = workspace_.project().HeatingSystem.units;
    // The number after the name keeps units with equal names apart.
    for (int i = 1; i <= static_cast<int>(units.size()); ++i)
        SelectUnit->addItem(units[i - 1].Name + ' ' + QString::number(i), i);
    SelectUnit_Label->setBuddy(SelectUnit);
    // A count of 2 means "All units" and a single unit, which leaves nothing to choose between.
    if (SelectUnit->count() <= 2) {
        SelectUnit->hide();
        SelectUnit_Label->hide();
    }
    SelectConsumer = named("SelectConsumer", new QComboBox);
    // The order of the texts sets the meaning of the index that selection passes on. An entry
    // added or moved here changes which consumer is looked up.
    for (int text : {2629, 5431, 5470, 5468}) SelectConsumer->addItem(Strings(text), SelectConsumer->count());
    EnergyType = named("EnergyType", new QComboBox);
    // selection casts this index to HeatEnergyType, so the two texts must stay in the order of
    // that type's values.
    for (int text : {7493, 7494}) EnergyType->addItem(Strings(text), EnergyType->count());
    WeekDaySplit = named("WeekDaySplit", new QCheckBox(Strings(2702)));
    DayAndNightSplit = named("DayAndNightSplit", new QCheckBox(Strings(2701)));
    auto* consumerLabel = plainLabel(Strings(2699));  // Consumer
    consumerLabel->setBuddy(SelectConsumer);
    auto* energyLabel = plainLabel("Type of Energy");
    energyLabel->setBuddy(EnergyType);
    grid->addWidget(SelectUnit_Label, 0, 0);
    grid->addWidget(SelectUnit, 1, 0);
    grid->addWidget(consumerLabel, 0, 1);
    grid->addWidget(SelectConsumer, 1, 1);
    grid->addWidget(energyLabel, 0, 2);
    grid->addWidget(EnergyType, 1, 2);
    grid->addWidget(WeekDaySplit, 0, 3);
    grid->addWidget(DayAndNightSplit, 1, 3);
    if (!tabbed_) grid->addWidget(makeUnitKeys(), 0, 4, 3, 1);
    grid->setColumnStretch(5, 1);

    for (QComboBox* list : {SelectUnit, SelectConsumer, EnergyType}) {
        // The lists take typed text too; one typed over names no entry until one is chosen again.
        list->setEditable(true);
        list->setInsertPolicy(QComboBox::NoInsert);
        connect(list, &QComboBox::activated, this, &HeatDistributionWindow::compute);
    }
    for (QCheckBox* box : {WeekDaySplit, DayAndNightSplit})
        connect(box, &QCheckBox::clicked, this, [this] {
            // SetTable comes first, so that the heads and columns fit the new split before compute
            // fills the cells. A choice in a list leaves the columns alone and needs only compute.
            SetTable();
            compute();
        });
    return host;
}

// Creates the cells for every arrangement at once; SetTable later only shows and hides them. The
// lists are filled in the order in which SetTable and compute index them.
QWidget* HeatDistributionWindow::makeTable() {
    auto* host = named("Table", new QWidget);
    auto* grid = new QGridLayout(host);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    for (int group = 0; group < 3; ++group) {
        static constexpr int texts[]{7578, 7579, 4349};  // Working day, Weekend, Total
        groupHeads << named(QString("TableHead_1_%1").arg(group), cell(Strings(texts[group])));
        // Each group head spans its three day columns: group 1 starts at column 1 + 3 * 1 = 4 and
        // covers 4 to 6.
        grid->addWidget(groupHeads.back(), 0, 1 + 3 * group, 1, 3);
        groupInRow << cell(Strings(texts[group]));
        // These heads share the cells of the first group's day heads, in columns 1 to 3 of row 1.
        // SetTable never shows both kinds together.
        grid->addWidget(groupInRow.back(), 1, 1 + group);
        for (int day = 1; day <= 3; ++day) {
            dayHeads << named(QString("TableHead_2%1_%2").arg(day).arg(group), cell({}));
            grid->addWidget(dayHeads.back(), 1, 3 * group + day);
        }
    }
    TableHead_Sort = named("TableHead_Sort", cell({}));
    grid->addWidget(TableHead_Sort, 1, unitColumn);
    // The cells are found again as month * 9 + index, which holds only while yearAndMonths runs
    // upwards from 0 without a gap. Month 3 with index 4 is entry 31.
    for (int month : yearAndMonths) {
        const int row = rowOfMonth(month);
        auto* title =
            named(QString("TableMonth%1").arg(month),
                  cell(month == 0 ? Strings(2638) : MonthName(month), Qt::AlignLeft | Qt::AlignVCenter));
        grid->addWidget(title, row, 0);
        for (int index = 0; index < 9; ++index) {
            const auto [week, day] = HeatTable::columnAt(index);
            auto* value = named(QString("TableValue_%1_%2_%3").arg(week).arg(day).arg(month), valueCell());
            TableValue << value;
            grid->addWidget(value, row, 1 + index);
        }
        TableSort << cell("kWh");
        grid->addWidget(TableSort.back(), row, unitColumn);
    }
    // Rows 8 and 15 hold no cells, and these heights turn them into the gaps below June and
    // December. They must move along with rowOfMonth.
    grid->setRowMinimumHeight(firstMonthRow + 6, 8);
    grid->setRowMinimumHeight(firstMonthRow + 13, 8);
    // The empty row below the year takes up the spare height, so the table's rows are not pulled
    // apart.
    grid->setRowStretch(rowOfMonth(0) + 1, 1);
    grid->setColumnStretch(unitColumn + 1, 1);  // the columns keep together, whatever is hidden
    return host;
}

QWidget* HeatDistributionWindow::makePicture() {
    // The view starts without a drawing; DrawPicture supplies one as soon as there is something to
    // show, and hides the view otherwise.
    Curve = named("Curve", new CanvasView({}, {tabbed_ ? 520 : 300, 300}));
    mayHide(Curve);
    return Curve;
}

QWidget* HeatDistributionWindow::makeConsumerLegend() {
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    const char* texts[]{"Radiatorvärme", "Värmning av ventilation", "Varmvattenvärme"};
    for (int consumer = 1; consumer <= 3; ++consumer) {
        // The radiators' swatch stays blank. The others' boxes reach past their scale at the top and right.
        const int pattern = consumer == 2 ? 4 : 5;
        auto* box = new CanvasView(
            [pattern, consumer](const Canvas& canvas) {
                if (consumer == 1) return;
                const Canvas scaled = canvas.scaled({.left = 0, .right = 98, .top = 98, .bottom = 0});
                DrawPatternBox(scaled, pattern, 0, 100, 0, 100, 30, Qt::white, Qt::black);
            },
            {26, 16});
        box->setFixedSize(26, 16);
        box->setObjectName(QString("LegendPB%1").arg(consumer - 1));
        // Side by side under the picture; under each other beside it in the tabbed form.
        const int row = tabbed_ ? consumer : 0, column = tabbed_ ? 0 : 2 * (consumer - 1);
        grid->addWidget(box, row, column);
        grid->addWidget(named(QString("LegendLabel%1").arg(consumer - 1), plainLabel(texts[consumer - 1])),
                        row, column + 1);
    }
    grid->setColumnStretch(tabbed_ ? 1 : 6, 1);
    return host;
}

// Makes the keys of the first four units, whatever the number of units; DrawPicture hides those
// not needed. In the tabbed form each key is a pair of buttons, for fill and hatch, and in the
// single form a fixed swatch.
QWidget* HeatDistributionWindow::makeUnitKeys() {
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
        NameOfUnit << named(QString("NameOfUnit%1").arg(i), plainLabel());
        if (tabbed_) {
            auto* back = named(QString("UnitShapeBack%1").arg(i), new QToolButton);
            auto* fore = named(QString("UnitShapeFore%1").arg(i), new QToolButton);
            back->setIconSize({30, 16});
            fore->setIconSize({14, 16});
            for (auto [button, hatch] : {std::pair{back, false}, std::pair{fore, true}}) {
                // The index and the kind are captured by value, because the loop variables are
                // gone by the time a button is clicked.
                connect(button, &QToolButton::clicked, this, [this, i, hatch] {
                    const QColor now = (hatch ? hatches_ : fills_)[i];
                    const QColor chosen = QColorDialog::getColor(now, this);
                    // A cancelled colour dialog returns an invalid colour, which leaves the old
                    // one in place.
                    if (chosen.isValid()) setUnitColour(i, hatch, chosen);
                });
            }
            UnitShapeBack << back;
            UnitShapeFore << fore;
            grid->addWidget(back, i, 0);
            grid->addWidget(fore, i, 1);
        } else {
            UnitShape << named(QString("UnitShape%1").arg(i), unitSwatch(unitKeyColour(i + 1)));
            grid->addWidget(UnitShape.back(), i, 0);
        }
        grid->addWidget(NameOfUnit.back(), i, 2);
    }
    return host;
}

// Builds four rows of four swatches, each row with a caption, all hidden at first. With one split
// DrawPicture uses the first two rows, and with both splits all four.
QWidget* HeatDistributionWindow::makeSplitKeys() {
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < 4; ++row) {
        QList<Swatch*> swatches;
        for (int unit = 0; unit < 4; ++unit) {
            static const char* rows[]{"UnitShap_1_1", "UnitShap_1_2", "UnitShap_2_1", "UnitShap_2_2"};
            swatches << named(QString("%1_%2").arg(rows[row]).arg(unit), unitSwatch(Qt::white));
            grid->addWidget(swatches.back(), row, unit);
            swatches.back()->hide();
        }
        splitSwatches << swatches;
        static const char* captions[]{"UnitShap_1_1_Label", "UnitShap_1_2_Label", "UnitShap_2_1_Label",
                                      "UnitShap_2_2_Label"};
        splitCaptions << named(captions[row], plainLabel("-"));
        splitCaptions.back()->hide();
        grid->addWidget(splitCaptions.back(), row, 4);
    }
    return host;
}

HeatSelection HeatDistributionWindow::selection() const {
    return {SelectUnit->currentIndex(), SelectConsumer->currentIndex(),
            static_cast<HeatEnergyType>(EnergyType->currentIndex())};
}

int HeatDistributionWindow::unitCount() const {
    return static_cast<int>(workspace_.project().HeatingSystem.units.size());
}

// Arranges the table for the two split boxes. Both splits give group heads above day heads, the
// week split alone gives the group heads in row 1, and otherwise the day heads that have a text
// are shown. It stores the splits in table_ first, because the head texts and the visible columns
// are asked from there.
void HeatDistributionWindow::SetTable() {
    const bool week = WeekDaySplit->isChecked(), day = DayAndNightSplit->isChecked();
    table_.weekSplit = week;
    table_.daySplit = day;
    for (int group = 0; group < 3; ++group) {
        groupHeads[group]->setVisible(week && day);
        groupInRow[group]->setVisible(week && !day);
        for (int column = 1; column <= 3; ++column) {
            QLabel* head = dayHeads[3 * group + column - 1];
            head->setText(table_.head(group, column));
            // In the week arrangement the group heads stand in the head row.
            head->setVisible(!head->text().isEmpty() && !(week && !day));
        }
    }
    for (int month : yearAndMonths)
        for (int index = 0; index < 9; ++index) {
            const auto [w, d] = HeatTable::columnAt(index);
            TableValue[month * 9 + index]->setVisible(table_.shows(w, d));
        }
    if (!tabbed_) adjustSize();  // the tabbed form keeps its size; its table has a tab of its own
}

// Looks up the figures for the present choices, rebuilds table_ with the present splits, writes
// all the cells, hidden ones included, and redraws the picture.
void HeatDistributionWindow::compute() {
    // While a list's text names none of its entries nothing is computed: the cells keep their texts and the
    // picture is drawn from the figures of the last choice.
    const auto positioned = [](const QComboBox* list) {
        // Typing can change the text while the index stays at the last entry chosen, so the index
        // alone does not tell whether the list still names an entry.
        return list->currentIndex() >= 0 && list->currentText() == list->itemText(list->currentIndex());
    };
    if (!positioned(SelectUnit) || !positioned(SelectConsumer) || !positioned(EnergyType)) {
        DrawPicture();
        return;
    }
    const Run* run = workspace_.run();
    // Without a run the lookup is a default one, so figures from an earlier run do not linger.
    lookup_ = run ? GetValue(*run, selection()) : HeatLookup{};
    table_ = heatTable(lookup_.HeatValue, WeekDaySplit->isChecked(), DayAndNightSplit->isChecked());
    for (int month : yearAndMonths)
        for (int index = 0; index < 9; ++index) {
            const auto [w, d] = HeatTable::columnAt(index);
            TableValue[month * 9 + index]->setText(table_.text(month, w, d));
        }
    Slach->setText(lookup_.Slach);
    DrawPicture();
}

// Updates the split key, the picture and the unit keys from lookup_ and the present choices. It
// looks nothing up, so a change of colour can call it directly.
void HeatDistributionWindow::DrawPicture() {
    const auto& units = workspace_.project().HeatingSystem.units;
    const int N = unitCount(), U = SelectUnit->currentIndex(), C = SelectConsumer->currentIndex();
    const bool W = WeekDaySplit->isChecked(), D = DayAndNightSplit->isChecked();
    // Places count from 1, and one outside the list of units gives an empty name instead of a read
    // past its end.
    const auto nameOf = [&](int place) {
        return place >= 1 && place <= N ? units[place - 1].Name : QString();
    };
    if (tabbed_) {
        // The key to the shades of a single unit's split bars. The fourth unit's lies under the tabs, unseen.
        for (int k = 1; k <= 4; ++k) {
            // Rows 0 and 1 show with either split, rows 2 and 3 only with both. Two units and the
            // day split alone give two swatches in each of the first two rows.
            for (int row = 0; row < 4; ++row)
                splitSwatches[row][k - 1]->setVisible(k < 4 && N >= k && (row < 2 ? D || W : D && W));
        }
        if (C == 0) {
            QStringList captions{"-", "-", "-", "-"};
            // Shade 0 is the unit's own fill, and the others are derived from it by V_Color. With
            // one split the second row uses shade 2; with both, the rows use 0 to 3 in turn.
            QList<int> shades{0, 2, 2, 2};
            // The key's own words, the same in every language.
            if (W && !D) captions = {"Vardag", "Helgdag", "-", "-"};
            if (D && !W) captions = {"Dag", "Natt", "-", "-"};
            if (D && W) {
                captions = {"Vardag - Dag", "Vardag - Natt", "Helg - Dag", "Helg - Natt"};
                shades = {0, 1, 2, 3};
            }
            for (int row = 0; row < 4; ++row) {
                splitCaptions[row]->setText(captions[row]);
                splitCaptions[row]->setVisible(row < 2 ? D || W : D && W);
                // Without a split the rows are hidden, so their colours need no update.
                if (!W && !D) continue;
                for (int k = 0; k < 4; ++k) {
                    const int fill = numberOfColour(fills_[k]);
                    const QColor shade =
                        shades[row] == 0 ? fills_[k] : colourFromNumber(V_Color(fill, shades[row]));
                    splitSwatches[row][k]->setColour(shade);
                }
            }
        }
    }
    HeatPictureOptions options{.units = N, .unit = U, .consumer = C, .weekSplit = W, .daySplit = D};
    // The single form's colour lists are empty, so its options keep their defaults.
    if (tabbed_) {
        options.fills = fills_;
        options.hatches = hatches_;
    }
    const double scale = heatPictureScale(lookup_.HeatValue, options);
    // A scale of zero or less means there is nothing to draw. The view is hidden, and the unit
    // keys below keep the names and visibility they had.
    Curve->setVisible(scale > 0);
    if (scale <= 0) return;
    // The drawing captures its own values and options, so it does not depend on lookup_, which the
    // next compute replaces.
    Curve->setDrawing([values = lookup_.HeatValue, options](const Canvas& canvas) {
        drawHeatPicture(canvas, values, options);
    });
    // With one unit chosen the first label carries that unit's name; with all units, it names unit
    // 1.
    NameOfUnit[0]->setText(nameOf(U != 0 ? U : 1));
    for (int k = 1; k <= 3; ++k)
        if (N > k) NameOfUnit[k]->setText(nameOf(k + 1));
    for (int k = 0; k < 4; ++k) {
        if (tabbed_) {
            UnitShapeBack[k]->setVisible(k < N);
            UnitShapeFore[k]->setVisible(k < N);
            NameOfUnit[k]->setVisible(k < N);
        } else {
            // Colour keys matter only when all units are drawn and there are at least two. With
            // three units, swatches 0 to 2 show; with one unit, none does.
            UnitShape[k]->setVisible(U == 0 && N > std::max(k, 1));
            // The first name also shows for a single unit, where it tells whose bars are drawn.
            // The other names appear only with all units.
            NameOfUnit[k]->setVisible(k == 0 ? N >= 1 : U == 0 && N > k);
        }
    }
}

// Only for the tabbed form, since the single one has neither colours nor buttons to index. The
// index runs from 0 to 3, one below the unit's number.
void HeatDistributionWindow::setUnitColour(int index, bool hatch, const QColor& colour) {
    (hatch ? hatches_ : fills_)[index] = colour;
    (hatch ? UnitShapeFore : UnitShapeBack)[index]->setIcon(
        swatchIcon(colour, hatch ? QSize(14, 16) : QSize(30, 16)));
    // Redrawing is enough, as a colour changes no figures; the split key takes its shades from the
    // fills here too.
    DrawPicture();
}

// Gathers what both exports write. Table and values are those of the last compute, while the
// selection is read from the lists at the moment of the call.
HeatProductionView HeatDistributionWindow::exportView() const {
    HeatProductionView view{.projectPath = workspace_.projectPath(),
                            .changeTime = workspace_.project().Pv_ChangeTime,
                            .selection = selection(),
                            .table = table_,
                            .values = lookup_.HeatValue};
    for (const PrimärEnergiUnits& unit : workspace_.project().HeatingSystem.units)
        view.unitNames << unit.Name;
    // A run's own day type split goes before the project's, which serves only when there is no
    // run.
    view.dayTypeSplit =
        workspace_.run() ? workspace_.run()->Pl_DayTypeSplit : workspace_.project().Pl_DayTypeSplit();
    return view;
}

void HeatDistributionWindow::exportToFile() {
    // The export's own words, the same in every language, in boxes without an icon.
    Prompts prompts(this, "Filexport");
    // The question spells out the file name, while the path below takes it from
    // heatProductionFileName, so a new name has to be changed in both places.
    if (!prompts.withoutIcon().askYesNo("Vill du spara i fil Värmeproduktion.csv på mina dokument?")) return;
    // Building the lines and writing them both lie inside the block, so an Error from either ends
    // in the same message. Exceptions of other types pass through.
    try {
        HeatProductionView view = exportView();
        writeLines(QDir(documentsFolder()).filePath(heatProductionFileName),
                   heatProductionLines(heatProductionGrid(view)));
    } catch (const Error&) {
        Prompts(this).withoutIcon().warn("Fel vid export av data!");
    }
}

void HeatDistributionWindow::exportToWorkbook() {
    HeatProductionView view = exportView();
    exportWorkbook(this, workspace_, {heatProductionSheet(heatProductionGrid(view))},
                   "Fel vid export av data till excel!");  // the export's own words, in every language
}

void showHeatDistribution(QWidget* parent, Workspace& workspace, bool tabbed) {
    // The tabbed window and the single one are two kinds, each open once.
    showBeside<HeatDistributionWindow>(
        parent, [&] { return new HeatDistributionWindow(workspace, tabbed, parent); },
        [tabbed](const HeatDistributionWindow& open) { return open.tabbed() == tabbed; });
}

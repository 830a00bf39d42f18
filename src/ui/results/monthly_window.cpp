#include "ui/results/monthly_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "exchange/monthly_workbook.h"
#include "platform/error.h"
#include "printing/results/monthly_sheet.h"
#include "project/project.h"
#include "results/figures/figure_rows.h"
#include "results/monthly/month_values.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/number_field.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"

namespace {

/// The rows from top to bottom, as the table is read.
QList<int> rowOrder() {
    QList<int> order;
    for (int row = MonthRow::HeatRad; row <= MonthRow::CoolHX; ++row) order << row;
    order << MonthRow::PersonPart << MonthRow::SolarPart;
    for (int row = MonthRow::FirstProduction; row <= MonthRow::TotalCool; ++row) order << row;
    return order;
}

/// Where each of the boxes that decide what counts as electricity stands: beside the total heat, the
/// electricity total, the chillers, the first unit's heat and the other units' heat.
constexpr std::array<int, 5> electricityRows{MonthRow::TotalHeat, MonthRow::ElTotal,
                                             MonthRow::CoolMachWaterEl, MonthRow::FirstProduction,
                                             MonthRow::LastProduction};

constexpr int groupColumn = 0, captionColumn = 1, helpColumn = 2, firstCell = 3,
              unitColumn = firstCell + monthTableColumns, electricityColumn = unitColumn + 1;

MonthRowGroup groupOfRow(int number) {
    if (number == MonthRow::PersonPart || number == MonthRow::SolarPart) return MonthRowGroup::FreeHeat;
    if (number >= MonthRow::TotalEl) return MonthRowGroup::Totals;
    if (number >= MonthRow::FirstProduction) return MonthRowGroup::Production;
    if (number >= MonthRow::CoolMachWater) return MonthRowGroup::Cooling;
    if (number >= MonthRow::CoolMachWaterEl) return MonthRowGroup::Electricity;
    return MonthRowGroup::Heat;
}

/// The unit checks have room for nine units; the others are counted only among all units together.
constexpr int unitBoxes = 9;

QLabel* cellLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setContentsMargins(3, 0, 3, 0);
    return label;
}

}  // namespace

MonthlyWindow::MonthlyWindow(Workspace& workspace, QWidget* parent)
    : Dialog("Månadsdata", parent, Buttons::None), workspace_(workspace) {
    setModal(false);
    setObjectName("MonthData");
    dayFactors_.fill(1);
    auto* content = new QWidget;
    auto* parts = new QVBoxLayout(content);
    parts->setContentsMargins({});
    parts->addWidget(makeOptions());
    parts->addWidget(makeDaysPanel());
    parts->addWidget(makeGrid());
    parts->addStretch(1);  // the room kept for the operating days, when they are not on show
    form().add(content, 1);
    // This button is the table's only way to paper, and every choice of the window has its handler: there is
    // no other print routine and no handler that no control calls.
    addButton("Skriv ut", [this] {
        if (const Run* run = workspace_.run())
            print(this, workspace_,
                  [run, choice = choice_, &settings = workspace_.settings()](PrintJob& job) {
                      printMonthTable(job, *run, choice, settings);
                  });
    });
    addButton("Exportera till ms excel", [this] { exportTable(); });
    mayHide(daysPanel_);
    mayHide(daysButton_);
    refresh();
}

QGroupBox* MonthlyWindow::radios(const QString& title, const QStringList& captions, const QString& name,
                                 int checked, const std::function<void(int)>& chosen) {
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    column->setSpacing(0);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setObjectName(name + QString::number(i));
        button->setChecked(i == checked);
        group->addButton(button, i);
        column->addWidget(button);
    }
    column->addStretch();
    connect(group, &QButtonGroup::idClicked, this, [this, chosen](int index) {
        chosen(index);
        refresh();
    });
    return box;
}

QWidget* MonthlyWindow::makeOptions() {
    auto* row = new QWidget;
    row->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins({});
    // The window's choices read the same in every language.
    line->addWidget(radios("Tabell typ", {"Månadsdata", "Årsdata"}, "TableType_", 0,
                           [this](int i) { choice_.tableType = static_cast<MonthTableType>(i); }));
    line->addWidget(radios("Del av dygn", {"Totalt", "Dag", "Natt"}, "DayPart_", 0,
                           [this](int i) { choice_.dayPart = static_cast<DayPart>(i); }));
    line->addWidget(radios("Storhet", {"Energi", "Effekt"}, "Types_", 0,
                           [this](int i) { choice_.quantity = static_cast<MonthQuantity>(i); }));
    line->addWidget(radios("Sort", {"kWh", "MWh", "Wh/m²"}, "Sort_", 0,
                           [this](int i) { choice_.unit = static_cast<MonthUnit>(i); }));
    productionFrame_ = radios("Typ av värmeproduktion", productionKindNames(), "Heat_type", 0,
                              [this](int i) { choice_.production = static_cast<ProductionKind>(i); });
    line->addWidget(productionFrame_);
    productionFrame_->hide();  // the window opens without it, and nothing shows it again

    unitsFrame_ = new QGroupBox("Visad värmeenhet");
    auto* units = new QGridLayout(unitsFrame_);
    units->setSpacing(0);
    for (int box = 0; box <= unitBoxes; ++box) {
        auto* check = new QCheckBox(box == 0 ? QString("Totalen för varje enhet") : QString());
        check->setObjectName("Unit_Check" + QString::number(box));
        check->setChecked(true);
        // The totals box on its own line, the units in three columns under it.
        if (box == 0)
            units->addWidget(check, 0, 0, 1, 3);
        else
            units->addWidget(check, 1 + (box - 1) / 3, (box - 1) % 3);
        connect(check, &QCheckBox::clicked, this, [this, box](bool ticked) {
            if (box == 0)
                choice_.unitTotals = ticked;
            else
                choice_.unitShown[box] = ticked;
            refresh();
        });
        unitBoxes_ << check;
    }
    line->addWidget(unitsFrame_);
    // Hidden as the heat-production frame is, whatever the number of units: the boxes keep their values
    // inside it, and the table reads them.
    unitsFrame_->hide();

    auto* period = radios("Period", {"Hela året", "Del av året"}, "Periody", 0,
                          [this](int i) { choice_.partOfYear = i == 1; });
    daysButton_ = new QPushButton("Data");
    daysButton_->setObjectName("PartSet");
    period->layout()->addWidget(daysButton_);
    connect(daysButton_, &QPushButton::clicked, this, [this] {
        daysOpen_ = true;
        daysPanel_->show();
    });
    line->addWidget(period);
    line->addStretch();
    return row;
}

QWidget* MonthlyWindow::makeDaysPanel() {
    daysPanel_ = new QGroupBox("Ange antal dagar med drift");
    daysPanel_->setObjectName("Part");
    auto* grid = new QGridLayout(daysPanel_);
    grid->setVerticalSpacing(0);
    for (int period = 0; period <= 12; ++period) {
        grid->addWidget(plainLabel(period == 0 ? QString("Totalt") : swedishShortMonthName(period)), 0,
                        period);
        auto* box = new QLineEdit(QString::number(period == 0 ? daysPerYear : DaysInMonth(period)));
        box->setObjectName("TPart" + QString::number(period));
        box->setMaximumWidth(box->fontMetrics().horizontalAdvance("00000"));
        grid->addWidget(box, 1, period);
        connect(box, &QLineEdit::textEdited, this, [this] { operatingDaysEdited(); });
        dayBoxes_ << box;
    }
    auto* ok = new QPushButton("ok");
    ok->setObjectName("ok");
    connect(ok, &QPushButton::clicked, this, [this] {
        daysOpen_ = false;
        refresh();
    });
    auto* reset = new QPushButton("Återställ original");
    reset->setObjectName("reset");
    connect(reset, &QPushButton::clicked, this, [this] {
        for (int month : months) dayBoxes_[month]->setText(QString::number(DaysInMonth(month)));
        operatingDaysEdited();
    });
    grid->addWidget(ok, 1, 13);
    grid->addWidget(reset, 1, 14);
    grid->setColumnStretch(15, 1);
    daysPanel_->hide();
    return daysPanel_;
}

void MonthlyWindow::operatingDaysEdited() {
    float sum = 0;
    for (int month : months) {
        float days = 0;
        if (!takeTyped(*dayBoxes_[month], days)) return;  // the box tells why
        dayFactors_[month] = days / static_cast<float>(DaysInMonth(month));
        sum += days;
    }
    dayBoxes_[0]->setText(numberText(sum));
    // The year counts as in operation only when the months make up all of it.
    dayFactors_[0] = std::abs(sum - daysPerYear) <= 0.001f ? sum / daysPerYear : 1;
}

QWidget* MonthlyWindow::makeGrid() {
    auto* table = new QWidget;
    table->setObjectName("EnergiInSiff");
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* grid = new QGridLayout(table);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    heading_ = new QLabel;
    heading_->setObjectName("Gruppnamn4");
    grid->addWidget(heading_, 0, groupColumn, 1, 2);
    for (int column = 0; column < monthTableColumns; ++column) {
        heads_[column] = cellLabel("MyLabel" + QString::number(column));
        grid->addWidget(heads_[column], 0, firstCell + column);
    }
    grid->addWidget(plainLabel("EL"), 0, electricityColumn);

    const QList<int> order = rowOrder();
    std::optional<MonthRowGroup> group;
    for (int line = 0; line < order.size(); ++line) {
        const int number = order[line], gridRow = 1 + line;
        RowWidgets widgets{.caption = new QLabel};
        widgets.caption->setObjectName("Desc_E" + QString::number(number));
        widgets.caption->setContentsMargins(4, 0, 8, 0);
        grid->addWidget(widgets.caption, gridRow, captionColumn);
        // A "?" beside each row, which has no action of its own.
        auto* help = new QToolButton;
        help->setText("?");
        widgets.help = named("HelpE" + QString::number(number), help);
        // As low as the row's labels, so that the table keeps its height.
        const int height = widgets.caption->fontMetrics().height();
        widgets.help->setFixedSize(std::max(widgets.help->minimumSizeHint().width(), height + 4), height);
        grid->addWidget(widgets.help, gridRow, helpColumn);
        for (int column = 0; column < monthTableColumns; ++column) {
            widgets.cells[column] = cellLabel(QString("Res%1_%2").arg(number).arg(column));
            grid->addWidget(widgets.cells[column], gridRow, firstCell + column);
        }
        if (number >= MonthRow::FirstProduction && number <= MonthRow::LastProduction) {
            widgets.unit = cellLabel(QString("Res%1_13").arg(number));
            widgets.unit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            grid->addWidget(widgets.unit, gridRow, unitColumn);
        }
        rows_.insert(number, widgets);
        const MonthRowGroup own = groupOfRow(number);
        if (own != group) {
            group = own;
            auto* caption = new QLabel(groupCaption(own));
            caption->setContentsMargins(0, 0, 6, 0);
            QFont font = caption->font();
            font.setBold(true);
            caption->setFont(font);
            grid->addWidget(caption, gridRow, groupColumn);
            groupLabels_ << caption;
        }
        const auto at = std::ranges::find(electricityRows, number);
        if (at != electricityRows.end()) {
            const int index = static_cast<int>(at - electricityRows.begin());
            auto* box = new QCheckBox;
            box->setObjectName("IsEl" + QString::number(index));
            box->setChecked(choice_.electricity[index]);
            connect(box, &QCheckBox::clicked, this, [this, index](bool ticked) {
                choice_.electricity[index] = ticked;
                refresh();
            });
            electricity_[index] = box;
            grid->addWidget(box, gridRow, electricityColumn, Qt::AlignCenter);
        }
    }
    grid->setColumnStretch(electricityColumn + 1, 1);
    return table;
}

void MonthlyWindow::presetFromProject() {
    const CoolingElectricityBox cooling = coolingElectricityBox(workspace_.project());
    choice_.electricity[2] = cooling.ticked;
    electricity_[2]->setChecked(cooling.ticked);
    electricity_[2]->setEnabled(cooling.enabled);
    electricity_[2]->setVisible(cooling.visible);
}

void MonthlyWindow::setVisible(bool visible) {
    Dialog::setVisible(visible);
    if (visible) refresh();  // what the dialog showed to make room for it, hidden again
}

void MonthlyWindow::showRun(ProjectChange change) {
    if (change != ProjectChange::Edited) {
        choice_.unitTotals = true;
        choice_.unitShown.fill(true);
        for (QCheckBox* check : unitBoxes_) check->setChecked(true);
    }
    refresh();
}

void MonthlyWindow::refresh() {
    presetFromProject();
    const Project& project = workspace_.project();
    const int units = static_cast<int>(project.HeatingSystem.units.size());
    for (int box = 1; box <= unitBoxes; ++box) {
        unitBoxes_[box]->setVisible(box <= units);
        if (box <= units) unitBoxes_[box]->setText(project.HeatingSystem.units[box - 1].Name);
    }
    daysButton_->setVisible(choice_.partOfYear);
    daysPanel_->setVisible(daysOpen_);
    electricity_[4]->setVisible(units > 1);  // the heat of the units after the first

    // Without a run the month sets are empty and every cell reads 0.
    Run empty;
    const Run* run = workspace_.run();
    if (!run) {
        empty.inputs = std::make_shared<const Project>(project);
        run = &empty;
    }
    // Each option group always holds one choice, so no choice is ever missing to be told. The table is built
    // whole before a cell is shown: its one failure, a row that the table lacks, leaves the table shown
    // before.
    try {
        table_ = monthTable(*run, choice_, workspace_.settings());
        showTable(*table_);
        keepRoom();
    } catch (const Error& error) {
        Prompts(this, "ResSiff-dataval").inform(Strings(1307) + error.message());
    }
}

void MonthlyWindow::showTable(const MonthTable& table) {
    heading_->setText(table.heading);
    QFont headFont = heads_[0]->font();
    headFont.setPointSize(table.headPoints);
    for (int column = 0; column < monthTableColumns; ++column) {
        heads_[column]->setText(table.heads[column]);
        heads_[column]->setFont(headFont);
        heads_[column]->setVisible(column < table.columns);
    }
    for (const MonthTableRow& row : table.rows) {
        RowWidgets& widgets = rows_[row.number];
        const QColor ground = monthRowColour(row);
        widgets.caption->setText(row.caption);
        widgets.caption->setVisible(row.shown);
        widgets.help->setVisible(row.shown);
        setColours(widgets.caption, Qt::black, ground);
        for (int column = 0; column < monthTableColumns; ++column) {
            QLabel* cell = widgets.cells[column];
            cell->setText(row.texts[column]);
            cell->setVisible(row.shown && column < table.columns);
            setColours(cell, Qt::black, ground);
        }
        if (widgets.unit) {
            widgets.unit->setText(row.unit);
            widgets.unit->setVisible(row.shown);
        }
    }
}

void MonthlyWindow::keepRoom() {
    // Figures in Wh/m² or costs can be wider than those that the window opened with: it lays itself out at
    // once, so that it grows to show them whole.
    for (QWidget* part : findChildren<QWidget*>()) part->updateGeometry();
    layout()->activate();
}

void MonthlyWindow::exportTable() {
    if (table_) exportWorkbook(this, workspace_, {monthTableSheet(*table_)});
}

MonthTermValues MonthlyWindow::termValues(const Run& run) const {
    MonthTermValues values(run, MonthSetsStyle::Screen, DayType::Workday);
    values.DayFactor = dayFactors_;
    values.wholeYear = !choice_.partOfYear;
    return values;
}

MonthlyWindow* openMonthlyWindow(const QWidget* parent) {
    // The window has no meta-object of its own, so it is told from other dialogs by its type.
    if (parent)
        for (QDialog* dialog : parent->findChildren<QDialog*>("MonthData", Qt::FindDirectChildrenOnly))
            if (auto* window = dynamic_cast<MonthlyWindow*>(dialog)) return window;
    return nullptr;
}

void showMonthlyTable(QWidget* parent, Workspace& workspace) {
    showBeside<MonthlyWindow>(parent, [&] { return new MonthlyWindow(workspace, parent); });
}

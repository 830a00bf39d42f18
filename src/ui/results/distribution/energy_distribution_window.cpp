/*
 * Shows where the heat of the latest run goes, as a summary or detailed table with bars and a pie,
 * and prints, copies or exports it. The controls write to choice_ and call DrawAll, which builds
 * table_ from the run; labels, charts, copies and the printed graph are made from that table.
 * addRow registers the widgets of each row by row number, and drawing, hiding and marking find
 * them through these lists. A second page holds the copy mode, with its own menus and size. The
 * window's height is locked to its content except in copy mode or when maximized or minimized.
 */
#include "ui/results/distribution/energy_distribution_window.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <cmath>

#include "core/number_input.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/files.h"
#include "printing/charts/draw_chart.h"
#include "printing/results/energy_distribution_sheets.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/number_field.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"
#include "ui/results/distribution/energy_distribution_export.h"
#include "ui/results/distribution/transmission_window.h"

namespace {

using namespace lossRow;

const QColor markColour(255, 192, 128);

/// The bars, telling which piece the mouse presses. A press beside them selects no series, and so changes
/// nothing.
class BarsView : public ChartView {
public:
    // The callback gets the series number alone; which building part that is depends on the
    // current choice and is settled by partOfSeries.
    explicit BarsView(std::function<void(std::optional<int>)> pressed)
        : ChartView({300, 180}), pressed_(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (const std::optional<BarPiece> piece = barAt(event->position())) pressed_(piece->series);
    }

private:
    std::function<void(std::optional<int>)> pressed_;
};

/// The pie, telling at which angle from the top the mouse presses on the disc. A press beside it selects no
/// slice, and so changes nothing.
class PieView : public ChartView {
public:
    explicit PieView(std::function<void(double)> pressed)
        : ChartView({200, 180}), pressed_(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The disc has to be worked out here just as it is drawn: centred in the plot area, its
        // diameter pieShare of the shorter side. In a room of 200 by 180 the radius is pieShare *
        // 90.
        const QRectF room = plot().area();
        const QPointF offset = event->position() - room.center();
        const double radius = pieShare * std::min(room.width(), room.height()) / 2;
        if (std::hypot(offset.x(), offset.y()) > radius) return;
        // The angle is 0 at the top and grows clockwise, since y points down on the screen. A
        // press right of the centre, offset (10, 0), gives 90 and one straight below gives 180.
        // The left half comes out negative, (-10, 0) as -90, so pieRowAt has to take angles from
        // -180 to 180.
        pressed_(std::atan2(offset.x(), -offset.y()) * 180 / M_PI);
    }

private:
    std::function<void(double)> pressed_;
};

/// A row's key, as tall as the rows beside it.
Swatch* swatch(const Fill& fill) {
    auto* key = new Swatch({14, 14}, fill);
    key->setMaximumHeight(QWIDGETSIZE_MAX);
    return key;
}

// The minimum width leaves room for four digits and the star that the unit note explains, so the
// columns hold still when the figures change. The filled background is what lets mark show its
// colour.
QLabel* valueLabel(const QString& name) {
    auto* label = named(name, plainLabel("0"));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(" 0000 * "));
    label->setAutoFillBackground(true);
    return label;
}

QFrame* separator() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

/// The bar piece of a series, in the order of the bars.
std::optional<LossPart> partOfSeries(const DistributionChoice& choice, std::optional<int> series) {
    // The list of bars follows the choice, so the same series number can mean another part once
    // the detailed breakdown is on. A missing number, or one outside the list, gives no part.
    const QList<LossPart> parts = barParts(choice);
    if (!series || *series < 0 || *series >= parts.size()) return std::nullopt;
    return parts[*series];
}

}  // namespace

// The table starts out empty. build has to come before DrawAll, which fills the labels and charts
// that build creates.
EnergyDistributionWindow::EnergyDistributionWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace), table_(ResultatClass{}, {}) {
    setWindowTitle(Strings(7300));  // Energy distribution
    build();
    DrawAll();
}

// Page 0 of the stack is the normal window and page 1 the copy mode; startCopyMode and
// leaveCopyMode switch by these numbers, so the order of the two addWidget calls matters.
void EnergyDistributionWindow::build() {
    auto* layout = new QVBoxLayout(this);
    buildMenus();
    layout->setMenuBar(menuBar_);
    pages_ = new QStackedWidget;
    layout->addWidget(pages_);

    auto* normal = new QWidget;
    auto* normalLayout = new QVBoxLayout(normal);
    normalLayout->setContentsMargins({});
    normalLayout->addWidget(buildTopStrip());
    auto* middle = new QHBoxLayout;
    auto* tables = new QVBoxLayout;
    summary_ = buildSummaryTable();
    detailed_ = buildDetailedTable();
    tables->addWidget(summary_);
    tables->addWidget(detailed_);
    tables->addStretch();
    middle->addLayout(tables);
    auto* charts = new QVBoxLayout;
    // choice_ is read when the mouse is pressed, not now, so the series is looked up among the
    // bars then shown. The pie below reads table_ in the same way.
    bars_ = new BarsView([this](std::optional<int> series) { markPart(partOfSeries(choice_, series)); });
    bars_->setObjectName("Chart");
    pie_ = new PieView([this](double degrees) { markPie(pieRowAt(table_, degrees)); });
    pie_->setObjectName("Chart2");
    charts->addWidget(bars_, 1);
    charts->addWidget(pie_);
    middle->addLayout(charts, 1);
    normalLayout->addLayout(middle, 1);

    auto* buttons = new QHBoxLayout;
    auto* print = named("Printme", new QPushButton(Strings(7284)));  // Print
    connect(print, &QPushButton::clicked, this, [this] { PrintDistributionSheet(); });
    buttons->addWidget(print);
    buttons->addStretch();
    auto* ok = named("Ok", new QPushButton("Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(ok);
    normalLayout->addLayout(buttons);
    pages_->addWidget(normal);

    auto* copy = new QWidget;
    // The copy mode's commands are in its three menus: it has no buttons of its own.
    auto* copyLayout = new QHBoxLayout(copy);
    copyLayout->setContentsMargins({});
    // The drawing is built again at each paint, so a changed legend, font size or table needs only
    // an update() of this view.
    copyChart_ =
        new CanvasView([this](const Canvas& canvas) { copyDrawing(CopyKind::Picture)(canvas); }, {520, 360});
    copyChart_->setObjectName("Chart3");
    copyLayout->addWidget(copyChart_, 1);
    copyLayout->addWidget(buildOptions());
    pages_->addWidget(copy);
}

QWidget* EnergyDistributionWindow::buildTopStrip() {
    auto* strip = new QWidget;
    auto* grid = new QGridLayout(strip);
    grid->setContentsMargins({});
    const auto check = [&](const QString& name, const QString& caption, int row) {
        auto* box = named(name, new QCheckBox(caption));
        grid->addWidget(box, row, 0);
        return box;
    };
    // The captions without a number are the window's own words, the same in every language.
    detail_ = check("Detail", Strings(7301), 0);     // Detailed breakdown
    dayAndNight_ = check("DayP", Strings(7302), 1);  // Show for day and night
    energies_ = check("ABS_CH", "Visa energier i Wh/m²", 2);
    // The field is passed as a pointer to member, so one handler serves the three boxes. The
    // clicked signal comes from the user's clicks and not from setChecked, so setting a box in
    // code would neither change choice_ nor redraw.
    const auto redrawOn = [this](QCheckBox* box, bool DistributionChoice::*field) {
        connect(box, &QCheckBox::clicked, this, [this, field](bool ticked) {
            choice_.*field = ticked;
            DrawAll();
        });
    };
    redrawOn(detail_, &DistributionChoice::detailed);
    redrawOn(dayAndNight_, &DistributionChoice::dayAndNight);
    redrawOn(energies_, &DistributionChoice::energies);

    auto* excel = named("excel", new QPushButton("> excel (eng)"));
    connect(excel, &QPushButton::clicked, this, [this] { exportClasses(); });
    grid->addWidget(excel, 0, 1);
    kinds_ = named("TypeD", new QComboBox);
    // Heating, Cooling
    kinds_->addItem(Strings(722) + " & " + Strings(713), static_cast<int>(HeatFlow::Sum));
    kinds_->addItem(Strings(722), static_cast<int>(HeatFlow::Out));
    kinds_->addItem(Strings(713), static_cast<int>(HeatFlow::In));
    // This sets the box alone. DrawAll reads choice_.TypeData, which changes when the user picks
    // an entry, so the entry preselected here has to agree with the value choice_ starts with.
    kinds_->setCurrentIndex(1);
    connect(kinds_, &QComboBox::activated, this, [this](int index) {
        // The flow is taken from the entry's data and not from its index, so entries can be
        // reordered without changing what they choose.
        choice_.TypeData = static_cast<HeatFlow>(kinds_->itemData(index).toInt());
        DrawAll();
    });
    grid->addWidget(kinds_, 1, 1);
    auto* transmission = named("Command2", new QPushButton("Beräkna  transmission"));
    connect(transmission, &QPushButton::clicked, this, [this] {
        showBeside<TransmissionWindow>(this, [this] { return new TransmissionWindow(workspace_, this); });
    });
    grid->addWidget(transmission, 0, 2);
    grid->setColumnStretch(3, 1);
    return strip;
}

// Adds one row to a table: line is the place in the grid, row the number of the loss row. The
// caption and values go into captions_, values_ and rowWidgets_ under that number; a widget left
// out of them would not be filled, hidden or marked with its row. In the detailed table the keys
// are added by the caller, since one may span several rows.
void EnergyDistributionWindow::addRow(QGridLayout* grid, int line, int row, bool detailed) {
    auto* caption = named(QString("Benamning%1").arg(row), plainLabel(lossRowName(row)));
    caption->setAutoFillBackground(true);
    captions_[row] << caption;
    QList<QWidget*>& widgets = rowWidgets_[row];
    widgets << caption;
    // The keys take the bars' fills, but the floor's is brown also where the summary's bar is orange.
    if (const std::optional<Fill> fill = rowFill(row, true); fill && !detailed) {
        QWidget* key = named(QString("Swatch%1").arg(row), swatch(*fill));
        grid->addWidget(key, line, 0);
        widgets << key;
    }
    grid->addWidget(caption, line, 1);
    static const char* const names[] = {"Totvarde", "Dagvarde", "Nattvarde"};
    // Both arrays are indexed by the value of DayPart: 0 is the whole in column 4, 1 the day in
    // column 2 and 2 the night in column 3. The columns match those of the heads, so a change in
    // the enumeration has to be followed in both arrays.
    static constexpr int columns[] = {4, 2, 3};
    for (DayPart part : dayPartsAndWhole) {
        const int i = static_cast<int>(part);
        QLabel* value = valueLabel(QString("%1%2").arg(names[i]).arg(row));
        values_[row][i] << value;
        widgets << value;
        grid->addWidget(value, line, columns[i]);
    }
}

QWidget* EnergyDistributionWindow::buildSummaryTable() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(2);
    const auto heads = [&](QGridLayout* into, int line) {
        auto* day = plainLabel(Strings(481));
        auto* night = plainLabel(Strings(480));
        auto* total = plainLabel(Strings(479));
        for (QLabel* head : {day, night, total}) head->setAlignment(Qt::AlignRight);
        into->addWidget(day, line, 2);
        into->addWidget(night, line, 3);
        into->addWidget(total, line, 4);
        // The day and night heads are remembered so that layOut can hide them; the total stays in
        // view and needs no list.
        dayHeads_ << day;
        nightHeads_ << night;
    };
    heads(grid, 0);
    int line = 1;
    for (int row : {lossRow::Walls, WindowsAndDoors, Floor, lossRow::Roof}) addRow(grid, line++, row, false);
    for (int row : {Transmission, lossRow::Leakage, Ventilation, Drain}) {
        // The gap above the row takes a grid line of its own, hence two steps of line for each
        // row.
        grid->setRowMinimumHeight(line++, 8);
        addRow(grid, line++, row, false);
    }
    grid->addWidget(unitNote(0), line, 1, 1, 4);
    grid->setColumnStretch(1, 1);
    return panel;
}

// Both tables get a note; the list lets layOut show or hide them together with the choice of
// energies.
QLabel* EnergyDistributionWindow::unitNote(int table) {
    // The window's own words, the same in every language.
    auto* note = named(QString("EnergySort%1").arg(table), plainLabel("* = Wh/m²,year"));
    unitNotes_ << note;
    return note;
}

QWidget* EnergyDistributionWindow::buildDetailedTable() {
    auto* panel = new QWidget;
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->setVerticalSpacing(1);
    auto* day = plainLabel(Strings(481));
    auto* night = plainLabel(Strings(480));
    auto* total = plainLabel(Strings(479));
    for (QLabel* head : {day, night, total}) head->setAlignment(Qt::AlignRight);
    grid->addWidget(day, 0, 2);
    grid->addWidget(night, 0, 3);
    grid->addWidget(total, 0, 4);
    dayHeads_ << day;
    nightHeads_ << night;

    int line = 1;
    // A swatch spans the rows of its group.
    const auto group = [&](int head, std::initializer_list<int> rows, int sum) {
        const int first = line;
        grid->addWidget(headingLabel(groupHead(head)), line++, 1, 1, 4);
        for (int row : rows) {
            if (row == sum) grid->addWidget(separator(), line++, 1, 1, 4);
            addRow(grid, line++, row, true);
        }
        // The fill is used without a test, so a row passed as the sum has to have one.
        grid->addWidget(swatch(*rowFill(sum, true)), first, 0, line - first, 1);
    };
    group(0, {WallSouth, WallEast, WallWest, WallNorth, WallsTotal}, WallsTotal);
    group(1, {WindowSouth, WindowEast, WindowWest, WindowNorth, WindowsTotal}, WindowsTotal);
    group(2, {DoorSouth, DoorEast, DoorWest, DoorNorth, DoorsTotal}, DoorsTotal);
    grid->addWidget(separator(), line++, 1, 1, 4);
    // addRow leaves line as it is, so the key can go on the same grid line before line moves on.
    // The key joins the row's widgets and is hidden with them. The row has to have a fill.
    const auto single = [&](int row) {
        addRow(grid, line, row, true);
        QWidget* key = swatch(*rowFill(row, true));
        grid->addWidget(key, line++, 0);
        rowWidgets_[row] << key;
    };
    single(DetailFloor);
    group(3, {OpaqueRoof, RoofWindows, RoofTotal}, RoofTotal);
    for (int row : {DetailTransmission, DetailLeakage, DetailVentilation, DetailDrain}) {
        QFrame* bar = separator();
        grid->addWidget(bar, line++, 0, 1, 5);
        // Ventilation is the row that can be hidden, so its separator goes with it; otherwise two
        // separators would stand one above the other.
        if (row == DetailVentilation) rowWidgets_[row] << bar;
        single(row);
    }
    grid->addWidget(unitNote(1), line, 1, 1, 4);
    grid->setColumnStretch(1, 1);
    return panel;
}

// The panel only notes the choices in members. The legend and font size are read by copyDrawing;
// the ticks for ventilation and drain losses pass into choice_ when DrawAll next runs.
QWidget* EnergyDistributionWindow::buildOptions() {
    options_ = named("OptionScreen", new QGroupBox);
    auto* layout = new QVBoxLayout(options_);
    auto* frame = new QGroupBox(Strings(7313));  // Copy as
    auto* kinds = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    const int captions[] = {7314, 7315, 7316};  // bitmap, picture, picture file
    for (int i = 0; i < 3; ++i) {
        auto* option = named(QString("CopyOption%1").arg(i), new QRadioButton(Strings(captions[i])));
        option->setChecked(i == 0);
        group->addButton(option, i);
        kinds->addWidget(option);
    }
    // The button's id is cast straight to CopyKind, so the order of the captions has to follow the
    // enumeration. Checking the first button in code sends no idClicked, and copyKind_ stays at
    // its own starting value.
    connect(group, &QButtonGroup::idClicked, this, [this](int id) { copyKind_ = static_cast<CopyKind>(id); });
    layout->addWidget(frame);
    auto* legend = named("Showlegends", new QCheckBox(Strings(7312)));  // Show legend
    legend->setChecked(true);
    connect(legend, &QCheckBox::clicked, this, [this](bool ticked) { showLegend_ = ticked; });
    layout->addWidget(legend);
    auto* sizeRow = new QHBoxLayout;
    auto* sizeLabel = plainLabel(Strings(7311));  // Font size
    fontSizes_ = named("FontSizes", new QLineEdit("10"));
    fontSizes_->setMaximumWidth(fontSizes_->fontMetrics().horizontalAdvance("00000"));
    sizeLabel->setBuddy(fontSizes_);
    connect(fontSizes_, &QLineEdit::textEdited, this, [this] {
        // The chart takes sizes of 4 to 48 points; any other, or a text that is no number, keeps the one
        // there was.
        if (double size = 0; takeTyped(*fontSizes_, size, 4, 48)) fontSize_ = roundToInt(size);
    });
    sizeRow->addWidget(sizeLabel);
    sizeRow->addWidget(fontSizes_);
    sizeRow->addStretch();
    layout->addLayout(sizeRow);
    ventilation_ = named("Vent", new QCheckBox("Räkna med ventilation"));
    ventilation_->setChecked(true);
    connect(ventilation_, &QCheckBox::clicked, this, [this](bool ticked) { ventilationChoice_ = ticked; });
    layout->addWidget(ventilation_);
    // Unticked, the drained hot water leaves the totals, the bars and the pie, and keeps its own row.
    auto* drain = named("Check1", new QCheckBox("Räkna med avloppsförluster"));
    drain->setChecked(true);
    connect(drain, &QCheckBox::clicked, this, [this](bool ticked) { drainChoice_ = ticked; });
    layout->addWidget(drain);
    auto* ok = named("Command1", new QPushButton(plainText(Strings(286))));  // OK
    // Closing the panel repaints the copy, which until then may still show the former legend and
    // font size.
    connect(ok, &QPushButton::clicked, this, [this] {
        options_->hide();
        copyChart_->update();
    });
    layout->addWidget(ok, 0, Qt::AlignRight);
    layout->addStretch();
    options_->hide();
    return options_;
}

void EnergyDistributionWindow::buildMenus() {
    menuBar_ = new QMenuBar(this);
    // The entries without a number are the window's own words, the same in every language.
    QMenu* file = menuBar_->addMenu(Strings(1));  // File
    QMenu* print = file->addMenu(Strings(2));     // Print
    print->addAction("print graph", this, [this] { printGraph(); });
    QMenu* edit = menuBar_->addMenu(Strings(45));  // Edit
    edit->addAction(Strings(46));                  // Delete: an entry without a command
    edit->addAction(Strings(47));                  // Cut: the same
    QMenu* copy = edit->addMenu(Strings(48));      // Copy
    copy->addAction("kopiera graf", this, [this] { startCopyMode(); });
    copy->addAction("kopiera text", this, [this] { copyText(); });
    // File and Edit are never shown: their commands are the window's own, reached by name.
    normalMenus_ = {file->menuAction(), edit->menuAction()};
    for (QAction* action : normalMenus_) action->setVisible(false);
    // They stand in place of File and Edit, and take none of their keys.
    copyMenus_ = {menuBar_->addAction("Kopiera", this, [this] { copyGraph(); }),
                  menuBar_->addAction("avbryt", this, [this] { leaveCopyMode(); }),
                  menuBar_->addAction("egenskaper", this, [this] { showCopyOptions(); })};
    for (QAction* action : copyMenus_) action->setVisible(false);
}

// The order matters: the choices from the options panel go into choice_ first, the table is built
// from choice_, and the labels and charts from the table. layOut comes last, because the height it
// fits depends on the new texts. Without a run the table is made from an empty result, so the
// window can still be shown.
void EnergyDistributionWindow::DrawAll() {
    choice_.ventilation = ventilationChoice_;
    choice_.drain = drainChoice_;
    const Run* run = workspace_.run();
    table_ = LossTable(run ? run->RunResult : ResultatClass{}, choice_);
    for (int row = 0; row < lossRowCount; ++row)
        for (DayPart part : dayPartsAndWhole)
            for (QLabel* label : values_[row][static_cast<int>(part)]) label->setText(table_.text(row, part));
    bars_->setChart(ställgraf(table_));
    // The pie keeps the last summary's figures while the detailed breakdown shows.
    if (!choice_.detailed) pie_->setChart(distributionPie(table_));
    // The copy has no chart of its own to set; it reads table_ when painted.
    copyChart_->update();
    layOut();
}

// Hides and shows according to choice_ without touching the figures. The rows of both tables are
// treated alike, so switching between summary and detail needs no further work.
void EnergyDistributionWindow::layOut() {
    summary_->setVisible(!choice_.detailed);
    detailed_->setVisible(choice_.detailed);
    pie_->setVisible(!choice_.detailed);
    for (QWidget* head : dayHeads_ + nightHeads_) head->setVisible(choice_.dayAndNight);
    for (int row = 0; row < lossRowCount; ++row) {
        const bool shown = choice_.ventilation || partOfRow(row) != LossPart::Ventilation;
        for (QWidget* widget : rowWidgets_[row]) widget->setVisible(shown);
        // The day and night labels are also among the row's widgets, so the loop above has just
        // shown them. They have to be set after it, or they would stay visible with the day and
        // night choice off.
        for (DayPart part : dayParts)
            for (QLabel* label : values_[row][static_cast<int>(part)])
                label->setVisible(shown && choice_.dayAndNight);
    }
    for (QLabel* note : unitNotes_) note->setVisible(choice_.energies);
    // Comes after all the changes of visibility, since these decide the height.
    fitHeight();
}

// Fits the height again now that the window is shown, and before the size is noted, so that the
// copy mode starts from the fitted size.
void EnergyDistributionWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitHeight();
    // The copy starts at the size of the window as it opened.
    if (!copySize_.isValid()) copySize_ = size();
}

void EnergyDistributionWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    // A maximized or minimized window is left as the system makes it; back to normal, its height follows
    // the table again.
    if (isMaximized() || isMinimized()) {
        // The limits from fitHeight are equal and would hold the window at the table's height, so
        // both are released here.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        fitHeight();
    }
}

// Locks the height by setting both limits to the height the layout asks for. In copy mode and in a
// maximized or minimized window it does nothing, so those states have to be left before calling
// it.
void EnergyDistributionWindow::fitHeight() {
    if (copyMode_ || isMaximized() || isMinimized()) return;
    // The height follows the table; only the width is the user's.
    layout()->activate();
    const int height = sizeHint().height();
    setMinimumHeight(height);
    setMaximumHeight(height);
}

// An empty palette gives a label back the colours it inherits, so the former ones need not be
// remembered.
void EnergyDistributionWindow::clearMarks() {
    marked_ = {};
    for (int row = 0; row < lossRowCount; ++row) {
        for (QLabel* label : captions_[row]) label->setPalette({});
        for (const QList<QLabel*>& labels : values_[row])
            for (QLabel* label : labels) label->setPalette({});
    }
}

// Adds to the marks already there; the callers clear them first. Labels registered for a row are
// coloured whether or not they are visible at the moment.
void EnergyDistributionWindow::mark(std::initializer_list<int> rows) {
    for (int row : rows) {
        marked_[row] = true;
        QList<QLabel*> labels = captions_[row];
        for (const QList<QLabel*>& values : values_[row]) labels << values;
        for (QLabel* label : labels) {
            // Starting from the label's own palette changes the background alone and leaves the
            // text colour as it was.
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, markColour);
            label->setPalette(palette);
        }
    }
}

bool EnergyDistributionWindow::isMarked(int row) const { return marked_[row]; }

// Clears the old marks before looking at the part, so a series that stands for no part leaves
// nothing marked. The cases name rows of the summary and of the detailed table; those of the
// hidden table are coloured unseen.
void EnergyDistributionWindow::markPart(std::optional<LossPart> part) {
    clearMarks();
    if (!part) return;
    const bool detailed = choice_.detailed;
    switch (*part) {
        case LossPart::Drain: return mark({Drain, DetailDrain});
        case LossPart::Ventilation: return mark({Ventilation, DetailVentilation});
        case LossPart::Leakage: return mark({lossRow::Leakage, DetailLeakage});
        case LossPart::Roof: return mark({lossRow::Roof, RoofTotal});
        case LossPart::Floor: return mark({Floor, DetailFloor});
        case LossPart::WindowsAndDoors: return mark({WindowsAndDoors, DoorsTotal});
        case LossPart::Doors: return mark({DoorsTotal});
        case LossPart::Windows: return mark({WindowsAndDoors, WindowsTotal});
        case LossPart::Walls: return detailed ? mark({lossRow::Walls, WallsTotal}) : mark({lossRow::Walls});
    }
}

// The pie gives a row number and not a part, so the row is marked as it is; the drain row takes
// its detailed counterpart along.
void EnergyDistributionWindow::markPie(std::optional<int> row) {
    clearMarks();
    if (!row) return;
    if (*row == Drain) return mark({Drain, DetailDrain});
    mark({*row});
}

DistributionChoice EnergyDistributionWindow::sheetChoice() const {
    DistributionChoice choice = choice_;
    choice.ventilation = ventilationChoice_;  // drawn or not
    return choice;
}

// The result and the choice are copied into the job, so it depends on neither the run nor later
// clicks in the window. Without a run the sheet is printed from an empty result.
void EnergyDistributionWindow::PrintDistributionSheet() {
    const Run* run = workspace_.run();
    const ResultatClass set = run ? run->RunResult : ResultatClass{};
    print(this, workspace_,
          [set, choice = sheetChoice()](PrintJob& job) { printDistributionSheet(job, set, choice); });
}

void EnergyDistributionWindow::printGraph() {
    print(this, workspace_, [table = table_](PrintJob& job) { printDistributionGraph(job, table); });
}

void EnergyDistributionWindow::exportClasses() {
    // The rows are those of the latest run, whose results the window shows. Every confirmed change is
    // calculated at once, so for the project as it stands a run made for the export would give the same year
    // and, changing nothing, leave no backup of its own. Without a run (the last calculation failed) there is
    // nothing to export.
    const Run* run = workspace_.run();
    if (!run) return;
    exportWorkbook(this, workspace_,
                   {classLossSheet(*run, QDir::toNativeSeparators(workspace_.projectPath()),
                                   workspace_.project().Pv_ChangeTime)});
}

void EnergyDistributionWindow::copyText() { QApplication::clipboard()->setText(distributionText(table_)); }

// Notes the normal size before anything changes, for leaveCopyMode to restore. The height limits
// have to be released before the resize, or the window would stay at the height of the table.
void EnergyDistributionWindow::startCopyMode() {
    normalSize_ = size();
    if (!copySize_.isValid()) copySize_ = normalSize_;  // never shown
    copyMode_ = true;
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    pages_->setCurrentIndex(1);
    for (QAction* action : copyMenus_) action->setVisible(true);
    resize(copySize_);
    copyChart_->update();
}

// Does nothing outside copy mode. copyGraph ends here in any case, and without the test it would
// overwrite the copy's size with that of the normal window.
void EnergyDistributionWindow::leaveCopyMode() {
    if (!copyMode_) return;
    copySize_ = size();
    // Cleared before fitHeight, which returns at once while the flag is set and would leave the
    // height unlocked.
    copyMode_ = false;
    options_->hide();
    pages_->setCurrentIndex(0);
    for (QAction* action : copyMenus_) action->setVisible(false);
    resize(normalSize_);
    fitHeight();
}

void EnergyDistributionWindow::showCopyOptions() { options_->show(); }

// Makes a chart from the current table and hands it over inside the drawing by value, so the
// drawing stays usable after the table or the options change. The picture keeps the edges of its
// bars; the bitmap and the file lose them, and the file gets a black frame.
Drawing EnergyDistributionWindow::copyDrawing(CopyKind kind) const {
    Chart chart = ställgraf(table_);
    chart.legend = showLegend_;
    if (kind != CopyKind::Picture)
        for (BarSeries& bars : chart.bars) bars.edge = noStroke;
    // The size is that of the legend's names, the bars' names and the axes' figures; the rest of the
    // chart keeps its own.
    chart.textSize = fontSize_;
    // The frame is drawn after the chart so that it lies on top. Its half-pixel inset centres the
    // line on the outermost pixels: in an image 520 wide it runs from 0.5 to 519.5, and no half of
    // it falls outside.
    return [chart, kind](const Canvas& canvas) {
        drawChart(canvas, chart);
        if (kind == CopyKind::File)
            canvas.inPixels().box(canvas.area().adjusted(0.5, 0.5, -0.5, -0.5), {}, {Qt::black});
    };
}

// Rendered at the size of the copy view, so resizing the window in copy mode sets the size of the
// bitmap.
QImage EnergyDistributionWindow::chartPicture(CopyKind kind) const {
    return renderImage(copyDrawing(kind), copyChart_->size());
}

// Carries out the chosen kind of copy and then leaves copy mode, also when the file dialog was
// cancelled or the writing failed.
void EnergyDistributionWindow::copyGraph() {
    switch (copyKind_) {
        case CopyKind::Bitmap: QApplication::clipboard()->setImage(chartPicture(CopyKind::Bitmap)); break;
        case CopyKind::Picture: {
            // As drawn, and as a drawing that keeps sharp at any size.
            auto* data = new QMimeData;
            data->setImageData(chartPicture(CopyKind::Picture));
            QBuffer svg;
            QSvgGenerator generator;
            generator.setOutputDevice(&svg);
            generator.setSize(copyChart_->size());
            // With the view box equal to the size, one unit of the drawing is one pixel of the
            // view, and the chart gets the same proportions as on the screen.
            generator.setViewBox(QRect(QPoint(), copyChart_->size()));
            {
                // The painter lives in a block of its own because the SVG is completed when
                // painting ends; read before that, the buffer would hold an unfinished document.
                QPainter painter(&generator);
                copyDrawing(CopyKind::Picture)(Canvas(painter, QRectF(QPointF(), copyChart_->size())));
            }
            data->setData("image/svg+xml", svg.data());
            // The clipboard takes ownership of the data, so it is not deleted here.
            QApplication::clipboard()->setMimeData(data);
            break;
        }
        case CopyKind::File: {
            const QString path = Prompts(this).fileToSave({}, {}, "bmp");
            // An empty path means that no file was chosen; nothing is written.
            if (path.isEmpty()) break;
            QBuffer bitmap;
            // The image is encoded in memory first, and writeFile then gets finished bytes to
            // store.
            chartPicture(CopyKind::File).save(&bitmap, "BMP");
            try {
                writeFile(path, bitmap.data());
                // Reached only after the file is written: a failed write throws past it and leaves
                // the remembered folder unchanged.
                workspace_.settings().folders(FileKind::Project).SetDir(path);
            } catch (const Error& error) {
                Prompts(this).warn(error.message());
            }
            break;
        }
    }
    leaveCopyMode();
}

// Without such a window open beside main this does nothing, so it can be called at any time.
void closeEnergyDistributions(const QWidget* main) {
    if (auto* open = windowBeside<EnergyDistributionWindow>(main)) open->close();
}

void showEnergyDistribution(QWidget* parent, Workspace& workspace) {
    showBeside<EnergyDistributionWindow>(parent,
                                         [&] { return new EnergyDistributionWindow(workspace, parent); });
}

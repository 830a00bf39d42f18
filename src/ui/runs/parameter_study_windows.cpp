/*
 * Sweeps one value of the open project over a typed range, calculates a variant for each step and
 * charts the yearly energies, either for the whole building or for one heating unit. In both
 * windows RitaRutor turns the three range boxes into steps, and draw builds one variant per step
 * and hands them to the SeriesRunner. The runner reports each finished step by its index, which is
 * also the row of the result table, and the chart is then shown again. A second callback at the
 * end frees the Draw button and tells of failed steps. Because results come back by index, neither
 * window takes a new range while a run is under way. The variants are not written back to the
 * project.
 */
#include "ui/runs/parameter_study_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "core/units.h"
#include "project/project.h"
#include "project/supply/units/supply_unit.h"
#include "runs/parameter_steps.h"
#include "ui/kit/number_field.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workbook_command.h"
#include "ui/kit/workspace.h"
#include "ui/runs/series_runner.h"
#include "ui/runs/study_chart.h"

namespace {

/// A year's energy of the building, kWh.
double yearlyKwh(const Run& run, Term term) {
    // A run may come without its inputs; the area is then passed as 0 instead of being read
    // through a null pointer.
    const float area = run.inputs ? run.inputs->building.Bv_Totalyta : 0;
    return EnergyInPresentationUnit(run.RunResult[term].Ene(DayPart::WholeDay), EnergyUnit::kWh, area);
}

// The box has no validator and accepts any text. Whether it holds a number is decided when
// RitaRutor reads all three boxes with takeTyped.
QLineEdit* rangeBox(const QString& text) {
    auto* box = new QLineEdit(text);
    box->setMaximumWidth(120);
    box->setAlignment(Qt::AlignRight);  // a number, as in a number field
    return box;
}

/// The three range boxes with their captions, side by side.
QGridLayout* rangeGrid(QLineEdit* minimum, QLineEdit* maximum, QLineEdit* step) {
    // The grid has no parent yet and belongs to the window once the caller adds it to a layout.
    // Columns 0 to 2 are taken here, so callers put their own labels in row 1 from column 3 on.
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Strings(32622)), 0, 0);
    grid->addWidget(new QLabel(Strings(32623)), 0, 1);
    grid->addWidget(new QLabel(Strings(11460)), 0, 2);  // Minimum, maximum, step
    grid->addWidget(minimum, 1, 0);
    grid->addWidget(maximum, 1, 1);
    grid->addWidget(step, 1, 2);
    return grid;
}

/// The export of a study: the parameter and its caption, then the values of the range from row 4 with the
/// results beside them.
Sheet studySheet(const QString& parameter, const QString& caption, const std::vector<float>& steps,
                 const QStringList& columns, const std::vector<std::vector<std::optional<double>>>& table) {
    Sheet sheet{.name = Strings(32624)};  // Parameter study
    sheet.setText(1, 1, parameter, true);
    sheet.setText(2, 1, caption);
    for (qsizetype c = 0; c < columns.size(); ++c) {
        sheet.setText(1, 2 + static_cast<int>(c), Strings(32625), true);  // Produced energy
        sheet.setText(2, 2 + static_cast<int>(c), "[kWh/" + yearWord() + "]");
    }
    // Step k goes to row 4 + k and result c to column 2 + c, so the first result of the third step
    // (k = 2, c = 0) stands in row 6, column 2. Row 3 stays blank between the headings and the
    // values.
    for (std::size_t k = 0; k < steps.size(); ++k) {
        const int row = 4 + static_cast<int>(k);
        sheet.setText(row, 1, stepText(steps[k]));
        // A cell is left blank where the table has no row for the step or the row holds no value
        // there. Only the row is checked against the table's size, so each row must have at least
        // as many cells as there are columns.
        for (qsizetype c = 0; c < columns.size(); ++c)
            if (k < table.size() && table[k][static_cast<std::size_t>(c)])
                sheet.setNumber(row, 2 + static_cast<int>(c), *table[k][static_cast<std::size_t>(c)], "0");
    }
    sheet.columnWidths[1] = 15;
    return sheet;
}

/// The chart's labels of the steps: each value between two blanks.
QStringList stepTexts(const std::vector<float>& steps) {
    QStringList texts;
    for (const float step : steps) texts << ' ' + stepText(step) + ' ';
    return texts;
}

/// The buttons of a study beside its picture: "Rita", "Stopp", "export to excel" and, at the bottom,
/// "Avbryt".
QHBoxLayout* besideButtons(QLayout* picture, const QList<QWidget*>& buttons, QWidget* cancel) {
    // The stretch pushes Cancel to the bottom, away from the other buttons. The picture alone has
    // a stretch factor beside the column, so it takes the width that the window gains.
    auto* column = new QVBoxLayout;
    for (QWidget* button : buttons) column->addWidget(button);
    column->addStretch();
    column->addWidget(cancel);
    auto* middle = new QHBoxLayout;
    middle->addLayout(picture, 1);
    middle->addLayout(column);
    return middle;
}

/// Tells once of each reason that a step could not be calculated.
void warnOfFailures(QWidget* window, const std::vector<VariantResult>& results) {
    QStringList failures;
    for (const VariantResult& result : results)
        if (!result.failure.isEmpty()) failures << result.failure;
    // Many steps often fail for one reason. The first occurrence of each text is kept, in step
    // order, so three failures with two different texts give one warning of two lines, and a run
    // without failures gives none.
    failures.removeDuplicates();
    if (!failures.isEmpty()) Prompts(window, window->windowTitle()).warn(failures.join("\n"));
}

/// The label of a key value in the parameter list: a solar collector's first five name what describes it.
QString studyLabel(const PrimärEnergiUnits& unit, KeyValue key) {
    if (unit.Heater_TypeNr != UnitKind::Solar || key == KeyValue::Price) return PreText(key);
    // Key values count from 1 and the array from 0: key 3 reads entry 2, the text of the life.
    // Price has returned above, so a collector's key must lie between 1 and 5 here.
    constexpr int solar[]{2085, 5398, 5405, 5472, 7505};  // area, capital cost, life, efficiency, tilt
    return Strings(solar[static_cast<int>(key) - 1]);
}

/// The unit text of a key value; a solar collector's in its own terms.
QString studyUnitText(const PrimärEnergiUnits& unit, KeyValue key, const QString& currency) {
    if (unit.Heater_TypeNr != UnitKind::Solar || key == KeyValue::Price) return PostText(unit, key, currency);
    // The order must follow that of the labels in studyLabel, since both are read with the key
    // value less one: key 2 is the capital cost there and the currency here.
    const QString solar[]{"m2", currency, Strings(5329), "-", Strings(7345)};  // years, degrees
    return solar[static_cast<int>(key) - 1];
}

}  // namespace

BuildingStudyWindow::BuildingStudyWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setWindowTitle(Strings(32626));  // Parameter studies of the building
    setObjectName("ParametricstudiesGenerell");
    quantity_ = new QComboBox;
    quantity_->addItems(studyQuantityNames());
    minimum_ = rangeBox("0");
    maximum_ = rangeBox("10");
    step_ = rangeBox("1");
    diagramChoice_ = new QComboBox;
    diagramChoice_->addItems(studyDiagramNames());
    analysis_ = new QComboBox;
    // Counted once, at the opening. The same number picks the caption of the first analysis and,
    // copied into showSystems, decides whether there are systems to choose from.
    const int units = workspace.project().HeatingSystem.UnitNr();
    analysis_->addItems({Strings(units < 2 ? 32627 : 32628),  // Correction of the system parameters
                         Strings(32629)});                    // Correction of the U-value
    systemLabel_ = new QLabel(Strings(32630));                // Choose system
    systems_ = new QComboBox;
    unit_ = new QLabel("-");
    current_ = new QLabel;
    chart_ = new StudyChart;
    runner_ = new SeriesRunner(this, Strings(32631));  // Stop
    draw_ = new QPushButton(Strings(32632));           // Draw
    auto* excel = new QPushButton(Strings(32633));     // Export to Excel
    auto* cancel = new QPushButton(Strings(3361));     // Cancel

    auto* choices = new QGridLayout;
    choices->addWidget(new QLabel(Strings(32634)), 0, 0);  // System in which the parameter varies
    choices->addWidget(analysis_, 1, 0);
    choices->addWidget(new QLabel(Strings(32635)), 0, 1);  // Parameter to vary
    choices->addWidget(quantity_, 1, 1);
    choices->addWidget(new QLabel(Strings(23234)), 0, 2);  // Chart type
    choices->addWidget(diagramChoice_, 1, 2);
    choices->addWidget(systemLabel_, 2, 0);
    choices->addWidget(systems_, 3, 0);
    choices->addWidget(new QLabel(Strings(32630)), 2, 1);  // Choose system
    auto* range = rangeGrid(minimum_, maximum_, step_);
    range->addWidget(unit_, 1, 3);
    range->addWidget(current_, 1, 4);
    range->setColumnStretch(5, 1);
    auto* picture = new QVBoxLayout;
    picture->addWidget(chart_);
    QHBoxLayout* middle = besideButtons(picture, {draw_, runner_->stopButton(), excel}, cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addLayout(range);
    layout->addLayout(middle, 1);
    layout->addWidget(runner_->progress());

    // The system list is filled anew each time it is shown, with no unit chosen; the sweep does not read it.
    const auto showSystems = [this, units] {
        // The choice of a system belongs to the first analysis, and with fewer than two units
        // there is nothing to choose between.
        const bool shown = analysis_->currentIndex() == 0 && units >= 2;
        systemLabel_->setVisible(shown);
        systems_->setVisible(shown);
        if (!shown) return;
        systems_->clear();
        for (const PrimärEnergiUnits& unit : workspace_.project().HeatingSystem.units)
            systems_->addItem(unit.Name);
        systems_->setCurrentIndex(-1);
    };
    // An angle shows the building's own present angle as its current value. Every other quantity
    // is shown without a unit and with a current value of 1.
    const auto showUnit = [this] {
        const auto chosen = static_cast<StudyQuantity>(quantity_->currentIndex());
        unit_->setText(chosen == StudyQuantity::Angle ? Strings(32636) : "[-]");
        current_->setText(chosen == StudyQuantity::Angle
                              ? Strings(32637).arg(  // Current value
                                    numberText(workspace_.project().building.Omgivning.ByggnadsVinkel))
                              : Strings(32637).arg(1));
    };
    connect(analysis_, &QComboBox::activated, this, showSystems);
    connect(quantity_, &QComboBox::activated, this, showUnit);
    // textEdited comes from the user's typing alone, not from setText, so code that fills the
    // boxes must call RitaRutor itself, as setRange does.
    for (QLineEdit* box : {minimum_, maximum_, step_})
        connect(box, &QLineEdit::textEdited, this, [this] { RitaRutor(); });
    // Another diagram has other terms, so the values in the table no longer fit its labels.
    // RitaRutor clears them unless a run is under way.
    connect(diagramChoice_, &QComboBox::activated, this, [this] { RitaRutor(); });
    connect(draw_, &QPushButton::clicked, this, [this] { draw(); });
    connect(excel, &QPushButton::clicked, this, [this] { exportTable(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The signals connected above come from the user's choices and typing, so the first state of
    // the labels, the steps and the chart has to be set by hand. This comes last because it reads
    // widgets created earlier.
    showSystems();
    showUnit();
    RitaRutor();
}

// The runner is a child of the window and would otherwise be deleted in the base class destructor,
// after table_ and steps_, which its callbacks use, are gone. Deleting it here also takes it off
// the list of children, so it is not deleted twice.
BuildingStudyWindow::~BuildingStudyWindow() { delete runner_; }

bool BuildingStudyWindow::busy() const { return runner_->running(); }

// The steps are made once, when all three boxes hold their new text, and not from a mixture of the
// old range and the new.
void BuildingStudyWindow::setRange(const QString& minimum, const QString& maximum, const QString& step) {
    minimum_->setText(minimum);
    maximum_->setText(maximum);
    step_->setText(step);
    RitaRutor();
}

void BuildingStudyWindow::setQuantity(StudyQuantity quantity) {
    // List index and enum value are cast into each other here and in draw, so studyQuantityNames
    // must list the quantities in the order of StudyQuantity.
    quantity_->setCurrentIndex(static_cast<int>(quantity));
}

StudyDiagram BuildingStudyWindow::diagram() const {
    // A list with nothing chosen has index -1, which is read as the first diagram. The list must
    // keep the order of StudyDiagram.
    return static_cast<StudyDiagram>(std::max(0, diagramChoice_->currentIndex()));
}

void BuildingStudyWindow::RitaRutor() {
    // The boxes are read into locals first, so that a box that cannot be read leaves the former
    // range, steps and table whole.
    float step = 0, low = 0, high = 0;
    if (!takeTyped(*step_, step) || !takeTyped(*minimum_, low) || !takeTyped(*maximum_, high)) return;
    // Written as a negation so that a step that is not a number is refused along with 0 and
    // negative steps. During a run the table must keep its rows, since results are still arriving
    // for them.
    if (!(step > 0) || runner_->running()) return;
    min_ = low;
    max_ = high;
    stepValue_ = step;
    steps_ = parameterSteps(min_, max_, stepValue_);
    // Each step gets five empty cells whichever diagram is chosen. The step callback in draw
    // writes one cell per term, so a diagram may not have more than five terms.
    table_.assign(steps_.size(), std::vector<std::optional<double>>(5));
    showChart();
}

void BuildingStudyWindow::showChart() {
    chart_->show(quantity_->currentText(), stepTexts(steps_), studyTermLabels(diagram()), table_,
                 "kWh/" + yearWord());
}

void BuildingStudyWindow::draw() {
    // Takes the range as it is typed now. If the boxes cannot be read, the last range that could
    // be read is still in place and is the one drawn.
    RitaRutor();
    if (!(stepValue_ > 0) || runner_->running()) return;
    const auto quantity = static_cast<StudyQuantity>(quantity_->currentIndex());
    std::vector<Variant> variants;
    // The variants are made in the order of steps_, so the index that comes back with a result
    // points at the right row of table_.
    for (const float value : steps_)
        variants.push_back(buildingStudyVariant(workspace_.project(), quantity, value, DayType::Workday));
    // The cells were empty after RitaRutor and become 0 here, so the chart has a value for steps
    // still to come. Each is replaced as its step is done.
    for (auto& row : table_) std::ranges::fill(row, 0.0);
    draw_->setEnabled(false);
    // Both callbacks change widgets, which Qt allows on the GUI thread alone, so the runner has to
    // call them there. They hold a bare pointer to the window, which is why the destructor deletes
    // the runner first.
    runner_->start(
        std::move(variants), workspace_.climate(),
        [this](int index, const VariantResult& result) {
            // A step that failed has no run, and its row keeps the zeros set before the start.
            if (!result.run || index >= static_cast<int>(table_.size())) return;
            // The diagram chosen when the step is done decides its terms, as it decides the series' labels.
            const auto terms = studyTerms(diagram());
            for (std::size_t s = 0; s < terms.size(); ++s)
                table_[static_cast<std::size_t>(index)][s] = yearlyKwh(*result.run, terms[s]);
            showChart();
        },
        [this](const std::vector<VariantResult>& results) {
            draw_->setEnabled(true);
            warnOfFailures(this, results);
        });
}

void BuildingStudyWindow::exportTable() {
    // Until a range with a positive step has been read there are no steps to write.
    if (!(stepValue_ > 0)) return;
    // The sheet is given one column, so only the first term of the chosen diagram is exported,
    // even when the chart shows several.
    exportWorkbook(this, workspace_,
                   {studySheet(quantity_->currentText(), unit_->text(), steps_,
                               {studyTermLabels(diagram()).front()}, table_)});
}

SupplyStudyWindow::SupplyStudyWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setWindowTitle(Strings(32638));  // Parameter studies of heating units
    setObjectName("ParametricstudiesPrimHeat");
    const auto& units = workspace.project().HeatingSystem.units;
    auto* analysis = new QComboBox;
    analysis->addItem(Strings(32639));         // Change of parameter values
    unitsLabel_ = new QLabel(Strings(32630));  // Choose system
    units_ = new QComboBox;
    // The entries follow the project's order, so an index in this list is also the index in
    // HeatingSystem.units that the other methods use.
    for (const PrimärEnergiUnits& unit : units) units_->addItem(unit.Name);
    selected_ = new QLabel;
    parameters_ = new QComboBox;
    current_ = new QLabel(Strings(32703));  // Current value
    value_ = new QLineEdit("-");  // what is typed here is not read: the range below varies the value
    value_->setMaximumWidth(140);
    value_->setAlignment(Qt::AlignRight);
    valueUnit_ = new QLabel;
    // "ändra" stands beside the value and changes nothing: the value is varied by the range below.
    auto* change = new QPushButton(Strings(25951));
    change->setObjectName("Command1");
    minimum_ = rangeBox("0");
    maximum_ = rangeBox("10");
    step_ = rangeBox("1");
    count_ = new QLabel("-");
    // The order must be that of studyConsumers: draw reads check box i and consumer i together.
    const QStringList captions{Strings(479), Strings(2892), Strings(7309),
                               Strings(818)};  // Total, radiator, ventilation, hot water
    auto* outputs = new QVBoxLayout;
    // The boxes start unticked, so the user must choose an output before the first study can be
    // drawn.
    for (int i = 0; i < 4; ++i) {
        outputs_[static_cast<std::size_t>(i)] = new QCheckBox(captions[i]);
        outputs->addWidget(outputs_[static_cast<std::size_t>(i)]);
    }
    diagramChoice_ = new QComboBox;
    // The list is empty for units other than a solar collector; the minimum length keeps the box
    // from shrinking to nothing.
    diagramChoice_->setMinimumContentsLength(20);
    chart_ = new StudyChart;
    noStudy_ = new QLabel(Strings(32704));  // No study
    noStudy_->setAlignment(Qt::AlignCenter);
    noStudy_->hide();
    // The note on where a solar collector is set up is shown from the opening at the window's right edge,
    // beneath the buttons, its left side at 12360 of 13200 parts of the width: only a strip of it lies in
    // the window.
    auto* noCollector = new QFrame(this);
    noCollector->setObjectName("NoDo");
    noCollector->setFrameShape(QFrame::Panel);
    noCollector->setFrameShadow(QFrame::Raised);
    auto* notes = new QVBoxLayout(noCollector);
    for (const auto& [name, text] : {std::pair{"Label2", 32678}, {"Label1", 32679}}) {
        auto* note = new QLabel(Strings(text));  // in the window's own Swedish, whatever the language
        note->setObjectName(name);
        notes->addWidget(note);
    }
    noCollector->adjustSize();
    // The panel is in no layout and may overlap other widgets, so it is put beneath them.
    // resizeEvent gives it its place.
    noCollector->lower();
    // resizeEvent uses this pointer without a check, so it must be set before the window is first
    // shown.
    noCollector_ = noCollector;
    runner_ = new SeriesRunner(this, Strings(32631));  // Stop
    draw_ = new QPushButton(Strings(32632));           // Draw
    auto* excel = new QPushButton(Strings(32633));     // Export to Excel
    auto* cancel = new QPushButton(Strings(3361));     // Cancel

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(Strings(32705)), 0, 0);  // Type of analysis
    top->addWidget(analysis, 1, 0);
    top->addWidget(new QLabel(Strings(32635)), 0, 1);  // Parameter to vary
    top->addWidget(parameters_, 1, 1);
    top->addWidget(new QLabel(Strings(23234)), 0, 2);  // Chart type
    top->addWidget(diagramChoice_, 1, 2);
    top->addWidget(unitsLabel_, 0, 3);
    top->addWidget(units_, 1, 3);
    top->addWidget(selected_, 2, 3);
    auto* present = new QHBoxLayout;
    present->addWidget(current_);
    present->addWidget(value_);
    present->addWidget(valueUnit_);
    present->addWidget(change);
    present->addStretch();
    auto* range = rangeGrid(minimum_, maximum_, step_);
    range->addWidget(count_, 1, 3);
    range->setColumnStretch(4, 1);
    top->addLayout(outputs, 0, 4, 3, 1);
    top->setColumnStretch(5, 1);
    auto* picture = new QVBoxLayout;
    picture->addWidget(noStudy_);
    picture->addWidget(chart_, 1);
    QHBoxLayout* middle = besideButtons(picture, {draw_, runner_->stopButton(), excel}, cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(present);
    layout->addLayout(range);
    layout->addLayout(middle, 1);
    layout->addWidget(runner_->progress());

    // A list hidden because there is only one unit still has index 0, and the methods go on
    // reading the unit from it.
    unitsLabel_->setVisible(units.size() > 1);
    units_->setVisible(units.size() > 1);
    const auto showUnit = [this] {
        // Without units the index is -1 and becomes 0, which the size check below then turns into
        // an empty text.
        const int index = std::max(0, units_->currentIndex());
        const auto& all = workspace_.project().HeatingSystem.units;
        selected_->setText(index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)].Name
                                                                : "");
    };
    connect(units_, &QComboBox::activated, this, showUnit);
    connect(analysis, &QComboBox::activated, this, [this] { FillParameterList(); });
    connect(parameters_, &QComboBox::activated, this, [this] { chooseParameter(); });
    connect(diagramChoice_, &QComboBox::activated, this, [this] { RitaRutor(); });
    for (QLineEdit* box : {minimum_, maximum_, step_})
        connect(box, &QLineEdit::textEdited, this, [this] { RitaRutor(); });
    connect(draw_, &QPushButton::clicked, this, [this] { draw(); });
    connect(excel, &QPushButton::clicked, this, [this] { exportTable(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    showUnit();
    FillParameterList();
    // FillParameterList has just put the parameter's name into this label. The plain caption
    // replaces it until the user chooses a parameter.
    current_->setText(Strings(32703));
    // FillParameterList reaches RitaRutor for a solar collector alone, so this call makes the
    // first steps and the run count for the other units.
    RitaRutor();
}

SupplyStudyWindow::~SupplyStudyWindow() { delete runner_; }

void SupplyStudyWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // In a window 1100 wide the panel starts at 1100 * 12360 / 13200 = 1030. The left margin
    // becomes 1100 - 1030 + 9 = 79, so the words begin at 1109 or beyond, outside the window.
    const int left = width() * 12360 / 13200;
    // The strip in the window shows the panel's frame; its words begin past the window's edge, so that none
    // stands cut off in it.
    QMargins margins = noCollector_->layout()->contentsMargins();
    margins.setLeft(width() - left + 9);
    noCollector_->layout()->setContentsMargins(margins);
    // The size depends on the margins and so is taken after they are set. The height is scaled
    // like the width: a window 666 high puts the panel at 666 * 2400 / 8325 = 192.
    noCollector_->adjustSize();
    noCollector_->move(left, height() * 2400 / 8325);
}

bool SupplyStudyWindow::busy() const { return runner_->running(); }

void SupplyStudyWindow::setRange(const QString& minimum, const QString& maximum, const QString& step) {
    minimum_->setText(minimum);
    maximum_->setText(maximum);
    step_->setText(step);
    RitaRutor();
}

QStringList SupplyStudyWindow::diagrams() const {
    // Read back from the list itself, so the answer is empty unless FillParameterList found a
    // solar collector.
    QStringList choices;
    for (int i = 0; i < diagramChoice_->count(); ++i) choices << diagramChoice_->itemText(i);
    return choices;
}

void SupplyStudyWindow::FillParameterList() {
    const auto& all = workspace_.project().HeatingSystem.units;
    const int unit = std::max(0, units_->currentIndex());
    if (unit >= static_cast<int>(all.size())) return;
    parameters_->clear();
    // KeyValues must give the keys in the order of their numbers from 1, because the list index
    // plus one is later cast back to a key: index 2 is key 3.
    for (const KeyValue key : KeyValues())
        parameters_->addItem(studyLabel(all[static_cast<std::size_t>(unit)], key));
    parameters_->setCurrentIndex(0);
    // Setting the index from code does not send activated, so the value and its unit are filled in
    // by a direct call.
    chooseParameter();
    // Only a solar collector has diagrams to choose from.
    diagramChoice_->clear();
    if (all[static_cast<std::size_t>(unit)].Heater_TypeNr == UnitKind::Solar) {
        diagramChoice_->addItems(
            {Strings(32706), Strings(32707), Strings(32708)});  // Solar, all, all added up
        diagramChoice_->setCurrentIndex(0);
        RitaRutor();
    }
}

void SupplyStudyWindow::chooseParameter() {
    const auto& all = workspace_.project().HeatingSystem.units;
    const int unit = std::max(0, units_->currentIndex());
    if (unit >= static_cast<int>(all.size())) return;
    const auto key = static_cast<KeyValue>(parameters_->currentIndex() + 1);
    const PrimärEnergiUnits& chosen = all[static_cast<std::size_t>(unit)];
    current_->setText(Strings(32709).arg(studyLabel(chosen, key)));  // Current value of the parameter
    // A unit that has no value for this key leaves the box blank, which keeps it apart from a
    // value of 0.
    const std::optional<float> value = ValueOf(chosen, key);
    value_->setText(value ? numberText(*value) : QString());
    valueUnit_->setText(studyUnitText(chosen, key, priceCurrency(workspace_.settings())));
}

void SupplyStudyWindow::RitaRutor() {
    if (runner_->running()) return;
    float step = 0, low = 0, high = 0;
    // All three boxes must be readable before any of the range changes. A step of 0 or less is let
    // through here, unlike in the building's window, and the count text is told whether the step
    // is positive.
    if (!takeTyped(*maximum_, high) || !takeTyped(*minimum_, low) || !takeTyped(*step_, step)) return;
    max_ = high;
    min_ = low;
    stepValue_ = step;
    steps_ = parameterSteps(min_, max_, stepValue_);
    count_->setText(runCountText(static_cast<int>(steps_.size()), stepValue_ > 0));
    // The table and the chart keep the latest study until the next "Rita".
}

void SupplyStudyWindow::showChart() {
    // The steps and the parameter name are copies made by draw. The parameter list can still be
    // used during a run, and without the copies the chart would take the name of a parameter that
    // was not studied.
    chart_->show(studyParameter_, stepTexts(studySteps_), columns_, table_, "kWh/" + yearWord());
}

void SupplyStudyWindow::draw() {
    if (runner_->running()) return;
    // Captions and consumers are filled side by side, so column c of the chart and the table
    // belongs to consumers_[c].
    columns_.clear();
    consumers_.clear();
    for (int i = 0; i < 4; ++i)
        if (outputs_[static_cast<std::size_t>(i)]->isChecked()) {
            columns_ << outputs_[static_cast<std::size_t>(i)]->text();
            consumers_.push_back(studyConsumers[i]);
        }
    if (columns_.isEmpty())
        return Prompts(this, windowTitle())
            .withoutIcon()
            .inform(Strings(32710));  // Choose at least one output
    const auto& all = workspace_.project().HeatingSystem.units;
    const int unit = std::max(0, units_->currentIndex());
    // The index is tested first, since canStudy needs a unit that exists; a project without units
    // ends here as well.
    if (unit >= static_cast<int>(all.size()) || !canStudy(all[static_cast<std::size_t>(unit)])) {
        noStudy_->show();
        return;
    }
    noStudy_->hide();
    RitaRutor();
    const auto key = static_cast<KeyValue>(parameters_->currentIndex() + 1);
    std::vector<Variant> variants;
    for (const float value : steps_)
        variants.push_back(supplyStudyVariant(workspace_.project(), unit, key, value));
    // Copied after RitaRutor has read the boxes, so the chart's steps match the variants and the
    // rows of the table made next.
    studySteps_ = steps_;
    studyParameter_ = parameters_->currentText();
    // One row for each step and one cell for each ticked output: four steps with two outputs give
    // four rows of two zeros.
    table_.assign(steps_.size(), std::vector<std::optional<double>>(consumers_.size(), 0.0));
    showChart();
    draw_->setEnabled(false);
    // The unit is captured by value, so choosing another in the list during the run does not
    // change whose energy is read. consumers_ can be read directly, because draw, which fills it,
    // returns at once while a run is under way.
    runner_->start(
        std::move(variants), workspace_.climate(),
        [this, unit](int index, const VariantResult& result) {
            if (!result.run || index >= static_cast<int>(table_.size())) return;
            for (std::size_t c = 0; c < consumers_.size(); ++c)
                table_[static_cast<std::size_t>(index)][c] = producedByUnit(*result.run, unit, consumers_[c]);
            showChart();
        },
        [this](const std::vector<VariantResult>& results) {
            draw_->setEnabled(true);
            warnOfFailures(this, results);
        });
}

void SupplyStudyWindow::exportTable() {
    exportWorkbook(this, workspace_,
                   {studySheet(parameters_->currentText(), count_->text(), steps_, columns_, table_)});
}

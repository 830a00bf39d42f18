/*
 * Calculates the total heat of several building types in several climates, each type taken through
 * the same list of parameter steps, and shows the figures as they come. The window keeps the
 * accepted counts in taken_, and the variant panels edit shares and factors in the shared table.
 * calc freezes both into a Run, after which nextClimate and nextBuildingType call each other as a
 * loop: a type's variants go to the runner, and its finishing callback books the results and asks
 * for the next type. run_ is set exactly while a run is under way, and finish ends it.
 */
#include "ui/runs/scenario_window.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "climate/climate_loading.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "project/file/project_file.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "results/run.h"
#include "runs/earlier_runs.h"
#include "ui/kit/number_field.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"
#include "ui/runs/series_runner.h"

// One table for the whole program, zero at first use. The shares and factors that a variant panel
// stores therefore outlive the window and are there when the next one opens.
ScenarioTable& scenarioTable() {
    static ScenarioTable table{};
    return table;
}

/// The run's bars and the marks of its climates and building types.
class ScenarioChart : public QWidget {
public:
    ScenarioChart() { setMinimumSize(560, 220); }

    // Clears the chart for a new run. The total is kept at 1 or more because the horizontal scale
    // divides by it, and at most 110 marks are made for each row, however many climates or types
    // there are.
    void reset(std::int64_t total, int climates, int types) {
        total_ = std::max<std::int64_t>(total, 1);
        bars_.clear();
        lines_.clear();
        climateMarks_.assign(static_cast<std::size_t>(std::clamp(climates, 0, 110)), 0);
        typeMarks_.assign(static_cast<std::size_t>(std::clamp(types, 0, 110)), 0);
        update();
    }
    // The position counts from 1, so the bar of calculation n fills the slot from n - 1 to n.
    void bar(std::int64_t at, float value) {
        bars_.emplace_back(at, value);
        update();
    }
    void line(std::int64_t at, QColor colour) {
        lines_.emplace_back(at, colour);
        update();
    }
    /// 0 waiting, 1 under way, 2 done.
    void climateMark(int climate, int state) { mark(climateMarks_, climate, state); }
    void typeMark(int type, int state) { mark(typeMarks_, type, state); }
    void clearTypeMarks() {
        std::ranges::fill(typeMarks_, 0);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The 40 pixels left free at the top hold the two rows of marks, 14 high and starting at 4
        // and 22, so the lower row ends at 36.
        const QRect area = rect().adjusted(8, 40, -8, -8);
        const auto x = [&](std::int64_t at) {
            return area.left() + static_cast<int>(static_cast<double>(area.width()) *
                                                  static_cast<double>(at) / static_cast<double>(total_));
        };
        // The scale is fixed: 600000 reaches the top, and anything outside 0 to 600000 is drawn at
        // the edge. In an area 200 high, 150000 gives a bar of 50 pixels.
        const auto y = [&](double value) {
            return area.bottom() - static_cast<int>(area.height() * std::clamp(value / 600000, 0.0, 1.0));
        };
        painter.fillRect(area, palette().base());
        for (const auto& [at, colour] : lines_) {
            painter.setPen(colour);
            painter.drawLine(x(at), y(600000), x(at), y(0));
        }
        // With 100 calculations over 500 pixels, bar 3 covers offsets 10 to 14, one pixel short of
        // the next bar's start. With more calculations than pixels the std::max keeps a bar one
        // pixel wide instead of letting it vanish.
        for (const auto& [at, value] : bars_)
            painter.fillRect(QRect(QPoint(x(at - 1), y(value)), QPoint(std::max(x(at) - 1, x(at - 1)), y(0))),
                             QColor(255, 0, 0));
        drawMarks(painter, climateMarks_, 4);
        drawMarks(painter, typeMarks_, 22);
    }

private:
    void mark(std::vector<int>& marks, int index, int state) {
        // Climates and types count from 1, the vector from 0. An index past the marks that reset
        // made, such as climate 111, is passed over.
        if (index >= 1 && index <= static_cast<int>(marks.size()))
            marks[static_cast<std::size_t>(index - 1)] = state;
        update();
    }
    void drawMarks(QPainter& painter, const std::vector<int>& marks, int top) {
        if (marks.empty()) return;
        // The marks share the width between margins of 8 pixels, and each box takes 0.9 of its
        // share, which leaves a gap to the next.
        const double width = (width_() - 16.0) / static_cast<double>(marks.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const QColor colour = marks[i] == 2   ? QColor(255, 0, 0)
                                  : marks[i] == 1 ? QColor(192, 192, 192)
                                                  : palette().window().color();
            const QRectF box(8 + width * static_cast<double>(i), top, width * 0.9, 14);
            painter.fillRect(box, colour);
            painter.setPen(palette().mid().color());
            painter.drawRect(box);
        }
    }
    // Needed by drawMarks, whose local variable is called width: inside its own initializer that
    // name already means the variable and no longer the widget's function.
    int width_() const { return width(); }

    std::int64_t total_ = 1;
    std::vector<std::pair<std::int64_t, float>> bars_;
    std::vector<std::pair<std::int64_t, QColor>> lines_;
    std::vector<int> climateMarks_;
    std::vector<int> typeMarks_;
};

/// The state of a scenario run, from one climate to the next.
struct ScenarioWindow::Run {
    ScenarioCounts counts;
    int quality = 1;
    int climates = 0;
    int types = 0;
    std::vector<ScenarioStep> steps;
    // The chart and the total bar use this as full scale. Every step counts towards done, also one
    // that fails or shares its calculation with another, so that positions stay in line with it.
    std::int64_t total = 0;
    std::int64_t done = 0;
    // Climate and type both count from 1; 0 means that the first has not begun, since the loop
    // raises them before use.
    int climate = 0;
    ClimateClass climateData;  ///< the climate calculated in
    int type = 0;              ///< the building type calculated
    /// Seconds per calculation, as the calculations so far took them. The window makes no timing run when it
    /// opens: what such a run measured would be read by nothing, and it would hold the window for two
    /// seconds.
    float perRun = 0.15F;
    QElapsedTimer clock;
    // Takes the lines that have a heat figure; failures are told in the list alone. finish writes
    // it out in one go.
    QStringList file;  ///< the result file's lines
    bool stopped = false;
};

namespace {

/// The defaults of "Standard värde", by the number of variants: share and factor of each.
const std::map<int, std::vector<std::pair<const char*, const char*>>> standardVariants{
    {2, {{"0.5", "0.9"}, {"0.5", "1.1"}}},
    {3, {{"0.3", "0.9"}, {"0.4", "1.0"}, {"0.3", "1.1"}}},
    {4, {{"0.25", "0.8"}, {"0.25", "0.9"}, {"0.25", "1.1"}, {"0.25", "1.2"}}},
    {5, {{"0.2", "0.8"}, {"0.2", "0.9"}, {"0.2", "1.0"}, {"0.2", "1.1"}, {"0.2", "1.2"}}},
};

void waitForTheSoftware(QWidget* parent) {
    Prompts(parent, Strings(32594)).withoutIcon().inform(Strings(32595));  // Scenario; not available yet
}

}  // namespace

ScenarioWindow::ScenarioWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setWindowTitle(Strings(32594));  // Scenario
    setObjectName("Scenario");
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(ground);
    setAutoFillBackground(true);
    const QStringList captions = scenarioCountCaptions();
    auto* countsGrid = new QGridLayout;
    auto* stepsBox = new QGroupBox;
    auto* stepsGrid = new QGridLayout(stepsBox);
    for (int i = 0; i < 12; ++i) {
        // The default text is given before textChanged is connected. countChanged uses labels and
        // buttons that are made further down, so no field may change its text until they exist;
        // the call that ends the constructor makes the first update.
        auto* field = new QLineEdit(defaultScenarioCounts[static_cast<std::size_t>(i)]);
        field->setMaximumWidth(70);
        field->setMinimumWidth(50);
        counts_[static_cast<std::size_t>(i)] = field;
        // Taken as a number field takes it: a text that is no number turns the box red and tells why, and the
        // count stays the one it was.
        connect(field, &QLineEdit::textChanged, this, [this, field, i] {
            // Seventeen significant digits give the same double back when the text is read again,
            // and QString::number writes a point whatever the user's decimal sign. A typed 0.1 is
            // thus kept as 0.10000000000000001.
            if (const std::optional<double> count = typedNumber(*field))
                taken_[static_cast<std::size_t>(i)] = QString::number(*count, 'g', 17);
            countChanged();
        });
        // Counts 2 to 10 are the nine parameters that can have variants, with their buttons at 0
        // to 8. Counts 0 and 1 are the climates and building types, and 11 stands below the box;
        // these three are placed separately.
        if (i >= 2 && i <= 10) {
            auto* button = new QPushButton(Strings(32596));  // Primary change
            variantButtons_[static_cast<std::size_t>(i - 2)] = button;
            connect(button, &QPushButton::clicked, this, [this, i] { openVariants(i); });
            stepsGrid->addWidget(new QLabel(captions[i]), i - 2, 0);
            stepsGrid->addWidget(field, i - 2, 1);
            stepsGrid->addWidget(button, i - 2, 2);
        }
    }
    // Sets the nine parameters to a single variant each, which also hides their buttons.
    auto* one = new QPushButton("1");
    stepsGrid->addWidget(one, 9, 1);
    auto* editClimates = new QPushButton(Strings(32597));  // Edit
    countsGrid->addWidget(new QLabel(captions[0]), 0, 0);
    countsGrid->addWidget(counts_[0], 0, 1);
    countsGrid->addWidget(editClimates, 0, 2);
    countsGrid->addWidget(new QLabel(captions[1]), 1, 0);
    countsGrid->addWidget(counts_[1], 1, 1);
    // The building types' own Edit and list have no command and no entries yet.
    auto* editTypes = new QPushButton(Strings(32597));  // Edit
    editTypes->setObjectName("EDITBulid");
    countsGrid->addWidget(editTypes, 1, 2);
    countsGrid->addWidget(new QLabel(Strings(32598)), 1, 3);  // Dwellings, offices, industry
    countsGrid->addWidget(stepsBox, 2, 0, 1, 4);
    countsGrid->addWidget(new QLabel(captions[11]), 3, 0);
    countsGrid->addWidget(counts_[11], 3, 1);
    auto* types = new QListWidget;
    types->setObjectName("Typbyggnader");
    types->setMaximumHeight(60);
    countsGrid->addWidget(types, 4, 0, 1, 4);

    auto* qualityBox = new QGroupBox;
    auto* qualityLayout = new QVBoxLayout(qualityBox);
    const QStringList qualities{Strings(32599), Strings(32600), Strings(32601)};  // Quality 0, 1, 2
    for (int i = 0; i < 3; ++i) {
        quality_[static_cast<std::size_t>(i)] = new QRadioButton(qualities[i]);
        qualityLayout->addWidget(quality_[static_cast<std::size_t>(i)]);
    }
    quality_[1]->setChecked(true);
    perType_ = new QLabel("-");
    whole_ = new QLabel("-");
    calc_ = new QPushButton(Strings(32602));         // Calculate
    auto* cancel = new QPushButton(Strings(32603));  // Cancel
    auto* stock = new QPushButton(Strings(32604));   // Set
    auto* side = new QVBoxLayout;
    side->addWidget(qualityBox);
    side->addWidget(perType_);
    side->addWidget(whole_);
    side->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(stock);
    // "Command1" has no command; the hidden "eneg" is shown by nothing.
    auto* command1 = new QPushButton("Command1");
    command1->setObjectName("Command1");
    buttons->addWidget(command1);
    auto* eneg = new QPushButton("Command1");
    eneg->setObjectName("eneg");
    eneg->hide();
    buttons->addWidget(eneg);
    buttons->addStretch();
    buttons->addWidget(calc_);
    buttons->addWidget(cancel);
    side->addLayout(buttons);

    // The run's view.
    resultView_ = new QWidget;
    runner_ = new SeriesRunner(this, Strings(32605));  // Stop calculation
    // Drops the connections that the button has to this window, so that of the window's own
    // functions a press reaches cancelCalc alone. That one has to mark the Run as stopped as well
    // as ask the runner to stop.
    disconnect(runner_->stopButton(), nullptr, this, nullptr);
    connect(runner_->stopButton(), &QPushButton::clicked, this, [this] { cancelCalc(); });
    runner_->stopButton()->setEnabled(true);
    runner_->progress()->hide();  // the run shows bars of its own
    chart_ = new ScenarioChart;
    list_ = new QListWidget;
    progressText_ = new QLabel;
    progressText_->setWordWrap(true);
    waiting_ = new QLabel(Strings(32606));  // Waiting for the calculations to finish
    waiting_->setObjectName("besked");
    waiting_->hide();
    // The building type's bar is orange, the whole run's light grey.
    typeBar_ = new QProgressBar;
    typeBar_->setObjectName("typeBar");
    totalBar_ = new QProgressBar;
    totalBar_->setObjectName("totalBar");
    for (auto [bar, colour] :
         {std::pair{typeBar_, QColor(255, 128, 0)}, std::pair{totalBar_, QColor(224, 224, 224)}}) {
        QPalette shades = bar->palette();
        shades.setColor(QPalette::Highlight, colour);
        shades.setColor(QPalette::HighlightedText, Qt::black);  // the figure stays legible on the light grey
        bar->setPalette(shades);
    }
    auto* viewLayout = new QVBoxLayout(resultView_);
    viewLayout->addWidget(new QLabel(Strings(32607)));  // Running a scenario
    viewLayout->addWidget(chart_, 1);
    viewLayout->addWidget(typeBar_);
    viewLayout->addWidget(totalBar_);
    viewLayout->addWidget(progressText_);
    viewLayout->addWidget(list_, 1);
    viewLayout->addWidget(runner_->stopButton(), 0, Qt::AlignLeft);
    resultView_->setObjectName("ResultView");
    resultView_->hide();

    // The run's view takes the place of the settings while it is shown.
    settings_ = new QWidget;
    auto* settings = new QHBoxLayout(settings_);
    settings->setContentsMargins(0, 0, 0, 0);
    settings->addLayout(countsGrid);
    settings->addLayout(side, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings_);
    layout->addWidget(resultView_, 1);
    layout->addWidget(waiting_);  // outside the run's view, which a stop hides

    connect(one, &QPushButton::clicked, this, [this] {
        // Each changed text goes through the field's own handler, so taken_, the estimates and the
        // buttons follow without further calls.
        for (int i = 2; i <= 10; ++i) counts_[static_cast<std::size_t>(i)]->setText("1");
    });
    connect(editClimates, &QPushButton::clicked, this, [this] { showBuildingGrid(false); });
    connect(stock, &QPushButton::clicked, this, [this] { showBuildingGrid(true); });
    connect(calc_, &QPushButton::clicked, this, [this] { calc(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    countChanged();
}

ScenarioWindow::~ScenarioWindow() {
    // Deleted by hand and first: the runner's callbacks use run_ and the widgets, which are still
    // alive here but gone once the members and the child widgets are destroyed.
    delete runner_;
    // A run that the window takes with it gives back the pointer it set.
    if (run_) QApplication::restoreOverrideCursor();
}

bool ScenarioWindow::busy() const { return run_ != nullptr; }

// The last accepted numbers, which differ from the boxes while one of them holds a text that is no
// number.
ScenarioCounts ScenarioWindow::counts() const { return taken_; }

// Works as if the user had typed the text: one that is no number leaves the earlier count in
// force. The index must be 0 to 11 and is not checked.
void ScenarioWindow::setCount(int index, const QString& text) {
    counts_[static_cast<std::size_t>(index)]->setText(text);
}

void ScenarioWindow::setQuality(int quality) {
    quality_[static_cast<std::size_t>(std::clamp(quality, 0, 2))]->setChecked(true);
}

// Refreshes what depends on the counts: the two estimates, and the variant buttons, which show
// only where a parameter has more than one variant to share the stock between.
void ScenarioWindow::countChanged() {
    const auto [perType, whole] = scenarioEstimateTexts(counts());
    perType_->setText(perType);
    whole_->setText(whole);
    for (int i = 2; i <= 10; ++i)
        variantButtons_[static_cast<std::size_t>(i - 2)]->setVisible(
            scenarioCount(taken_[static_cast<std::size_t>(i)]) > 1);
}

namespace {

/// A panel's Ok and Cancel.
QDialogButtonBox* panelButtons(QDialog* panel, QDialogButtonBox::StandardButtons which) {
    auto* buttons = new QDialogButtonBox(which);
    const std::pair<QDialogButtonBox::StandardButton, int> texts[] = {{QDialogButtonBox::Ok, 23208},
                                                                      {QDialogButtonBox::Cancel, 23222}};
    // A button that was not asked for does not exist and button() would return null for it, hence
    // the test before its text is set.
    for (const auto& [button, text] : texts)  // Ok, Cancel
        if (which.testFlag(button)) buttons->button(button)->setText(Strings(text));
    // QDialog::accept is virtual, so Ok in a variant panel runs that panel's own accept with its
    // check of the numbers.
    QObject::connect(buttons, &QDialogButtonBox::accepted, panel, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, panel, &QDialog::reject);
    return buttons;
}

}  // namespace

ScenarioSupplyPanel::ScenarioSupplyPanel(int columns, QWidget* parent) : QDialog(parent) {
    setWindowTitle(Strings(32608));  // Distribution of energy generation
    setObjectName("PrimTrimPanelEG");
    auto* grid = new QGridLayout;
    const QStringList heads{Strings(32609), Strings(32610), Strings(32611),
                            Strings(32612)};  // Share of the stock, system, power share, efficiency
    for (int row = 0; row < 4; ++row) grid->addWidget(new QLabel(heads[row]), row, 0);
    // Column 0 holds the row names, so the systems start at column 1; at most 21 of them are
    // shown, whatever the count says.
    for (int column = 1; column <= std::clamp(columns, 0, 21); ++column) {
        grid->addWidget(new QLineEdit("EGPart"), 0, column);
        grid->addWidget(new QComboBox, 1, column);
        grid->addWidget(new QLineEdit("EGTrim"), 2, column);
        grid->addWidget(new QLineEdit("EGTrimP"), 3, column);
    }
    auto* standard = new QPushButton(Strings(32613));  // Default values
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle()));
    layout->addLayout(grid);
    layout->addWidget(standard, 0, Qt::AlignLeft);
    layout->addWidget(panelButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    connect(standard, &QPushButton::clicked, this, [this] { waitForTheSoftware(this); });
}

ScenarioVariantPanel::ScenarioVariantPanel(int parameter, int variants, QWidget* parent)
    : QDialog(parent), parameter_(parameter), variants_(variants) {
    setWindowTitle(variants == 1 ? Strings(32614)  // Primary change, 1 choice
                                 : Strings(32615).arg(variants == 0 ? 5 : variants));  // ... %1 choices
    setObjectName("PrimTrimPanel");
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Strings(32609)), 0, 0);  // Share of the building stock
    grid->addWidget(new QLabel(Strings(32616)), 0, 1);  // Change of parameter
    const ScenarioTable& table = scenarioTable();
    for (int i = 1; i <= variants; ++i) {
        // Only two or more variants have pairs in the table. Rows in the table count from 1, with
        // the share at 0 and the factor at 1. With a single variant the boxes hold fixed words
        // that are never read as numbers.
        const bool stored = variants >= 2;
        auto* share = new QLineEdit(stored ? numberText(table(parameter, i, 0)) : "Part");
        auto* factor = new QLineEdit(stored ? numberText(table(parameter, i, 1)) : "Trim");
        grid->addWidget(share, i, 0);
        grid->addWidget(factor, i, 1);
        pairs_.emplace_back(share, factor);
        // Taken as a number field takes it: a text that is no number turns the box red and tells why.
        if (stored)
            for (QLineEdit* box : {share, factor})
                connect(box, &QLineEdit::textEdited, box, [box] { typedNumber(*box); });
    }
    auto* standard = new QPushButton(Strings(32613));  // Default values
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(windowTitle()));
    layout->addWidget(new QLabel(scenarioCountCaptions()[parameter]));
    layout->addLayout(grid);
    layout->addWidget(standard, 0, Qt::AlignLeft);
    layout->addWidget(panelButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    connect(standard, &QPushButton::clicked, this, [this] { standardValues(); });
}

// Fills the boxes only; the table changes when the panel is accepted and stored. In each default
// set the shares add up to 1 and the weighted factor is 1: for three variants, 0.3 x 0.9 + 0.4 x
// 1.0 + 0.3 x 1.1 = 1.0.
void ScenarioVariantPanel::standardValues() {
    const auto found = standardVariants.find(variants_);
    // There are defaults for 2 to 5 variants. Each set has as many pairs as its number of
    // variants, and the panel has as many rows, so the index below fits both.
    if (found == standardVariants.end()) return;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        // Written with the user's decimal sign, as every figure that the user types.
        pairs_[i].first->setText(QString(found->second[i].first).replace('.', decimalSign()));
        pairs_[i].second->setText(QString(found->second[i].second).replace('.', decimalSign()));
    }
}

void ScenarioVariantPanel::accept() {
    bool allTaken = true;
    // typedNumber stands before allTaken in the && so that it runs for every box. The other way
    // round, the first bad box would end the checking and later ones would not be marked. With
    // fewer than two variants nothing is checked, since the boxes hold words.
    if (variants_ >= 2)
        for (const auto& [share, factor] : pairs_)
            for (QLineEdit* box : {share, factor}) allTaken = typedNumber(*box).has_value() && allTaken;
    if (allTaken) QDialog::accept();
}

// Meant to be called after the panel was accepted, when each box holds a number; should one not,
// its value in the table is kept. The boxes count from 0 and the table's variants from 1.
void ScenarioVariantPanel::store(ScenarioTable& table) const {
    if (variants_ < 2) return;
    for (int i = 1; i <= variants_; ++i) {
        const auto& [share, factor] = pairs_[static_cast<std::size_t>(i - 1)];
        table(parameter_, i, 0) = static_cast<float>(typedNumber(*share).value_or(table(parameter_, i, 0)));
        table(parameter_, i, 1) = static_cast<float>(typedNumber(*factor).value_or(table(parameter_, i, 1)));
    }
}

ScenarioStockPanel::ScenarioStockPanel(int climates, int types, bool stock, QWidget* parent)
    : QDialog(parent) {
    const QString title = Strings(stock ? 32617 : 32607);  // The building stock, running a scenario
    setWindowTitle(title);
    setObjectName(stock ? "Stock" : "TypicalBuilding_Split");
    climates = std::clamp(climates, 0, 200);
    types = std::clamp(types, 0, 200);
    // Only the stock's grid has headings: the climates along the top, the building types down the side, and
    // each climate's column the products of its number with the types'.
    auto* grid =
        stock ? new QTableWidget(types + 1, climates + 1) : new QTableWidget(climates + 1, types + 1);
    // The stock's headings are ordinary cells in row 0 and column 0, so the table's own headers
    // are hidden. The cell of climate 3 and building type 4, for instance, is row 4, column 3 and
    // shows 12.
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    if (stock) {
        for (int j = 1; j <= types; ++j) grid->setItem(j, 0, new QTableWidgetItem(Strings(32618).arg(j)));
        for (int i = 1; i <= climates; ++i) {
            grid->setItem(0, i, new QTableWidgetItem(Strings(32619).arg(i)));
            for (int j = 1; j <= types; ++j)
                grid->setItem(j, i, new QTableWidgetItem(QString::number(i * j)));
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(title));
    layout->addWidget(grid);
    resize(700, 400);
    if (stock) {
        grid->resizeColumnsToContents();
        layout->addWidget(panelButtons(this, QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
        return;
    }
    // The grid of the building types fills the panel: a column at least 2000 twips wide, a row 1000 high.
    const auto layOut = [grid] {
        // At 15 twips to the pixel, the least sizes come to 133 and 67 pixels. The viewport is
        // measured as if no scroll bars were there, so the width of the vertical one is taken off
        // when the rows at their least height will not fit. With 400 pixels of height, 4 rows
        // become 99 high each, while 11 rows need 737 and scroll. The factor 0.99 leaves a little
        // spare room.
        QSize room = grid->maximumViewportSize();
        if (grid->rowCount() * 67 > room.height())
            room.rwidth() -= grid->verticalScrollBar()->sizeHint().width();
        for (int j = 0; j < grid->columnCount(); ++j)
            grid->setColumnWidth(j,
                                 std::max(133, static_cast<int>(0.99 * room.width() / grid->columnCount())));
        for (int i = 0; i < grid->rowCount(); ++i)
            grid->setRowHeight(i, std::max(67, static_cast<int>(0.99 * room.height() / grid->rowCount())));
    };
    auto* hide = new QPushButton(Strings(23206));    // Hide
    auto* redraw = new QPushButton(Strings(23207));  // Redraw
    hide->setObjectName("Hide_1");
    redraw->setObjectName("ReDraw_1");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hide);
    buttons->addWidget(redraw);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(hide, &QPushButton::clicked, this, &QDialog::reject);
    connect(redraw, &QPushButton::clicked, this, layOut);
    // In the constructor the grid does not have its final size yet. The timer lets the first
    // layout wait for the event loop, which exec starts.
    QTimer::singleShot(0, this, layOut);
}

void ScenarioWindow::openVariants(int parameter) {
    const double n = scenarioCount(taken_[static_cast<std::size_t>(parameter)]);
    // The energy systems have a panel of their own, which limits the number of columns itself, so
    // the limit of 5 below does not apply to them.
    if (parameter == 10) {
        ScenarioSupplyPanel(static_cast<int>(n), this).exec();  // nothing of it is stored
        return;
    }
    if (n < 0 || n > 5) return waitForTheSoftware(this);
    ScenarioVariantPanel panel(parameter, roundToInt(n), this);
    // A count with a fraction, such as 2.4, opens the panel for the rounded number and then shows
    // the message on top of it. The timer fires inside exec, and having the panel as its context
    // keeps it from firing once the panel is gone.
    if (n != std::floor(n)) QTimer::singleShot(0, &panel, [&panel] { waitForTheSoftware(&panel); });
    if (panel.exec() == QDialog::Accepted) panel.store(scenarioTable());
}

// The counts lose their fractions here, and the panel limits them to 0 to 200. Its answer is not
// read: the grids only show, and nothing typed in them is kept.
void ScenarioWindow::showBuildingGrid(bool stockPanel) {
    ScenarioStockPanel(static_cast<int>(scenarioCount(taken_[0])), static_cast<int>(scenarioCount(taken_[1])),
                       stockPanel, this)
        .exec();
}

void ScenarioWindow::calc() {
    if (run_) return;
    // Built up aside and handed to run_ only when it is complete, so an error in the counts leaves
    // the window showing its settings, with no run begun.
    auto run = std::make_unique<Run>();
    run->counts = counts();
    run->quality = quality_[0]->isChecked() ? 0 : quality_[1]->isChecked() ? 1 : 2;
    try {
        run->total = scenarioRunCounts(run->counts).second;
    } catch (const Error& error) {
        return Prompts(this, windowTitle()).warn(error.message());
    }
    // Part of a climate or type is not calculated: 2.9 gives 2. A count below 1 gives 0, and the
    // run then ends without calculating anything.
    run->climates = std::max(0, static_cast<int>(std::floor(scenarioCount(run->counts[0]))));
    run->types = std::max(0, static_cast<int>(std::floor(scenarioCount(run->counts[1]))));
    // Worked out once, before the first climate, so that all climates and types go through the
    // same steps in the same order.
    run->steps = scenarioSteps(run->counts, scenarioTable());
    run->clock.start();
    if (scenarioCount(run->counts[10]) > 1) run->file << "Senariostep ";
    settings_->hide();
    resultView_->show();
    waiting_->hide();
    list_->clear();
    chart_->reset(run->total, run->climates, run->types);
    typeBar_->setValue(0);
    totalBar_->setValue(0);
    calc_->setEnabled(false);
    runner_->stopButton()->setEnabled(true);
    run_ = std::move(run);
    // Override cursors stack, so this one needs exactly one restore: in finish, or in the
    // destructor if the window goes first.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Must stay the last statement: a run with nothing to calculate is finished inside this call,
    // and run_ is then already empty.
    nextClimate();
}

// Takes the run to its next climate, or ends it. finish destroys the Run that the reference points
// to, so each call of it returns at once.
void ScenarioWindow::nextClimate() {
    Run& run = *run_;
    if (run.stopped) return finish(true);
    if (++run.climate > run.climates) return finish(false);
    const int c = run.climate;
    chart_->clearTypeMarks();
    chart_->climateMark(c, 1);
    chart_->line(run.done, QColor(0, 0, 255));
    // Quality 0 keeps the workspace's climate for every climate number; the other two replace it
    // with the one read for the scenario's site.
    run.climateData = workspace_.climate();
    if (run.quality > 0) {
        try {
            run.climateData =
                LoadClimate({.Kl_SiteNr = scenarioSite(c)}, climateFolders(workspace_.settings().folders));
        } catch (const Error& error) {
            list_->addItem(QString::number(scenarioSite(c)) + "\t" + error.message());
            // A climate that cannot be read is listed and its calculations count as done, so later
            // bars keep their places: 12 steps for 3 types move the position on by 36. The cast
            // comes before the product so that it is reckoned in 64 bits.
            run.done += static_cast<std::int64_t>(run.steps.size()) * run.types;
            chart_->climateMark(c, 2);
            return nextClimate();
        }
    }
    run.type = 0;
    nextBuildingType();
}

// Prepares and starts the calculations of one building type, then returns; the loop goes on from
// show when the runner is done. The stop mark is looked at here and in nextClimate, so a stopped
// run ends between types.
void ScenarioWindow::nextBuildingType() {
    Run& run = *run_;
    if (run.stopped) return finish(true);
    if (++run.type > run.types) {
        chart_->climateMark(run.climate, 2);
        return nextClimate();
    }
    const int t = run.type;
    // The first type needs no line of its own, as the climate's blue one stands at the same place.
    if (t > 1) chart_->line(run.done, QColor(224, 224, 224));
    chart_->typeMark(t, 1);
    typeBar_->setValue(0);
    // A progress bar counts in int, so a total of 3000000000 is cut to 1073741824. The lower limit
    // 1 avoids the range 0 to 0, which Qt shows as a busy bar, and the value is held to the
    // maximum because setValue ignores one beyond it.
    totalBar_->setMaximum(static_cast<int>(std::clamp<std::int64_t>(run.total, 1, 1 << 30)));
    totalBar_->setValue(static_cast<int>(std::min<std::int64_t>(run.done, totalBar_->maximum())));
    // Each building type starts with the calculations done so far and the time they leave.
    const float seconds = static_cast<float>(run.clock.elapsed() / 1000);
    progressText_->setText(scenarioProgressText(run.done, run.total, run.perRun, seconds));

    // The calculations of this building type. Steps that set the same are calculated once.
    struct Line {
        std::size_t step;
        int variant;  ///< -1: the building type could not be read
        QString failure;
    };
    // Shared, because show is copied into the runner and reads the lines long after this function
    // has returned.
    auto lines = std::make_shared<std::vector<Line>>();
    std::vector<Variant> variants;
    // From a pair of facade variant and scenario step to the place of its calculation in variants.
    std::map<std::pair<int, int>, int> made;
    std::optional<Project> project;
    QString failure;
    if (run.quality > 0) {
        const QString path = scenarioFile(ProgramTempFolder(), t);
        try {
            if (!QFileInfo(path).isFile())
                throw FileError(Strings(32620).arg(QDir::toNativeSeparators(path)));  // No file
            // The version code is looked at before the file is read in full. Written as a negated
            // range, the test also turns away a code that is NaN.
            const float code = storedVersionCode(path);
            if (!(code >= 199500 && code <= 300000))
                throw FileError(Strings(10502).arg(QDir::toNativeSeparators(path)));  // Not a project file
            // The building is calculated in the scenario's climate, which the runs are given: the site that
            // the file names changes nothing of them.
            project = ReadProjectFile(path, workspace_.libraries().EnergyCatalogue);
        } catch (const Error& error) {
            failure = error.message();
        }
    }
    for (std::size_t s = 0; s < run.steps.size(); ++s) {
        const ScenarioStep& step = run.steps[s];
        // Quality 0 reads no file and has no failure text either. Its lines get variant -1 with an
        // empty failure, which show takes as a sign to use the heat of the open project's latest
        // run.
        if (!failure.isEmpty() || run.quality == 0) {
            lines->push_back({s, -1, failure});
            continue;
        }
        // Twelve steps with four different pairs give twelve lines but four calculations. The
        // first step of a pair sets the options for all that share it, so whatever goes into the
        // options must follow from the pair; a setting that does not has to join the key.
        const auto key = std::pair{step.facadeVariant, step.scenarioStep};
        auto found = made.find(key);
        if (found == made.end()) {
            RunOptions options;
            options.quick = run.quality == 1;
            options.Bv_UAFactor2 = step.uaFactor;
            variants.push_back({*project, options, {}});
            found = made.emplace(key, static_cast<int>(variants.size()) - 1).first;
        }
        lines->push_back({s, found->second, {}});
    }
    const QString climateName = run.climateData.Name;
    // Books one building type: called by the runner with a result for each variant, or directly
    // with none. It turns the results back into one line per step, then moves the run on.
    const auto show = [this, t, lines, climateName](const std::vector<VariantResult>& results) {
        Run& run = *run_;
        // 0 when the workspace has no run yet.
        const float inMemory =
            workspace_.run() ? workspace_.run()->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay) : 0;
        const QString file = QDir::toNativeSeparators(scenarioFile(ProgramTempFolder(), t));
        for (const Line& line : *lines) {
            // Raised before anything can skip the line, so failed and stopped steps keep their
            // places too, and the number is the position from 1 that the chart expects.
            ++run.done;
            if (!line.failure.isEmpty()) {
                list_->addItem(climateName + "\t" + file + "\t" + line.failure);
                continue;
            }
            float heat = inMemory;
            if (line.variant >= 0) {
                const VariantResult& result = results[static_cast<std::size_t>(line.variant)];
                // A calculation that was stopped passes silently; one that failed is listed with
                // its reason. Neither gets a bar or a line in the file.
                if (!result.run) {
                    if (!result.stopped) list_->addItem(climateName + "\t" + file + "\t" + result.failure);
                    continue;
                }
                heat = result.run->RunResult[Term::TotalHeat].Ene(DayPart::WholeDay);
            }
            chart_->bar(run.done, heat);
            const QString text = scenarioLine(climateName, file, run.steps[line.step], heat);
            list_->addItem(text);
            run.file << text;
        }
        chart_->typeMark(t, 2);
        // The division is in whole milliseconds, so the time counts full seconds: 2900 ms gives 2.
        // With 30 seconds for 120 calculations the next estimate uses 0.25 each. The least value
        // 0.001 covers runs still in their first second, where the quotient is 0.
        const float seconds = static_cast<float>(run.clock.elapsed() / 1000);
        if (run.done > 0) run.perRun = std::max(seconds / static_cast<float>(run.done), 0.001F);
        totalBar_->setMaximum(static_cast<int>(std::clamp<std::int64_t>(run.total, 1, 1 << 30)));
        totalBar_->setValue(static_cast<int>(std::min<std::int64_t>(run.done, totalBar_->maximum())));
        // Shows a full bar also for a type that had nothing to calculate, whose range was never
        // set.
        typeBar_->setMaximum(1);
        typeBar_->setValue(1);
        list_->scrollToBottom();
        // Comes last because it may finish the run and destroy what run refers to. After a stop it
        // is also the way to finish, so the figures that were ready are still booked.
        nextBuildingType();
    };
    // Without variants the runner is not started. Every line then has variant -1, so the empty
    // list of results is never indexed.
    if (variants.empty()) return show({});
    typeBar_->setMaximum(static_cast<int>(variants.size()));
    // Both bars move with each calculation that finishes.
    runner_->start(
        std::move(variants), run.climateData,
        [this](int, const VariantResult&) {
            // These steps count calculations, not lines. Where twelve steps share four
            // calculations the total bar moves by 4 here, and show then sets it to the real count,
            // 12 further on.
            typeBar_->setValue(typeBar_->value() + 1);
            totalBar_->setValue(std::min(totalBar_->value() + 1, totalBar_->maximum()));
        },
        show);
}

// Brings the settings back at once but does not end the run: Calculate stays off and the waiting
// text shows until finish is reached. Without a run it only changes the view, since a run that
// ends by itself leaves its results showing.
void ScenarioWindow::cancelCalc() {
    resultView_->hide();
    settings_->show();
    if (!run_) return;
    waiting_->show();
    // Marked before the runner is asked, so that its finishing callback, whenever it comes, finds
    // the run stopped and starts no further building type.
    run_->stopped = true;
    runner_->requestStop();
}

// The one way out for completed and stopped runs alike; both write the lines gathered so far.
void ScenarioWindow::finish(bool stopped) {
    Run& run = *run_;
    waiting_->hide();
    try {
        // A file that cannot be written is told in the list. The error must not leave this
        // function, or the wait cursor would stay and Calculate would remain off.
        writeLines(ProgramTempFolder() + "/SENARIO_QH5.txt", run.file);
    } catch (const Error& error) {
        list_->addItem(error.message());
    }
    if (!stopped) {
        progressText_->setText(Strings(32621).arg(run.done).arg(  // Calculations and time taken
            TimSTr(static_cast<float>(run.clock.elapsed() / 1000))));
        QApplication::beep();
    }
    QApplication::restoreOverrideCursor();
    calc_->setEnabled(true);
    // Last, because run refers to this object until here; from now on busy() is false and calc can
    // start another run.
    run_.reset();
}

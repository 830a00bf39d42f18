/*
 * Shows the extremes of one quantity of the latest run and a table of what each chosen level
 * gives, by day and by night. Choosing a quantity or a mode writes the captions, then the level
 * fields, and ends in recalculate(), which reads the fields back and fills the table. The mode and
 * the levels also live in the workspace's diagram settings, with one column of levels per mode.
 * The same class serves as a second window with a bar chart, opened modally from the first; both
 * use those settings, so the first puts its own mode back afterwards.
 */
#include "ui/results/indoor/indoor_exceedance_window.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/number_field.h"
#include "ui/kit/workspace.h"

/// The hours of the year above each indoor temperature from 20 to 30 °C in steps of 0.1 K: the night's at the
/// bottom of each bar, the day's on top. The pointer reads it.
/// The day type that the chart shows, in the same words in every language.
QString dayTypeWord(DayType dayType) { return dayType == DayType::Workday ? "Vardag" : "Helg"; }

// Draws and reads in plot units: the pointer is mapped back through the same scale() that places
// the bars, so a change of scale reaches both. The owner sets the public fields and then calls
// update(); the chart does not repaint by itself when they change.
class HoursAboveChart : public CanvasView {
public:
    HoursAboveChart() : CanvasView({}, {640, 330}) {
        setObjectName("Staples_G");
        // Without tracking, Qt sends move events only while a mouse button is held, and the
        // read-out would not follow the pointer.
        setMouseTracking(true);
        setDrawing([this](const Canvas& canvas) { DrawStaples(canvas); });
    }

    // Not owned. While it is null the chart shows its grid and numbers without bars.
    const Run* run = nullptr;
    // Empty when the run is not split by day type: then there is no coloured frame and no caption,
    // and shown() falls back to workdays.
    std::optional<DayType> dayType;  ///< the one shown, where the run has two
    // Gets the temperature in °C and the height in hours under the pointer; may be left empty.
    std::function<void(float temp, float hours)> onPointer;

    DayType shown() const { return dayType.value_or(DayType::Workday); }
    /// The hours above `temp`: each day type for its share of the week where the chart shows them apart.
    int hoursAbove(DayPart part, float temp) const {
        // Dereferences `run`, so a run must be set before this is called.
        return SetHr(*run, shown(), part, temp, dayType.has_value());
    }

    /// Scale of the plot in its own units: x is the temperature above 20 °C, y hours.
    Scale scale() const { return {-1.5, 11, 1.01 * axis().top, -0.1 * axis().top}; }

    // The day's bar stands on the night's, so the sum of the two has to fit: 300 hours by day and
    // 200 by night above 20 °C ask for an axis of at least 500. Starting from 1 keeps the axis
    // from being asked for zero hours when there is no run or no hour above 20 °C.
    HourAxis axis() const {
        int largest = 1;
        if (run)
            for (int temp = 20; temp <= 30; ++temp)
                largest = std::max(largest, hoursAbove(DayPart::Day, static_cast<float>(temp)) +
                                                hoursAbove(DayPart::Night, static_cast<float>(temp)));
        return hourAxisFor(largest);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        const Mapping mapping(rect(), scale());
        const QPointF at = mapping.toUser(event->position());
        // x counts from 20 °C, so 3.5 in the plot is handed on as 23.5 °C. The margins are part of
        // the plot too, so values below 20 or above 30 °C can arrive.
        if (onPointer) onPointer(static_cast<float>(at.x() + 20), static_cast<float>(at.y()));
    }

private:
    // Paints from back to front: ground, frame, grid, axes, numbers and last the bars, which
    // therefore cover the grid lines behind them.
    void DrawStaples(const Canvas& pixels) const {
        const HourAxis hours = axis();
        const double top = hours.top;
        const Canvas plot = pixels.scaled(scale());
        plot.box(QRectF(QPointF(-1.5, 1.01 * top), QPointF(11, -0.1 * top)), {Qt::white});
        if (dayType) {
            const QColor edge = *dayType == DayType::Workday ? QColor(255, 255, 192) : QColor(255, 192, 192);
            const Stroke frame{edge, 4};
            plot.polyline(QPolygonF{{-1.5, 1.01 * top},
                                    {11, 1.01 * top},
                                    {11, -0.1 * top},
                                    {-1.5, -0.1 * top},
                                    {-1.5, 1.01 * top}},
                          frame);
        }
        const QColor grid(192, 192, 192), fine(224, 224, 224);
        for (int x = 1; x <= 10; ++x) plot.line({double(x), 0}, {double(x), top}, {grid});
        for (int y = 0; y <= hours.top; y += hours.grid) plot.line({0, double(y)}, {10, double(y)}, {fine});
        // Drawn after the fine lines, so that a labelled line stays the darker one where both fall
        // on the same hour.
        for (int y = 0; y <= hours.top; y += hours.label) plot.line({0, double(y)}, {10, double(y)}, {grid});
        plot.line({0, 0}, {0, top});
        plot.line({0, 0}, {10, 0});
        const TextStyle numbers{.size = 8, .align = Qt::AlignHCenter | Qt::AlignTop};
        for (int temp = 20; temp <= 30; ++temp)
            plot.text({temp - 20.0, -0.02 * top}, QString::number(temp), numbers);
        // The top number hangs below its line, which lies at the top edge of the picture.
        for (int y = 0; y <= hours.top; y += hours.label)
            plot.text(
                {-0.25, double(y)}, QString::number(y),
                {.size = 8, .align = Qt::AlignRight | (y == hours.top ? Qt::AlignTop : Qt::AlignVCenter)});
        // All that is drawn before this does without a run; hoursAbove() below does not.
        if (!run) return;
        if (dayType)
            plot.text({7.5, 0.75 * top}, dayTypeWord(*dayType),
                      {.size = 9, .bold = true, .align = Qt::AlignLeft | Qt::AlignTop});
        // Stepped as a sum, so that the last bar is that at 29.9 °C.
        for (float temp = 20; temp <= 30; temp += 0.1F) {
            const double day = hoursAbove(DayPart::Day, temp);
            const double night = hoursAbove(DayPart::Night, temp);
            const double x = temp - 20.0;
            // With 200 hours by night and 300 by day, the lower box reaches from 0 to 200 and the
            // upper from 200 to 500. Each is 0.1 K wide and begins at its own temperature.
            const QRectF lower(QPointF(x, night), QPointF(x + 0.1, 0));
            const QRectF upper(QPointF(x, night + day), QPointF(x + 0.1, night));
            plot.box(lower, {QColor(128, 128, 128)}, {Qt::black, 0.5});
            plot.box(upper, {QColor(192, 192, 192)}, {Qt::black, 0.5});
        }
    }
};

namespace {

// The placeholder text stays until recalculate() finds a run. The width is measured from a sample
// number in the field's own font, so it follows the font size.
QLineEdit* resultField(const QString& name) {
    auto* field = new QLineEdit("00.0 C");
    field->setObjectName(name);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setMaximumWidth(field->fontMetrics().horizontalAdvance("00000,0") + 16);
    return field;
}

QString shown(float value) { return numberText(value); }

}  // namespace

// Builds both forms of the window. The extremes, the levels and the choice of quantity are common;
// `withChart` decides between a button that opens the chart and the chart itself with its day type
// buttons and read-out. chart_ is tested elsewhere to tell the two forms apart.
IndoorExceedanceWindow::IndoorExceedanceWindow(Workspace& workspace, bool withChart, QWidget* parent)
    : QDialog(parent),
      workspace_(workspace),
      fixes_(new QButtonGroup(this)),
      temperatureFixed_(new QRadioButton),
      grid_(new QGroupBox),
      values_(new QButtonGroup(this)) {
    setObjectName(withChart ? "ExtremTab" : "Extrem_Show");
    auto* layout = new QGridLayout(this);

    // The extremes
    auto* extremes = new QGridLayout;
    extremes->addWidget(new QLabel(Strings(481)), 0, 1, Qt::AlignCenter);  // Day
    extremes->addWidget(new QLabel(Strings(480)), 0, 2, Qt::AlignCenter);  // Night
    for (int row = 0; row < 2; ++row) {
        extremeLabels_ << new QLabel;
        extremes->addWidget(extremeLabels_.back(), row + 1, 0);
    }
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 2; ++row) {
            // Filled column by column, which fixes the indexes that recalculate() uses: 0 and 1
            // are the day's maximum and minimum, 2 and 3 the night's.
            extremes_ << resultField(QString(column == 0 ? "dvardet%1" : "nvardet%1").arg(row));
            extremes->addWidget(extremes_.back(), row + 1, column + 1);
        }
    // Under the heads of the frames beside it, however tall they are.
    layout->addLayout(extremes, 0, 0, Qt::AlignTop);

    auto* fixFrame = new QGroupBox(Strings(1047));  // Hold fixed
    fixFrame->setObjectName("temperrertid");
    auto* fixLayout = new QVBoxLayout(fixFrame);
    auto* timeFixed = new QRadioButton(Strings(1048));  // Time
    timeFixed->setObjectName("Fixlimit0");
    temperatureFixed_->setObjectName("Fixlimit1");
    // The ids are cast to FixMode on a click and looked up from it in restart(), so they must
    // agree with the values of that enum.
    fixes_->addButton(timeFixed, 0);
    fixes_->addButton(temperatureFixed_, 1);
    fixLayout->addWidget(timeFixed);
    fixLayout->addWidget(temperatureFixed_);
    layout->addWidget(fixFrame, 0, 1);

    // The levels and what they give
    grid_->setObjectName("timframe");
    auto* cells = new QGridLayout(grid_);
    const auto head = [&](int text, int column) {
        auto* label = new QLabel(Strings(text));
        label->setAlignment(Qt::AlignCenter);
        cells->addWidget(label, 1, column);
        return label;
    };
    head(481, 2), head(480, 3);
    // Even columns are headed as day and odd ones as night. The heads go into dayTypeColumns_
    // together with the fields below them, so that recalculate() can show or hide them as one.
    for (int column : {4, 5, 6, 7}) dayTypeColumns_ << head(column % 2 == 0 ? 481 : 480, column);
    // Three pairs of day and night: indexes 0 and 1 are the overall result, 2 and 3 the weekends,
    // 4 and 5 the workdays. recalculate() addresses them by these numbers, so the order here and
    // there must change together.
    const QStringList names{"dvarde", "nvarde", "dvardeh", "nvardeh", "dvardev", "nvardev"};
    for (const QString& name : names) {
        results_ << QList<QLineEdit*>{};
        for (int row = 0; row < exceedanceLevels; ++row)
            results_.back() << resultField(name + QString::number(row));
    }
    for (int row = 0; row < exceedanceLevels; ++row) {
        auto* level = new QLineEdit;
        level->setObjectName(QString("inputv%1").arg(row));
        level->setMaximumWidth(level->fontMetrics().horizontalAdvance("000000") + 12);
        level->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // textEdited comes from the user's typing and not from setText(), so writeLevels() can
        // fill all the rows without a recalculation for each.
        connect(level, &QLineEdit::textEdited, this, [this, row] {
            storeLevel(row);
            recalculate();
        });
        levelFields_ << level;
        cells->addWidget(level, row + 2, 0);
        levelUnits_ << new QLabel;
        levelUnits_.back()->setObjectName(QString("Maxbeskr%1").arg(row + 2));
        cells->addWidget(levelUnits_.back(), row + 2, 1);
        for (int column = 0; column < results_.size(); ++column) {
            // The level and its unit take the first two columns of the grid, so results_[2] stands
            // in grid column 4.
            cells->addWidget(results_[column][row], row + 2, column + 2);
            if (column >= 2) dayTypeColumns_ << results_[column][row];
        }
    }
    layout->addWidget(grid_, 1, 0, 1, 2);

    // The value shown
    auto* valueFrame = new QGroupBox;
    valueFrame->setObjectName("Knapp_ram");
    auto* valueLayout = new QVBoxLayout(valueFrame);
    // Outdoor temperature, damped, indoor temperature, solar radiation
    for (int value = 0; value < 4; ++value) {
        // The captions are numbered backwards: value 0 takes text 1052 and value 3 takes 1049.
        auto* option = new QRadioButton(Strings(1052 - value));
        option->setObjectName(QString("Typeofvalues%1").arg(value));
        values_->addButton(option, value);
        valueLayout->addWidget(option);
    }
    // idClicked answers to clicks alone. The setChecked() calls in restart() and chooseValue() do
    // not come back through these connections, which would otherwise run the choice twice.
    connect(values_, &QButtonGroup::idClicked, this,
            [this](int value) { chooseValue(static_cast<ValueType>(value)); });
    connect(fixes_, &QButtonGroup::idClicked, this,
            [this](int fix) { chooseFix(static_cast<FixMode>(fix)); });

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(Strings(287), QDialogButtonBox::RejectRole)->setObjectName("cancel_knapp");  // Cancel
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (!withChart) {
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(valueFrame);
        auto* side = new QVBoxLayout;
        auto* chart = new QPushButton("Visa ny variant");  // the same words in every language
        chart->setObjectName("ShowExt");
        // Push buttons in a dialog are auto-default, so Enter in a level field could otherwise
        // press this one.
        chart->setAutoDefault(false);
        connect(chart, &QPushButton::clicked, this, &IndoorExceedanceWindow::showChart);
        side->addWidget(chart);
        side->addStretch();
        side->addWidget(buttons);
        bottom->addLayout(side);
        layout->addLayout(bottom, 2, 0, 1, 2);
    } else {
        // The chart's window stands on light red.
        QPalette ground = palette();
        ground.setColor(QPalette::Window, QColor(255, 192, 192));
        setPalette(ground);
        setAutoFillBackground(true);
        layout->addWidget(valueFrame, 0, 2);
        chart_ = new HoursAboveChart;
        chart_->setMinimumHeight(280);
        layout->addWidget(chart_, 2, 0, 1, 2);
        auto* side = new QVBoxLayout;
        auto* days = new QHBoxLayout;
        for (int index = 0; index < 2; ++index) {
            auto* button = new QPushButton(Strings(26631 + index));  // Working day, Weekend
            button->setObjectName(QString("TYpd%1").arg(index));
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this,
                    [this, index] { chooseDayType(index == 0 ? DayType::Workday : DayType::Weekend); });
            days->addWidget(button);
        }
        side->addLayout(days);
        auto* readOut = new QGroupBox;
        readOut->setObjectName("MousePlace");
        auto* readLayout = new QGridLayout(readOut);
        QList<QLabel*> values;
        // Appends to `values` in the order of the calls, while `at` sets the row on screen. The
        // calls below therefore give total, day, night, temperature and hours the indexes 0 to 4,
        // though hours stand in the top row. A `unit` of 0 means °C.
        const auto row = [&](int text, int unit, int at) {
            readLayout->addWidget(new QLabel(Strings(text)), at, 0);
            values << new QLabel("0");
            values.back()->setObjectName(QString("Value%1").arg(values.size() - 1));
            values.back()->setAlignment(Qt::AlignRight);
            values.back()->setMinimumWidth(values.back()->fontMetrics().horizontalAdvance("00000,0"));
            readLayout->addWidget(values.back(), at, 1);
            readLayout->addWidget(new QLabel(unit ? Strings(unit) : QString("°C")), at, 2);  // the unit
        };
        auto* dayTypeText = new QLabel;
        dayTypeText->setObjectName("WT_Text");
        // Total, Daytime, Night, Temperature, Hours; the hours' unit reads "Timmar" as the first caption does
        row(26636, 26633, 4), row(26637, 26633, 5), row(26638, 26633, 6);
        row(26634, 0, 1), row(26633, 26633, 0);
        readLayout->addWidget(dayTypeText, 2, 0, 1, 3);
        readLayout->addWidget(new QLabel(Strings(26635)), 3, 0, 1, 3);  // Values at this temperature
        side->addWidget(readOut);
        side->addStretch();
        side->addWidget(buttons);
        layout->addLayout(side, 2, 2);
        // Stays hidden until the pointer first moves over the chart with a run present.
        readOut->hide();
        // The first three numbers are counted from the run at the pointer's temperature; the last
        // is merely the pointer's height on the hour axis. The labels are captured as copied
        // pointers, since the local names end with the constructor.
        chart_->onPointer = [this, readOut, values, dayTypeText](float temp, float hours) {
            const Run* run = workspace_.run();
            if (!run) return;
            const DayType d = chart_->shown();
            const int day = chart_->hoursAbove(DayPart::Day, temp);
            const int night = chart_->hoursAbove(DayPart::Night, temp);
            values[0]->setText(QString::number(day + night));
            values[1]->setText(QString::number(day));
            values[2]->setText(QString::number(night));
            values[3]->setText(formatNumber(temp, u"0.0"));
            values[4]->setText(formatNumber(hours, u"0"));
            dayTypeText->setText(chart_->dayType ? dayTypeWord(d) : QString());
            readOut->show();
        };
    }
    // It opens with the temperature fixed; coming back, it keeps the mode chosen.
    workspace_.settings().diagrams.FixTyp = static_cast<std::int16_t>(FixMode::Temperature);
    // Has to come last: it checks buttons, fills fields and finds the day type buttons by name,
    // which works only once the layouts have made them children of this window.
    restart();
}

// Brings the window to its starting state, both on construction and after the chart has been
// closed. The mode is read from the settings, so a caller that wants a certain mode must store it
// there first.
void IndoorExceedanceWindow::restart() {
    // The window comes back to the indoor temperature in the mode that the settings remember, with that
    // mode's own levels.
    fix_ = workspace_.settings().diagrams.FixTyp == static_cast<std::int16_t>(FixMode::Time)
               ? FixMode::Time
               : FixMode::Temperature;
    // Whatever was stored, other than the value for fixed time, has been taken as fixed
    // temperature; writing it back leaves one of the two known values in the settings.
    workspace_.settings().diagrams.FixTyp = static_cast<std::int16_t>(fix_);
    fixes_->button(static_cast<int>(fix_))->setChecked(true);
    if (chart_) {
        // The buttons for day types make sense only where the run tells the two apart. The chart
        // then starts with workdays, and the button of the type already shown is disabled.
        const bool split = workspace_.run() && hoursAboveByDayType(*workspace_.run());
        chart_->dayType = split ? std::optional(DayType::Workday) : std::nullopt;
        for (int index = 0; index < 2; ++index) {
            auto* button = findChild<QPushButton*>(QString("TYpd%1").arg(index));
            button->setVisible(split);
            button->setEnabled(index != 0);
        }
    }
    // Also writes the captions and levels and recalculates, so nothing more is needed here.
    chooseValue(ValueType::IndoorTemp);
}

// Sets value_ first, because the captions and the recalculation read it. The default levels for
// this quantity and mode replace those in the fields and, through storeLevel(), those stored for
// the mode; the other mode's stored levels are left as they are.
void IndoorExceedanceWindow::chooseValue(ValueType value) {
    value_ = value;
    values_->button(static_cast<int>(value))->setChecked(true);
    // The titles follow the enum's order: value 2 takes text 1076.
    setWindowTitle(Strings(1074 + static_cast<int>(value)));
    writeTexts(false);
    writeLevels(defaultLevels(value, fix_));
    recalculate();
}

// Unlike chooseValue(), this brings back the levels stored for the mode. fix_ must change before
// writeLevels() runs, since storeLevel() picks the settings column from it; otherwise the levels
// of one mode would be written over those of the other.
void IndoorExceedanceWindow::chooseFix(FixMode fix) {
    fix_ = fix;
    workspace_.settings().diagrams.FixTyp = static_cast<std::int16_t>(fix);
    writeTexts(true);
    const auto& stored = workspace_.settings().diagrams.LimitValue;
    ExceedanceLevels levels = this->levels();
    const int kind = fix == FixMode::Temperature ? 1 : 2;
    // The table in the settings counts from 1: the first row with time fixed is stored(1, 2). All
    // rows are replaced, so what levels() read from the fields does not survive.
    for (int row = 0; row < exceedanceLevels; ++row) levels[row] = stored(row + 1, kind);
    writeLevels(levels);
    recalculate();
}

void IndoorExceedanceWindow::chooseDayType(DayType dayType) {
    if (!chart_ || !chart_->dayType) return;
    chart_->dayType = dayType;
    // Leaves enabled just the button of the type not shown: for workdays, index 0 gives true !=
    // true and is disabled, index 1 gives false != true and is enabled.
    for (int index = 0; index < 2; ++index)
        findChild<QPushButton*>(QString("TYpd%1").arg(index))
            ->setEnabled((index == 0) != (dayType == DayType::Workday));
    // A repaint is enough, as the axis and the bars are worked out while drawing.
    chart_->update();
}

// `fromFix` tells whether the mode was just chosen, and matters for the frame's title alone. Solar
// radiation has a title of its own in either case; otherwise a newly chosen quantity gives 1078,
// and a newly chosen mode gives 1063 for time or 1055 for temperature.
void IndoorExceedanceWindow::writeTexts(bool fromFix) {
    const bool solar = value_ == ValueType::Solar;
    const bool timeFixed = fix_ == FixMode::Time;
    grid_->setTitle(Strings(solar ? 1059 : !fromFix ? 1078 : timeFixed ? 1063 : 1055));
    temperatureFixed_->setText(Strings(solar ? 1060 : 1064));
    extremeLabels_[0]->setText(Strings(solar ? 1061 : 1058));
    extremeLabels_[1]->setText(Strings(solar ? 1062 : 1057));
    // The unit belongs to the level typed, not to the result. With time fixed it is therefore the
    // same for all quantities, and solar radiation is asked about only after that.
    const QString unit = timeFixed ? Strings(1065) : solar ? QString("W/m²") : Strings(1067);
    for (QLabel* label : levelUnits_) label->setText(unit);
}

void IndoorExceedanceWindow::writeLevels(const ExceedanceLevels& levels) {
    for (int row = 0; row < exceedanceLevels; ++row) {
        levelFields_[row]->setText(shown(levels[row]));
        // setText() does not raise textEdited, so the level is stored here explicitly, read back
        // from the text just written.
        storeLevel(row);
    }
}

// Writes to the column of the current mode, 1 for temperature and 2 for time, with rows counted
// from 1. The row given is that of the field, from 0.
void IndoorExceedanceWindow::storeLevel(int row) {
    const int kind = fix_ == FixMode::Temperature ? 1 : 2;
    takeTyped(*levelFields_[row], workspace_.settings().diagrams.LimitValue(row + 1, kind));
}

// Reads the fields rather than the settings. The array starts at zero, so a row that takeTyped()
// does not write counts as 0.
ExceedanceLevels IndoorExceedanceWindow::levels() const {
    ExceedanceLevels levels{};
    for (int row = 0; row < exceedanceLevels; ++row) takeTyped(*levelFields_[row], levels[row]);
    return levels;
}

// Takes the run from the workspace each time, so a newer run is picked up at the next choice or
// edit.
void IndoorExceedanceWindow::recalculate() {
    // Comes before the test for a run, so that the chart also drops its bars when there is none;
    // the text fields then keep what they showed.
    if (chart_) {
        chart_->run = workspace_.run();
        chart_->update();
    }
    const Run* run = workspace_.run();
    if (!run) return;
    const ExceedanceGrid grid = exceedanceGrid(*run, DayType::Workday, value_, fix_, levels());
    extremes_[0]->setText(shown(grid.maximum(DayPart::Day)));
    extremes_[1]->setText(shown(grid.minimum(DayPart::Day)));
    extremes_[2]->setText(shown(grid.maximum(DayPart::Night)));
    extremes_[3]->setText(shown(grid.minimum(DayPart::Night)));
    // Fills two neighbouring columns, the day's at `first` and the night's after it: a `first` of
    // 2 writes results_[2] and results_[3].
    const auto fill = [&](int first, const ExceedanceColumn& column) {
        for (int row = 0; row < exceedanceLevels; ++row) {
            results_[first][row]->setText(shown(column[row](DayPart::Day)));
            results_[first + 1][row]->setText(shown(column[row](DayPart::Night)));
        }
    };
    fill(0, grid.result);
    // The split by day type is optional in the grid; the columns are written only where it is
    // present.
    if (grid.workdays) fill(4, *grid.workdays);
    if (grid.weekends) fill(2, *grid.weekends);
    // Columns that this choice does not fill are left out, rather than showing figures of another choice.
    for (QWidget* widget : dayTypeColumns_) widget->setVisible(grid.workdays.has_value());
}

// Runs the same class as a modal child, which shares the settings and changes the mode there as
// soon as it is constructed.
void IndoorExceedanceWindow::showChart() {
    // Each window keeps its own mode: this one comes back in the mode it had, whatever the chart was left in.
    const FixMode own = fix_;
    {
        IndoorExceedanceWindow chart(workspace_, true, this);
        chart.exec();
    }
    // Must precede restart(), which takes the mode from the settings. restart() then returns this
    // window to the indoor temperature with its default levels.
    workspace_.settings().diagrams.FixTyp = static_cast<std::int16_t>(own);
    restart();
}

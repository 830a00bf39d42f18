#include "ui/climate/climate_editor.h"

#include <QTabWidget>

#include "climate/climate_folders.h"
#include "climate/climate_loading.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/climate/climate_curves.h"
#include "ui/climate/climate_data_window.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/workspace.h"

namespace {

/// The standard values of the monthly grid: day mean, night mean, spread.
constexpr float standardMonths[12][3] = {{-10, -14, 4}, {-5, -8, 4}, {1, 0, 4},   {3, 2, 4},
                                         {5, -10, 4},   {12, 10, 4}, {18, 17, 8}, {5, 1, 4},
                                         {2, 0, 4},     {0, -1, 4},  {-2, -3, 4}, {-5, -6, 4}};

}  // namespace

ClimateEditor::ClimateEditor(Workspace& workspace, QWidget* parent)
    : Dialog(Strings(27540).arg(workspace.climate().Name), parent, Buttons::Close),  // Climate file %1
      workspace_(workspace),
      climate_(workspace.climate()),
      sheet_(climate_, workspace.libraries().Climate),
      own_(ownClimateRecord(climate_)) {
    if (own_) {
        if (own_->Kl_OwnClimateMode >= 10 && own_->Kl_OwnClimateMode <= 13) {
            months_ = own_->Kv_MonthTable;
            mode_ = own_->Kl_OwnClimateMode - 10;
        }
        if (own_->Kl_OwnClimateMode == 1) shift_ = own_->shift;
    }
    tabs_ = form().tabs();
    sheet_.addClimateFile(form().page(tabs_, Strings(27534)));     // Climate file
    sheet_.addDesignStations(form().page(tabs_, Strings(27535)));  // Design data
    sheet_.addEnergyStations(form().page(tabs_, Strings(27536)));  // Reference sites
    addDegreeHourPage(form().page(tabs_, Strings(476)));           // Degree hours
    addCreatePage(form().page(tabs_, Strings(27541)));             // Create a climate
    addMonthPage(form().page(tabs_, Strings(27542)));              // Monthly values
    addSimplePage(form().page(tabs_, Strings(27537)));             // Description
    bindings().afterEdit([this] { recompute(); });
    recompute();
    addHelp(climateDataHelp());
    if (own_ && own_->Kl_OwnClimateMode >= 10 && own_->Kl_OwnClimateMode <= 13) showPage(MonthValues);
}

void ClimateEditor::showPage(Page page) { tabs_->setCurrentIndex(page); }

void ClimateEditor::recompute() {
    made_ = monthlyClimate(months_, static_cast<MonthInputMode>(mode_));
    simpleMade_ = describedClimate(simple_);
}

void ClimateEditor::addDegreeHourPage(Form form) {
    sheet_.addDegreeHours(form.group(Strings(27544)), heating_, true);  // Heating of the building
    sheet_.addDegreeHours(form.group(Strings(27545)), cooling_, true);  // Cooling of the building
    form.alignGroups();
}

void ClimateEditor::addCreatePage(Form form) {
    const float annual = climate_.AverageTemperature;
    form.figure(Strings(27546), formatNumber(annual, u"0.0"), "°C");  // Mean temperature of the climate
    form.number(
            Strings(27547),
            {[this, annual] { return annual + shift_; }, [this, annual](double v) { shift_ = v - annual; }},
            {.unit = "°C", .decimals = 1})
        .named("AverageTemp");  // New mean temperature
    form.number(Strings(27548), shift_, {.unit = "K", .decimals = 1, .min = -40, .max = 40})
        .named("AverageTempDiff");  // Change of the mean temperature
    form.note(Strings(27549));      // What the change does
    form.button(Strings(27550), [this] { createShifted(); }).named("CreateOK");  // Create a new climate
}

void ClimateEditor::addMonthPage(Form page) {
    QList<Form> side = page.columns({0, 1});
    Form form = side[0];
    form.radios({}, mode_,
                {{0, Strings(27551)}, {1, Strings(27552)}, {2, Strings(27553)}, {3, Strings(27554)}})
        .named("mode");
    const auto heading = [this](int column) {
        return [this, column] {
            static const int captions[4][4] = {{481, 480, 0, 0},  // Day, Night
                                               {481, 480, 27555, 0},
                                               {27556, 27555, 27557, 27555},
                                               {27558, 27559, 27560, 27561}};
            const int text = captions[mode_][column];
            return text ? Strings(text) : QString();
        };
    };
    form.headings({heading(0), heading(1), heading(2), heading(3)});
    const auto used = [this](int column) {
        return [this, column] {
            return column <= 2 || (column == 3 && mode_ != 0) || (column == 4 && mode_ >= 2);
        };
    };
    for (int month : months) {
        QList<QWidget*> cells;
        for (int column = 1; column <= 4; ++column) {
            NumberField* field = bindings().number({[this, column, month] { return months_(column, month); },
                                                    [this, column, month](double v) {
                                                        months_(column, month) = static_cast<float>(v);
                                                        shownMonth_ = month;
                                                    }},
                                                   {.decimals = 1, .min = -60, .max = 60});
            field->setObjectName(QString("month%1_%2").arg(column).arg(month));
            bindings().showIf(field, used(column));
            cells << field;
        }
        form.cells(Strings(27561 + month), cells, "°C");  // January ...
    }
    const auto copy = [this](int from, int to) {
        for (int month : months) months_(to, month) = months_(from, month);
    };
    QPushButton* asDay0 = bindings().button([this] { return Strings(mode_ >= 2 ? 27575 : 27574); },
                                            [copy] { copy(1, 2); });  // as day, as the day's
    QPushButton* asDay1 = bindings().button(Strings(27575), [copy] { copy(3, 4); });
    QPushButton* asDay2 = bindings().button(Strings(27576), [copy] {
        copy(1, 3);
        copy(2, 4);
    });  // night as day
    bindings().showIf(asDay1, [this] { return mode_ >= 2; });
    bindings().showIf(asDay2, [this] { return mode_ >= 2; });
    form.line({asDay0, asDay1, asDay2});
    form.line({bindings().button(Strings(27577), [this] { standardValues(); })});  // Standard values
    form.button(Strings(27578), [this] { createFromMonths(); }).named("MontInputGenerate");  // Create

    Form charts = side[1];
    charts.radios({}, showAll_, {{0, Strings(27579)}, {1, Strings(27580)}}, Qt::Horizontal);
    charts.heading([this] {  // The month shown
        return shownMonth_ ? Strings(27561 + shownMonth_) : Strings(27581);
    });
    charts.add(boundDrawing(
                   bindings(),
                   [this](const Canvas& c) { drawMonthChart(c, made_, showAll_ ? allMonths : shownMonth_); },
                   {380, 190}),
               1);
    charts.add(
        boundDrawing(bindings(), [this](const Canvas& c) { drawDurationCurves(c, made_.hours); }, {380, 250}),
        1);
    charts.note(Strings(27582));  // Red the day, cyan the night
}

void ClimateEditor::addSimplePage(Form page) {
    QList<Form> side = page.columns({0, 1});
    Form form = side[0];
    form.radios({}, simpleMode_, {{0, Strings(27583)}, {1, Strings(27584)}}, Qt::Horizontal)
        .named("simpleMode");
    form.headings({Strings(481), Strings(480)});
    const auto pair = [this](DayPart part, auto get, auto set, int mode) {
        return Bound<double>{[this, part, get] { return get(part); },
                             [this, part, set, mode](double v) {
                                 set(part, v);
                                 simpleMode_ = mode;
                             }};
    };
    const auto mean = [this](DayPart p) { return simple_.mean(p); };
    const auto half = [this](DayPart p) { return simple_.halfWidth(p); };
    const auto lowest = [this](DayPart p) { return simple_.mean(p) - std::abs(simple_.halfWidth(p)); };
    const auto highest = [this](DayPart p) { return simple_.mean(p) + std::abs(simple_.halfWidth(p)); };
    const auto setMean = [this](DayPart p, double v) { simple_.mean(p) = v; };
    const auto setHalf = [this](DayPart p, double v) { simple_.halfWidth(p) = v; };
    const auto setLowest = [this, highest](DayPart p, double v) {
        const double top = highest(p);
        simple_.mean(p) = (top + v) / 2;
        simple_.halfWidth(p) = (top - v) / 2;
    };
    const auto setHighest = [this, lowest](DayPart p, double v) {
        const double bottom = lowest(p);
        simple_.mean(p) = (v + bottom) / 2;
        simple_.halfWidth(p) = (v - bottom) / 2;
    };
    const NumberOptions temperature{.unit = "°C", .decimals = 2, .min = -50, .max = 50};
    form.numbers(Strings(27585),
                 {pair(DayPart::Day, mean, setMean, 0), pair(DayPart::Night, mean, setMean, 0)}, temperature)
        .named("mean");
    form.numbers(Strings(27586),
                 {pair(DayPart::Day, half, setHalf, 0), pair(DayPart::Night, half, setHalf, 0)},
                 {.unit = "K", .decimals = 2, .min = 0, .max = 50})
        .named("halfWidth");
    form.numbers(Strings(27587),
                 {pair(DayPart::Day, lowest, setLowest, 1), pair(DayPart::Night, lowest, setLowest, 1)},
                 temperature)
        .named("lowest");
    form.numbers(Strings(27588),
                 {pair(DayPart::Day, highest, setHighest, 1), pair(DayPart::Night, highest, setHighest, 1)},
                 temperature)
        .named("highest");
    form.numbers(Strings(27589), {simple_.hours(DayPart::Day), simple_.hours(DayPart::Night)},
                 {.unit = "h", .decimals = 0, .min = 0, .max = 8760})
        .named("hours");
    form.line({bindings().button(Strings(27590), [this] {
        simple_.hours(DayPart::Day) = hoursPerYear(DayPart::Day);
        simple_.hours(DayPart::Night) = hoursPerYear(DayPart::Night);
    })});                       // A whole year
    form.note(Strings(27591));  // The description is a preview
    side[1].add(
        boundDrawing(bindings(), [this](const Canvas& c) { drawDurationCurves(c, simpleMade_.hours); },
                     {380, 300}),
        1);
    side[1].note(Strings(27582));
}

void ClimateEditor::standardValues() {
    for (int month : months)
        for (int column = 1; column <= 3; ++column)
            months_(column, month) = standardMonths[month - 1][column - 1];
    recompute();
}

void ClimateEditor::adopt(ClimateClass climate, const OwnClimateRecord& record, const QString& note) {
    foldRadiationCorrection(climate);
    const ClimateIdentity identity =
        saveOwnClimate(climate, record, climateFolders(workspace_.settings().folders));
    Project project = workspace_.project();
    project.site.climate =
        identity;  // the building keeps its rule zone: the climate is a variant of its site
    workspace_.commit(project, note);
    accept();
}

void ClimateEditor::createFromMonths() {
    recompute();
    checkMadeClimate(made_);
    ClimateClass own = climate_;
    own.Kl_ClassHoursHeavy = made_.hours;
    own.Kv_HeavyTempLimits = made_.limits();
    own.Kv_ClimateChange = {};
    own.AverageTemperature = static_cast<float>(*meanOfSeries1(made_.hours));
    own.Name = Strings(27592).arg(mode_ + 1);             // Eget klimat månadsvärden(%1)
    own.Description = Strings(27593).arg(climate_.Name);  // Made from monthly values, with the sun of %1
    OwnClimateRecord record{.Kl_OwnClimateMode = static_cast<std::int16_t>(10 + mode_),
                            .shift = 0,
                            .base = own_ ? own_->base : workspace_.project().site.climate,
                            .Kv_MonthTable = months_};
    adopt(std::move(own), record, Strings(27594));  // Klimatdata 21
}

void ClimateEditor::createShifted() {
    const bool moved = own_ && own_->Kl_OwnClimateMode == 1;
    const ClimateIdentity baseIdentity = moved ? own_->base : workspace_.project().site.climate;
    if (shift_ == 0) {
        // No change: the climate as loaded, and the year calculated again.
        Project project = workspace_.project();
        project.site.climate = baseIdentity;
        workspace_.commit(project, Strings(27595));  // Klimatdata 2
        accept();
        return;
    }
    const ClimateClass base =
        moved ? LoadClimate(baseIdentity, climateFolders(workspace_.settings().folders)) : climate_;
    const auto shift = static_cast<float>(shift_);
    const ShiftedClimate shifted =
        shiftedClimate(base.Kl_ClassHoursHeavy, base.Kv_HeavyTempLimits, shift, base.AverageTemperature);
    ClimateClass own = base;
    own.Kl_ClassHoursHeavy = shifted.hours;
    own.Kv_HeavyTempLimits = shifted.limits;
    own.AverageTemperature = base.AverageTemperature + shift;
    own.Kv_ClimateChange = {};
    own.Kv_ClimateChange(0) = shift;
    const QString change = (shift_ > 0 ? "+" : "") + formatNumber(shift_, u"0.0");
    own.Name = Strings(27596).arg(base.Name, change);  // %1, mean moved %2 K
    own.Description = Strings(27597).arg(base.Name, change);
    const OwnClimateRecord record{.Kl_OwnClimateMode = 1, .shift = shift, .base = baseIdentity};
    adopt(std::move(own), record, Strings(27595));
}

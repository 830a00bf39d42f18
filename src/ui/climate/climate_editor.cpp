#include "ui/climate/climate_editor.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "climate/climate_folders.h"
#include "climate/climate_loading.h"
#include "core/calendar.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "ui/climate/climate_curves.h"
#include "ui/climate/climate_data_window.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/event_watch.h"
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
    setCaptions({}, Strings(15));  // Cancel
    // The grid starts from the last climate made from monthly values: the current one's, or else the last
    // made in this run.
    months_ = workspace.windowChoices().Kv_MonthTable;
    if (own_) {
        if (own_->Kl_OwnClimateMode >= 10 && own_->Kl_OwnClimateMode <= 13) {
            months_ = own_->Kv_MonthTable;
            mode_ = own_->Kl_OwnClimateMode - 10;
        }
        if (own_->Kl_OwnClimateMode == 1) shift_ = own_->shift;
    }
    // The pages of the climate data window under its own names, then those that make a climate, whose words
    // are the same in every language.
    tabs_ = form().tabs();
    // The editor shows the climate data window's own sheet. Boxes of percentages beside its rows would be
    // read by nothing, as the statistics keep their fixed levels: they would offer a change that changes
    // nothing.
    sheet_.addClimateFile(form().page(tabs_, Strings(484)));     // The present climate file
    sheet_.addDesignStations(form().page(tabs_, Strings(483)));  // Power dimensioning
    sheet_.addEnergyStations(form().page(tabs_, Strings(487)));  // Energy calculation
    addDegreeHourPage(form().page(tabs_, "Gradtimmar"));
    addCreatePage(form().page(tabs_, "Skapa Klimat"));
    addMonthPage(form().page(tabs_, "Månadsvärden"));
    addSimplePage(form().page(tabs_, "Enkel beskrivning"));
    // The pages that make a climate are reached by the menu bar, in the same words in every language.
    // The pages of the menu bar lie beneath the tabs, which stay for the climate data window's pages.
    pages_ = new QStackedWidget;
    delete tabs_->parentWidget()->layout()->replaceWidget(tabs_, pages_);  // the old place of the tabs
    pages_->addWidget(tabs_);
    for (int page = DegreeHourPage; page <= Simple; ++page) {
        QWidget* shown = tabs_->widget(DegreeHourPage);
        tabs_->removeTab(DegreeHourPage);
        pages_->addWidget(shown);
    }
    connect(tabs_->tabBar(), &QTabBar::tabBarClicked, this, [this](int page) {
        if (page >= 0) showPage(static_cast<Page>(page));
    });
    // Here "Info" and "?" both show the reference data for energy calculation.
    addEntry("Info", [this] { showPage(EnergyStations); });
    addEntry("Gradtimmar", [this] { showPage(DegreeHourPage); });
    addEntry("Skapa Klimat", [this] { showPage(Create); });
    addEntry("Månadsvärden", [this] { showPage(MonthValues); });
    addEntry("Enkel beskrivning", [this] { showPage(Simple); });
    bindings().afterEdit([this] { recompute(); });
    recompute();
    QPushButton* energyFigures = addButton(QString("?"), [this] { showPage(EnergyStations); });
    energyFigures->setObjectName("hlp");
    if (own_ && own_->Kl_OwnClimateMode >= 10 && own_->Kl_OwnClimateMode <= 13) showPage(MonthValues);
}

void ClimateEditor::showPage(Page page) {
    pages_->setCurrentIndex(page <= EnergyStations ? 0 : page - EnergyStations);
    if (page <= EnergyStations) tabs_->setCurrentIndex(page);
}

void ClimateEditor::recompute() {
    made_ = monthlyClimate(months_, static_cast<MonthInputMode>(mode_));
    simpleMade_ = describedClimate(simple_);
}

void ClimateEditor::addDegreeHourPage(Form form) {
    sheet_.addDegreeHours(form.group(Strings(482)), heating_, true);  // Degree hours
    sheet_.addDegreeHours(form.group(Strings(482)), cooling_, true);
    form.alignGroups();
}

void ClimateEditor::addCreatePage(Form form) {
    const float annual = climate_.AverageTemperature;
    std::int16_t& driver = workspace_.windowChoices().MeanDriver;
    // The box last pressed with the mouse leads, and the other follows it; the follower's own edits lead
    // nowhere.
    if (driver == 0) newMean_ = annual + shift_;
    QWidget* mean = form.number("Ny medeltemperaturen",
                                {[this] { return newMean_; },
                                 [this, annual, &driver](double v) {
                                     newMean_ = v;
                                     if (driver == 1) shift_ = v - annual;
                                 }},
                                {.unit = "°C", .decimals = 1})
                        .named("AverageTemp")
                        .control();
    QWidget* change = form.number("Ändra medeltemperaturen",
                                  {[this] { return shift_; },
                                   [this, annual, &driver](double v) {
                                       shift_ = v;
                                       if (driver == 0) newMean_ = annual + v;
                                   }},
                                  {.unit = "K", .decimals = 1})
                          .named("AverageTempDiff")
                          .control();
    pressLeads(mean, 1);
    pressLeads(change, 0);
    form.button("Skapa ett nytt klimat", [this] { createShifted(); }).named("CreateOK");
}

void ClimateEditor::pressLeads(QWidget* box, std::int16_t driver) {
    watchEvent(box, QEvent::MouseButtonPress,
               [this, driver] { workspace_.windowChoices().MeanDriver = driver; });
}

void ClimateEditor::addMonthPage(Form page) {
    QList<Form> side = page.columns({0, 1});
    Form form = side[0];
    form.radios({}, mode_,
                {{0, "Bara medelvärde hela månaden"},
                 {1, "Medelvärde med normalfördelning och angiven varians"},
                 {2, "Medelvärde med normalfördelning och angiven olika varians "},
                 {3, "Medelvärde med normalfördelning och angiven max och min"}})
        .named("mode");
    const auto used = [this](int column) {
        return [this, column] {
            return column <= 2 || (column == 3 && mode_ != 0) || (column == 4 && mode_ >= 2);
        };
    };
    const auto shownIn = [this](QWidget* widget, Condition condition) {
        bindings().showIf(widget, std::move(condition));
        return widget;
    };

    // Over the columns: one mean of the day and one of the night, or each day part's pair.
    const Condition parts = [this] { return mode_ >= 2; };
    auto* groups = new QWidget;
    auto* groupLine = new QHBoxLayout(groups);
    groupLine->setContentsMargins({});
    for (int group = 0; group < 2; ++group) {
        QLabel* heading = bindings().figure([this, group] {
            if (mode_ < 2) return QString("--------     Medelvärde     --------");
            return group == 0 ? QString("--------      Dag      --------")
                              : QString("--------     Natt      --------");
        });
        heading->setAlignment(Qt::AlignCenter);
        heading->setObjectName("Head2_" + QString::number(group));
        groupLine->addWidget(group == 0 ? heading : shownIn(heading, parts), 1);
    }
    form.cells({}, {groups});
    const auto heading = [this](int column) {
        return [this, column] {
            static const char* const captions[4][4] = {{"Dag", "Natt", "", ""},
                                                       {"Dag", "Natt", "Varians", ""},
                                                       {"Medelvärde", "Varians", "Medelvärde", "Varians"},
                                                       {"Max", "Min", "Max", "Min"}};
            return QString(captions[mode_][column]);
        };
    };
    QList<QWidget*> above;
    for (int column = 1; column <= 4; ++column) {
        QLabel* label = bindings().figure(heading(column - 1));
        label->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        label->setObjectName("Head1_" + QString::number(column - 1));
        above << shownIn(label, used(column));
    }
    // The cells below are named by these headings.
    form.widget()->setProperty("headings", QVariant::fromValue<QObject*>(form.cells({}, above).control()));
    // A colour over each column: red the day part, cyan the night part, as the curves are drawn.
    QList<QWidget*> markers;
    for (int column = 1; column <= 4; ++column) {
        QLabel* marker = bindings().label({});
        marker->setFixedHeight(6);
        marker->setObjectName("Shape2_" + QString::number(column - 1));
        bindings().watch(marker, [this, marker, column] {
            const bool day = mode_ >= 2 ? column <= 2 : column == 1;
            const bool night = mode_ >= 2 ? column >= 3 : column == 2;
            const QColor colour = day     ? QColor(255, 0, 0)
                                  : night ? QColor(0, 255, 255)
                                          : QColor(224, 224, 224);
            marker->setStyleSheet("background: " + colour.name());
        });
        // The third stands in light grey over the empty place of a column not in use; the fourth only in use.
        markers << (column == 4 ? shownIn(marker, used(column)) : marker);
    }
    form.cells({}, markers);
    // The classes reach from -50 to +50 °C; a month's mean or extreme may lie up to 10 K beyond, where a
    // spread still puts hours into the classes.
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
            cells << shownIn(field, used(column));
        }
        QWidget* label = form.cells(MonthName(month), cells, "[°C]").caption();
        label->setAutoFillBackground(true);
        // The month shown in the chart stands out in light red.
        bindings().watch(label, [this, label, month] {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Window, shownMonth_ == month
                                                   ? QColor(0xFF, 0xC0, 0xC0)
                                                   : QApplication::palette().color(QPalette::Button));
            label->setPalette(palette);
        });
    }
    // Under the column that each one fills.
    const auto copy = [this](int from, int to) {
        for (int month : months) months_(to, month) = months_(from, month);
    };
    QPushButton* asDay0 = bindings().button([this] { return QString(mode_ >= 2 ? "som max" : "som dag"); },
                                            [copy] { copy(1, 2); });
    QPushButton* asDay1 = bindings().button("som max", [copy] { copy(3, 4); });
    QPushButton* asDay2 = bindings().button("som dag", [copy] {
        copy(1, 3);
        copy(2, 4);
    });
    asDay0->setObjectName("asDay0");
    asDay1->setObjectName("asDay1");
    asDay2->setObjectName("asDay2");
    form.cells({}, {nullptr, asDay0, shownIn(asDay2, parts), shownIn(asDay1, parts)});
    // The three give the same values.
    QList<QWidget*> standards;
    for (int set = 0; set < 3; ++set) {
        QPushButton* standard =
            bindings().button("Standardvärden " + QString::number(set + 1), [this] { standardValues(); });
        standard->setObjectName("Standard" + QString::number(set));
        standards << standard;
    }
    form.line(standards);
    form.button("Skapa", [this] { createFromMonths(); }).named("MontInputGenerate");

    Form charts = side[1];
    charts.radios({}, showAll_, {{0, "Visa aktuell månad"}, {1, "Visa alla månader"}}, Qt::Horizontal);
    charts.add(boundDrawing(
                   bindings(),
                   [this](const Canvas& c) { drawMonthChart(c, made_, showAll_ ? allMonths : shownMonth_); },
                   {380, 190}),
               1);
    charts.add(
        boundDrawing(bindings(), [this](const Canvas& c) { drawDurationCurves(c, made_); }, {380, 250}), 1);
}

void ClimateEditor::addSimplePage(Form page) {
    QList<Form> side = page.columns({0, 1});
    Form form = side[0];
    form.radios({}, simpleMode_, {{0, "Ange Variation"}, {1, "Ange Max/Min"}}, Qt::Horizontal)
        .named("simpleMode");
    form.headings({"Dag", "Natt"});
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
    // A year's temperatures lie within the classes, -50 to +50 °C, and a negative half-width spreads nothing.
    const NumberOptions temperature{.unit = "°C", .decimals = 2, .min = -50, .max = 50, .keepZeros = true};
    // The means show one decimal, the half-width of the day two and that of the night one, as the
    // description writes them when it works them out from the lowest and highest.
    const auto cell = [this](Bound<double> value, int decimals, double min, const QString& name) {
        NumberField* field = bindings().number(
            std::move(value), {.decimals = decimals, .min = min, .max = 50, .keepZeros = true});
        field->setObjectName(name);
        return static_cast<QWidget*>(field);
    };
    form.cells("Medelvärde",
               {cell(pair(DayPart::Day, mean, setMean, 0), 1, -50, "mean0"),
                cell(pair(DayPart::Night, mean, setMean, 0), 1, -50, "mean1")},
               "°C");
    form.cells("Variation",
               {cell(pair(DayPart::Day, half, setHalf, 0), 2, 0, "halfWidth0"),
                cell(pair(DayPart::Night, half, setHalf, 0), 1, 0, "halfWidth1")},
               "K");
    form.numbers("Min",
                 {pair(DayPart::Day, lowest, setLowest, 1), pair(DayPart::Night, lowest, setLowest, 1)},
                 temperature)
        .named("lowest");
    form.numbers("Max",
                 {pair(DayPart::Day, highest, setHighest, 1), pair(DayPart::Night, highest, setHighest, 1)},
                 temperature)
        .named("highest");
    form.numbers("Antal timmar", {simple_.hours(DayPart::Day), simple_.hours(DayPart::Night)},
                 {.unit = "h", .decimals = 0, .min = 0, .max = 8760})
        .named("hours");
    // Each sets its day part's hours of a whole year.
    QList<QWidget*> wholeYear;
    for (DayPart part : dayParts) {
        QPushButton* year =
            bindings().button("år", [this, part] { simple_.hours(part) = hoursPerYear(part); });
        year->setObjectName(QString("SetYear%1").arg(part == DayPart::Day ? 0 : 1));
        wholeYear << year;
    }
    form.cells({}, wholeYear);
    form.button("OK", [] {}).named("SimpleDataOk");  // it has no action: the description is a preview
    side[1].add(
        boundDrawing(bindings(), [this](const Canvas& c) { drawDurationCurves(c, simpleMade_); }, {380, 300}),
        1);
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
    own.Name = Strings(27592).arg(mode_ + 1);  // Eget klimat månadsvärden(%1)
    OwnClimateRecord record{.Kl_OwnClimateMode = static_cast<std::int16_t>(10 + mode_),
                            .shift = 0,
                            .base = own_ ? own_->base : workspace_.project().site.climate,
                            .Kv_MonthTable = months_};
    workspace_.windowChoices().Kv_MonthTable = months_;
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

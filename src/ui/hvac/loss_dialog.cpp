#include "ui/hvac/loss_dialog.h"

#include <QTabWidget>

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/hvac/loss_diagram.h"
#include "printing/hvac/loss_sheet.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/hvac/shared_fields.h"
#include "ui/hvac/temperature_rise_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/workspace.h"

namespace {

constexpr float noLowLimit = -99;

/// What a run found for one class.
struct Readout {
    std::array<float, 5> supply{};   ///< from outdoors to the room, °C
    std::array<float, 4> exhaust{};  ///< from the room to outdoors, °C
    AirPath path;
    float heating = 0;  ///< of the heating battery, W/m²
    float cooling = 0;  ///< of the cooling battery, W/m²
};

/// Nothing where the run has not balanced that temperature.
std::optional<Readout> readoutOf(const Run* run, DayType dayType, DayPart part, float outdoorTemp) {
    const int c = static_cast<int>(std::clamp(std::floor(2 * outdoorTemp), -100.0F, 100.0F));
    if (!run || !run->statistics.classes().contains(c)) return {};
    const DayTypeTables& tables = run->day(dayType);
    const AirPath& air = tables.balance.Lv_ClassAirTemps(part, c);
    return Readout{
        {run->statistics.Kv_ClassTemp(part, c), air.InAirTemp_1, air.InAirTemp_2, air.InAirTemp_3,
         tables.system.InAirTemp_Room(part, c)},
        {tables.system.Lv_ClassIndoorTemp(part, c), air.ReturnTemp_1, air.ReturnTemp_2, air.ReturnTemp_3},
        air,
        tables.balance.Lv_ClassPowerRecord(part, c).battery,
        tables.balance.Lv_ClassCoolTable(part, c).battery};
}

/// The stations from outdoors to the room, with the exhaust air passing them the other way.
Chart airPathChart(const std::optional<Readout>& readout) {
    Chart chart{.y = {Strings(5528) + " [°C]"}};  // Temperature
    // Outdoors; Exchanger, outer side; Exchanger, inner side
    chart.categories = QStringList{Strings(14233), Strings(14234), Strings(14235)};
    chart.categories << Strings(14184) << Strings(5527);  // After the coils; Room
    if (!readout) return chart;
    LineSeries supply{.name = Strings(7588), .stroke = {colours::cooling, 2}, .markers = true};  // Supply air
    for (float temp : readout->supply) supply.points << QPointF(supply.points.size(), temp);
    LineSeries exhaust{.name = Strings(7589), .stroke = {colours::heat, 2}, .markers = true};  // Extract air
    for (int station : {4, 2, 1, 0})
        exhaust.points << QPointF(station, readout->exhaust.at(exhaust.points.size()));
    chart.lines = {supply, exhaust};
    return chart;
}

using ReadFigure = std::function<LiveText(std::function<float(const Readout&)>)>;

template <std::size_t count>
void addStations(Form form, const ReadFigure& figure, std::array<float, count> Readout::*temps,
                 const QStringList& stations) {
    form.headings({Strings(5528), Strings(14172)});  // Temperature; Change
    for (std::size_t i = 0; i < count; ++i) {
        const LiveText step =
            figure([=](const Readout& now) { return i == 0 ? 0 : (now.*temps)[i] - (now.*temps)[i - 1]; });
        form.figures(
            stations[i],
            {figure([=](const Readout& now) { return (now.*temps)[i]; }), i == 0 ? LiveText() : step}, "°C");
    }
}

}  // namespace

LossDialog::LossDialog(Workspace& workspace, ClimateControl control, DayType dayType, QWidget* parent)
    // Distribution of losses in the ventilation system
    : DraftDialog(Strings(5525), std::move(control), parent), workspace_(workspace), dayType_(dayType) {
    QTabWidget* tabs = form().tabs();
    tabs->setTabBarAutoHide(true);
    Form page = form().page(tabs, Strings(14162));  // Losses
    page.add(boundDrawing(
                 bindings(), [this](const Canvas& canvas) { drawLossDiagram(canvas, lossInputsOf(draft())); },
                 lossDiagramSize),
             1);
    QList<Form> side = page.columns({1, 1}, 0);
    addFans(side[0].group(Strings(14173)));  // Fans
    // Use standard values
    side[0]
        .line({bindings().button(Strings(5523), [this] { useStandard(draft().Bv_Systemval); }),
               // Use values of a system without losses
               bindings().button(Strings(5524), [this] { useStandard(SystemType::None); })})
        .named("standard");
    Form shares = side[1].group(Strings(14174));  // Share of the friction work
    addShares(shares);
    addSystem(side[1].group(Strings(14175)));  // Air-handling unit
    if (workspace.settings().Pl_AdvancedInput)
        addReadout(form().page(tabs, Strings(5531)));  // Temperatures of the latest calculation

    // Print
    addButton(Strings(38), [this] {
        print(this, workspace_,
              [inputs = lossInputsOf(draft())](PrintJob& job) { printVentilationLosses(job, inputs); });
    });
    // Show the temperature rise…
    addButton(Strings(14176), [this] {
        TemperatureRiseDialog(draft(), workspace_.project().building.Bv_Totalyta, this).exec();
    })->setObjectName("Look");
}

bool LossDialog::hasSupplySide() const { return lossInputsOf(draft()).hasSupplySide(); }

bool LossDialog::hasExchanger() const { return lossInputsOf(draft()).hasExchanger(); }

void LossDialog::addFans(Form form) {
    QList<FanUnit*> fans{&details().exhaustFan};
    if (hasSupplySide()) {
        fans.prepend(&details().supplyFan);
        form.headings({Strings(5514), Strings(5513)});  // Supply fan; Extract fan
    }
    const auto addRow = [&](const QString& label, const std::function<QWidget*(FanUnit&)>& cell,
                            const QString& unit = {}) {
        QList<QWidget*> cells;
        for (FanUnit* fan : fans) {
            cells << cell(*fan);
            cells.last()->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        }
        return form.cells(label, cells, unit);
    };
    Options positions, places;
    for (FanPosition position : {FanPosition::BeforeExchanger, FanPosition::AfterExchanger})
        positions << Option(position, nameOf(position));
    for (MotorPlace place : Range<MotorPlace::InDuct, MotorPlace::UnheatedSpace>{})
        places << Option(place, nameOf(place));

    // Motor efficiency
    addRow(
        Strings(5515), [this](FanUnit& fan) { return bindings().number(fan.motorEfficiency); }, "%")
        .named("EngEff");
    // Fan efficiency
    addRow(
        Strings(5516), [this](FanUnit& fan) { return bindings().number(fan.fanEfficiency); }, "%")
        .named("FanEff");
    // The fan is mounted
    if (hasExchanger())
        addRow(Strings(5541), [&](FanUnit& fan) {
            return bindings().choice(fan.position, positions);
        }).named("position");
    // The motor is mounted
    addRow(Strings(5519), [&](FanUnit& fan) {
        return bindings().choice(fan.motorPlace, places);
    }).named("EngHeat");
}

void LossDialog::addShares(Form form) {
    const NumberOptions share{.unit = "%", .decimals = 2};
    if (hasSupplySide()) {
        const auto addDuct = [&](const QString& label, FrictionShares& duct) {
            QWidget* within = bindings().number(duct.inExchanger, share);
            within->setEnabled(hasExchanger());
            return form.cells(label,
                              {bindings().number(duct.beforeExchanger, share), within,
                               bindings().number(duct.afterExchanger, share)},
                              "%");
        };
        form.headings({Strings(14177), Strings(14178), Strings(14179)});       // Before; Exchanger; After
        addDuct(Strings(14018), details().supplyDuct).named("supplyShare");    // Supply duct
        addDuct(Strings(14019), details().exhaustDuct).named("exhaustShare");  // Extract duct
    } else {
        // Extract duct
        form.number(Strings(14019), details().exhaustDuct.beforeExchanger, share).named("exhaustShare0");
    }
    const Bound<double> lost{[this] { return shareToSurroundings(details(), draft().Bv_Systemval); },
                             [this](double rest) {
                                 setShareToSurroundings(details(), draft().Bv_Systemval,
                                                        static_cast<float>(rest));
                             }};
    // Losses to the surroundings
    form.number(Strings(5534), lost, {.unit = "%", .decimals = 1, .applyOnLeave = true})
        .named("surroundings")
        .help(Strings(5537));  // What does not become heat in the ducts. If you …
}

void LossDialog::addSystem(Form form) {
    // Specific fan power, SFP
    form.number(Strings(5536), draft().fans.Bv_Fantal, {.unit = sfpUnit, .min = 0}).named("fantal");
    if (!hasSupplySide()) return;
    form.number(Strings(5526), details().sensorShare, percent)  // Place of the supply-air temperature sensor
        .named("sensor")
        .help(Strings(5568));  // The share of the friction work that warms the …
    // Lowest allowed temperature before the heat recovery
    form.number(Strings(5533), draft().recovery.Bv_InAirProtected, celsius)
        .named("LowLimit")
        .help(Strings(14180));  // Colder outdoor air is preheated to this …
}

void LossDialog::addReadout(Form page) {
    const ReadFigure figure = [this](std::function<float(const Readout&)> value) {
        return [=, this] {
            const std::optional<Readout> now = readoutOf(workspace_.run(), dayType_, part_, outdoorTemp_);
            return now ? formatFixed(value(*now), 2) : QString("–");
        };
    };
    const auto stepButton = [this](float step) {
        return bindings().button((step > 0 ? "+" : "") + fieldText(step),
                                 [=, this] { outdoorTemp_ += step; });
    };
    // Outdoor temperature
    page.number(Strings(14021), outdoorTemp_, celsius)
        .named("FtempT")
        .append(stepButton(-0.5F))
        .append(stepButton(0.5F));
    page.radios({}, part_, {{DayPart::Day, nameOf(DayPart::Day)}, {DayPart::Night, nameOf(DayPart::Night)}},
                Qt::Horizontal);

    QList<Form> side = page.columns({1, 1}, 0);
    const QString before = Strings(14181);  // Before the heat exchanger
    const QString after = Strings(14182);   // After the heat exchanger
    // Supply air; Outdoor air; After the coils; Into the room
    addStations(side[0].group(Strings(7588)), figure, &Readout::supply,
                {Strings(14183), before, after, Strings(14184), Strings(14185)});
    // Extract air; Room; Exhaust air
    addStations(side[1].group(Strings(7589)), figure, &Readout::exhaust,
                {Strings(5527), before, after, Strings(14186)});

    Form treatment = side[0].group(Strings(14187));      // Air treatment
    treatment.headings({Strings(5529), Strings(5530)});  // Heating; Cooling
    // Coil
    treatment.figures(Strings(14188), {figure(&Readout::heating), figure(&Readout::cooling)}, "W/m²");
    // Heat exchanger
    treatment.figures(Strings(14011),
                      {figure([](const Readout& now) { return now.path.Lv_HXHeat; }),
                       figure([](const Readout& now) { return now.path.Lv_HXCool; })},
                      "K");
    Form fanHeat = side[1].group(Strings(14189));  // Temperature rise from a share of the fan heat
    for (int share : {1, 5, 10, 25})
        fanHeat.figure(QString::number(share) + " %",
                       figure([=](const Readout& now) { return now.path.Lv_FanHeatRise * share / 100; }),
                       "K");
    const auto chart = [this] {
        return airPathChart(readoutOf(workspace_.run(), dayType_, part_, outdoorTemp_));
    };
    page.add(boundChart(bindings(), chart, {500, 200}), 1);
}

void LossDialog::useStandard(SystemType type) {
    const NaturalAiring airing = details().naturalAiring;
    details() = Bv_DetailsDefault(type);
    details().naturalAiring = airing;
    draft().recovery.Bv_InAirProtected = noLowLimit;
}

bool LossDialog::confirm() {
    if (hasSupplySide()) return true;
    // A run reckons with two fans, so the one fan stands in for both.
    SystemDetails& system = details();
    system.supplyDuct = {};
    system.exhaustDuct = {.beforeExchanger = system.exhaustDuct.beforeExchanger};
    system.supplyFan = system.exhaustFan;
    system.supplyFan.position = FanPosition::AfterExchanger;
    system.exhaustFan.position = FanPosition::BeforeExchanger;
    system.sensorShare = 0;
    draft().recovery.Bv_InAirProtected = noLowLimit;
    return true;
}

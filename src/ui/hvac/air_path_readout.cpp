#include "ui/hvac/air_path_readout.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "results/run.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/workspace.h"

namespace {

struct ShownClass {
    float outdoorTemp = 0;  ///< °C
    DayPart part = DayPart::Day;
};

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

using ReadFigure = std::function<LiveText(std::function<float(const Readout&)>)>;

template <std::size_t count>
void addStations(Form form, const ReadFigure& figure, std::array<float, count> Readout::*temps,
                 const QStringList& stations) {
    form.headings({Strings(5528), "dT"});  // Temperature; the step from the station before
    for (std::size_t i = 0; i < count; ++i) {
        const LiveText step =
            figure([=](const Readout& now) { return i == 0 ? 0 : (now.*temps)[i] - (now.*temps)[i - 1]; });
        form.figures(stations[i], {figure([=](const Readout& now) { return (now.*temps)[i]; }),
                                   i == 0 ? LiveText() : step});
    }
}

}  // namespace

void addAirPathReadout(Form page, const Workspace& workspace, DayType dayType) {
    const auto shown = std::make_shared<ShownClass>();
    const auto readout = [=, &workspace] {
        return readoutOf(workspace.run(), dayType, shown->part, shown->outdoorTemp);
    };
    const ReadFigure figure = [=](std::function<float(const Readout&)> value) {
        return [=] {
            const std::optional<Readout> now = readout();
            return now ? formatFixed(value(*now), 2) : QString("–");
        };
    };
    const auto stepButton = [&](float step) {
        return page.bindings().button(step > 0 ? "+" : "-", [=] { shown->outdoorTemp += step; });
    };
    // Outdoor temp., stepped by half a degree and shown with one decimal.
    page.number(Strings(24171), shown->outdoorTemp, {.unit = "°C", .decimals = 1, .keepZeros = true})
        .named("FtempT")
        .append(stepButton(-0.5F))
        .append(stepButton(0.5F));
    page.radios({}, shown->part,
                {{DayPart::Day, nameOf(DayPart::Day)}, {DayPart::Night, nameOf(DayPart::Night)}},
                Qt::Horizontal);

    QList<Form> side = page.columns({1, 1}, 0);
    const QString before = Strings(14181);  // Before the heat exchanger
    const QString after = Strings(14182);   // After the heat exchanger
    // Outdoor air; After the coils; Into the room
    addStations(side[0].group({}), figure, &Readout::supply,
                {Strings(14183), before, after, Strings(14184), Strings(14185)});
    // Room; Exhaust air
    addStations(side[1].group({}), figure, &Readout::exhaust, {Strings(5527), before, after, Strings(14186)});

    Form treatment = side[0].group({});
    treatment.headings({Strings(5529), Strings(5530)});  // Heating; Cooling
    // Coil
    treatment.figures(Strings(14188), {figure(&Readout::heating), figure(&Readout::cooling)});
    // Heat exchanger
    treatment.figures(Strings(14011), {figure([](const Readout& now) { return now.path.Lv_HXHeat; }),
                                       figure([](const Readout& now) { return now.path.Lv_HXCool; })});
    // The temperature rise from 1, 5, 10 and 25 % of the fan heat
    Form fanHeat = side[1].group({});
    for (int share : {1, 5, 10, 25})
        fanHeat.figure(QString::number(share) + "%=",
                       figure([=](const Readout& now) { return now.path.Lv_FanHeatRise * share / 100; }));
}

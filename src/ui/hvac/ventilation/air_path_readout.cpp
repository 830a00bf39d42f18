#include "ui/hvac/ventilation/air_path_readout.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "results/run.h"
#include "ui/hvac/shared_fields.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/workspace.h"

namespace {

struct ShownClass {
    float outdoorTemp = 0;        ///< °C
    DayPart part = DayPart::Day;  ///< the choice of day or night, which the figures do not follow
    bool stepped = false;         ///< a step button has written the temperature, with its one decimal
};

/// What a run found for one class.
struct Readout {
    std::array<float, 5> supply{};   ///< from outdoors to the room, °C
    std::array<float, 4> exhaust{};  ///< from the room to outdoors, °C
    AirPath path;
    float heating = 0;  ///< of the heating battery, W/m²
    float cooling = 0;  ///< of the cooling battery, W/m²
};

/// The day hours' figures, or nothing where the run has not balanced that temperature.
std::optional<Readout> readoutOf(const Run* run, DayType dayType, float outdoorTemp) {
    const DayPart part = DayPart::Day;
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

/// The stations' temperatures and, in the second column, the step from the station before. The outdoor air
/// of the supply path has a step of 0 beside it; the room, where the exhaust path starts, has none. The
/// columns are captioned once, over the supply path; the exhaust path's rows stand level with them.
template <std::size_t count>
void addStations(Form form, const ReadFigure& figure, std::array<float, count> Readout::*temps,
                 bool firstStepShown) {
    if (firstStepShown)
        form.headings({Strings(5528), "dT"});  // Temperature
    else
        form.headings({QString(), QString()});
    for (std::size_t i = 0; i < count; ++i) {
        const LiveText step =
            figure([=](const Readout& now) { return i == 0 ? 0 : (now.*temps)[i] - (now.*temps)[i - 1]; });
        form.figures({}, {figure([=](const Readout& now) { return (now.*temps)[i]; }),
                          i == 0 && !firstStepShown ? LiveText() : step});
    }
}

}  // namespace

void addAirPathReadout(Form page, const Workspace& workspace, DayType dayType) {
    const auto shown = std::make_shared<ShownClass>();
    const auto readout = [=, &workspace] { return readoutOf(workspace.run(), dayType, shown->outdoorTemp); };
    const ReadFigure figure = [=](std::function<float(const Readout&)> value) {
        return [=] {
            const std::optional<Readout> now = readout();
            return now ? formatFixed(value(*now), 2) : QString("–");
        };
    };
    const auto stepButton = [&](float step) {
        return page.bindings().button(step > 0 ? "+" : "-", [=] {
            shown->outdoorTemp += step;
            shown->stepped = true;
        });
    };
    // Outdoor temp. (°C): "0" at the start, and stepped by half a degree with one decimal.
    const auto outdoorText = [shown](double value) {
        return shown->stepped ? formatFixed(value, 1) : numberText(value);
    };
    page.number(Strings(24171), shown->outdoorTemp, {.format = outdoorText})
        .named("FtempT")
        .append(stepButton(-0.5F))
        .append(stepButton(0.5F));
    page.radios({}, shown->part,
                {{DayPart::Day, nameOf(DayPart::Day)}, {DayPart::Night, nameOf(DayPart::Night)}},
                Qt::Horizontal);

    // From the outdoor air through the exchanger and the coils into the room, and from the room through the
    // exchanger out.
    QList<Form> side = page.columns({1, 1}, 0);
    addStations(side[0].group({}), figure, &Readout::supply, true);
    addStations(side[1].group({}), figure, &Readout::exhaust, false);

    // The coils' and the exchanger's heating and cooling.
    Form treatment = side[0].group({});
    treatment.headings({Strings(5529), Strings(5530)});  // Heating; Cooling
    treatment.figures({}, {figure(&Readout::heating), figure(&Readout::cooling)});
    treatment.figures({}, {figure([](const Readout& now) { return now.path.Lv_HXHeat; }),
                           figure([](const Readout& now) { return now.path.Lv_HXCool; })});
    // The temperature rise from 1, 5, 10 and 25 % of the fan heat, each after its share: "1%=0,01".
    Form fanHeat = side[1].group({});
    for (int share : {1, 5, 10, 25}) {
        const LiveText rise =
            figure([=](const Readout& now) { return now.path.Lv_FanHeatRise * share / 100; });
        fanHeat.note([=] { return QString::number(share) + "%=" + rise(); });
    }
}

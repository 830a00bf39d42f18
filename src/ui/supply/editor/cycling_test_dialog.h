#pragma once

#include <QColor>
#include <optional>

#include "engine/supply/heat_pump_cop.h"
#include "engine/supply/heat_pump_cycling.h"
#include "results/supply_results.h"
#include "ui/kit/dialog.h"

struct Run;

/// What the pump put into a circuit's water and what the consumer took from it over a pass, kJ.
struct CycleEnergies {
    float IntegradPower = 0;
    float IntegradCool = 0;
};

/// What the cycling test is asked, and what it found.
struct CyclingTest {
    PrimärEnergiUnits unit;      ///< a copy of the heat pump under edit; nothing goes back
    float Temp = 5;              ///< the fictive outdoor temperature of the day, °C
    float Kompressoreffekt = 5;  ///< kW
    float DeadTime = 30;         ///< s
    float DeTemp = 5;            ///< between start and stop, K
    bool RadVent = false;        ///< radiators and ventilation are heated together
    bool Autos = false;          ///< the needs come from the latest run
    ConsumerPowers need = ConsumerPowers::filledWith(5);              ///< kW
    PerConsumer<float> volume = PerConsumer<float>::filledWith(100);  ///< of each circuit, litres
    PerDayPart<float> outdoor = PerDayPart<float>::filledWith(5);     ///< of the class's hours, °C
    std::array<bool, 6>
        Draw{};           ///< the runs to simulate: radiators, ventilation, hot water by day, then by night
    int Displaytype = 0;  ///< the time that the chart spans
    /// The colour of each run's curve.
    std::array<QColor, 6> colours{QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255),
                                  QColor(128, 0, 0), QColor(0, 128, 0), QColor(0, 0, 128)};

    PerDayPart<HeatPumpPoint> points;                    ///< the pump at each day part
    std::array<std::optional<HeatPumpCycle>, 6> cycles;  ///< of the runs that were simulated
    /// The energies of the pump's latest simulated pass, kept over calculations. A run whose need lies beyond
    /// the rated heat shows these, as it simulates nothing of its own.
    CycleEnergies lastEnergies;
    /// Shown for each run, kept over calculations where a run writes none (no need, or a pump too small).
    std::array<std::optional<CycleEnergies>, 6> energies;
    std::array<std::optional<int>, 6> cycleTimes;  ///< s, likewise

    /// The class of the fictive temperature, within the site's table.
    int tempClass() const;
    /// The most heat that the pump gives to a consumer with the compressor power, kW.
    float maxPower(DayPart part, HeatConsumer consumer) const {
        return points(part).COPres(consumer) * Kompressoreffekt;
    }
    float utilisation(DayPart part, HeatConsumer consumer) const {
        return need(part, consumer) / (maxPower(part, consumer) + 1e-8f);
    }
};

/// The picture of the cycles for a choice of Displaytype: a day or the first hour, x in hours. The grey
/// ground spans `left`..`right` and 80..-30 °C, the white plot 0..`plotRight` and 70..-20 °C, with grid lines
/// at the whole hours 0..`gridHours`.
struct CycleFrame {
    static constexpr double top = 80, bottom = -30;  ///< °C
    double left;
    double right;
    double plotRight;
    int gridHours;
};
CycleFrame cycleFrame(int displayType);

/// The run of index k: radiators, ventilation and hot water by day, then by night.
DayPart partOfRun(int k);
HeatConsumer consumerOfRun(int k);

/// Takes the fictive class's outdoor temperatures, and with Autos its needs, from the latest run.
void takeFromRun(CyclingTest& test, const Run& run);
/// The pump at both day parts, and the simulated cycles of the ticked runs: radiators by day and by night,
/// then ventilation, then hot water. Between passes `Running` is asked whether another may follow. Gives
/// what the runs that could not be simulated said.
/// `passBegins`, where given, is told the run and the number of each pass as it begins; `tell`, where given,
/// is told each fault at once, and then none is given back.
QStringList calculateCycling(CyclingTest& test, const std::function<bool()>& Running = {},
                             const std::function<void(int, int)>& passBegins = {},
                             const std::function<void(const QString&)>& tell = {});

/// A heat pump tried against one fictive outdoor temperature: its static operation at each day part and
/// consumer, and its starts and stops against the water of each circuit. It works on a copy of the unit.
class HeatPumpTest : public Dialog {
public:
    HeatPumpTest(const PrimärEnergiUnits& unit, const Run* run, QWidget* parent);

    CyclingTest& test() { return test_; }
    /// Takes the outdoor temperatures, and with "Auto" the needs, from the run, then calculates.
    void recalculate();
    /// Calculates with the needs and volumes as they stand, typed ones too.
    void calculate();

private:
    void addStatic(Form form);
    /// The fictive class's outdoor temperatures, and with "Auto" its needs, from the run.
    void takeOutdoorTemperatures();
    /// Calculates with "Auto" ticked.
    void autoCalculate();
    void addDynamic(Form form);

    CyclingTest test_;
    const Run* run_;
    /// Another pass may follow: set at the start of each calculation, cleared by "Stoppa beräkning".
    bool Running_ = false;
    bool calculating_ = false;                      ///< the window's events are let through between passes
    bool again_ = false;                            ///< something changed while it calculated
    std::optional<std::pair<int, int>> passShown_;  ///< the run and the pass going on, while it calculates
    bool needEditsCalculate_ = false;               ///< only once the needs have come from a run
};

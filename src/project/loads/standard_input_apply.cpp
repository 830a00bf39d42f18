#include "project/loads/standard_input_apply.h"

#include <array>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/project.h"

namespace {

constexpr double none = -1;
constexpr std::array<std::array<double, flatSizes>, livingSources> perFlat{{
    {1.16, 1.16, 1.37, 1.99, 2.61, 2.83, 3.06},
    {none, none, 1.62, 2.65, 3.09, none, none},
    {none, none, none, none, 4.4, 2.93, 3.19},
    {none, 1, 1.5, 2, 2.5, 3, none},
    {1.42, 1.42, 1.63, 2.18, 2.79, 3.51, 3.51},
}};

constexpr float normHotWater = 25;     ///< kWh/m² a year
constexpr float meteredSaving = 0.8f;  ///< what is left where each flat pays its own
constexpr float normIndoorTemp = 21;   ///< °C

/// Every room type, on both day types: the persons' load and its coincidence factors.
template <class Set>
void forEachPersonLoad(Project& project, Set set) {
    InternalLoads& loads = project.loads;
    for (int room = 1; room <= loads.Ll_Max_rumstyper(); ++room)
        for (DayType dayType : dayTypes) {
            RoomLoads& day = loads.roomType(room).day(dayType);
            RoomLoad& persons = day.kind(LoadKind::Persons);
            set(loads.roomType(room), day, persons);
            persons.Lv_SamEne.fill(1);
            persons.Lv_SamEff.fill(1);
        }
}

}  // namespace

QString livingSourceName(int source) {
    // Flats USK 1990, flats and small houses of 400 dwellings, the FEBY specification, the 3H project
    return source >= 0 && source < livingSources ? Strings(30350 + source) : QString();
}

std::optional<double> personsPerFlat(int source, int size) {
    if (source < 0 || source >= livingSources || size < 0 || size >= flatSizes) return std::nullopt;
    const double figure = perFlat[static_cast<std::size_t>(source)][static_cast<std::size_t>(size)];
    return figure < 0 ? std::nullopt : std::optional(figure);
}

std::optional<float> personsOfRow(const StandardInputChoices& choices, int size) {
    const std::optional<double> figure = personsPerFlat(choices.Pl_SchablonKälla, size);
    if (!figure) return std::nullopt;
    return static_cast<float>(choices.Bv_AntalLägenheter(size) * *figure);
}

StandardPersonHeat standardPersonHeat(const StandardInputChoices& choices, float floorArea) {
    StandardPersonHeat heat;
    // The house's persons are the rows as they are shown, each with two decimals.
    for (int size = 0; size < flatSizes; ++size)
        if (const std::optional<float> persons = personsOfRow(choices, size))
            heat.persons += static_cast<float>(parseNumber(formatFixed(*persons, 2)).value_or(0));
    heat.heat = heat.persons * heatPerPerson * standardPresence;
    const float day = choices.Lv_PersonDagAndel / 100, night = (100 - choices.Lv_PersonDagAndel) / 100;
    heat.dayPerM2 = divideOr(heat.heat / 12 * day, floorArea);
    heat.nightPerM2 = divideOr(heat.heat / 12 * night, floorArea);
    return heat;
}

float tableFigure(const QString& text) {
    const qsizetype dash = text.indexOf('-', 1);
    if (dash < 0) return static_cast<float>(TextToValue(text));
    return static_cast<float>((TextToValue(text.left(dash)) + TextToValue(text.mid(dash + 1))) / 2);
}

void applyHotWater(Project& project, bool consumption, bool metered) {
    if (!consumption && !metered) return;  // only the third row, or none, is ticked: it puts nothing in
    QVV_Class& record = project.hotWaterRecord;
    const float before = record.Ene(DayPart::WholeDay);
    float energy = before;
    if (consumption) energy = normHotWater;
    if (metered) energy *= meteredSaving;
    // The day parts keep their shares of the energy; without any they have those of their hours.
    for (DayPart part : dayParts)
        record.Ene(part) = before > 0 ? record.Ene(part) * energy / before : energy * hoursPerDay(part) / 24;
    record.Ene(DayPart::WholeDay) = energy;
    record.Tvvenergic = false;  // the norm's figure, not the building type's
}

void applyIndoorTemperature(Project& project) {
    for (ClimateControl& control : project.control) control.setPoints.Lv_MinTillatenTemp.fill(normIndoorTemp);
}

namespace {

/// A figure as the window shows it, with two decimals: what is put into the building is what was read there.
float asShown(float value) { return static_cast<float>(TextToValue(formatFixed(value, 2))); }

}  // namespace

void applyPersonHeat(Project& project, StandardPersonHeat heat, float dayShare, bool asNumber) {
    heat.persons = asShown(heat.persons);
    heat.dayPerM2 = asShown(heat.dayPerM2);
    heat.nightPerM2 = asShown(heat.nightPerM2);
    const float day = dayShare * heat.present(), night = (100 - dayShare) * heat.present();
    project.loads.Lv_PersonAntal = asNumber;
    if (asNumber) project.loads.Lv_PersonVärmeValue = heatPerPerson;
    forEachPersonLoad(project, [&](const RoomType& room, RoomLoads& loads, RoomLoad& persons) {
        for (Season season : seasons)
            if (asNumber) {
                // Each room type has its share of the house's persons.
                loads.persons(DayPart::Day, season) = day * room.Lv_diff_area / 100;
                loads.persons(DayPart::Night, season) = night * room.Lv_diff_area / 100;
            } else {
                persons.Lv_Load(DayPart::Day, season) = heat.dayPerM2;
                persons.Lv_Load(DayPart::Night, season) = heat.nightPerM2;
            }
    });
}

void applyRoomPersonHeat(Project& project, int button, int roomType, float value) {
    const DayType dayType = button < 4 ? DayType::Workday : DayType::Weekend;
    const DayPart part = button % 2 == 0 ? DayPart::Day : DayPart::Night;
    const Season season = button % 4 < 2 ? Season::Summer : Season::Winter;
    RoomLoads& loads = project.loads.roomType(roomType).day(dayType);
    // Counted persons are a number, which the run turns into W/m² itself.
    if (project.loads.Lv_PersonAntal)
        loads.persons(part, season) = value;
    else
        loads.kind(LoadKind::Persons).Lv_Load(part, season) = value;
}

float roomPersonHeat(const Project& project, int roomType, float activityHeat, float areaPerPerson) {
    const float perM2 = divideOr(activityHeat, areaPerPerson);
    const InternalLoads& loads = project.loads;
    if (!loads.Lv_PersonAntal) return perM2;
    const float area = loads.roomType(roomType).Lv_diff_area * project.building.Bv_Totalyta / 100;
    return divideOr(area * perM2, loads.Lv_PersonVärmeValue);
}

void applyWindowValue(Project& project, int direction, bool uValue, float value) {
    Window& windows = direction == 4 ? project.building.Bv_Roof.windows
                                     : project.building.windows.Bv_Window(static_cast<Facade>(direction));
    (uValue ? windows.uValue : windows.solarFactor) = value;
}

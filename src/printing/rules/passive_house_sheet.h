#pragma once

// What the FEBY12 windows show and print: the rows of a criteria record, the requirement lines and the
// verdict diagram of a passive house or a mini-energy house, and the balance of a zero-energy house.

#include <QString>
#include <QStringList>
#include <array>

#include "engine/rules/passive_house_check.h"
#include "printing/canvas/canvas.h"
#include "printing/pages/print_job.h"

/// The rows of the value table: 0..3 the delivered energies, 4 their sum, 5..12 the building.
inline constexpr int passiveHouseRows = 13;
inline constexpr int sumRow = 4;

struct PassiveHouseRow {
    int name;  ///< the number of its text
    const char* unit;
    bool hasAuto;  ///< the value may be taken automatically
};
const PassiveHouseRow& passiveHouseRow(int row);

// The zero-energy house's window and page keep their own Swedish words in every language.
/// Electricity, other fuels, district heating, district cooling, the sum and the balance.
const std::array<QString, 6>& zeroEnergyRowNames();
/// The weighting factors of the four carriers as the window writes them.
const std::array<QString, 4>& zeroEnergyWeights();
inline constexpr const char* zeroEnergyUnit = "kWh/m².ATemp";

/// The value of a row as the record gives it, automatic or entered; the sum for row 4.
float rowValue(PassiveHouseCheck& check, const FEBY12_PAM_Class& record, int row);
/// Stores an entered value; rows that are automatic, and the sum, keep theirs.
void setRowValue(PassiveHouseCheck& check, FEBY12_PAM_Class& record, int row, float value);
/// The automatic flag of a row that has one.
StoredFlag& rowAuto(FEBY12_PAM_Class& record, int row);
/// Whether a delivered-energy row (0..3) counts for the heating that the record names.
bool energyRowShown(const FEBY12_PAM_Class& record, int row);

/// The captions of the two methods of the heat-loss requirement, and of the three climate zones.
QString heatLossMethodCaption(HeatLossLimitBasis basis);
QString climateZoneCaption(int zone);
/// "Kiruna Flygplats - -24,3"
QString stationCaption(int station);

/// What the verdict compares.
struct PassiveHouseFigures {
    std::optional<float> heatLossLimit;  ///< W/m²; none where the site gives none
    std::optional<float> energyLimit;    ///< kWh/m² a year
    float heatLoss = 0;                  ///< the building's heat-loss number, W/m²
    float energy = 0;                    ///< its weighted delivered energy, kWh/m² a year
    PassiveHouseLevel level = PassiveHouseLevel::Passivhus;
    HeatLossLimitBasis heatLossBasis = HeatLossLimitBasis::ClimateZone;
};
/// The figures of a record, with its delivered energy summed afresh.
PassiveHouseFigures passiveHouseFigures(FEBY12_PAM_Class record, const PassiveHouseSources& sources);
/// The four lines under the table: both requirements, or what they wait for, and both figures.
QStringList passiveHouseLines(const PassiveHouseFigures& figures);
/// One bar for each figure against its requirement, red where it is exceeded and else green.
void drawPassiveHouseVerdict(const Canvas& canvas, const PassiveHouseFigures& figures);

/// The record on one page, laid out as its window.
Printout passiveHouseSheet(const FEBY12_PAM_Class& record, const PassiveHouseSources& sources);
/// The zero-energy balance on one page, laid out as its window.
Printout zeroEnergySheet(const FEBY12_Nollenergihus_Class& record, const PassiveHouseSources& sources);

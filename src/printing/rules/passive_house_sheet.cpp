#include "printing/rules/passive_house_sheet.h"

#include <array>
#include <cmath>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "printing/pages/page.h"
#include "project/rules/passive_house_stations.h"

namespace {

constexpr const char* energyUnit = zeroEnergyUnit;

const std::array<PassiveHouseRow, passiveHouseRows> rows{{
    {31880, energyUnit, true},   // Electricity
    {31881, energyUnit, true},   // Other fuels
    {31882, energyUnit, true},   // District heating
    {31883, energyUnit, true},   // District cooling
    {31884, energyUnit, false},  // Total
    {31885, "W/m²·°C", true},    // Mean U-value
    {31886, "m²", true},         // Enclosing area
    {31887, "l/s·m²", true},     // Leakage flow at 50 Pa
    {31888, "l/s", false},       // Unbalanced flow
    {31889, "-", false},         // Coefficient e
    {31890, "-", false},         // Coefficient f
    {31891, "l/s", true},        // Ventilation flow
    {31892, "-", true},          // Mean efficiency
}};

QString fixed(float value, int decimals) { return formatFixed(value, decimals); }

// Places on the page, in the window's twips: 500 to a centimetre across and 600 down, from 2 cm and 5 cm.
struct Place {
    double left, top;
};
QPointF onPaper(Place place, double across = 500) { return {place.left / across + 2, place.top / 600 + 5}; }

constexpr double nameLeft = 360, valueLeft = 2280, unitLeft = 4320, autoLeft = 6120, rightLeft = 4800;
double rowTop(int row) { return 1920 + 360 * row; }

const TextStyle paperText{.size = 9, .align = Qt::AlignLeft | Qt::AlignTop};

QString autoOrManual(bool automatic) { return Strings(automatic ? 31830 : 31909); }  // Auto, Manual

}  // namespace

const PassiveHouseRow& passiveHouseRow(int row) { return rows.at(static_cast<std::size_t>(row)); }

const std::array<QString, 6>& zeroEnergyRowNames() {
    static const std::array<QString, 6> names{"El",        "Övrigt bränsle", "Fjärrvärme",
                                              "Fjärrkyla", "Summa",          "Balans"};
    return names;
}

const std::array<QString, 4>& zeroEnergyWeights() {
    static const std::array<QString, 4> weights{"2.5", "1", "0.8", "0.4"};
    return weights;
}

float rowValue(PassiveHouseCheck& check, const FEBY12_PAM_Class& record, int row) {
    switch (row) {
        case 0: return check.E_el();
        case 1: return check.E_ö();
        case 2: return check.E_fjv();
        case 3: return check.E_kyla();
        case 4: return record.E_sum_;
        case 5: return check.UM();
        case 6: return check.Aomslut();
        case 7: return check.LäckageFlöde();
        case 8: return record.OBalans_LäckageFlöde;
        case 9: return record.Koefficient_E;
        case 10: return record.Koefficient_F;
        case 11: return check.VentilationsFlöde();
        case 12: return check.VentilationsEfficiency();
        default: return 0;
    }
}

void setRowValue(PassiveHouseCheck& check, FEBY12_PAM_Class& record, int row, float value) {
    if (passiveHouseRow(row).hasAuto && rowAuto(record, row)) return;
    switch (row) {
        case 0: check.setE_el(value); break;
        case 1: check.setE_ö(value); break;
        case 2: check.setE_fjv(value); break;
        case 3: check.setE_kyla(value); break;
        case 5: check.setUM(value); break;
        case 6: check.setAomslut(value); break;
        case 7: check.setLäckageFlöde(value); break;
        case 8: record.OBalans_LäckageFlöde = value; break;
        case 9: record.Koefficient_E = value; break;
        case 10: record.Koefficient_F = value; break;
        case 11: check.setVentilationsFlöde(value); break;
        case 12: check.setVentilationsEfficiency(value); break;
        default: break;
    }
}

StoredFlag& rowAuto(FEBY12_PAM_Class& record, int row) {
    switch (row) {
        case 0: return record.E_el_Auto;
        case 1: return record.E_ö_Auto;
        case 2: return record.E_fjv_Auto;
        case 3: return record.E_kyla_Auto;
        case 5: return record.UM_Auto;
        case 6: return record.AOMSLUT_Auto;
        case 7: return record.LäckageFlöde_Auto;
        case 11: return record.VentilationsFlöde_Auto;
        case 12: return record.VentilationsEfficiency_Auto;
        default: throw std::out_of_range("a row without an automatic value");
    }
}

bool energyRowShown(const FEBY12_PAM_Class& record, int row) {
    switch (row) {
        case 0: return record.El_värmd || record.Blandade;
        // A building heated by neither electricity nor mixed fuels counts its own fuels beside district
        // heating.
        case 1: return record.Blandade || !record.El_värmd;
        case 2: return !record.El_värmd;
        case 3: return record.Blandade;
        default: return true;
    }
}

QString heatLossMethodCaption(HeatLossLimitBasis basis) {
    // Use the requirement based on the climate zone, or on DVUT
    return Strings(basis == HeatLossLimitBasis::ClimateZone ? 31893 : 31894);
}

QString climateZoneCaption(int zone) {
    // I - Northern Sweden, II - Central Sweden, III - Southern Sweden
    return zone >= 1 && zone <= 3 ? Strings(31895 + zone) : QString();
}

QString stationCaption(int station) {
    if (station < 1 || station > DUT_Antal()) return {};
    return DUT_ORT(station) + " - " + numberText(DUT_DUT(station, 12));
}

PassiveHouseFigures passiveHouseFigures(FEBY12_PAM_Class record, const PassiveHouseSources& sources) {
    PassiveHouseCheck check(record, sources);
    check.SetSumEnergy();
    return {.heatLossLimit = check.Krav_Värmeförlusttal(),
            .energyLimit = check.Krav_MaxElFörbrukning(),
            .heatLoss = check.VFTdvut(),
            .energy = record.E_sum_,
            .level = record.Style,
            .heatLossBasis = record.CalcMethod_I};
}

QStringList passiveHouseLines(const PassiveHouseFigures& figures) {
    // Max heat-loss number is %1; Max energy use is %1; or, without the zone or station they come from, Max
    // heat-loss number: choose the climate zone (the site), Max energy use: choose the climate zone
    const bool byZone = figures.heatLossBasis == HeatLossLimitBasis::ClimateZone;
    return {figures.heatLossLimit ? Strings(31899).arg(numberText(*figures.heatLossLimit))
                                  : Strings(byZone ? 31976 : 31977),
            figures.energyLimit ? Strings(31900).arg(numberText(*figures.energyLimit)) : Strings(31978),
            Strings(31901).arg(fixed(figures.heatLoss, 2)),  // The building's heat-loss number is %1
            Strings(31902).arg(fixed(figures.energy, 1))};   // The building's energy use is %1
}

namespace {

/// One figure's bar against its requirement, on x from `left` to `left` + 1 of a canvas scaled 0 to 100 high.
struct VerdictGroup {
    double left;
    QString caption;
    float value;
    std::optional<float> limit;  ///< none: the axes alone
    int tickStep;
    bool showBar;
};

void drawGroup(const Canvas& canvas, const VerdictGroup& group) {
    const Stroke black;
    const double x = group.left;
    canvas.line({x, 0}, {x + 1, 0}, black);
    canvas.line({x, 0}, {x, 100}, black);
    const TextStyle hanging{.size = 8, .align = Qt::AlignLeft | Qt::AlignTop};
    canvas.text({x, 0}, group.caption, hanging);
    const int top = group.limit ? roundToInt16(1.5 * *group.limit) : 0;
    // No requirement, or one so near 0 that the scale would have no height. A negative one makes a scale
    // turned upside down: no ticks, a building above it fills its bar, and the line stands where it falls.
    if (top == 0) return;
    for (int k = 0; k <= top; k += group.tickStep)
        canvas.line({x, 100.0 * k / top}, {x - 0.05, 100.0 * k / top});

    const double textHeight = canvas.textSize("O", hanging).height();
    if (group.showBar) {
        const bool exceeded = group.value > *group.limit;
        const double height = exceeded && group.value > top ? 100 : 100.0 * group.value / top;
        const QRectF bar(QPointF(x + 0.1, 0), QPointF(x + 0.9, height));
        canvas.box(bar, {.colour = exceeded ? QColor(255, 0, 0) : QColor(0, 255, 0)}, black);
        canvas.text({x + 0.2, height + textHeight}, fixed(group.value, 1), hanging);
    }
    const double mark = 100.0 * *group.limit / top;
    canvas.line({x + 1, mark}, {x - 0.1, mark}, black);
    canvas.text({x + 1.2, mark + textHeight}, Strings(31905), hanging);  // Max
    canvas.text({x + 1.2, mark}, fixed(*group.limit, 1), hanging);
}

}  // namespace

void drawPassiveHouseVerdict(const Canvas& canvas, const PassiveHouseFigures& figures) {
    const Canvas scaled = canvas.scaled({.left = -1, .right = 4, .top = 110, .bottom = -10});
    const bool heatLossBar =
        figures.level == PassiveHouseLevel::MiniEnergihus || std::abs(figures.heatLoss) < 1'000'000;
    drawGroup(scaled,
              {0, Strings(31903), figures.heatLoss, figures.heatLossLimit, 1, heatLossBar});  // Heat loss
    drawGroup(scaled, {2, Strings(31904), figures.energy, figures.energyLimit, 5, true});     // Energy use
}

Printout passiveHouseSheet(const FEBY12_PAM_Class& record, const PassiveHouseSources& sources) {
    return [record, sources](PrintJob& job) {
        FEBY12_PAM_Class shown = record;
        PassiveHouseCheck check(shown, sources);
        check.SetSumEnergy();
        const bool mini = shown.Style == PassiveHouseLevel::MiniEnergihus;
        // Mini-energy or passive house, on the upper line over an empty second one.
        const Page page = job.newPage({.title = Strings(mini ? 31906 : 31907), .subtitle = QString()});
        const auto print = [&](Place place, const QString& text) {
            page.canvas().text(onPaper(place), text, paperText);
        };

        print({shown.CalcMethod_I == HeatLossLimitBasis::ClimateZone ? nameLeft : rightLeft, 120},
              heatLossMethodCaption(shown.CalcMethod_I));
        print({nameLeft, 480}, Strings(31895));  // Climate zone
        print({valueLeft, 480}, climateZoneCaption(check.Klimatzon()));
        print({nameLeft, 840}, Strings(31823));               // DVUT of the site
        print({valueLeft, 840}, fieldText(check.DVUT_12()));  // as its box shows it
        print({unitLeft, 840}, "C");
        print({rightLeft + 1440, 840}, stationCaption(check.Ort()));
        print({nameLeft, 1200}, Strings(31827));  // Operating time
        print({valueLeft, 1200}, fieldText(shown.Verksamhetstid));
        print({unitLeft, 1200}, Strings(31828));  // hours/week
        print({nameLeft, 1560}, Strings(31829));  // Annual energy delivered to the building
        if (shown.El_värmd) print({8640, rowTop(0)}, Strings(31832));  // Electrically heated building
        if (shown.Blandade) print({8640, rowTop(1)}, Strings(31833));  // Mixed fuels

        for (int row = 0; row < passiveHouseRows; ++row) {
            if (row < sumRow && !energyRowShown(shown, row)) continue;
            const PassiveHouseRow& kind = passiveHouseRow(row);
            const double top = rowTop(row);
            print({nameLeft, top}, Strings(kind.name));
            const float value = rowValue(check, shown, row);
            print({valueLeft, top}, row == sumRow ? fixed(value, 1) : fieldText(value));
            print({unitLeft, top}, row == 7 && shown.LäckageFlöde_Auto ? "l/s" : kind.unit);
            if (kind.hasAuto) print({autoLeft, top}, autoOrManual(rowAuto(shown, row)));
        }
        const QStringList lines = passiveHouseLines(passiveHouseFigures(shown, sources));
        const double first = mini ? 7320 : 7200;
        for (int line = 0; line < lines.size(); ++line) print({nameLeft, first + 360 * line}, lines[line]);
    };
}

Printout zeroEnergySheet(const FEBY12_Nollenergihus_Class& record, const PassiveHouseSources& sources) {
    return [record, sources](PrintJob& job) {
        FEBY12_Nollenergihus_Class shown = record;
        ZeroEnergyCheck check(shown, sources);
        // The title stands on the upper line, over an empty second one.
        const Page page = job.newPage({.title = "Nollenergihus FEBY12", .subtitle = QString()});
        const auto print = [&](Place place, const QString& text) {
            page.canvas().text(onPaper(place, 600), text, paperText);
        };
        const auto& names = zeroEnergyRowNames();
        const auto automatic = [](bool on) { return QString(on ? "Auto" : "Manuell"); };
        constexpr double bought = 2280, boughtAuto = 3720, made = 4680, madeAuto = 6120, unit = 7080,
                         weight = 9000;
        print({bought, 240}, "Köpt energi");
        print({made, 240}, "Producerad energi");
        print({weight, 240}, "Vägning");
        const std::array<FEBY12_Nollenergihus_E_Class*, 4> lines{&check.E_el(), &check.E_ö(), &check.E_fjv(),
                                                                 &check.E_kyla()};
        for (int row = 0; row < 4; ++row) {
            const FEBY12_Nollenergihus_E_Class& line = *lines[static_cast<std::size_t>(row)];
            const double top = 600 + 360 * row;
            print({nameLeft, top}, names[row]);
            print({bought, top}, numberText(line.Till));  // as its box shows it
            print({boughtAuto, top}, automatic(line.Till_Auto));
            print({made, top}, numberText(line.Från));
            print({madeAuto, top}, automatic(line.Från_Auto));
            print({unit, top}, zeroEnergyUnit);
            print({weight, top}, zeroEnergyWeights()[row]);
        }
        const float in = E_Sum_Till(shown), out = E_Sum_Från(shown);
        print({nameLeft, 2040}, names[4]);
        print({bought, 2040}, fixed(in, 2));
        print({made, 2040}, fixed(out, 2));
        print({unit, 2040}, zeroEnergyUnit);
        print({nameLeft, 2400}, names[5]);
        print({bought, 2400}, fixed(in - out, 2));
        print({unit, 2400}, zeroEnergyUnit);
    };
}

#pragma once

// The older report of the specific energy use, worded once for the window and the printed sheet.

#include <QStringList>

#include "engine/rules/legacy_figures.h"

class PrintJob;

/// A term of a sum, for the day, the night and the whole day. Read from the top, the signs make the sum.
struct LegacyTableLine {
    QString sign;  ///< "", "+", "-", "=>" or the Estonian weighting
    QString caption;
    QString day, night, whole;  ///< kWh/m²; empty where not known
    bool isSum = false;
};

struct LegacyTableGroup {
    QString heading;
    QList<LegacyTableLine> lines;
};

struct LegacyReport {
    QString title;         ///< with the rule version
    QString buildingType;  ///< with its requirement
    QString zone;          ///< with the climate
    bool showsRules = true;
    QList<LegacyTableGroup> groups;  ///< heating, cooling, property electricity, specific energy, tenants'
    QStringList flowLines;           ///< the addition for a high air flow
    QStringList powerLines;          ///< the installed electric power and its limit
    QStringList otherLines;          ///< mean U-value, power, electric heating
    bool oversizedOpenings = false;  ///< a part's openings and area bridges exceed its area
    QString lightingShare;           ///< what the share of the lighting means
    QString machineShare;            ///< the same of the equipment

    // What the settings show beside the choices
    QString electricCaption;     ///< of the choice of electric heating
    QString lightingCaption;     ///< of the lighting share
    QString machineCaption;      ///< of the equipment share
    QString restCaption;         ///< what the rest of either is
    QString meanFlowText;        ///< the mean flow as counted, l/s·m²
    QString flowAdditionText;    ///< how the addition comes about
    QString installedPowerText;  ///< kW
};

/// The zone options of a version, from the south.
QStringList legacyZoneCaptions(int version);
/// The tool tips of the four zones of BBR 22 and BBR 24, from the south.
QStringList legacyZoneCounties();
/// The versions of the older report, in the order of its list.
QStringList legacyVersionNames();
/// The building types of BBR 22 and BBR 24.
QStringList legacyBuildingTypeNames();
/// The ways to the mean flow.
QStringList legacyFlowChoiceNames();

/// The colour of a zone option of BBR 22 and BBR 24, which count from the south: option 0 is zone 4.
QColor legacyZoneColour(int zoneOption);
/// The same for the version's own options.
QColor legacyOptionColour(int version, int zoneOption);

LegacyReport legacyReport(const LegacyChoices& choices, const Project& project, const Run& run,
                          const QString& climateName);

void printLegacyReport(PrintJob& job, const LegacyReport& report);

/// The warning that a part's windows, doors and area bridges exceed its area, in Swedish in every language.
QString oversizedOpeningsWarning();

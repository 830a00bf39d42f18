#pragma once

// The field lists of what a project holds besides the building: its site, costs, older rules and stored runs.

#include <algorithm>
#include <limits>

#include "core/filing_steps.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/stored_string.h"
#include "project/economy.h"
#include "project/project_site.h"
#include "project/rules/legacy_rules.h"
#include "project/stored_runs.h"

/// The 16-bit site number has room for the built-in sites only. Any other is found in the text before it,
/// which a reader that is given `storedText` keeps there as filed.
template <class Filer>
void siteNumberFields(Filer& file, Filed<Filer, ProjectSite> site, QString* storedText = nullptr) {
    constexpr std::int32_t seeText = 6;
    const bool hasTexts = file.version() >= 200201;
    QString text = QString::number(site.climate.Kl_SiteNr);
    auto number = static_cast<std::int16_t>(std::min(site.climate.Kl_SiteNr, seeText));
    if (hasTexts) {
        file(text, site.climateName);
        file.template spare<QString>(2, site.climateName);
    }
    file(number);
    if constexpr (Filer::reading) {
        if (storedText && hasTexts) *storedText = text;
        const double siteNr = hasTexts && number >= seeText ? TextToValue(text) : number;
        // No site has a number beyond a whole number's range: such a text is a damaged file, which fails.
        if (std::abs(siteNr) > std::numeric_limits<std::int32_t>::max()) file.fail("impossible site number");
        site.climate.Kl_SiteNr = roundToInt(siteNr);
    }
}

template <class Filer>
void economyClosingFields(Filer& file, Filed<Filer, EconomyLocks> locks, Filed<Filer, QString> comment) {
    fileFlags(file, locks.prisfix, locks.Ökningsfix, locks.rentfix, locks.periodfix);
    codedLines(file, comment);
}

template <class Filer>
void economyFields(Filer& file, Filed<Filer, Economy> economy) {
    auto& own = economy.KalkylInst;
    file(own.EnergyCost, own.Energiprisökning, own.kostnadt, own.InvestCost, own.Kalkylränta,
         own.Kalkylperiod);
    economyClosingFields(file, own.locks, own.Comment);

    auto& reference = economy.RefKalkyl;
    file(reference.värmemängd, reference.elmängd, reference.kylmängd);
    fileFlags(file, reference.Cool);
    file(reference.pris, reference.ökning, reference.Kost, reference.Period, reference.Ränta);
    economyClosingFields(file, reference.locks, reference.Comment);
}

template <class Filer>
void storedRunFields(Filer& file, Filed<Filer, StoredRuns> runs) {
    fileChoice(file, runs.StaplesPropNrOfCol, StoredRunSlots::first, StoredRunSlots::last);
    for (auto& run : runs.slot) {
        file(run.name, run.fileName);
        for (StoredFigure figure : Range<StoredFigure::HeatPower, StoredFigure::PreviousCoolFactor>{})
            file(run.StoredData(figure));
    }
}

template <class Filer>
void legacyRuleFields(Filer& file, Filed<Filer, LegacyRules> rules) {
    auto& values = rules.BBRMinne;
    fileAsReals(file, values.lightingShare, values.machineShare, values.buildingCode,
                values.installedElectricPower, values.version, values.zone, values.airFlowChoice,
                values.electricHeating, values.showRequirements, values.useHeatingUnits, values.designAirFlow,
                values.ownMeanAirFlow, values.ownFreeCooling);
    file.template spare<float>(2);
    file(rules.BBR_Part, rules.BBR_Text.buildingCode, rules.BBR_Text.zone, rules.BBR_Text.airFlowChoice);
}

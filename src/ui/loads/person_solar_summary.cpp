#include "ui/loads/person_solar_summary.h"

#include <QDialogButtonBox>
#include <QPushButton>

#include "core/number_format.h"
#include "core/texts.h"
#include "results/run.h"

using enum DayPart;

PersonSolarSummary::PersonSolarSummary(const Run* run, QWidget* parent)
    : Dialog(Strings(30560), parent, Buttons::Cancel) {  // Person and solar loads
    setObjectName("Persol");
    setCaptions({}, Strings(30119));  // Cancel
    // The day type in force; with the week split, its working days and weekends weighted 5/7 and 2/7.
    const bool split = run && run->Pl_DayTypeSplit;
    int row = 0;
    for (const auto& [term, heading] :
         {std::pair(Term::SolarPart, 30561), std::pair(Term::PersonPart, 30562)}) {
        form().heading(Strings(heading));  // Solar radiation; Heat given off by persons
        // kWh/m², the total of the day and night as they are, before either is rounded
        const auto energy = [run, term, split](std::optional<DayPart> part) {
            if (!run) return 0.F;
            const auto of = [&](DayType dayType) {
                const FysikalClass& gains = run->day(dayType).RunResult.terms(term);
                return part ? gains.Ene(*part) : gains.Ene(Day) + gains.Ene(Night);
            };
            if (!split) return of(DayType::Workday) / 1000;
            return (5 * of(DayType::Workday) + 2 * of(DayType::Weekend)) / 7000;
        };
        // "Dag-tid: 12,3 kWh/m2"; night; in all
        for (const auto& [part, caption] :
             {std::pair(std::optional(Day), 32748), std::pair(std::optional(Night), 32749),
              std::pair(std::optional<DayPart>(), 32756)}) {
            form().note(Strings(caption).arg(formatFixed(energy(part), 1))).named(QString("Tr%1").arg(row++));
        }
    }
}

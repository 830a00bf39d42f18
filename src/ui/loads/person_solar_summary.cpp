#include "ui/loads/person_solar_summary.h"

#include "core/number_format.h"
#include "core/texts.h"
#include "results/run.h"

using enum DayPart;

PersonSolarSummary::PersonSolarSummary(const Run* run, QWidget* parent)
    : Dialog(Strings(30560), parent, Buttons::Close) {  // Person and solar loads
    setObjectName("Persol");
    QList<DayType> shown{DayType::Workday};
    if (run && run->Pl_DayTypeSplit) shown << DayType::Weekend;
    int row = 0;
    for (const auto& [term, heading] :
         {std::pair(Term::SolarPart, 30561), std::pair(Term::PersonPart, 30562)}) {
        Form group = form().group(Strings(heading));  // Solar radiation; Heat from persons
        if (shown.size() > 1) group.headings({Strings(30509), Strings(30510)});  // Working day; Weekend
        // kWh/m², the total of the day and night as they are, before either is rounded
        const auto energy = [run, term](DayType dayType, std::optional<DayPart> part) {
            if (!run) return 0.F;
            const FysikalClass& gains = run->day(dayType).RunResult.terms(term);
            return (part ? gains.Ene(*part) : gains.Ene(Day) + gains.Ene(Night)) / 1000;
        };
        // Day; Night; In all
        for (const auto& [part, caption] :
             {std::pair(std::optional(Day), 30563), std::pair(std::optional(Night), 30564),
              std::pair(std::optional<DayPart>(), 30565)}) {
            QList<LiveText> values;
            for (const DayType dayType : shown) values << LiveText(formatFixed(energy(dayType, part), 1));
            group.figures(Strings(caption), values, "kWh/m²").named(QString("Tr%1_").arg(row++));
        }
    }
    form().alignGroups();
}

#include "ui/hvac/ventilation/hygiene_flow_dialog.h"

#include "core/number_format.h"
#include "core/texts.h"

HygieneFlowDialog::HygieneFlowDialog(const Project& project, QWidget* parent)
    : Dialog(Strings(30498), parent) {  // Calculate hygiene flows
    setModal(false);
    Options rules{{HygieneRule::AreaAndPersons, Strings(30495)}};  // Work environment authority (…)
    for (const HygieneRule rule :
         {HygieneRule::Persons8, HygieneRule::Persons10, HygieneRule::Persons12, HygieneRule::Persons15})
        rules << Option(rule, Strings(30496).arg(rateOf(rule).perPerson));  // %1 l/s per person
    Form frame = form().group(Strings(24378));                              // Frame1, as the frame was drawn
    frame.widget()->setObjectName("Frame1");
    frame
        .radios({},
                {[this] { return static_cast<int>(rule_); },
                 [this, &project](int rule) {
                     rule_ = static_cast<HygieneRule>(rule);
                     flows_ = hygieneFlows(project, rule_);
                 }},
                rules)
        .named("SelOption");
    flows_ = hygieneFlows(project, rule_);
    int shown = 0;
    for (const Season season : seasons)
        for (const DayPart part : dayParts) {
            // Day, Night; in summer, in winter
            const QString when = Strings(part == DayPart::Day ? 30490 : 30491);
            const QString inSeason = Strings(season == Season::Summer ? 30493 : 30492);
            Row line = form().note([=, this] {
                // %1 %2 on working days gives a flow of %3 l/s·m²
                return Strings(30494).arg(when, inSeason,
                                          formatFixed(flows_(DayType::Workday, part, season), 2));
            });
            // One line each, so that a flow keeps its unit beside it.
            static_cast<QLabel*>(line.control())->setWordWrap(false);
            line.named(QString("ResText%1_").arg(shown++));
        }
    form().note(Strings(24379)).named("Label1");  // the label keeps the caption it was drawn with
    setCaptions(Strings(30497), Strings(23227));  // Use the flows as hygiene flows; Avbryt
}

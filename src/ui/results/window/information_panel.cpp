#include "ui/results/window/information_panel.h"

#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"

Inoomdiagram::Inoomdiagram(QWidget* parent) : Dialog(caption, parent, Buttons::None) {
    setModal(false);
    setMinimumWidth(340);
    form().headings({nameOf(DayPart::Day), nameOf(DayPart::Night)});
    // The panel is always filled before it is shown, so its figures never stand empty as "-.-".
    const auto add = [&](int label, auto value, int decimals, const QString& unit) {
        QList<LiveText> texts;
        for (DayPart part : dayParts)
            texts << [=, this] { return formatFixed(points_(part).*value, decimals); };
        return form().figures(Strings(label), texts, unit);
    };
    add(1831, &DurationPoint::fictiveTemp, 1, "°C");                    // Fictive temperature
    add(1830, &DurationPoint::outdoorTemp, 1, "°C");                    // Outdoor temperature
    add(1829, &DurationPoint::hours, 0, Strings(1056)).named("hours");  // Time, hours
}

void Inoomdiagram::fill(const ClassStatistics& statistics, double share) {
    for (DayPart part : dayParts) points_(part) = durationPoint(statistics, part, share);
    refresh();
}

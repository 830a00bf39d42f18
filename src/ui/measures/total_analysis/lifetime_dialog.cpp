#include "ui/measures/total_analysis/lifetime_dialog.h"

#include <QColorDialog>
#include <QPixmap>

#include "core/texts.h"
#include "printing/canvas/style.h"
#include "ui/kit/widgets.h"

namespace {

constexpr int classesInFirstColumn = 12;

}  // namespace

LifetimeDialog::LifetimeDialog(const TotalAnalysClass& package, QWidget* parent)
    : DraftDialog(Strings(28550), lifetimesOf(package), parent) {  // Lifetimes
    setCaptions(Strings(23226), Strings(23222));                   // Ok, Cancel
    LifetimeDraft& lifetimes = draft();
    auto* less = bindings().button("-", [&] { lifetimes.count = std::max(lifetimes.count - 1, 1); });
    auto* more =
        bindings().button("+", [&] { lifetimes.count = std::min(lifetimes.count + 1, LifetimeDraft::most); });
    less->setObjectName("AntalBrukstiderSub");
    more->setObjectName("AntalBrukstiderAdd");
    form()
        .number(Strings(28551), lifetimes.count,  // Number of lifetimes
                {.decimals = 0, .min = 1, .max = LifetimeDraft::most, .clamp = true})
        .append(less)
        .append(more)
        .named("AntalBrukstiderLabelText");

    QList<Form> columns = form().columns({0, 0});
    for (int column = 0; column < 2; ++column) {
        Form table = columns[column];
        const int first = column == 0 ? 1 : classesInFirstColumn + 1;
        const int last = column == 0 ? classesInFirstColumn : LifetimeDraft::most;
        table
            .headings({Strings(28552), Strings(28553)})  // Time [years], Colour
            .visibleIf([&lifetimes, first] { return lifetimes.count >= first; });
        for (int n = first; n <= last; ++n) {
            auto* years =
                bindings().number([&lifetimes, n]() -> float& { return lifetimes.classes(n).BrukstidsTid; },
                                  {.min = 1, .max = spans::years.max});
            years->setObjectName(QString("BrukstiderÅrText%1").arg(n - 1));
            table
                .cells(Strings(28554).arg(n), {years, colourButton(n)})  // Lifetime%1
                .visibleIf([&lifetimes, n] { return n <= lifetimes.count; });
        }
    }
    form()
        .check(Strings(28555), lifetimes.AnvändBrukstidsfärg)
        .named("AnvändBrukstidsfärg");  // Colour by lifetime
    form()
        .check(Strings(28556), lifetimes.DrawBruksLines)
        .named("DrawBruksLines");  // 0 % line of each lifetime
}

QWidget* LifetimeDialog::colourButton(int lifetimeClass) {
    const auto colour = [this, lifetimeClass]() -> std::int32_t& {
        return draft().classes(lifetimeClass).BrukstidsFärg;
    };
    QPushButton* button = bindings().button({}, [this, colour] {
        const QColor chosen = QColorDialog::getColor(colourFromNumber(colour()), this);
        if (chosen.isValid()) colour() = numberOfColour(chosen);
    });
    button->setObjectName(QString("BrukstiderFärgText%1").arg(lifetimeClass - 1));
    button->setAccessibleName(Strings(28553));  // Colour
    bindings().watch(button, [button, colour] {
        QPixmap swatch(40, 14);
        swatch.fill(colourFromNumber(colour()));
        button->setIcon(swatch);
        button->setIconSize(swatch.size());
    });
    return button;
}

bool LifetimeDialog::editIn(TotalAnalysClass& package, QWidget* parent) {
    const std::optional<LifetimeDraft> edited = LifetimeDialog(package, parent).edit();
    if (edited) keepLifetimes(package, *edited);
    return edited.has_value();
}

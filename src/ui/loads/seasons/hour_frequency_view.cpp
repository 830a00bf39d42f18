#include "ui/loads/seasons/hour_frequency_view.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/workspace.h"

QColor hourCountColour(double hours) {
    if (hours <= 0) return QColor(255, 255, 255);
    if (hours <= 20) return QColor(255, 255, 0);
    if (hours <= 100) return QColor(192, 64, 0);
    if (hours <= 500) return QColor(255, 0, 0);
    if (hours <= 1000) return QColor(255, 0, 255);
    return QColor(0, 0, 255);
}

std::pair<float, float> temperatureSpan(const ClimateClass& climate) {
    int low = 101, high = -101;
    for (DayPart part : dayParts)
        for (int c : tempClasses)
            if (climate.Kl_ClassHoursHeavy(part, 1, c) != 0) low = std::min(low, c), high = std::max(high, c);
    if (low > high) return {0, 0};
    return {low / 2.0F, high / 2.0F};
}

koll::koll(const ClimateClass& climate, QWidget* parent)
    : Dialog(Strings(120), parent, Buttons::Close), climate_(climate) {
    auto* scroll = new QScrollBar(Qt::Horizontal);
    scroll->setRange(-100, 100);
    scroll->setObjectName("HScroll1");
    scroll->setMinimumWidth(360);
    connect(scroll, &QScrollBar::valueChanged, this, [this](int value) {
        class_ = value;
        refresh();
    });
    form().add(Strings(32350), scroll);  // Temperature class
    // Temperature( … ) =
    form()
        .figure(Strings(1841),
                [this] {
                    return QString::number(class_) + " " + Strings(32351) + " " +
                           formatFixed(class_ / 2.0, 1) + " °C";
                })
        .named("Text1");

    Form counts = form().group(Strings(32352));       // Hours a year
    counts.headings({Strings(1022), Strings(1023)});  // DAY, NIGHT
    for (int series : heavinessSeries) {
        QList<QWidget*> cells;
        for (DayPart part : dayParts) {
            const auto hours = [this, part, series] {
                return climate_.Kl_ClassHoursHeavy(part, series, class_);
            };
            QLabel* cell = bindings().figure([hours] { return QString::number(hours()); });
            cell->setAutoFillBackground(true);
            bindings().watch(cell, [cell, hours] {
                QPalette palette = cell->palette();
                palette.setColor(QPalette::Window, hourCountColour(hours()));
                palette.setColor(QPalette::WindowText, hours() > 100 ? Qt::white : Qt::black);
                cell->setPalette(palette);
            });
            cell->setObjectName("Text2_" + QString::number((part == DayPart::Day ? 0 : 5) + series - 1));
            cells << cell;
        }
        counts.cells(Strings(1841 - series), cells);  // Frequency(0)= … Frequency(4)=
    }
    const auto [low, high] = temperatureSpan(climate);
    form().figure(Strings(32353), formatFixed(high, 1), "°C").named("Text3_0");  // MAX
    form().figure(Strings(1834), formatFixed(low, 1), "°C").named("Text3_1");    // MIN
    if (QPushButton* close = buttonBox()->button(QDialogButtonBox::Close))
        close->setText(Strings(1833));  // CANCEL
}

void showHourFrequency(QWidget* parent, Workspace& workspace) { koll(workspace.climate(), parent).exec(); }

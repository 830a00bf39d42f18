/*
 * Draws twelve months' loads as bars with QPainter. show() copies the year and asks for a repaint,
 * and paintEvent works everything out again from that copy and the widget's present size, so a
 * resize leaves nothing to bring up to date. It finds the scale first, then lays the months out
 * from left to right, and draws the axes and their labels last, over the bars.
 */
#include "ui/loads/user2017/year_load_diagram.h"

#include <QPainter>
#include <algorithm>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"

namespace {

const QColor summerColour(0, 192, 0), winterColour(60, 120, 210), betweenColour(150, 190, 150);
constexpr int monthRow = 11;  ///< the height of the months' initials, px
/// The initial of a month, 1 to 12, from its name in the chosen language.
QString initial(int month) { return Strings(10000 + month).left(1); }

}  // namespace

YearLoadDiagram::YearLoadDiagram(QWidget* parent) : QWidget(parent) { setObjectName("Gra_Year"); }

void YearLoadDiagram::show(const std::array<MonthLoad, 12>& year) {
    year_ = year;
    update();
}

void YearLoadDiagram::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFont font = painter.font();
    font.setPointSizeF(6.5);
    painter.setFont(font);
    float top = 0;
    for (const MonthLoad& month : year_) top = std::max({top, month.summer, month.winter});
    const QString label = formatFixed(top, 2);
    // The font has to be set before this, since the measured width of the label fixes the plot's
    // left edge.
    const double labelWidth = painter.fontMetrics().horizontalAdvance(label) + 4;
    // At a height of 100 px the plot runs from y = 2 to y = 88, and the initials take 89 to 100.
    const QRectF plot(labelWidth, 2, width() - labelWidth - 2, height() - monthRow - 3);
    const double dayWidth = plot.width() / daysPerYear;
    // A value equal to top reaches the plot's upper edge, half of it the middle. With no load
    // above 0, top stays 0 and the bars are flat, which avoids a division by zero.
    const auto barTop = [&](float value) {
        return top > 0 ? plot.bottom() - value / top * plot.height() : plot.bottom();
    };
    double monthLeft = plot.left();
    for (int month = 1; month <= 12; ++month) {
        const MonthLoad& load = year_[month - 1];
        double x = monthLeft;
        // The spring months go from winter to summer, the autumn months back.
        struct Part {
            float days, value;
            QColor colour;
        };
        Part parts[3] = {{load.winterDays, load.winter, winterColour},
                         {load.springAutumnDays, load.springAutumn(), betweenColour},
                         {load.summerDays, load.summer, summerColour}};
        if (month > 6) std::swap(parts[0], parts[2]);
        for (const Part& part : parts) {
            const double w = part.days * dayWidth;
            if (w <= 0) continue;
            painter.fillRect(QRectF(QPointF(x, barTop(part.value)), QPointF(x + w, plot.bottom())),
                             part.colour);
            x += w;
        }
        // The next month starts by calendar length and not where the parts ended, so the month
        // lines keep their places even if the parts' days don't add up to the month.
        const double monthWidth = DaysInMonth(month) * dayWidth;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(monthLeft, plot.bottom() + 1, monthWidth, monthRow), Qt::AlignCenter,
                         initial(month));
        if (month > 1) {
            painter.setPen(QColor(192, 192, 192));
            painter.drawLine(QPointF(monthLeft, plot.top()), QPointF(monthLeft, plot.bottom()));
        }
        monthLeft += monthWidth;
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRectF(0, plot.top() - 1, labelWidth - 2, monthRow), Qt::AlignRight | Qt::AlignTop,
                     label);
    painter.drawText(QRectF(0, plot.bottom() - monthRow + 1, labelWidth - 2, monthRow),
                     Qt::AlignRight | Qt::AlignBottom, "0");
}

#include "ui/runs/study_chart.h"

#include <QCategoryAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include "core/number_format.h"

StudyChart::StudyChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    // Wide enough for five captions in a row below the plot, whole in every language.
    setMinimumSize(760, 300);
    chart()->legend()->setAlignment(Qt::AlignBottom);
}

void StudyChart::show(const QString& parameter, const QStringList& steps, const QStringList& series,
                      const std::vector<std::vector<std::optional<double>>>& values, const QString& unit) {
    QChart* chart = this->chart();
    chart->removeAllSeries();
    // The chart gives a removed axis back to the caller.
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    // The axes write their figures with the user's decimal sign, not Qt's own point.
    QLocale figures = decimalSign() == u',' ? QLocale(QLocale::German) : QLocale::c();
    figures.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(figures);
    chart->setLocalizeNumbers(true);
    auto* x = new QValueAxis;
    x->setTitleText(parameter);
    x->setLabelFormat("%.6g");  // with the figures localised, a bare "%g" leaves the axis without any
    auto* y = new QValueAxis;
    y->setTitleText(unit);
    y->setLabelFormat("%.9g");  // a building's yearly kilowatt-hours in full, not as powers of ten
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    double low = 0, high = 1;
    bool first = true;
    double left = 0, right = 1;
    for (qsizetype row = 0; row < steps.size(); ++row) {
        const double at = QString(steps[row]).replace(',', '.').toDouble();
        left = row == 0 ? at : std::min(left, at);
        right = row == 0 ? at : std::max(right, at);
    }
    for (qsizetype s = 0; s < series.size(); ++s) {
        auto* line = new QLineSeries;
        line->setName(series[s]);
        for (std::size_t row = 0; row < values.size() && row < static_cast<std::size_t>(steps.size());
             ++row) {
            const auto& value = values[row][static_cast<std::size_t>(s)];
            if (!value) continue;
            const double at = QString(steps[static_cast<qsizetype>(row)]).replace(',', '.').toDouble();
            line->append(at, *value);
            if (first) low = high = *value, first = false;
            low = std::min(low, *value), high = std::max(high, *value);
        }
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    if (high == low) high = low + 1;
    if (right == left) right = left + 1;
    x->setRange(left, right);
    y->setRange(std::min(0.0, low), high * 1.05);
    y->applyNiceNumbers();  // round ticks, such as 0, 0.2, … 1.2, however the figures fall
}

#pragma once

#include <QChartView>
#include <QStringList>
#include <vector>

/// The chart of a parameter study: one line per series over the values of the range.
class StudyChart : public QChartView {
public:
    explicit StudyChart(QWidget* parent = nullptr);
    /// `values(row, series)`; rows not yet run are nothing and leave a gap.
    void show(const QString& parameter, const QStringList& steps, const QStringList& series,
              const std::vector<std::vector<std::optional<double>>>& values, const QString& unit);
};

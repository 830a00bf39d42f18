#pragma once

#include <QWidget>
#include <array>

#include "project/loads/internal_loads_2017_year.h"

/// A load kind's year in a small picture: each month's average day, its summer days in green, its winter days
/// in blue and its spring and autumn days between, under the months' initials.
class YearLoadDiagram : public QWidget {
public:
    explicit YearLoadDiagram(QWidget* parent = nullptr);
    void show(const std::array<MonthLoad, 12>& year);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<MonthLoad, 12> year_{};
};

#pragma once

#include <memory>

#include "printing/canvas/canvas.h"
#include "ui/kit/dialog.h"

class Workspace;
struct SVEBY16_ClimateClass;

/// The radiation of a Sveby site's hourly year over the hours of the day: a curve for every day whose mean
/// temperature falls in the chosen class, or the class's means as bars, with the share of the hours up to
/// each class across the month's range.
class HourlyRadiationWindow : public Dialog {
public:
    HourlyRadiationWindow(const Workspace& workspace, QWidget* parent);

    /// The lowest and highest class of the days of a month, 0 the year; none without days.
    std::optional<std::pair<int, int>> monthRange(int month) const;
    void chooseMonth(int month);
    int& chosenClass() { return class_; }

private:
    void draw(const Canvas& canvas) const;

    std::shared_ptr<const SVEBY16_ClimateClass> year_;
    int month_ = 0;
    int class_ = 0;
    bool means_ = false;
    bool simplified_ = false;
};

#pragma once

#include <memory>

#include "printing/canvas/canvas.h"
#include "ui/kit/dialog.h"

class Workspace;
struct SVEBY16_ClimateClass;

/// The radiation of a Sveby site's hourly year over the hours of the day: a curve for every day whose mean
/// temperature falls in the chosen class, or the class's means as bars, with the share of the hours up to
/// each class across the month's range. A tool of the developers, so its texts are its own and not
/// translated.
class HourlyRadiationWindow : public Dialog {
public:
    HourlyRadiationWindow(const Workspace& workspace, QWidget* parent);

    /// The lowest and highest class of the days of a month, 0 the year; none without days.
    std::optional<std::pair<int, int>> monthRange(int month) const;
    void chooseMonth(int month);
    int& chosenClass() { return class_; }
    /// Whether the side panel has been drawn: the first time day curves are.
    bool sidePanelDrawn() const { return sideDrawn_; }
    /// Whether the date markers still show: the means hide them for good.
    bool markersShown() const { return markersShown_; }

    /// The diagram, on a canvas of any size.
    void Draw_Rad(const Canvas& canvas) const;
    /// The side panel: the day's hours, the day part 08 to 18 in white.
    static void DrawToWere(const Canvas& canvas);

private:
    std::shared_ptr<const SVEBY16_ClimateClass> year() const;
    /// The days of the chosen class, when there are two or more: then the diagram draws them.
    bool drawsDayCurves() const;

    const Workspace& workspace_;
    int month_ = 0;
    int class_ = 0;
    bool means_ = false;
    bool simplified_ = false;
    bool markersShown_ = true;
    bool sideDrawn_ = false;
};

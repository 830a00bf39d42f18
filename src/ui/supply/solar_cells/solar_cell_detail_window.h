#pragma once

#include <memory>

#include "core/settings/solar_cell_view.h"
#include "printing/canvas/canvas.h"
#include "project/project.h"
#include "results/solar_cells.h"
#include "ui/kit/beside_windows.h"
#include "ui/kit/dialog.h"

class Workspace;

/// The demand of the display channels and what the first field of solar cells gave them over one period,
/// W/m²: one entry per channel in the order of `solarChannels`.
struct SolarPeriod {
    QList<double> demand;   ///< 0 for a channel that is not shown
    QList<double> covered;  ///< shown or not
    double surplus = 0;
    double demandSum() const;
    double production() const;  ///< all that was covered and the surplus
};

/// A channel of the diagram: 0..8 the consumers 2..10, then three for each supply unit k from 3k + 6, its
/// radiator, ventilation and hot-water heat.
struct SolarChannel {
    int channel;
    int consumer;
};
std::vector<SolarChannel> solarChannels(int unitCount);

/// The periods of the diagram that `view` chooses: the hours of a day (or of the month's mean day), the days
/// or the hours of a month, the months (their mean days) or the days of the year.
QList<SolarPeriod> solarPeriods(const SolarCellYear& year, int unitCount, const SolarCellView& view);

/// The top of the power axis, W/m²: the chosen one, or the first of 1, 2, 5, 10 .. 1000 that holds `peak`,
/// else 2000.
double solarAxisTop(const SolarCellView& view, double peak);

/// The diagram of the periods that `view` chooses: the stacked demand of the channels, the production beside
/// or within it, and the outdoor temperature (tenths of a °C, by month, day and hour) against its own axis.
void drawSolarDetail(const Canvas& canvas, const SolarCellYear& year, const Project& project,
                     const SolarCellView& view, const PerHourOfYear<std::int16_t>* temperatures);

/// How the building's electricity was met hour by hour, day by day and month by month, with the priorities of
/// the first field of solar cells. It stands beside the other windows, and a priority changed in it is the
/// project's at once.
class SolarCellDetailWindow : public Dialog {
public:
    SolarCellDetailWindow(Workspace& workspace, QWidget* parent);
    ~SolarCellDetailWindow() override;

    /// The project as the window last took it, with its priorities.
    const Project& draft() const { return draft_; }
    const SolarCellYear& year() const { return *year_; }
    SolarCellView& view() { return view_; }

protected:
    bool event(QEvent* event) override;

private:
    /// Takes a month for the day list: the chosen day kept within it, and outside 2016 the year to be told
    /// once for each of its days.
    void chooseMonth(int month);
    void tellYear();
    /// Takes the project as it stands, with its first field of solar cells in use.
    void takeProject();
    void keepPriorities();
    void addRows(Form& side);
    void addChoices(Form& below);
    void redistribute();
    SolarCellUse& cells();
    bool electric(int unit) const;

    Workspace& workspace_;
    Opening opening_;  ///< the project as the window last took it
    Project draft_;
    SolarCellView view_;
    std::size_t field_ = 0;  ///< the first field of solar cells in use
    SolarCellUse noField_;   ///< the priorities shown where the project has no units
    std::shared_ptr<const SolarCellYear> year_;
    SolarCellUse distributed_;  ///< the priorities that `year_` was made with
    int yearNotesDue_ = 0;      ///< days of a month just chosen outside 2016, each told of the year
};

/// Opens the window, or says why there is nothing to show.
void showSolarCellDetail(QWidget* parent, Workspace& workspace);

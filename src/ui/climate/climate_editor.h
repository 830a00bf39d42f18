#pragma once

#include <optional>

#include "climate/own_climates.h"
#include "ui/climate/climate_sheet.h"
#include "ui/kit/dialog.h"

class QStackedWidget;
class Workspace;

/// The climate editor: the climate data window's pages, and pages that make an own climate from monthly
/// values or a short description of the year, or move the climate's mean temperature. What it makes is
/// written as a climate of the user's own, which then becomes the project's site.
class ClimateEditor : public Dialog {
public:
    enum Page { ClimateFile, DesignStations, EnergyStations, DegreeHourPage, Create, MonthValues, Simple };

    ClimateEditor(Workspace& workspace, QWidget* parent);

    void showPage(Page page);

    // What the pages show, for the tests.
    MonthInputs& monthInputs() { return months_; }
    const MadeClimate& monthlyPreview() const { return made_; }
    const MadeClimate& simplePreview() const { return simpleMade_; }

    /// "Skapa": the monthly values become the project's climate.
    void createFromMonths();
    /// "Skapa ett nytt klimat": the climate with its mean temperature moved by the change typed.
    void createShifted();
    void setShift(double shift) { shift_ = shift; }
    void setMode(MonthInputMode mode) { mode_ = static_cast<int>(mode); }
    void standardValues();

private:
    void addDegreeHourPage(Form form);
    void addCreatePage(Form form);
    void addMonthPage(Form form);
    void addSimplePage(Form form);
    void recompute();
    /// A mouse press in `box` makes it the one of the mean-temperature pair that leads.
    void pressLeads(QWidget* box, std::int16_t driver);
    /// Makes `climate` the project's site, as a climate of the user's own.
    void adopt(ClimateClass climate, const OwnClimateRecord& record, const QString& note);

    Workspace& workspace_;
    ClimateClass climate_;
    ClimateSheet sheet_;
    std::optional<OwnClimateRecord> own_;
    DegreeHourChoice heating_;
    DegreeHourChoice cooling_{.indoor = 20, .limit = 11, .heating = 0};

    MonthInputs months_;
    int mode_ = 1;
    int shownMonth_ = 0;
    int showAll_ = 0;
    MadeClimate made_;

    YearDescription simple_{.mean = {0, 0}, .halfWidth = {0, 0}};
    int simpleMode_ = 0;  ///< 0 mean and half-width given, 1 lowest and highest
    MadeClimate simpleMade_;

    double shift_ = 0;    ///< the change of the mean temperature, K
    double newMean_ = 0;  ///< the new annual mean temperature, °C
    QTabWidget* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;  ///< the tabs first, then the pages of the menu bar
};

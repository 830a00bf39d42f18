#pragma once

#include <array>
#include <functional>

#include "project/hvac/climate_control_draft.h"
#include "ui/hvac/flow_wizard/loss_figures.h"
#include "ui/kit/dialog.h"

class QTabWidget;
struct Run;
class Workspace;

/// The text that names a system type, or "SYSTEM" for a type that has none.
QString systemName(SystemType type);

/// The whole number at the start of a text, rounded down; 0 where it starts with none. Only a point is a
/// decimal sign.
int leadingWholeNumber(const QString& text);

/// What the wizard needs beside the draft.
struct WizardContext {
    const Run* last = nullptr;  ///< the latest calculation, or none
    /// The flow that keeps the room of the edited building below its highest temperature, l/s·m².
    std::function<float(const ClimateControlDraft&)> automaticFlow;
    float groundTemp = 8;  ///< below the base, °C
};

/// The climate-control system of one day type in the layout of 2012: when the day and the night start,
/// whether they differ, and the kind of fan, with pages on the supply air, the air flows, the fans, heat
/// recovery, cooling and the losses. Each page is a window of its own beside the main form, not modal, and
/// several may be open together; they all edit the one draft, and only the main form's Ok keeps it.
class FlowWizard : public DraftDialog<ClimateControlDraft> {
public:
    enum class Page {
        Main,
        AirTemp,
        AirFlow,
        FlowControl,
        FanType,
        HeatExchange,
        Cooling,
        FreeCooling,
        NightCooling,
        Losses,
        Sfp
    };

    FlowWizard(ClimateControlDraft draft, DayType dayType, WizardContext context, QWidget* parent);
    ~FlowWizard() override;

    /// Shows a page. The flow and supply-air pages first need the period they describe, as their buttons on
    /// the main form give it: 0 the whole day, 1 the day, 2 the night.
    void showPage(Page page, int period = 0);
    /// The page shown last.
    Page page() const { return page_; }
    /// The window of a page; none for the main form, which is the wizard itself.
    QDialog* pageWindow(Page page) const;

    QH5_2012_HVAC& settings() { return draft().Hvac2012Project(dayType_); }
    const QH5_2012_HVAC& settings() const { return draft().Hvac2012Project(dayType_); }
    SystemType systemType() const;

    /// The pages close with the main form: what they hold is the main form's copy, which its Ok has carried
    /// on or its Avbryt dropped.
    void done(int result) override;

protected:
    bool confirm() override;

private:
    struct FlowPage {
        int fromButton = 0;
        bool automatic = false;
        QString maxFlow, minFlow, breakPoint, hygFlow;
        int maxUnit = 0, minUnit = 0, hygUnit = 0;
        bool outdoorControlled = false, indoorControlled = false, onlyNightLow = false;
        /// The full flow's caption: as the page opens, once QH5 has chosen the flow, once the choice is left.
        enum class MaxFlowCaption { Start, Automatic, Typed } maxFlowCaption = MaxFlowCaption::Start;
        QString highFlow, lowFlow, highTemp, lowTemp;
        int controlUnit = 0;
    };
    struct LossPage {
        FanLossInputs fans;
        int supplyMotorPlace = 0, exhaustMotorPlace = 0;
        bool exhaustFanAfterExchanger = false;
        double lowLimit = 0;
        double efficiency = 75;
        bool transmission = false;
        std::array<bool, 12> rowOn{};
        std::array<double, 12> ua{};
        std::array<double, 12> fixedTemp{};
        std::array<double, 4> ductTemp{-20, 5, 16, 22};
        double flow = 1;
        int flowUnit = 0;
        double outdoor = -20;
        double seeTemp = 0;
        int shownClass = 0;
        int dayPart = 0;
    };

    Form addPage(Page page, const QString& title);
    void addMain();
    void addAirTemp();
    void addAirFlow();
    void addFlowControl();
    void addFanType();
    void addHeatExchange();
    void addLosses();
    void addLossFans(Form form);
    void addLossTransmission(Form form);
    void addLossRunValues(Form form);
    void addPlainPage(Page page, const QString& title);
    void fillFlowPage();
    void fillLosses();
    void automaticFullFlow();
    FanLossFigures lossFigures() const;
    /// The figures shown, worked out again when a fan's placement or efficiency or a share is changed; the
    /// motor efficiencies wait for the next of these.
    void recalcFanLosses() {
        shownLoss_ = lossFigures();
        shownMotorEff_ = {loss_.fans.supplyMotorEff, loss_.fans.exhaustMotorEff};
    }
    double rowChange(int row) const;
    static QString timePeriod(int period);

    DayType dayType_;
    WizardContext context_;
    const Run* last_;
    std::array<Dialog*, 11> windows_{};  ///< each page's window, by `Page`; none for the main form
    Page page_ = Page::Main;
    int airTempPeriod_ = 0;  ///< of the supply-air page
    std::array<QString, 4> times_;
    FlowPage flow_;
    LossPage loss_;
    FanLossFigures shownLoss_;
    std::array<double, 2>
        shownMotorEff_{};  ///< the motor efficiencies the figures follow, supply and exhaust, %
    // What the pages show but do not keep.
    std::array<double, 4> supplyCurve_{};
    bool demandTemp_ = false, tempCheck_ = false;
    int fanTypeShown_ = 0;
    int recoveryKind_ = 0;
    double recoveryEfficiency_ = 80;
    std::array<bool, 4> recoveryChecks_{};
    int recoveryVariation_ = 0;
    double recoveryLowTemp_ = 0;
    double recoveryLowEfficiency_ = 0;
};

/// The wizard on the project's climate-control system; its OK keeps the settings and recalculates.
void editFlowWizard(QWidget* parent, Workspace& workspace);

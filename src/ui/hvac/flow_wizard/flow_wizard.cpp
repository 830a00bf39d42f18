#include "ui/hvac/flow_wizard/flow_wizard.h"

#include <QBoxLayout>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTabWidget>
#include <cmath>
#include <limits>

#include "core/arithmetic.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "core/units.h"
#include "engine/calculate.h"
#include "engine/ventilation/design_flow.h"
#include "platform/error.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/hvac/flow_wizard/curve_sketch.h"
#include "ui/hvac/flow_wizard/duct_rows.h"
#include "ui/hvac/flow_wizard/unit_schematic.h"
#include "ui/hvac/flow_wizard/wizard_figures.h"
#include "ui/kit/number_field.h"
#include "ui/kit/workspace.h"

namespace {

using enum FanSpeeds;

/// A text box for a number, as wide as a number field and with its figures at the right as there.
Row narrow(Row row) {
    row.control()->setFixedWidth(row.control()->fontMetrics().horizontalAdvance("000000,00") + 12);
    if (auto* box = qobject_cast<QLineEdit*>(row.control())) box->setAlignment(Qt::AlignRight);
    return row;
}

/// A page's window. Its controls are the wizard's, so the wizard shows them.
class PageWindow : public Dialog {
public:
    PageWindow(const QString& title, FlowWizard& wizard) : Dialog(title, &wizard), wizard_(wizard) {
        setModal(false);
    }

protected:
    void refreshShown() override { wizard_.refresh(); }

private:
    FlowWizard& wizard_;
};

/// A label of a page that nothing fills: it is there, empty, and takes no room.
void unfilledLabel(Form& form, const QString& name) {
    form.add(form.bindings().label(QString())).named(name).visibleIf([] { return false; });
}

QLabel* bold(QLabel* label) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

QString systemName(SystemType type) {
    switch (type) {
        case SystemType::ConstantAirVolume: return Strings(3385);
        case SystemType::VariableAirVolume: return Strings(3386);
        case SystemType::WaterBorneCooling: return Strings(2460);
        case SystemType::ExhaustAir: return Strings(2436);
        case SystemType::NaturalDraught: return Strings(3991);
        default: return "SYSTEM";
    }
}

int leadingWholeNumber(const QString& text) {
    static const QRegularExpression start(R"(^\s*[+-]?(\d+\.?\d*|\.\d+))");
    const QRegularExpressionMatch match = start.match(text);
    if (!match.hasMatch()) return 0;
    const double value = std::floor(match.captured(0).trimmed().toDouble());
    return static_cast<int>(std::clamp(value, double(std::numeric_limits<std::int16_t>::min()),
                                       double(std::numeric_limits<std::int16_t>::max())));
}

FlowWizard::FlowWizard(ClimateControlDraft draft, DayType dayType, WizardContext context, QWidget* parent)
    : DraftDialog(Strings(31570), std::move(draft), parent),  // HVAC
      dayType_(dayType),
      context_(std::move(context)),
      last_(context_.last) {
    const QH5_2012_HVAC& s = settings();
    times_ = {QString::number(s.period(DayPart::Day).StartTimeHour),
              QString::number(s.period(DayPart::Day).StartTimeMinute),
              QString::number(s.period(DayPart::Night).StartTimeHour),
              QString::number(s.period(DayPart::Night).StartTimeMinute)};
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    addMain();
    addAirTemp();
    addAirFlow();
    addFlowControl();
    addFanType();
    addHeatExchange();
    addPlainPage(Page::Cooling, Strings(31584));       // Cooling
    addPlainPage(Page::FreeCooling, Strings(31585));   // Free cooling
    addPlainPage(Page::NightCooling, Strings(31586));  // Active night cooling
    // The losses lay out their drawing by where the fans sit.
    fillLosses();
    addLosses();
    addPlainPage(Page::Sfp, Strings(31588));  // Electricity use of the system
}

FlowWizard::~FlowWizard() = default;

SystemType FlowWizard::systemType() const { return draft().control(dayType_).Bv_Systemval; }

bool FlowWizard::confirm() {
    QH5_2012_HVAC& s = settings();
    s.period(DayPart::Day).StartTimeHour = leadingWholeNumber(times_[0]);
    s.period(DayPart::Day).StartTimeMinute = leadingWholeNumber(times_[1]);
    s.period(DayPart::Night).StartTimeHour = leadingWholeNumber(times_[2]);
    s.period(DayPart::Night).StartTimeMinute = leadingWholeNumber(times_[3]);
    return true;
}

void FlowWizard::done(int result) {
    for (Dialog* window : windows_)
        if (window) window->hide();
    DraftDialog::done(result);
}

QDialog* FlowWizard::pageWindow(Page page) const { return windows_[static_cast<std::size_t>(page)]; }

void FlowWizard::showPage(Page page, int period) {
    if (page == Page::AirTemp) airTempPeriod_ = period;
    if (page == Page::AirFlow) {
        flow_.fromButton = period;
        fillFlowPage();
    }
    if (page == Page::FlowControl) {
        flow_.highFlow = flow_.maxFlow;
        flow_.lowFlow = flow_.hygFlow;
        flow_.highTemp = number(settings().period(DayPart::Day).ControlPoints(1));
        flow_.lowTemp = number(settings().period(DayPart::Day).ControlPoints(2));
        flow_.controlUnit = flow_.maxUnit;
    }
    // The losses start again from the project every time they are shown; what was typed there is gone.
    if (page == Page::Losses) {
        loss_ = {};
        fillLosses();
    }
    page_ = page;
    refresh();
    QDialog* window = pageWindow(page);
    if (!window) return;
    window->show();
    window->raise();
    window->activateWindow();
}

QString FlowWizard::timePeriod(int period) {
    return period == 0 ? Strings(31591) : period == 1 ? Strings(31589) : Strings(31590);  // All day; …
}

Form FlowWizard::addPage(Page page, const QString& title) {
    const auto index = static_cast<std::size_t>(page);
    auto* host = new QWidget;
    host->setObjectName("Page" + QString::number(index));
    if (page == Page::Main) {
        form().add(host, 1);
        return Form(bindings(), host);
    }
    // Every other page is a window of its own beside the main form, not modal, several open together; its
    // Ok and Avbryt close it and nothing else. Those of the heat recovery do nothing: it closes by its frame.
    auto* window = new PageWindow(title, *this);
    window->setObjectName("PageWindow" + QString::number(index));
    window->form().add(host, 1);
    // The losses' own command row reads OK and CANCEL, the other pages' Ok and Avbryt.
    if (page == Page::Losses)
        window->setCaptions(plainText(Strings(16)), Strings(24410));
    else
        window->setCaptions(Strings(23226), Strings(23227));
    if (page == Page::HeatExchange) QObject::disconnect(window->buttonBox(), nullptr, window, nullptr);
    windows_[index] = window;
    return Form(bindings(), host);
}

void FlowWizard::addPlainPage(Page page, const QString& title) {
    // These steps hold nothing yet but their Ok and Avbryt.
    addPage(page, title);
}

void FlowWizard::addMain() {
    Form form = addPage(Page::Main, Strings(31570));  // HVAC
    form.add(bold(bindings().label([this] { return systemName(systemType()); }))).named("sysnamn");
    form.add(bindings().label("SYSTEM")).named("Desc");
    const auto time = [this](int index) {
        QLineEdit* box = bindings().text(times_[index]);
        box->setMaximumWidth(box->fontMetrics().averageCharWidth() * 6);
        box->setAlignment(Qt::AlignRight);
        return box;
    };
    form.cells(Strings(31571), {time(0), time(1)}).named("Hour1");              // Day starts
    form.cells(Strings(31572), {time(2), time(3)}).named("Hour2");              // Night starts
    form.check(Strings(31573), {[this] { return settings().DiffDayAndNight; },  // Different by day and night
                                [this](bool on) { settings().DiffDayAndNight = on; }})
        .named("TwoPart");

    const auto pageButtons = [this](int period) {
        return QList<QWidget*>{
            bindings().button(Strings(31575),
                              [this, period] { showPage(Page::AirTemp, period); }),  // Supply air
            bindings().button(Strings(31576),
                              [this, period] { showPage(Page::AirFlow, period); })};  // Air flow
    };
    const auto alike = [this] { return !settings().DiffDayAndNight; };
    Form same = form.group(Strings(31574));  // The same operating parameters all day
    same.visibleIf(alike);
    same.line(pageButtons(0)).named("DayAndNight");
    Form parts = form.group();
    parts.visibleIf([alike] { return !alike(); });
    parts.cells(Strings(31577), pageButtons(1)).named("DayButtons");    // Day
    parts.cells(Strings(31578), pageButtons(2)).named("NightButtons");  // Night

    const Bound<int> fanType{[this] { return static_cast<int>(settings().Fantype); },
                             [this](int code) { settings().Fantype = static_cast<FanSpeeds>(code); }};
    const bool variable = systemType() == SystemType::VariableAirVolume;
    Form fans = form.group();
    QRadioButton* one = bindings().radio({Single, Strings(31579)}, fanType);
    QRadioButton* two = bindings().radio({Two, Strings(31580)}, fanType);
    QRadioButton* stepless = bindings().radio({Variable, Strings(31581)}, fanType);
    bindings().enableIf(two, [variable] { return !variable; });
    bindings().enableIf(stepless, [variable] { return variable; });
    fans.line({one, two, stepless}).named("Fantype");

    const auto open = [this](Page page) { return [this, page] { showPage(page); }; };
    form.line({bindings().button(Strings(31582), open(Page::FanType)),       // Type of fan system
               bindings().button(Strings(31583), open(Page::HeatExchange)),  // Heat recovery
               bindings().button(Strings(31584), open(Page::Cooling)),       // Cooling
               bindings().button(Strings(31585), open(Page::FreeCooling))})  // Free cooling
        .named("PageRow1");
    form.line({bindings().button(Strings(31586), open(Page::NightCooling)),  // Active night cooling
               bindings().button(Strings(31587), open(Page::Losses)),        // Losses
               bindings().button(Strings(31588), open(Page::Sfp))})          // Electricity use
        .named("PageRow2");
}

void FlowWizard::addAirTemp() {
    Form form = addPage(Page::AirTemp, Strings(31575));  // Supply-air temperature
    // The system's label keeps its word; the day period stays empty, the week is never split here.
    form.add(bindings().label("SYSTEM")).named("sysnamn");
    unfilledLabel(form, "Dayperiod");
    // This page names the day and the night part, and nothing for the whole day.
    form.add(
            bindings().label([this] { return airTempPeriod_ == 0 ? QString() : timePeriod(airTempPeriod_); }))
        .named("TimePeriod");
    const auto box = [this](int index) {
        NumberField* field = bindings().number(supplyCurve_[index]);
        field->setObjectName("invalue" + QString::number(index));
        return field;
    };
    // Supply-air temp, outdoor temp: the supply air at each of the two outdoor temperatures.
    form.add(curveWithBoxes(Strings(27806), Strings(27805), "[°C]", box(2), box(3), box(0), box(1)));
    form.check(Strings(27807), demandTemp_).named("DiffrentInAirTemp");  // Demand-controlled temperature
    form.check(Strings(27808), tempCheck_).named("STemp");               // Temp
    // The page's "?" has nothing to tell.
    form.button("?", [] {}).named("hlp40");
}

void FlowWizard::fillFlowPage() {
    const PeriodFlows& day = settings().period(DayPart::Day);
    const PeriodFlows& night = settings().period(DayPart::Night);
    const bool atNight = flow_.fromButton != 0 && flow_.fromButton != 1;
    flow_.maxFlow = number(day.MaxFlow);
    flow_.minFlow = number(day.MinFlow);
    flow_.breakPoint = number(day.MinFlowBreakPoint);
    flow_.hygFlow = number(atNight ? night.HygFlow : day.HygFlow);
    const PeriodFlows& units = atNight ? night : day;
    flow_.maxUnit = static_cast<int>(units.SelSortMaxFlow);
    flow_.minUnit = static_cast<int>(units.SelSortMinFlow);
    flow_.hygUnit = static_cast<int>(units.SelSortHygFlow);
    flow_.automatic = day.Auto_flow;
    flow_.outdoorControlled = day.OutdoorTempFlow;
    flow_.indoorControlled = day.IndoorTempFlow;
    flow_.onlyNightLow = atNight && night.OnlyNightLowFlow;
    flow_.maxFlowCaption = FlowPage::MaxFlowCaption::Start;
    if (flow_.automatic) automaticFullFlow();
}

void FlowWizard::automaticFullFlow() {
    flow_.maxFlowCaption = FlowPage::MaxFlowCaption::Automatic;
    if (!context_.automaticFlow) return;
    float flow = 0;
    try {
        flow = context_.automaticFlow(draft());
    } catch (const Error&) {
        // A year that cannot be calculated gives no flow; the full flow stays as typed.
        return;
    }
    // The full flow typed, taken as a number field takes it: a text that is no number counts as none.
    const std::optional<double> typed = flow_.maxFlow.trimmed().isEmpty() ? 0 : parseNumber(flow_.maxFlow);
    const float fullFlow = typed && std::abs(*typed) <= 1e9 ? static_cast<float>(*typed) : 0;
    const AirFlowBasis basis{draft().size.area, draft().size.volume, fullFlow};
    const float shown = AirFlowToUnit(flow, static_cast<AirFlowUnit>(flow_.maxUnit), basis);
    flow_.maxFlow = number(TruncateSignificant(shown, 2));
}

void FlowWizard::addAirFlow() {
    Form form = addPage(Page::AirFlow, Strings(31576));  // Air flow
    form.add(bindings().label([this] { return systemName(systemType()); }));
    // The day period stays empty: the week is never split here.
    form.add(bindings().label(QString())).named("Dayperiod");
    form.add(bindings().label([this] { return timePeriod(flow_.fromButton); })).named("TimePeriod");
    const auto type = [this] { return systemType(); };
    const auto atNight = [this] { return flow_.fromButton != 0 && flow_.fromButton != 1; };
    const auto twoSpeeds = [this] { return settings().Fantype == Two; };
    const auto fullFlowShown = [type] {
        return type() == SystemType::ConstantAirVolume || type() == SystemType::VariableAirVolume;
    };
    form.check(Strings(31592),
               {[this] { return flow_.automatic; },  // Qh5 väljer flöde
                [this](bool on) {
                    flow_.automatic = on;
                    if (on) return automaticFullFlow();
                    flow_.maxFlowCaption = FlowPage::MaxFlowCaption::Typed;
                    const bool night = flow_.fromButton != 0 && flow_.fromButton != 1;
                    flow_.maxFlow = number(settings().period(night ? DayPart::Night : DayPart::Day).MaxFlow);
                }})
        .visibleIf(fullFlowShown)
        .enabledIf([atNight] { return !atNight(); })
        .named("Auto_flow");
    const Options units = flowUnits();
    QComboBox* maxUnit = bindings().choice({[this] { return flow_.maxUnit; },
                                            [this](int code) {
                                                flow_.maxUnit = code;
                                                if (flow_.automatic) automaticFullFlow();
                                            }},
                                           units);
    maxUnit->setObjectName("SelSortMaxFlow");
    // The unit stays open to choice while the flow is chosen automatically: the flow follows it.
    bindings().enableIf(maxUnit, [atNight] { return !atNight(); });
    const Row fullFlow = narrow(form.text(
                                    [this] {
                                        switch (flow_.maxFlowCaption) {
                                            case FlowPage::MaxFlowCaption::Start:
                                                return Strings(31593);  // Fullflöde
                                            case FlowPage::MaxFlowCaption::Automatic:
                                                return Strings(27804);  // med aktuella data
                                            case FlowPage::MaxFlowCaption::Typed: break;
                                        }
                                        return Strings(3257);  // Full flow
                                    },
                                    flow_.maxFlow))
                             .append(maxUnit)
                             .help(Strings(3293))
                             .visibleIf(fullFlowShown)
                             .named("MaxFlow");
    fullFlow.caption()->setObjectName("MaxFlowLabel");
    bindings().enableIf(fullFlow.control(), [this, atNight] { return !atNight() && !flow_.automatic; });
    QComboBox* minUnit = bindings().choice(flow_.minUnit, units);
    bindings().enableIf(minUnit, [atNight] { return !atNight(); });
    narrow(form.text(Strings(31594), flow_.minFlow))  // Flow at low speed
        .append(minUnit)
        .help(Strings(3292))
        .visibleIf(twoSpeeds)
        .enabledIf([atNight] { return !atNight(); })
        .named("MinFlow");
    narrow(form.text(Strings(31595), flow_.breakPoint))  // Break point of the flow change
        .append(bindings().label(Strings(31596)))
        .help(Strings(3294))
        .visibleIf(twoSpeeds)
        .enabledIf([atNight] { return !atNight(); })
        .named("MinFlowBreakPoint");
    narrow(form.text(Strings(31597), flow_.hygFlow))  // HygienVentilation
        .append(bindings().choice(flow_.hygUnit, units))
        .help([type] { return Strings(type() == SystemType::VariableAirVolume ? 3295 : 3296); })
        .visibleIf([type] {
            return type() == SystemType::VariableAirVolume || type() == SystemType::WaterBorneCooling ||
                   type() == SystemType::ExhaustAir;
        })
        .named("HygFlow");
    form.add(bindings().label(Strings(19313))).named("Lagfartsort");  // [l/s m²]
    form.check(Strings(31598), flow_.outdoorControlled)               // outdoor temp controlled airflow
        .visibleIf([type] { return type() == SystemType::VariableAirVolume; })
        .enabledIf([atNight] { return !atNight(); })
        .named("OutdoorTempFlow");
    form.check(Strings(27800), flow_.onlyNightLow)  // Only the minimum flow at night
        .visibleIf([atNight, twoSpeeds] { return atNight() && twoSpeeds(); })
        .named("OnlyNightLowFlow");
    form.button(Strings(27801),
                [this] { showPage(Page::FlowControl, flow_.fromButton); })  // Control of the air flow
        .visibleIf(
            [this, type] { return type() == SystemType::VariableAirVolume || flow_.outdoorControlled; })
        .named("ControlPoints");
    form.note(Strings(27802)).visibleIf(atNight).named("NightInstuction");  // Some values only by day
    form.note(Strings(27803)).named("selflowfrcap");                        // Calculated required air flow
}

void FlowWizard::addFlowControl() {
    Form form = addPage(Page::FlowControl, Strings(27801));  // Control of the air flow
    form.add(bindings().label([this] { return systemName(systemType()); }));
    form.add(bindings().label(QString())).named("Dayperiod");
    form.add(bindings().label([this] { return timePeriod(flow_.fromButton); }));
    const auto box = [this](QString& text, const char* name) {
        QLineEdit* field = bindings().text(text);
        field->setObjectName(name);
        field->setMaximumWidth(field->fontMetrics().horizontalAdvance("000000,00") + 12);
        return field;
    };
    // Air flow, outdoor temp [°C]: the full flow at the lower outdoor temperature, the hygiene flow at the
    // higher.
    form.add(curveWithBoxes(Strings(31576), Strings(27818), "[°C]", box(flow_.highFlow, "HighFlow"),
                            box(flow_.lowFlow, "LowFlow"), box(flow_.lowTemp, "LowTemp"),
                            box(flow_.highTemp, "HighTemp")));
    form.add(bindings().choice(flow_.controlUnit, flowUnits())).named("SelSortFlow");
}

void FlowWizard::addFanType() {
    Form form = addPage(Page::FanType, Strings(31582));  // Type of fan system
    // Its labels of the period are there, but nothing fills them.
    unfilledLabel(form, "Dayperiod");
    unfilledLabel(form, "TimePeriod");
    form.radios({}, fanTypeShown_,
                {{Single, Strings(31579)}, {Two, Strings(31580)}, {Variable, Strings(31581)}})
        .named("FanTypeShown");
}

void FlowWizard::addHeatExchange() {
    Form form = addPage(Page::HeatExchange, Strings(31583));  // Heat recovery
    // Its labels of the system and the period are there, but nothing fills them.
    unfilledLabel(form, "sysnamn");
    unfilledLabel(form, "Dayperiod");
    unfilledLabel(form, "TimePeriod");
    form.radios({}, recoveryKind_, {{0, Strings(27809)}, {1, Strings(27810)}}, Qt::Horizontal)
        .named("AdvancedVVX");                                                     // Normal, Advanced
    form.number(Strings(27811), recoveryEfficiency_, {.unit = "%"}).named("Eff");  // Heat-recovery efficiency
    // The advanced settings stand on a tab of their own, shown only for the advanced kind.
    auto* tabs = new QTabWidget;
    tabs->setObjectName("AvanceradHR");
    auto* tab = new QWidget;
    tabs->addTab(tab, Strings(27810));  // Advanced
    form.add(tabs);
    bindings().showIf(tabs, [this] { return recoveryKind_ == 1; });
    Form advanced(bindings(), tab);
    advanced.check(Strings(27812), recoveryChecks_[0]);  // Always run the heat recovery at full power
    advanced.check(Strings(27813), recoveryChecks_[1]);  // No heating after the heat recovery
    advanced.check(Strings(27814), recoveryChecks_[2]);  // Lowest allowed exhaust-air temperature
    // The two boxes are told by the notes under them.
    advanced.number({}, recoveryLowTemp_, {.unit = "°C"});
    advanced.note(Strings(27869));  // The exhaust air is kept above it, so that the exchanger does not freeze
    advanced.check(Strings(27815), recoveryChecks_[3]);  // Lower efficiency with cold exhaust air
    advanced.radios({}, recoveryVariation_, {{0, Strings(27816)}, {1, Strings(27817)}});  // Static, Varying
    advanced.number({}, recoveryLowEfficiency_, {.unit = "%"});
    advanced.note(Strings(27870));  // In cold weather the efficiency falls to this
}

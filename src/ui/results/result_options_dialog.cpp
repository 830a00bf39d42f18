/*
 * Lets the user edit how results are shown, working on a draft that holds copies of the program's
 * settings and the project's stored runs. The constructor splits the stored precision into three
 * fields and builds the pages; most controls then write straight into the draft, and keepInRange
 * runs after each edit to keep the storing choices consistent. On acceptance confirm checks the
 * axes, packs the precision again and fills in the fields derived from others. editResultOptions
 * then copies the draft into the settings, files the current run by them, and amends the project
 * only if its stored runs differ.
 */
#include "ui/results/result_options_dialog.h"

#include "core/number_format.h"
#include "printing/results/result_charts.h"
#include "project/project.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "ui/kit/workspace.h"
#include "ui/results/run_names.h"
#include "ui/supply/prices/price_dialog.h"

namespace {

// The order is that of the columns in addAxes, whose headings name energy first and power second.
constexpr std::array kinds{FigureKind::Energy, FigureKind::Power};

// Each option's code is the number it shows, so a choice stores the count or slot itself. A last
// number below 1 gives an empty list.
Options numbersUpTo(int last) {
    Options options;
    for (int number = 1; number <= last; ++number) options << Option(number, QString::number(number));
    return options;
}

}  // namespace

OptionRes::OptionRes(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(7280), {workspace.settings(), workspace.project().storedRuns},
                  parent),  // Result options
      workspace_(workspace) {
    // One signed number holds both the kind of precision and its size: 0 is no decimals, 2 is two
    // decimals, -3 is three significant digits. The size that is not in use gets a default, so a
    // stored 2 gives decimals_ 2 and digits_ 3, while -4 gives decimals_ 1 and digits_ 4.
    // resDecimals packs them again.
    const int stored = draft().settings.results.ResDecimals;
    precision_ = stored == 0 ? Precision::NoDecimals : stored > 0 ? Precision::Decimals : Precision::Digits;
    decimals_ = stored > 0 ? stored : 1;
    digits_ = stored < 0 ? -stored : 3;
    // Stored values are brought into range before the fields are built on them, and again after
    // every edit, because a change to one field can make another invalid.
    keepInRange();
    bindings().afterEdit([this] { keepInRange(); });

    QTabWidget* tabs = form().tabs();
    const QList<Form> figures = form().page(tabs, Strings(17300)).columns({1, 1});  // Units and costs
    addUnits(Form(figures[0]).group(Strings(17301)));                               // Units
    addPrecision(Form(figures[0]).group(Strings(7037), 1));                         // Digits
    addCosts(Form(figures[1]).group(Strings(7059), 1));                             // Show as cost
    const QList<Form> chart = form().page(tabs, Strings(4339)).columns({1, 1});     // Bar chart
    addAxes(Form(chart[0]).group(Strings(7000), 1));                                // Value axes
    addLooks(Form(chart[1]).group(Strings(17302), 1));                              // Appearance
    addSeries(form().page(tabs, Strings(17303)));                                   // Stored runs
    addHelp(Strings(7103));
}

// Energy and power options carry their unit's enum value as code. The primary energy options carry
// their position in the list instead, from 0 for kWh to 4 for MWh/m², so reordering that list
// would change the meaning of stored settings.
void OptionRes::addUnits(Form form) {
    Options energy, power, primary;
    for (EnergyUnit unit : energyUnits) energy << Option(unit, EnergyUnitText(unit));
    for (PowerUnit unit : powerUnits) power << Option(unit, PowerUnitText(unit));
    for (const char* unit : {"kWh", "MWh", "Wh/m²", "kWh/m²", "MWh/m²"})
        primary << Option(primary.size(), unit);
    const auto add = [&](int label, const Bound<int>& unit, const Options& options) {
        return form.cells(Strings(label), {bindings().choice(unit, options)});
    };
    add(7064, bars().StaplesPropESort, energy).named("energyUnit").help(Strings(7286));  // Energy
    add(7063, bars().StaplesPropPSort, power).named("powerUnit").help(Strings(7285));    // Power
    add(17304, draft().settings.results.PrimEnergySort, primary)
        .named("primaryEnergyUnit");  // Primary energy
}

void OptionRes::addPrecision(Form form) {
    // No decimals, Fixed number of decimals, Fixed number of digits
    form.radios({}, precision_,
                {{Precision::NoDecimals, Strings(7038)},
                 {Precision::Decimals, Strings(7039)},
                 {Precision::Digits, Strings(7040)}})
        .help([this] { return precisionHelp(); });
    // Both counts start at 1, since 0 already means no decimals in the packed value and a count of
    // 0 digits could not be told from it.
    const NumberOptions count{.decimals = 0, .min = 1, .max = 7};
    form.number(Strings(17311), decimals_, count)  // Decimals
        .named("NrOfDecimal")
        .enabledIf([this] { return precision_ == Precision::Decimals; });
    form.number(Strings(17312), digits_, count)  // Significant digits
        .named("NrOfDigit")
        .enabledIf([this] { return precision_ == Precision::Digits; });
}

void OptionRes::addCosts(Form form) {
    form.note(Strings(7057));
    form.check(Strings(7014), costs().UseEnergyCost).named("UseEnergyCost");  // Energy cost
    form.check(Strings(17305), costs().UseEnergyCostTable)                    // also in the table
        .named("UseEnergyCostTable")
        .enabledIf([this] { return costs().UseEnergyCost; });
    form.check(Strings(7013), costs().UsePowerCost).named("UsePowerCost");  // Installation cost
    form.check(Strings(17305), costs().UsePowerCostTable)                   // also in the table
        .named("UsePowerCostTable")
        .enabledIf([this] { return costs().UsePowerCost; });

    // The prices are only displayed here and are changed through their own dialog. The group is in
    // use as soon as either kind of cost is.
    Form prices = form.group();
    prices.enabledIf([this] { return costs().UseEnergyCost || costs().UsePowerCost; });
    prices.heading(Strings(7061));  // Prices
    prices.headings({[this] { return AppendEnergyCostUnit(costs().EnergyCostSort, EnergyUnit::kWh); },
                     [this] { return AppendPowerCostUnit(costs().PowerCostSort, PowerUnit::kW); }});
    // The energy prices to two decimals, so that their column lines up.
    const auto add = [&](int label, const float& energy, const float& power) {
        // The references captured are to the draft's own prices, not to copies, so the figures
        // follow when editPrices changes them.
        prices.figures(Strings(label), {[&energy] { return formatFixed(energy, 2); },
                                        [&power] { return numberText(power); }});
    };
    add(7016, costs().EnergyCostHeat, costs().PowerCostHeat);                      // Heat
    add(7017, costs().EnergyCostElectr, costs().PowerCostElectr);                  // Electricity
    add(7018, costs().EnergyCostCool, costs().PowerCostCool);                      // Cooling
    prices.button(Strings(10045), [this] { editPrices(); }).named("ChangeCosts");  // Edit
}

// The price dialog writes into this dialog's draft, so new prices reach the program's settings
// only when the result options are accepted too.
void OptionRes::editPrices() { PriceDialog(costs(), this).editInto(costs()); }

// Returns a reference, so the same function serves to read the switch and to set it.
bool& OptionRes::automaticAxis(FigureKind kind) {
    return kind == FigureKind::Energy ? bars().StaplesPropEAuto : bars().StaplesPropPAuto;
}

// The scale that the chart would have with the draft as it stands: the one it carries, or else one
// worked out from its values. The chart is built anew on each call, so changes to units, costs or
// stored runs are taken in. The floor area comes from the workspace's project, as the draft holds
// only runs and settings.
AxisScale OptionRes::axisOf(FigureKind kind) const {
    const float area = workspace_.project().building.Bv_Totalyta;
    const Chart chart = runsChart(shownRuns(draft().runs, area), kind, draft().settings);
    return chart.y.scale.value_or(valueScale(chart));
}

// Writes all four parts of the scale, so a caller that changes one part must start from a complete
// scale. The lowest value of the power axis is rounded to a whole number, unlike the other limits:
// 2.4 is stored as 2.
void OptionRes::setAxis(FigureKind kind, const AxisScale& scale) {
    if (kind == FigureKind::Energy) {
        bars().StaplesPropEMin = static_cast<float>(scale.min);
        bars().StaplesPropEMax = static_cast<float>(scale.max);
        bars().StaplesPropELab = scale.divisions;
        bars().StaplesPropETic = scale.subdivisions;
    } else {
        bars().StaplesPropPMin = roundToInt(scale.min);
        bars().StaplesPropPMax = static_cast<float>(scale.max);
        bars().StaplesPropPLab = scale.divisions;
        bars().StaplesPropPTic = scale.subdivisions;
    }
}

void OptionRes::addAxes(Form form) {
    form.headings({Strings(7002), Strings(7001)}).help(Strings(7056));  // Energy bars, Power bars
    QList<QWidget*> switches;
    QList<LiveText> units;
    for (FigureKind kind : kinds) {
        // A fixed axis starts out as the automatic one was.
        switches << bindings().check(Strings(7008), {[=, this] { return automaticAxis(kind); },  // Automatic
                                                     [=, this](bool automatic) {
                                                         // The scale must be taken while the switch is still
                                                         // on. Once it is off, the chart would go by the
                                                         // stored limits, which may be left from an earlier
                                                         // choice.
                                                         if (!automatic) setAxis(kind, axisOf(kind));
                                                         automaticAxis(kind) = automatic;
                                                     }});
        units << [=, this] { return chartScale(kind, draft().settings).unit(); };
    }
    form.figures(Strings(7009), units);                  // Unit
    form.cells(Strings(17307), switches).named("auto");  // Scale

    // Makes one row with a field for each kind of figure. The member pointer picks the part of the
    // scale, which may be a floating-point limit or a whole number of steps.
    const auto add = [&]<class T>(int label, const char* name, T AxisScale::*value,
                                  const NumberOptions& options) {
        QList<QWidget*> fields;
        for (FigureKind kind : kinds) {
            // The whole current scale is read, one part replaced and everything stored again. With
            // an axis from 0 to 100, entering 80 as the highest value stores 0 to 80 with the
            // steps unchanged.
            const auto set = [=, this](double number) {
                AxisScale scale = axisOf(kind);
                Bound<double>(scale.*value).set(number);
                setAxis(kind, scale);
            };
            // Reading through axisOf lets the locked fields of an automatic axis show the scale
            // that is in effect.
            fields << bindings().number({[=, this] { return static_cast<float>(axisOf(kind).*value); }, set},
                                        options);
            bindings().enableIf(fields.last(), [=, this] { return !automaticAxis(kind); });
        }
        form.cells(Strings(label), fields).named(name);
    };
    add(7003, "max", &AxisScale::max, {.min = -1e15, .max = 1e15});                      // Highest value
    add(7004, "min", &AxisScale::min, {});                                               // Lowest value
    // At least one step is required, so that the axis is never divided into none.
    add(7006, "labels", &AxisScale::divisions, {.decimals = 0, .min = 1, .max = 50});    // Labelled steps
    add(7005, "ticks", &AxisScale::subdivisions, {.decimals = 0, .min = 1, .max = 20});  // Sub-steps
}

void OptionRes::addLooks(Form form) {
    const auto add = [&](int caption, int help, bool& value) {
        form.cells({}, {bindings().check(Strings(caption), value)}).help(Strings(help));
    };
    add(7060, 7058, bars().StaplesPropShowInternalElec);  // Split electricity by use
    add(7281, 7292, bars().StaplesPropStacking);          // Stack everything in one bar
    add(7283, 7294, bars().StaplesPropCool);              // Always show district cooling
    add(7282, 7293, bars().StaplesPropBW);                // Black and white
}

void OptionRes::addSeries(Form page) {
    // A reference into the draft, which the conditions below keep using after this function has
    // returned. Copying the number would freeze them at the count the dialog opened with.
    std::int16_t& count = draft().runs.StaplesPropNrOfCol;
    // The list reaches at least the present count, even when the setting allows fewer: with a
    // maximum of 4 and 6 bars in the project it still offers 6. The slots that exist set the upper
    // bound.
    const int most = std::clamp<int>(bars().StaplesPropMaxCol, count, StoredRunSlots::last);
    QList<Form> sides = page.columns({1, 1});
    Form storing = sides[0].group(Strings(17308), 1);  // Storing
    storing.cells(Strings(7047), {bindings().choice(count, numbersUpTo(most))})
        .named("count")
        .help(Strings(7050));  // Number of bars
    // With a single bar the box is locked, because keepInRange holds storing on in that case.
    storing
        .check(Strings(7048), bars().StaplesPropAutoStore)  // Store the latest run automatically
        .named("AutoSetData")
        .enabledIf([&count] { return count > 1; });
    // The list is a function of the count, so it shrinks and grows with the number of bars chosen
    // above.
    storing
        .cells(Strings(17309), {bindings().choice(bars().StaplesPropAutoStoreInCol,
                                                  [&count] { return numbersUpTo(count); })})  // In bar
        .named("autoSlot")
        .help(Strings(7021))
        .enabledIf([this, &count] { return count > 1 && bars().StaplesPropAutoStore; });
    storing.note(Strings(7044));                                                      // About the names
    // The name of the bar that takes each new run is locked, since confirm overwrites it with an
    // automatic one.
    addNameFields(sides[1].group(Strings(7062), 1), draft().runs, [this](int slot) {  // Names of the bars
        return bars().StaplesPropAutoStore && slot == bars().StaplesPropAutoStoreInCol;
    });
}

// Going from 5 bars to 3 while new runs go into bar 5 moves them to bar 3. A single bar always
// takes the latest run.
void OptionRes::keepInRange() {
    const std::int16_t count = draft().runs.StaplesPropNrOfCol;
    bars().StaplesPropAutoStoreInCol = std::clamp<std::int16_t>(bars().StaplesPropAutoStoreInCol, 1, count);
    if (count == 1) bars().StaplesPropAutoStore = true;
}

// The reverse of the split in the constructor: two decimals give 2, three digits give -3, no
// decimals give 0.
int OptionRes::resDecimals() const {
    return precision_ == Precision::Decimals ? decimals_ : precision_ == Precision::Digits ? -digits_ : 0;
}

// The help follows the choice being made, with examples formatted by the present precision. The
// explaining text is found by adding the enum's value to a text number, so the order of Precision
// and of those texts must agree.
QString OptionRes::precisionHelp() const {
    QStringList examples;
    for (double number : {1.214323123231331, 124.33})
        examples << numberText(number) + " => " +
                        FormatWithPrecision(resDecimals(), number, 0, byDecimalsMode);
    return Strings(7287) + "\n\n" + Strings(7295 + static_cast<int>(precision_)) + '\n' + examples.join('\n');
}

// Both axes are checked before anything is written, so a refused draft is left as it was. Equal
// limits are refused too: 50 to 50 gives no axis.
bool OptionRes::confirm() {
    for (FigureKind kind : kinds)
        if (const AxisScale axis = axisOf(kind); axis.max <= axis.min)
            throw Error(Strings(17310));  // The highest value must exceed the lowest

    draft().settings.results.ResDecimals = static_cast<std::int16_t>(resDecimals());
    // The bars keep only the size of the precision, without the sign that tells digits from
    // decimals: both 3 and -3 become 3.
    bars().StaplesDigs = static_cast<std::int16_t>(std::abs(resDecimals()));
    // The controls change only the unit codes and the count in the runs. The unit texts and the
    // bars' own count are copies, brought up to date here.
    bars().StaplesPropESortText = EnergyUnitText(bars().StaplesPropESort);
    bars().StaplesPropPSortText = PowerUnitText(bars().StaplesPropPSort);
    bars().StaplesPropNrOfCol = draft().runs.StaplesPropNrOfCol;
    // The bar that takes every new run carries the name of the latest run, one bar alone too.
    if (bars().StaplesPropAutoStore)
        draft().runs.slot(bars().StaplesPropAutoStoreInCol).name = automaticRunName(bars());
    return true;
}

void editResultOptions(QWidget* parent, Workspace& workspace) {
    const std::optional<ResultOptions> options = OptionRes(workspace, parent).edit();
    if (!options) return;
    ProgramSettings& settings = workspace.settings();
    // Only these three groups are replaced; the rest of the program's settings stay untouched.
    // This must come before fileRun, which is given the settings.
    settings.results = options->settings.results;
    settings.bars = options->settings.bars;
    settings.costs = options->settings.costs;

    Project project = workspace.project();
    project.storedRuns = options->runs;
    // The current run is filed again because the number of bars or the slot for new runs may have
    // changed. Without a run the edited slots are taken as they are.
    if (const Run* run = workspace.run()) fileRun(project.storedRuns, *run, settings);
    // Amending is skipped when the stored runs came out equal, so a change to units or looks alone
    // leaves the project as it is.
    if (project.storedRuns != workspace.project().storedRuns) workspace.amend(project);
}

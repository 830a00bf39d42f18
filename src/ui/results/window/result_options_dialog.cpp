#include "ui/results/window/result_options_dialog.h"

#include "ui/results/window/copy_panel.h"

#include "core/number_format.h"
#include "printing/results/result_charts.h"
#include "project/project.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/swatch.h"
#include "ui/kit/three_way_merge.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/run_names.h"
#include "ui/supply/prices/price_dialog.h"

namespace {

constexpr std::array kinds{FigureKind::Energy, FigureKind::Power};

Options numbersUpTo(int last) {
    Options options;
    for (int number = 1; number <= last; ++number) options << Option(number, QString::number(number));
    return options;
}

/// A help text headed by the number of its button, by which the help can be found again.
LiveText numberedHelp(int button, LiveText text) {
    return [button, text = std::move(text)] {
        return Strings(7046) + "[" + QString::number(button) + "]\n" + text();  // Help
    };
}

LiveText numberedHelp(int button, int text) { return numberedHelp(button, Strings(text)); }

/// The example line for `count` places: the two figures cut to their first `first` and `second` characters.
QString examples(int count, int first, int second) {
    return QString::number(count) + "-> 1.214323123231331 => " +
           QString("1.21432312323133100000000000000000000").left(first) + " och 129.33 =>" +
           QString("129.330000000000000000000000000000000000").left(second);
}

QString precisionExample(Precision precision, int decimals, int digits) {
    switch (precision) {
        case Precision::NoDecimals: return " 1.214323123231331 => 1 , 124.33 =>124";
        case Precision::Decimals:
            if (decimals <= 0) return "0-> 1.214323123231331 => 1 , 124.33 =>124";
            return examples(decimals, decimals + 2, decimals + 4);
        case Precision::Digits:
            switch (digits) {
                case 0: return "0-> 1.214323123231331 => 0 , 129.33 =>0";
                case 1: return "1-> 1.214323123231331 => 1 ,  124.33 =>100";
                case 2: return "2-> 1.214323123231331 => 1.2 ,  124.33 =>120";
                case 3: return "3-> 1.214323123231331 => 1.21 ,  124.33 =>124";
                case 4: return "4-> 1.214323123231331 => 1.214 ,  124.33 =>124.3";
                default:
                    if (digits < 5 || digits > 14) return {};
                    return examples(digits, digits + 1, digits + 1);
            }
    }
    return {};
}

}  // namespace

QString precisionHelp(Precision precision, int decimals, int digits) {
    return Strings(7287) + "\n\n" + Strings(7295 + static_cast<int>(precision)) + '\n' +
           precisionExample(precision, decimals, digits);
}

OptionRes::OptionRes(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(7280), {workspace.settings(), workspace.project().storedRuns},
                  parent),  // Result options
      workspace_(workspace),
      costsTaken_(workspace.settings().costs) {
    setCaptions(Strings(596));  // &Ok
    const int stored = draft().settings.results.ResDecimals;
    precision_ = stored == 0 ? Precision::NoDecimals : stored > 0 ? Precision::Decimals : Precision::Digits;
    decimals_ = stored > 0 ? stored : 1;
    digits_ = stored < 0 ? -stored : 1;
    keepInRange();
    shownPrecision_ = precision_;
    shownDecimals_ = decimals_;
    bindings().afterEdit([this] {
        keepInRange();
        storePrecisionAtOnce();
    });

    QList<Form> sides = form().columns({1, 1, 1});
    addUnits(sides[0]);
    addPrecision(sides[0].group(Strings(7037), 1));  // Digits
    addCosts(sides[1].group(Strings(7059), 1));      // Show as cost
    addLooks(sides[2]);
    addSeries(sides[2]);
    addAxes(form().group(Strings(7000)));  // Value axes
    // The bar chart as a picture, or its figures, over the results
    form()
        .button(Strings(48), [this] { CopyPanel(workspace_, parentWidget()).exec(); })
        .named("CopyP");  // Copy
    addHelp(numberedHelp(6, 7103));
}

void OptionRes::addUnits(Form form) {
    Options energy, power, primary;
    for (EnergyUnit unit : energyUnits) energy << Option(unit, EnergyUnitText(unit));
    for (PowerUnit unit : powerUnits) power << Option(unit, PowerUnitText(unit));
    for (const char* unit : {"kWh", "MWh", "Wh/m²", "kWh/m²", "MWh/m²"})
        primary << Option(primary.size(), unit);
    const auto add = [&](LiveText title, const Bound<int>& unit, const Options& options, LiveText help) {
        return form.group(std::move(title))
            .cells({}, {bindings().choice(unit, options)})
            .help(std::move(help));
    };
    add(Strings(7064), bars().StaplesPropESort, energy, numberedHelp(8, 7286)).named("energyUnit");  // Energy
    add(Strings(7063), bars().StaplesPropPSort, power, numberedHelp(7, 7285)).named("powerUnit");    // Power
    add("Sort för primärenergi", draft().settings.results.PrimEnergySort, primary, numberedHelp(18, 302))
        .named("primaryEnergyUnit");
}

void OptionRes::addPrecision(Form form) {
    // No decimals, Fixed number of decimals, Fixed number of digits
    form.radios({}, precision_,
                {{Precision::NoDecimals, Strings(7038)},
                 {Precision::Decimals, Strings(7039)},
                 {Precision::Digits, Strings(7040)}})
        .help(numberedHelp(9, [this] { return precisionHelp(precision_, decimals_, digits_); }));
    // A whole number as the settings' 16-bit count holds it, its sign too: a negative count of decimals
    // counts significant digits, a negative count of digits decimals, and 20 decimals or more show as "?".
    const NumberOptions count{.decimals = 0, .min = -32767, .max = 32767};
    form.number(Strings(17311), decimals_, count)  // Decimals
        .named("NrOfDecimal")
        .enabledIf([this] { return precision_ == Precision::Decimals; });
    form.number(Strings(17312), digits_, count)  // Significant digits
        .named("NrOfDigit")
        .enabledIf([this] { return precision_ == Precision::Digits; });
}

void OptionRes::addCosts(Form form) {
    form.check(Strings(7014), costs().UseEnergyCost)  // Energy cost
        .named("UseEnergyCost")
        .help(numberedHelp(5, 7057));
    form.check("visa även i tabell", costs().UseEnergyCostTable).named("UseEnergyCostTable");
    form.check(Strings(7013), costs().UsePowerCost).named("UsePowerCost");  // Installation cost
    form.check("visa även i tabell", costs().UsePowerCostTable).named("UsePowerCostTable");

    // The prices of what is shown as a cost; costs are per kWh and per kW whatever the unit of the bars.
    const Condition energy = [this] { return costs().UseEnergyCost; };
    const Condition power = [this] { return costs().UsePowerCost; };
    Form prices = form.group();
    prices.visibleIf([=] { return energy() || power(); });
    prices.heading(Strings(7061));  // Prices
    // Each price row beside the colour of its kind in the bars.
    const auto cells = [&](LiveText label, const QString& name, const QColor* colour, LiveText energyText,
                           LiveText powerText) {
        QLabel* energyCell = bindings().figure(std::move(energyText));
        QLabel* powerCell = bindings().figure(std::move(powerText));
        energyCell->setObjectName(name + "0");
        powerCell->setObjectName(name + "1");
        bindings().showIf(energyCell, energy);
        bindings().showIf(powerCell, power);
        QWidget* key = colour ? new Swatch({14, 14}, {.colour = *colour}) : nullptr;
        prices.cells(std::move(label), {key, energyCell, powerCell});
    };
    cells(
        {}, "priceUnit", nullptr,
        [this] { return AppendEnergyCostUnit(costs().EnergyCostSort, EnergyUnit::kWh); },
        [this] { return AppendPowerCostUnit(costs().PowerCostSort, PowerUnit::kW); });
    const auto add = [&](int label, const char* name, const QColor& colour, const float& energyPrice,
                         const float& powerPrice) {
        cells(
            Strings(label), name, &colour, [&energyPrice] { return numberText(energyPrice); },
            [&powerPrice] { return numberText(powerPrice); });
    };
    add(7016, "heatPrice", colours::heat, costs().EnergyCostHeat, costs().PowerCostHeat);  // Heat
    add(7017, "electricityPrice", colours::electricity, costs().EnergyCostElectr,
        costs().PowerCostElectr);  // Electricity
    add(7018, "coolingPrice", colours::cooling, costs().EnergyCostCool, costs().PowerCostCool);  // Cooling
    prices.button("Ändra", [this] { editPrices(); }).named("ChangeCosts");  // Edit the prices
}

void OptionRes::editPrices() {
    const CostSettings before = costs();
    if (!PriceDialog(costs(), this).editInto(costs())) return;
    // Prices confirmed in their own dialog are the program's at once, and stay when these options are
    // cancelled; the options' OK then takes only what was changed here besides.
    mergeChanges(workspace_.settings().costs, before, costs(), true);
    mergeChanges(costsTaken_, before, costs(), true);
}

bool& OptionRes::automaticAxis(FigureKind kind) {
    return kind == FigureKind::Energy ? bars().StaplesPropEAuto : bars().StaplesPropPAuto;
}

AxisScale OptionRes::axisOf(FigureKind kind) const {
    const float area = workspace_.project().building.Bv_Totalyta;
    const Chart chart = runsChart(shownRuns(draft().runs, area), kind, draft().settings);
    return chart.y.scale.value_or(valueScale(chart));
}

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
    // One row for each chart: automatic or not, lowest, highest, labelled steps, sub-steps and unit.
    form.headings({QString(), Strings(7004), Strings(7003), Strings(7006), Strings(7005), Strings(7009)})
        .help(numberedHelp(4, 7056));
    const auto field = [this]<class T>(FigureKind kind, T AxisScale::*value, const NumberOptions& options) {
        const auto set = [=, this](double number) {
            AxisScale scale = axisOf(kind);
            Bound<double>(scale.*value).set(number);
            setAxis(kind, scale);
        };
        NumberField* box =
            bindings().number({[=, this] { return static_cast<float>(axisOf(kind).*value); }, set}, options);
        bindings().enableIf(box, [=, this] { return !automaticAxis(kind); });
        return box;
    };
    for (FigureKind kind : kinds) {
        const QString index = QString::number(kind == FigureKind::Energy ? 0 : 1);
        // A fixed axis starts out as the automatic one was.
        QWidget* automatic =
            bindings().check(Strings(7008), {[=, this] { return automaticAxis(kind); },  // Auto
                                             [=, this](bool on) {
                                                 if (!on) setAxis(kind, axisOf(kind));
                                                 automaticAxis(kind) = on;
                                             }});
        const QList<std::pair<const char*, QWidget*>> cells{
            {"auto", automatic},
            {"min", field(kind, &AxisScale::min, {})},
            {"max", field(kind, &AxisScale::max, {.min = -1e15, .max = 1e15})},
            {"labels", field(kind, &AxisScale::divisions, {.decimals = 0, .min = 1, .max = 50})},
            {"ticks", field(kind, &AxisScale::subdivisions, {.decimals = 0, .min = 1, .max = 20})},
            {"unit", bindings().figure([=, this] { return chartScale(kind, draft().settings).unit(); })}};
        QList<QWidget*> widgets;
        for (const auto& [name, widget] : cells) {
            widget->setObjectName(name + index);
            widgets << widget;
        }
        form.cells(Strings(kind == FigureKind::Energy ? 7002 : 7001), widgets);  // Energy bars, Power bars
    }
}

void OptionRes::addLooks(Form form) {
    const auto add = [&](int caption, int button, int help, bool& value) {
        form.cells({}, {bindings().check(Strings(caption), value)}).help(numberedHelp(button, help));
    };
    add(7281, 14, 7292, bars().StaplesPropStacking);         // Stack everything in one bar
    add(7282, 15, 7293, bars().StaplesPropBW);               // Black and white
    add(7283, 16, 7294, bars().StaplesPropCool);             // Always show district cooling
    add(7060, 1, 7058, bars().StaplesPropShowInternalElec);  // Split electricity by use
}

void OptionRes::addSeries(Form form) {
    std::int16_t& count = draft().runs.StaplesPropNrOfCol;
    form.group(Strings(7047))  // Number of bars
        .cells({}, {bindings().choice(count, numbersUpTo(mostBars()))})
        .named("count")
        .help(numberedHelp(2, 7050));

    // With one bar the latest run always goes into it, so neither the storing nor its bar is a choice then;
    // the bar that takes it is offered while it is stored.
    const Condition severalBars = [&count] { return count > 1; };
    QCheckBox* storing = bindings().check(Strings(7048), bars().StaplesPropAutoStore);  // Store automatically
    storing->setObjectName("AutoSetData");
    bindings().enableIf(storing, severalBars);
    QComboBox* slot =
        bindings().choice(bars().StaplesPropAutoStoreInCol, [&count] { return numbersUpTo(count); });
    slot->setObjectName("autoSlot");
    bindings().showIf(slot, [this] { return bars().StaplesPropAutoStore; });
    bindings().enableIf(slot, severalBars);
    form.cells({}, {storing, slot}).help(numberedHelp(3, 7021));

    Form names = form.group(Strings(7062), 1);  // Names of the bars
    names
        // No bar is chosen in the list until the user chooses one; the name box names the first till then.
        .cells({}, {bindings().choice({[this] { return serieChosen_ ? namedSlot_ : 0; },
                                       [this](int slot) {
                                           namedSlot_ = slot;
                                           serieChosen_ = true;
                                       }},
                                      [this, &count] {
                                          Options options;
                                          for (int slot = 1; slot <= count; ++slot)
                                              options << Option(slot, draft().runs.slot(slot).name);
                                          return options;
                                      })})
        .named("Selectserie")
        .help(numberedHelp(0, 7044));
    names
        .cells(
            {},
            {bindings().text({[this] { return draft().runs.slot(namedSlot_).name; },
                              [this](const QString& name) { draft().runs.slot(namedSlot_).name = name; }})})
        .named("Nameto");
}

int OptionRes::mostBars() const {
    // The settings' largest number of bars, within the bars that a project holds.
    return std::clamp<int>(draft().settings.bars.StaplesPropMaxCol, 1, StoredRunSlots::last);
}

void OptionRes::keepInRange() {
    // More bars than the settings offer, from a project or a settings file, come down to as many as offered.
    std::int16_t& count = draft().runs.StaplesPropNrOfCol;
    count = static_cast<std::int16_t>(std::clamp<int>(count, 1, mostBars()));
    bars().StaplesPropAutoStoreInCol = std::clamp<std::int16_t>(bars().StaplesPropAutoStoreInCol, 1, count);
    if (count == 1) bars().StaplesPropAutoStore = true;
    // A bar beyond the last shown cannot be named: the name box goes to the last.
    namedSlot_ = std::clamp(namedSlot_, 1, static_cast<int>(count));
}

void OptionRes::storePrecisionAtOnce() {
    // A mode, or a count of decimals, is the figures' at once and stays when the options are cancelled; a
    // count of digits waits for OK.
    if (precision_ == shownPrecision_ && (precision_ != Precision::Decimals || decimals_ == shownDecimals_))
        return;
    shownPrecision_ = precision_;
    shownDecimals_ = decimals_;
    workspace_.settings().results.ResDecimals = static_cast<std::int16_t>(resDecimals());
    if (precisionStored_) precisionStored_();
}

int OptionRes::resDecimals() const {
    return precision_ == Precision::Decimals ? decimals_ : precision_ == Precision::Digits ? -digits_ : 0;
}

bool OptionRes::confirm() {
    for (FigureKind kind : kinds)
        if (const AxisScale axis = axisOf(kind); axis.max <= axis.min)
            throw Error(Strings(17310));  // The highest value must exceed the lowest

    draft().settings.results.ResDecimals = static_cast<std::int16_t>(resDecimals());
    bars().StaplesDigs = static_cast<std::int16_t>(std::abs(resDecimals()));
    bars().StaplesPropESortText = EnergyUnitText(bars().StaplesPropESort);
    bars().StaplesPropPSortText = PowerUnitText(bars().StaplesPropPSort);
    bars().StaplesPropNrOfCol = draft().runs.StaplesPropNrOfCol;
    // The bar that takes every new run carries the name of the latest run, one bar alone too.
    if (bars().StaplesPropAutoStore)
        draft().runs.slot(bars().StaplesPropAutoStoreInCol).name = automaticRunName(bars());
    return true;
}

namespace {

/// The settings that the window shows, as they were when it opened.
struct ShownSettings {
    ResultSettings results;
    BarChartSettings bars;
};

/// The bars' names and figures go into the stored runs as they are now, with only what the window changed;
/// so do the settings, which the prices beside may have changed meanwhile.
bool applyResultOptions(Workspace& workspace, const Opening& opening, const ShownSettings& shown,
                        OptionRes& dialog) {
    const ResultOptions& options = dialog.draft();
    ProgramSettings& settings = workspace.settings();
    mergeChanges(settings.results, shown.results, options.settings.results, true);
    mergeChanges(settings.bars, shown.bars, options.settings.bars, true);
    mergeChanges(settings.costs, dialog.costsTaken(), options.settings.costs, true);

    // No run is filed here: the latest went into its bar when it was calculated, and the next goes into the
    // bar chosen now.
    Project edited = opening.project;
    edited.storedRuns = options.runs;
    // Only the bars shown are named: a name typed for a bar that the count then left out is not kept.
    for (int slot : StoredRunSlots{})
        if (slot > options.runs.StaplesPropNrOfCol)
            edited.storedRuns.slot(slot).name = opening.project.storedRuns.slot(slot).name;
    return takeEdits(workspace, opening, edited, {}, &dialog, Taking::Amend);
}

}  // namespace

OptionRes* showResultOptions(QWidget* parent, Workspace& workspace, std::function<void()> applied,
                             std::function<void()> precisionStored) {
    auto opening = std::make_shared<Opening>(openingOf(workspace));
    const ProgramSettings& settings = workspace.settings();
    auto shown = std::make_shared<ShownSettings>(settings.results, settings.bars);
    if (!precisionStored) precisionStored = applied;  // before the OK's own takes it
    OptionRes* window = openBeside<OptionRes>(
        parent,
        [&workspace, parent, &precisionStored] {
            auto* options = new OptionRes(workspace, parent);
            options->whenPrecisionStored(precisionStored);
            return options;
        },
        [&workspace, opening, shown, applied = std::move(applied)](OptionRes& dialog) {
            if (!applyResultOptions(workspace, *opening, *shown, dialog)) return false;
            if (applied) applied();
            return true;
        });
    if (!tellsOfEdits(window))
        holdsEdits(window, [window, shown = window->draft().runs] { return window->draft().runs != shown; });
    return window;
}

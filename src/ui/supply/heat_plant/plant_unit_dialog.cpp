/*
 * Builds the dialog for one unit of a heating system, with a simple and a detailed form that take
 * turns over the same draft. Controls are bound by reference to the draft's fields, so both forms
 * show the same values, and switching between them only flips a flag and, towards the detailed
 * form, resets the two curve types. Captions, units and visibility are mostly functions of the
 * draft, evaluated again as it changes. The power and efficiency pages share the helpers for point
 * grids and limits. accepted() settles what the form in use means for the unit handed back.
 */
#include "ui/supply/heat_plant/plant_unit_dialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/supply/heat_plant_charts.h"
#include "project/library/libraries.h"
#include "project/supply/units/unit_files.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/supply/heat_plant/heat_pump_dialog.h"

namespace {

/// Names a field that stands without a caption after what it belongs to.
void nameFor(Bindings& bindings, QWidget* field, LiveText name) {
    // Set through watch, not once, because the caption can change with the draft, as between
    // temperature and solar radiation.
    bindings.watch(field, [field, name] { field->setAccessibleName(plainText(name())); });
}

QString consumerName(HeatConsumer consumer) {
    switch (consumer) {
        case HeatConsumer::Radiators: return Strings(29467);    // Radiators
        case HeatConsumer::Ventilation: return Strings(29468);  // Ventilation
        default: return Strings(29469);                         // Hot water
    }
}

/// Three rows of a curve's points, the last three once there are more; a scroll bar moves them.
struct PointGrid {
    // The accessors return references, so the grid reads and writes the curve directly and one
    // implementation serves both power and efficiency. x and y take point numbers that start at 1.
    std::function<std::int16_t&()> count;
    std::function<int&()> lastShown;
    std::function<float&(int)> x;
    std::function<float&(int)> y;
    LiveText xLabel, xUnit, yLabel, yUnit;
    QString prefix;  ///< of the controls' names

    /// The point that a row shows, or 0 for a row that is hidden.
    int pointOf(int row) {
        // With 10 points and lastShown 10 the rows give 8, 9 and 10; a lastShown of 1 is raised to
        // 3 and gives 1, 2 and 3. With 2 points the rows give 1, 2 and 0. The branch from 4 points
        // on also keeps the clamp's bounds in order, which std::clamp requires.
        const int n = std::clamp<int>(count(), 0, 254);
        if (n >= 4) return std::clamp(lastShown(), 3, n) - 2 + row;
        return row < n ? row + 1 : 0;
    }
};

// The grid moves into shared ownership because the bindings made here run long after this function
// returns, and all of them need the same accessors.
void addPointGrid(Form form, PointGrid grid, int countCaption) {
    Bindings& bindings = form.bindings();
    auto shared = std::make_shared<PointGrid>(std::move(grid));
    form.number(Strings(countCaption),
                Bound<double>{[shared] { return shared->count(); },
                              [shared](double n) {
                                  // Rounds and clamps before narrowing to 16 bits, so 3.6 becomes
                                  // 4 and 1000 becomes 254. Points past a lowered count are not
                                  // erased here.
                                  shared->count() =
                                      static_cast<std::int16_t>(std::clamp(roundToInt(n), 0, 254));
                                  // Moves the view to the end of the curve: typing 6 brings points
                                  // 4, 5 and 6 into the rows.
                                  shared->lastShown() = shared->count();
                              }},
                {.min = 0, .max = 254})
        .named("NrOfPoint" + shared->prefix)
        .append(named("IncPlus" + shared->prefix, bindings.button("+",
                                                                  [shared] {
                                                                      // The new count is also the last point shown, so the
                                                                      // added point is in view at once. At 254 the button
                                                                      // changes nothing.
                                                                      if (shared->count() < 254)
                                                                          shared->lastShown() =
                                                                              ++shared->count();
                                                                  })))
        .append(named("IncMinus" + shared->prefix, bindings.button("-", [shared] {
            // Keeps the view at the end as the count falls: from 5 to 4 the rows go from 3, 4, 5
            // to 2, 3, 4. At 0 nothing happens, so the count cannot go negative.
            if (shared->count() > 0) shared->lastShown() = --shared->count();
        })));
    // The bar stands beside the rows: further down, later points.
    QList<Form> sides = form.columns({1, 0}, 0);
    auto* bar = new QScrollBar(Qt::Vertical);
    bar->setObjectName("Scroll" + shared->prefix);
    bindings.watch(bar, [bar, shared] {
        // setRange and setValue emit valueChanged when they move the bar; without the blocker,
        // this update from the draft would come back as an edit by the user.
        const QSignalBlocker blocker(bar);
        const int n = shared->count();
        bar->setVisible(n >= 4);
        // The bar's value is the number of the last point shown, hence the minimum of 3. With 10
        // points it runs from 3 to 10, eight positions. Below 3 points the maximum is held at 3,
        // so the range stays valid while the bar is hidden.
        bar->setRange(3, std::max(n, 3));
        bar->setValue(std::clamp(shared->lastShown(), 3, std::max(n, 3)));
    });
    // `bindings` is captured by reference and so must live as long as the bar can emit. Making the
    // bar the context object ends the connection with it.
    QObject::connect(bar, &QScrollBar::valueChanged, bar, [bar, shared, &bindings](int value) {
        bindings.edit(bar, [shared, value] { shared->lastShown() = value; });
    });
    Form rows = sides[0].group();
    for (int r = 0; r < 3; ++r) {
        const auto shown = [shared, r] { return shared->pointOf(r) > 0; };
        const auto at = [shared, r](const std::function<float&(int)>& store) {
            // A hidden row has point 0, yet its number box stays bound and may still be read.
            // Falling back to point 1 keeps the index within the numbering, which starts at 1. The
            // point is worked out at each access, so the same box serves another point after
            // scrolling.
            return [shared, r, store]() -> float& { return store(std::max(shared->pointOf(r), 1)); };
        };
        QLabel* number = bindings.figure([shared, r] { return QString::number(shared->pointOf(r)); });
        QLabel* xLabel = bindings.label(shared->xLabel);
        auto* xBox = named(QString("MTemp%1%2").arg(shared->prefix).arg(r), bindings.number(at(shared->x)));
        QLabel* xUnit = bindings.label(shared->xUnit);
        QLabel* yLabel = bindings.label(shared->yLabel);
        auto* yBox = named(QString("MValue%1%2").arg(shared->prefix).arg(r), bindings.number(at(shared->y)));
        QLabel* yUnit = bindings.label(shared->yUnit);
        // The whole line is hidden as one, so a curve of 2 points shows two rows and no stray
        // labels.
        Row row = rows.line({number, xLabel, xBox, xUnit, yLabel, yBox, yUnit});
        row.visibleIf(shown);
    }
    sides[1].add(bar, 0).visibleIf([shared] { return shared->count() >= 4; });
}

/// A limit: a check box, and the fields that it shows. A field without a caption of its own is named for
/// the box, for the keyboard and the screen reader.
void addLimit(Form form, LiveText title, LiveText caption, std::int16_t& check,
              QList<std::tuple<LiveText, float*, LiveText>> fields, const QString& name) {
    // The check box stands outside the rows it governs and remains visible. Clearing it hides the
    // numbers but leaves their values in the unit.
    Form group = form.group(std::move(title));
    group.check(caption, check).named(name);
    for (auto& [label, value, unit] : fields) {
        Row row = group.number(label, *value, {.unit = unit});
        // The lambda outlives this call. It refers to the flag to which `check` is bound, so
        // callers must pass a field that lives as long as the dialog, as the draft's curves do.
        // The same holds for the float pointers.
        row.visibleIf([&check] { return check == 1; });
        if (label.isNone()) nameFor(form.bindings(), row.control(), caption);
    }
}

}  // namespace

// The parameter hides the method draft() and has been moved from by the time stored_ is set, so
// the unit is read through this->draft(). stored_ keeps the unit as it came in, for the buttons
// that put it back or write it to a file.
PlantUnitDialog::PlantUnitDialog(PlantUnitDraft draft, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(29660), std::move(draft), parent),
      workspace_(workspace),
      stored_(this->draft().unit) {
    setCaptions(Strings(24372), Strings(23222));  // ok, Cancel
    // Grids of more than three points show the last three.
    this->draft().lastShownP = stored_.curves.NrOfSetPointP;
    this->draft().lastShownE = stored_.curves.NrOfSetPointE;  // Heat source
    form().heading([this] { return Strings(29661).arg(this->draft().place); }).named("idtext");  // System %1
    // Both forms are built at once, and the draft's flag decides which is visible; switching
    // builds nothing and loses no typed text.
    Form simple = form().group();
    simple.visibleIf([this] { return !this->draft().advanced; });
    addSimple(simple);
    Form advanced = form().group();
    advanced.visibleIf([this] { return this->draft().advanced; });
    addAdvanced(advanced);
    // The two forms take turns in one place, so the dialog is sized for the larger of them alone.
    auto* grid = static_cast<QGridLayout*>(form().widget()->layout());
    // Reads the cell and the spans of the simple form, so this can only run once both forms are in
    // the grid.
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(simple.widget()), &row, &column, &rows, &columns);
    // removeWidget takes the widget out of the layout without deleting it or changing its parent,
    // so it can be added again in the simple form's cell. As only one of the two is visible at a
    // time, they never cover each other.
    grid->removeWidget(advanced.widget());
    grid->addWidget(advanced.widget(), row, column, rows, columns);
}

// Works on a copy, so asking for the result leaves the draft as it is. Advance records which form
// was in use.
PrimärEnergiUnits PlantUnitDialog::accepted() const {
    PrimärEnergiUnits unit = draft().unit;
    unit.retained.Advance = draft().advanced ? 1 : 0;
    // The simple form has no fields for curves, so its unit goes out with unlimited power and
    // constant efficiency. The comma puts both assignments under the one condition. The curve
    // points themselves stay in the unit.
    if (!draft().advanced) unit.curves.PowerType = 0, unit.curves.EffiType = 0;
    return unit;
}

void PlantUnitDialog::addSimple(Form form) {
    PrimärEnergiUnits& unit = draft().unit;
    form.text(Strings(29663), unit.Name).named("OptionText1");       // Designation
    form.text(Strings(29664), unit.Fuel.Name).named("OptionText2");  // Fuel
    // The field and the note below have opposite conditions, so exactly one of them shows: either
    // the unit's fuel unit can be typed, or the note refers to system 1 for it.
    form.text(Strings(29665), draft().FuelSort).named("FuelSortsim").visibleIf([this] {
        return !draft().sortCovered;
    });  // Fuel's unit
    form.note(Strings(29666)).visibleIf([this] {
        return draft().sortCovered;
    });  // Unit of quantity: see system 1
    // The unit is a function of the draft, so it follows the fuel's unit as that is typed: "l"
    // there gives "kW/l" here.
    form.number(Strings(29655), unit.curves.SEffi, {.unit = [this] { return "kW/" + draft().FuelSort; }})
        .named("SEffisim");                            // Efficiency
    addPriorities(form.group(Strings(29667)), "sim");  // Priority
    QPushButton* advanced =
        named("Avancerat", addButton(Strings(29668), [this] { toAdvanced(); }));  // Advanced
    bindings().showIf(advanced, [this] { return !draft().advanced; });
}

// Enters the detailed form at unlimited power and constant efficiency, the meaning the simple form
// gives the unit. A unit that had power type 2, was put in the simple form and is brought back
// therefore returns with type 0; its points and limits are kept.
void PlantUnitDialog::toAdvanced() {
    draft().advanced = true;
    draft().unit.curves.PowerType = 0;
    draft().unit.curves.EffiType = 0;
}

// Name, fuel and fuel unit are bound to the same draft fields as in the simple form, under other
// control names, so what is typed in one form stands in the other.
void PlantUnitDialog::addAdvanced(Form form) {
    PrimärEnergiUnits& unit = draft().unit;
    QList<Form> top = form.columns({1, 1}, 0);
    top[0].text(Strings(29663), unit.Name).named("OptionText0");
    top[0].text(Strings(29664), unit.Fuel.Name).named("OptionText17");
    top[1].text(Strings(29665), draft().FuelSort).named("FuelSort").visibleIf([this] {
        return !draft().sortCovered;
    });
    top[1].note(Strings(29666)).visibleIf([this] { return draft().sortCovered; });
    QTabWidget* tabs = form.tabs();
    addPowerTab(form.page(tabs, Strings(29654)));       // Power
    addEfficiencyTab(form.page(tabs, Strings(29655)));  // Efficiency
    addSolarTab(form.page(tabs, Strings(29653)));       // Solar radiation
    Form priority = form.page(tabs, Strings(29667));    // Priority
    addPriorities(priority, "");
    // The energy the unit could store, beside the priorities; kept with the panel's fields, read by nothing
    priority.number("akumulerbar energimängd", draft().AckEnergi, {.unit = "kWh"}).named("AckEnergi");
    // Pages count from 0 in the order they were added, so 3 opens the dialog on the priorities.
    // Adding or moving a page before that one means changing this number.
    tabs->setCurrentIndex(3);
    addFiles();
}

// PowerType steers the whole page: 0 shows the word for unlimited, 1 a single maximum, and 2 to 4
// the limits, the chart and the points. Hidden fields keep their values, so trying another type
// loses nothing.
void PlantUnitDialog::addPowerTab(Form page) {
    UnitCurves& curves = draft().unit.curves;
    // Captures the curves by reference and reads the type at each call. A copy of the type would
    // freeze the page at the value it had when the dialog was built.
    const auto type = [&curves] { return curves.PowerType; };
    const auto solar = [type] { return type() == 4; };
    const auto isCurve = [type] { return type() >= 2; };
    QList<Form> sides = page.columns({0, 1});
    // Unlimited, Limited to a maximum, Varies with the outdoor temperature, … the flow temperature, … the
    // solar radiation
    sides[0]
        .radios(Strings(29670), curves.PowerType,
                {{0, Strings(20034)},
                 {1, Strings(29671)},
                 {2, Strings(29672)},
                 {3, Strings(29673)},
                 {4, Strings(29674)}})
        .named("PowerType");
    sides[0].number(Strings(29654), curves.SPower, {.unit = "kW"}).named("PPower").visibleIf([type] {
        return type() == 1;
    });
    sides[0].figure(Strings(29654), Strings(29675)).visibleIf([type] { return type() == 0; });  // unlimited
    Form limits = sides[0].group();
    limits.visibleIf(isCurve);
    // Used for the limits and for the point grid alike, so the x axis has one unit all over the
    // page: W/m2 for type 4, °C for types 2 and 3.
    const LiveText xUnit = [solar] { return QString(solar() ? "W/m2" : "°C"); };
    addLimit(limits, {}, Strings(29676), curves.MinPowerCH, {{{}, &curves.MinPower, "kW"}},
             "MinPowerCH");  // Lower bound of the power curve; Lowest power
    addLimit(limits, {}, Strings(29678), curves.MaxPowerCH, {{{}, &curves.MaxPower, "kW"}},
             "MaxPowerCH");  // Upper bound …; Highest power
    // Lowest temperature / solar radiation; Limited output below it; at; power below it
    addLimit(
        limits, [solar] { return Strings(solar() ? 29680 : 29681); },
        [solar] { return Strings(solar() ? 29682 : 29683); }, curves.MinPowerTempCH,
        {{{}, &curves.MinTempP, xUnit},
         {[solar] { return Strings(solar() ? 29685 : 29686); }, &curves.MinTempPP, "kW"}},
        "MinPowerTempCH");
    // This limit has two numbers: where on the x axis it begins, and the power that holds beyond
    // it. Only the second has a caption of its own; the first takes the check box's caption as its
    // accessible name.
    addLimit(
        limits, [solar] { return Strings(solar() ? 29687 : 29688); },
        [solar] { return Strings(solar() ? 29689 : 29690); }, curves.MaxPowerTempCH,
        {{{}, &curves.MaxTempP, xUnit},
         {[solar] { return Strings(solar() ? 29691 : 29692); }, &curves.MaxTempPP, "kW"}},
        "MaxPowerTempCH");
    // The chart is drawn from the same curves object that the fields edit, so it needs no copy and
    // no command to bring it up to date.
    sides[1]
        .add(boundChart(page.bindings(), [&curves] { return powerCurveChart(curves); }, {360, 200}), 0)
        .named("mychartP")
        .visibleIf(isCurve);
    Form grid = sides[1].group();
    grid.visibleIf(isCurve);
    // Outdoor, flow temperature or solar radiation, as the grid of the power heads them
    const LiveText xLabel = [type] { return Strings(type() == 3 ? 22102 : type() == 4 ? 22103 : 22101); };
    // The prefix "P" goes into the controls' names, as in NrOfPointP and MTempP0, and keeps them
    // apart from those of the efficiency grid, which is built by the same function.
    addPointGrid(grid,
                 {.count = [&curves]() -> std::int16_t& { return curves.NrOfSetPointP; },
                  .lastShown = [this]() -> int& { return draft().lastShownP; },
                  .x = [&curves](int i) -> float& { return curves.TempP(i); },
                  .y = [&curves](int i) -> float& { return curves.POwer(i); },
                  .xLabel = xLabel,
                  .xUnit = xUnit,
                  .yLabel = Strings(29654),
                  .yUnit = "kW",
                  .prefix = "P"},
                 29693);  // Number of points of the power curve
    grid.line({named("SortP",
                     page.bindings().button(Strings(29694), [&curves] { sortPowerPoints(curves); })),  // Sort
               named("selectheatpump", page.bindings().button(Strings(29695),
                                                              [this] {
                                                                  // The window is created on the heap and made
                                                                  // non-modal, because it stays open beside the unit
                                                                  // after this command has returned.
                                                                  showBeside<HeatPump>(this, [this] {
                                                                      auto* window = new HeatPump(this);
                                                                      window->setModal(false);
                                                                      return window;
                                                                  });
                                                              })),  // Choose a heat pump, beside the unit
               // A check of the unit as read from the page; nothing uses what it reads.
               named("TestPC", page.bindings().button(QString("test"), [] {}))});
}

// Follows the pattern of the power page, but curves begin at type 1 here, since there is no choice
// of a plain maximum. Type 0 shows the one constant value.
void PlantUnitDialog::addEfficiencyTab(Form page) {
    UnitCurves& curves = draft().unit.curves;
    const auto type = [&curves] { return curves.EffiType; };
    const auto byPower = [type] { return type() == 3; };
    const auto isCurve = [type] { return type() >= 1; };
    // Built from the fuel's unit at each refresh and shared by the constant value, the bounds and
    // the grid, so they all change together when the fuel's unit is edited.
    const LiveText effiUnit = [this] { return "kW/" + draft().FuelSort; };
    QList<Form> sides = page.columns({0, 1});
    // Constant, Varies with the outdoor temperature, … the flow temperature, … the power produced
    sides[0]
        .radios(Strings(29655), curves.EffiType,
                {{0, Strings(29700)}, {1, Strings(29672)}, {2, Strings(29673)}, {3, Strings(29701)}})
        .named("EffiType");
    sides[0].number(Strings(29655), curves.SEffi, {.unit = effiUnit}).named("SEffi").visibleIf([type] {
        return type() == 0;
    });
    Form limits = sides[0].group();
    limits.visibleIf(isCurve);
    // Type 3 sets the efficiency against the power produced, so x is in kW; types 1 and 2 set it
    // against a temperature.
    const LiveText xUnit = [byPower] { return QString(byPower() ? "kW" : "°C"); };
    addLimit(limits, {}, Strings(29702), curves.MinEffiCH, {{{}, &curves.MinEffi, effiUnit}},
             "MinEffiCH");  // Lower bound of the efficiency curve; Lowest efficiency
    addLimit(limits, {}, Strings(29704), curves.MaxEffiCH, {{{}, &curves.MaxEffi, effiUnit}}, "MaxEffiCH");
    // Lowest temperature / power; Limited below it; at; efficiency below it
    addLimit(
        limits, [byPower] { return Strings(byPower() ? 29706 : 29681); },
        [byPower] { return Strings(byPower() ? 29707 : 29683); }, curves.MinEffiTempCH,
        {{{}, &curves.MinTempE, xUnit},
         {[byPower] { return Strings(byPower() ? 29708 : 29709); }, &curves.MinTempEE, "-"}},
        "MinEffiTempCH");
    addLimit(
        limits, [byPower] { return Strings(byPower() ? 29710 : 29688); },
        [byPower] { return Strings(byPower() ? 29711 : 29690); }, curves.MaxEffiTempCH,
        {{{}, &curves.MaxTempE, xUnit},
         {[byPower] { return Strings(byPower() ? 29712 : 29713); }, &curves.MaxTempEE, "-"}},
        "MaxEffiTempCH");
    sides[1]
        .add(boundChart(page.bindings(), [&curves] { return efficiencyCurveChart(curves); }, {360, 200}), 0)
        .named("mychartE")
        .visibleIf(isCurve);
    Form grid = sides[1].group();
    grid.visibleIf(isCurve);
    // Temperature, flow temperature or power
    const LiveText xLabel = [type] { return Strings(type() == 2 ? 29652 : type() == 3 ? 29654 : 22104); };
    // Has a scroll position of its own, lastShownE, so moving through these points leaves the view
    // of the power points where it was.
    addPointGrid(grid,
                 {.count = [&curves]() -> std::int16_t& { return curves.NrOfSetPointE; },
                  .lastShown = [this]() -> int& { return draft().lastShownE; },
                  .x = [&curves](int i) -> float& { return curves.TempE(i); },
                  .y = [&curves](int i) -> float& { return curves.Effi(i); },
                  .xLabel = xLabel,
                  .xUnit = xUnit,
                  .yLabel = Strings(29655),
                  .yUnit = effiUnit,
                  .prefix = "E"},
                 29714);  // Number of points of the efficiency curve
    grid.line({named("TestEC", page.bindings().button(QString("test"), [] {}))});
}

void PlantUnitDialog::addSolarTab(Form page) {
    // The radio choice is not stored; it is derived from the degrees. Degrees that match no named
    // direction give option 4, "own". Typing in the field below can therefore move the radio
    // buttons as well.
    const Bound<int> direction{[this] { return directionOption(draft().RiktningDegree).value_or(4); },
                               [this](int option) {
                                   // Options 0 to 3 write their named degrees. Option 4 has none
                                   // to write, and the test also keeps the index inside
                                   // namedDirections.
                                   if (option < 4)
                                       draft().RiktningDegree = namedDirections[std::size_t(option)];
                               }};
    // Works like the direction, with two named values: options 0 and 1 write their degrees, and 2
    // stands for the unit's own angle and leaves the field as it is.
    const Bound<int> inclination{[this] { return inclinationOption(draft().InclinationDegree).value_or(2); },
                                 [this](int option) {
                                     if (option < 2)
                                         draft().InclinationDegree = namedInclinations[std::size_t(option)];
                                 }};
    Form facing = page.group(Strings(29720));  // Direction
    // south, east, west, north, own
    facing
        .radios({}, direction,
                {{0, Strings(29721)},
                 {1, Strings(29722)},
                 {2, Strings(29723)},
                 {3, Strings(29724)},
                 {4, Strings(29725)}},
                Qt::Horizontal)
        .named("DirectionOption");
    // The number has no caption, so it borrows the group's title as its accessible name.
    nameFor(
        page.bindings(),
        facing.number({}, draft().RiktningDegree, {.unit = Strings(29727)}).named("RiktningDegree").control(),
        Strings(29720));                     // degrees
    Form tilt = page.group(Strings(29728));  // Inclination
    // Horizontal, Vertical, own
    tilt.radios({}, inclination, {{0, Strings(29729)}, {1, Strings(29730)}, {2, Strings(29725)}},
                Qt::Horizontal)
        .named("InclinationOption");
    nameFor(page.bindings(),
            tilt.number({}, draft().InclinationDegree, {.unit = Strings(29727)})
                .named("InclinationDegree")
                .control(),
            Strings(29728));
}

// Called once for each form over the same priorities, so a change in one shows in the other. The
// prefix keeps the object names apart: PrioUsesim1 in the simple form, PrioUse1 in the detailed
// one.
void PlantUnitDialog::addPriorities(Form page, const QString& prefix) {
    page.note(Strings(29731));                                   // The unit produces heat for
    page.headings({QString(), Strings(29733)}, Strings(29667));  // Used; Priority
    for (int level = 1; level <= 3; ++level) {
        // The row stands for a level, not for a consumer, so its name is looked up each time:
        // after a swap the same label shows another consumer.
        QLabel* name =
            page.bindings().label([this, level] { return consumerName(draft().priorities.at(level)); });
        // A consumer that the unit does not serve keeps its place in the order and is only struck
        // out. The flag is set both ways, so the line goes again when the box is checked.
        page.bindings().watch(name, [this, name, level] {
            QFont font = name->font();
            font.setStrikeOut(!draft().priorities.serves(level));
            name->setFont(font);
        });
        QCheckBox* used =
            page.bindings().check({}, {[this, level] { return draft().priorities.serves(level); },
                                       [this, level](bool on) { draft().priorities.serve(level, on); }});
        // Evaluated for whichever consumer holds the level now, so a swap can also change whether
        // the box can be used.
        page.bindings().enableIf(used, [this, level] { return draft().priorities.canServe(level); });
        used->setObjectName(QString("PrioUse%1%2").arg(prefix).arg(level));
        page.cells({}, {name, used});
        // Each button swaps its level with the one below. Level 3 is the last and has no partner,
        // so it gets no button.
        if (level < 3)
            page.button(Strings(29734),
                        [this, level] { draft().priorities.swapLevels(level); })  // Swap with the next
                .named(QString("Chorc%1%2").arg(prefix).arg(level));
    }
}

void PlantUnitDialog::addFiles() {
    FileType type{orAllFiles(Strings(29735) + " (*.qh5heatp)"), "qh5heatp",
                  FileKind::HeatPlant};  // Heat-plant units
    type.existingOnly = true;            // a unit is stored over a file that is there, without a question
    // The first button puts back the unit alone; values that the draft keeps beside it, such as
    // the priorities, are not touched. The second only changes the form: the curve types stay in
    // the draft until accepted() or toAdvanced() resets them.
    const QList<QPushButton*> buttons{
        named("UnitOptionSets", addButton(Strings(29736), [this] { draft().unit = stored_; })),  // Set
        named("simple", addButton(Strings(29737), [this] { draft().advanced = false; })),  // Simple input
        // A choice given up is reported as a file not loaded or not saved.
        named("LoadPrimSource",
              addButton(Strings(29738),
                        [this, type] {  // Load unit
                            const auto read = [this](const QString& path) {
                                // The draft is assigned only after the file has been read; if
                                // loadUnitFile throws, the assignment is not reached and the unit
                                // in the panel stays as it was.
                                draft().unit = loadUnitFile(path, UnitFile::HeatPlant,
                                                            workspace_.libraries().EnergyCatalogue);
                            };
                            if (!FileChoice(this, workspace_.settings().folders, type, Strings(29739))
                                     .failsPlainly()
                                     .load(read, Strings(29740)))
                                prompts().withoutIcon().warn(Strings(29740));  // No file was loaded
                        })),
        named("SavePrimSource",
              addButton(Strings(29741),
                        [this, type] {  // Store unit
                            const auto write = [this](const QString& path) {
                                saveUnitFile(path, UnitFile::HeatPlant, stored_);  // as the last ok left it
                            };
                            if (!FileChoice(this, workspace_.settings().folders, type, Strings(29742))
                                     .failsPlainly()
                                     .save(write, Strings(29743)))
                                prompts().withoutIcon().warn(Strings(29743));  // No file was saved
                        })),
    };
    // They stand in the foot with OK and Cancel, and serve the advanced form alone.
    for (QPushButton* button : buttons) bindings().showIf(button, [this] { return draft().advanced; });
}

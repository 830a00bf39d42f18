/*
 * Builds the window for domestic hot water and the small water use aid that it opens. Boxes,
 * captions, pictures and visibility conditions work on one shared BenDraft through bindings, and
 * after an edit updateBen works the draft through again. The constructor lays out the groups in
 * three columns and then looks up finished controls by name, so the groups have to exist first.
 * Two things live beside the draft: units_ remembers whether counts are in flats or taps, and
 * wizard_ keeps the aid's figures between its openings. The drawing helpers read the draft and
 * change nothing.
 */
#include "ui/loads/hot_water/hot_water_ben_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "core/calendar.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "project/loads/hot_water/hot_water_numbers.h"
#include "ui/kit/canvas_view.h"
#include "ui/loads/hot_water/close_panel.h"
#include "ui/loads/hot_water/flow_parameters_dialog.h"
#include "ui/loads/hot_water/hot_water_pictures.h"

namespace {

using enum ChainInput;

const QColor lightGrey(224, 224, 224), midGrey(192, 192, 192), grey(128, 128, 128), red(255, 0, 0),
    blue(0, 0, 255), green(0, 255, 0);

// The corners may come in either vertical order, since y grows upwards on these scaled canvases. A
// call with top 11 and bottom 0 gives QRectF a height of -11, which normalized() turns round.
void box(const Canvas& canvas, double left, double top, double right, double bottom, const QColor& colour) {
    canvas.box(QRectF(QPointF(left, top), QPointF(right, bottom)).normalized(), {colour});
}

/// The week's use day by day, from Monday.
void drawWeekBars(const Canvas& whole, float workdayShare) {
    // One unit of x is a day: 0 to 5 are the working days, 5 to 7 the weekend. The tallest bar is
    // always 10 high.
    const Canvas canvas = whole.scaled({-0.5, 7.5, 12, -1});
    box(canvas, 0, 11, 7, 0, lightGrey);
    // r sets the use of one working day against that of one weekend day. A working day share of 80
    // % gives dw = 16, nw = 10 and r = 1.6. The 1e-10 keeps the division finite at a share of 100,
    // where nw is 0.
    const double nw = (100 - workdayShare) / 2.0, dw = workdayShare / 5.0, r = dw / (nw + 1e-10);
    // Within 3 % the days count as equal and share one unbroken bar. A share of 71.43 lands here,
    // with 14.286 against 14.285.
    if (r >= 0.97 && r <= 1.03) {
        box(canvas, 0, 0, 7, 10, red);
    } else if (r >= 1) {
        // The higher side is 10 tall and the other is scaled to it, so r = 1.6 makes the weekend
        // 6.25. At a share of 100 r is about 2e11, and the weekend's bar is left out instead of
        // being drawn with next to no height.
        if (r < 10000) box(canvas, 5, 0, 7, 10 / r, red);
        box(canvas, 0, 0, 5, 10, red);
    } else {
        box(canvas, 5, 0, 7, 10, red);
        // The mirror case: a share of 50 gives 10 against 25, so r = 0.4 and the working days
        // stand 4 tall. A share of 0 gives r = 0 and no bar for them.
        if (r > 0.0001) box(canvas, 0, 0, 5, 10 * r, red);
    }
    // The day lines come after the bars, which would otherwise cover them. The thick line at 5
    // parts the working days from the weekend.
    for (int x = 0; x <= 7; ++x) canvas.line({double(x), 0}, {double(x), 8}, {grey});
    canvas.line({5, 0}, {5, 11}, {grey, 3});
}

/// One of the year's spreads, month by month; its colours fade while another is chosen.
void drawSpread(const Canvas& whole, const BenDraft& draft, YearSpread spread) {
    const bool chosen = draft.spread == spread;
    const Canvas canvas =
        monthFrame(whole, chosen ? midGrey : lightGrey, chosen ? QColor(Qt::black) : midGrey);
    // The main colour is for the spread itself. The other two serve TypicalFlow alone, for the two
    // curves that its main curve is the product of.
    const QColor main = chosen ? red : midGrey, second = chosen ? blue : midGrey,
                 third = chosen ? green : midGrey;
    const PerMonth<float> lift = draft.relativeLift();
    // Each segment joins month m to month m + 1, so the loop ends at 11; a twelfth step would ask
    // the profiles for month 13.
    for (int m = 1; m <= 11; ++m) {
        const auto segment = [&](double from, double to, const QColor& colour) {
            canvas.line({double(m), from}, {m + 1.0, to}, {colour, 2});
        };
        switch (spread) {
            case YearSpread::Even: segment(1, 1, main); break;
            case YearSpread::TypicalEnergy:
                segment(QVV_Class::Profile_Energy_UnCalc(m), QVV_Class::Profile_Energy_UnCalc(m + 1), main);
                break;
            case YearSpread::ConstantFlow: segment(lift(m), lift(m + 1), main); break;
            case YearSpread::TypicalFlow:
                // The product is drawn last, so it lies on top where the curves meet. A flow
                // factor of 1.1 in a month with a lift of 1.2 puts the main curve at 1.32.
                segment(lift(m), lift(m + 1), second);
                segment(QVV_Class::Profile_Flow(m), QVV_Class::Profile_Flow(m + 1), third);
                segment(QVV_Class::Profile_Flow(m) * lift(m), QVV_Class::Profile_Flow(m + 1) * lift(m + 1),
                        main);
                break;
        }
    }
}

/// The cold water's temperature over the year, °C.
void drawColdWater(const Canvas& whole, const BenDraft& draft) {
    // Room under the grid for the months' numbers.
    const Canvas canvas = whole.scaled({0, 13, 20.1, -4.5});
    for (int m : months) canvas.line({double(m), 0}, {double(m), 20}, {midGrey});
    // This axis covers the grey line of month 1, so it has to follow the loop above. Starting the
    // grid at x = 1 leaves the strip from 0 to 1 for the temperatures' captions.
    canvas.line({1, 0}, {1, 20}, {Qt::black});
    for (int t : {1, 6, 11, 16}) canvas.line({1, double(t)}, {12, double(t)}, {midGrey});
    // The curve is worked out from the summer and winter temperatures at each drawing and kept
    // nowhere, so there is no stored copy to bring up to date after an edit.
    const WrappedMonthProfile cold = Calc_TempProfile(draft.coldSummer, draft.coldWinter);
    for (int m = 1; m <= 11; ++m) canvas.line({double(m), cold(m)}, {m + 1.0, cold(m + 1)}, {red, 2});
    const TextStyle small{.size = 7, .align = Qt::AlignLeft | Qt::AlignVCenter};
    for (int t : {1, 6, 11, 16}) canvas.text({0.1, double(t)}, QString::number(t) + " °C", small);
    const TextStyle month{.size = 7, .align = Qt::AlignHCenter | Qt::AlignTop};
    for (int m : months) canvas.text({double(m), -0.3}, QString::number(m), month);
}

}  // namespace

// The parameter hides the member function of the same name, hence this->draft() in the body. The
// lambdas must use the member: it is the dialog's own draft, while the parameter is a const
// reference that may be gone when they run.
HotWaterBenDialog::HotWaterBenDialog(const BenDraft& draft, QWidget* parent)
    : DraftDialog(Strings(818), draft, parent) {  // Domestic hot water
    // Because this runs after edits, the setters in the add methods mostly store just their own
    // value and leave the dependent figures to updateBen.
    bindings().afterEdit([this] { updateBen(this->draft()); });
    QList<Form> columns = form().columns({1, 1, 1}, 1);
    addBuilding(columns[0]);
    addPower(columns[0].group(Strings(27300)));         // Power
    addEnergy(columns[1].group(Strings(27301)));        // Energy
    addTemperatures(columns[1].group(Strings(31314)));  // Temperature profile
    addDay(columns[2].group(Strings(32088)));           // Over the day
    addWeek(columns[2].group(Strings(31323)));          // Over the week
    addYear(columns[2].group(Strings(27305)));          // Over the year
    // Groups go into a column in the order of the calls, so this one follows the building and the
    // power in the first column although it is added last.
    addMonth(columns[0].group(Strings(31337)));         // The year from one month
    // Normalised input: lock the data to the rules' standard use
    form()
        .check(Strings(31352), {[this] { return this->draft().standardLock; },
                                [this](bool on) { setStandardLock(this->draft(), on); }})
        .named("UseBen");
    addHelp(Strings(3507));
    // Under the lock the design power and the energy input stand without their captions.
    const Condition unlocked = [this] { return !this->draft().standardLock; };
    // Both names are given by addPower and addEnergy, and the result of findChild is used without
    // a check. This loop therefore has to come after those calls, and a control renamed there must
    // be renamed here too.
    for (const char* name : {"Power_Building", "Energy_DataType"}) {
        // The cell of the form's grid that holds the control, alone or with a button beside it.
        QWidget* cell = findChild<QWidget*>(name);
        // Climbs from the control through any wrapping widgets until the parent is laid out by a
        // grid. Only a direct child of that parent can be found with indexOf below.
        while (cell->parentWidget() && !qobject_cast<QGridLayout*>(cell->parentWidget()->layout()))
            cell = cell->parentWidget();
        auto* grid = qobject_cast<QGridLayout*>(cell->parentWidget()->layout());
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(cell), &row, &column, &rows, &columns);
        // Goes through the control's grid row and ties each label in it to the lock. An item that
        // holds a layout instead of a widget returns null from widget(), which the cast turns into
        // a skip.
        for (int other = 0; other < grid->columnCount(); ++other)
            if (QLayoutItem* item = grid->itemAtPosition(row, other);
                item && item->widget() != cell && qobject_cast<QLabel*>(item->widget()))
                bindings().showIf(item->widget(), unlocked);
    }
}

// The unit has to match the basis that shareEnergy and addWeek choose: MWh a year when the volume
// is typed, and energy per m² for the other inputs, a typed yearly energy included.
QString HotWaterBenDialog::energyUnit() const {
    return draft().energyInput == EnergyInput::Volume ? Strings(27304)
                                                      : Strings(27302);  // MWh/year, kWh/m²,year
}

void HotWaterBenDialog::addBuilding(Form form) {
    const Bound<int> building{[this] { return draft().building; },
                              [this](int code) {
                                  const auto type = static_cast<BenBuilding>(code);
                                  if (!setBenBuilding(draft(), type))  // Only the first method applies
                                      prompts().withoutIcon().inform(Strings(2819));
                                  // Other leaves units_ as it is: going from an office to Other
                                  // keeps counting taps, and going there from a block of flats
                                  // keeps counting flats.
                                  if (type != BenBuilding::Other)
                                      units_ = type == BenBuilding::Office ? Units::Taps : Units::Flats;
                              }};
    // The same rule for the building that the window opens with. Opened on Other, units_ stays
    // AsOpened, for which addPower has a separate caption for the flow per unit.
    if (draft().building != BenBuilding::Other)
        units_ = draft().building == BenBuilding::Office ? Units::Taps : Units::Flats;
    // Detached house, Block of flats, Office, Other
    form.group(Strings(2803))
        .radios({}, building,
                {{BenBuilding::SmallHouse, Strings(31300)},
                 {BenBuilding::BlockOfFlats, Strings(27313)},
                 {BenBuilding::Office, Strings(27314)},
                 {BenBuilding::Other, Strings(27315)}},
                Qt::Horizontal)
        .named("typval");
    // Results per m², for the whole building
    form.radios({}, draft().wholeBuilding, {{false, Strings(2809)}, {true, Strings(2808)}}, Qt::Horizontal)
        .named("sorv");
    // Standard values: the building, its yearly energy and the normal range; none for other buildings.
    const auto standard = [this](const char* flats, const char* office) {
        // The pointers are kept, not the characters, and the text is read each time the figure is
        // shown. Callers must therefore pass string literals, as they do below, and not a
        // temporary buffer.
        return [this, flats, office] {
            const BenBuilding type = draft().building;
            if (type == BenBuilding::Other) return QString();
            return type == BenBuilding::Office ? QString::fromUtf8(office) : QString::fromUtf8(flats);
        };
    };
    QLabel* typeName = bindings().figure([this] {
        const BenBuilding type = draft().building;
        return type == BenBuilding::Other ? QString() : Strings(type == BenBuilding::Office ? 2811 : 2788);
    });
    QLabel* energy = bindings().figure([this, standard] {
        // The inner lambda is called at once for the bare figure. For Other it is empty and
        // returned without a unit, so the label stays blank.
        const QString figure = standard("30 ", "  5 ")();
        return figure.isEmpty() ? figure : figure + Strings(27302);  // kWh/m²,year
    });
    QLabel* range = bindings().figure(standard("20 -40", "1-10"));
    typeName->setObjectName("Allmantext2");
    energy->setObjectName("Allmantext4");
    range->setObjectName("Allmantext6");
    form.line({bindings().label(Strings(31355)), typeName, energy, bindings().label(Strings(27311)), range});
    form.line({bindings().button(Strings(2378), [this] { showWizard(); }),    // Calculate
               bindings().button(Strings(2807), [this] { editDetails(); })})  // Detailed input
        .named("Wizard");
}

void HotWaterBenDialog::addPower(Form form) {
    BenDraft& d = draft();
    QVV_Class& r = d.hot.record;
    const auto input = [this] { return draft().input; };
    // AsOpened counts as flats for the caption of the count. The flow per unit below tells all
    // three states apart.
    const auto flats = [this] { return units_ != Units::Taps; };
    const auto unlocked = [this] { return !draft().standardLock; };
    Options inputs{{Area, Strings(16208)},         {Flats, Strings(966)},   {NormFlow, Strings(16211)},
                   {ProbableFlow, Strings(16212)}, {Power, Strings(27300)}, {SpecificPower, Strings(31349)}};
    form.choice(Strings(31305),
                {[this] { return draft().input; },
                 [this](int code) { draft().input = static_cast<ChainInput>(code); }},
                [this, inputs]() mutable {
                    const BenBuilding type = draft().building;
                    const bool dwellings =
                        type == BenBuilding::SmallHouse || type == BenBuilding::BlockOfFlats;
                    // The caption is changed by position, so Flats must stay second in the list
                    // above. The lambda is mutable because it alters its own captured list before
                    // handing it out.
                    inputs[1].caption = Strings(dwellings ? 966 : 2861);  // Number of flats, of taps
                    return inputs;
                })
        .visibleIf(unlocked)
        .named("Power_DataType");
    // Open only when the area leads the chain and is not tied to the building's. The box has no
    // visibleIf, so it shows whichever input is chosen. The names given in this method are looked
    // up again at its end to colour the boxes, and a name that is not found there is skipped
    // silently.
    form.number(Strings(16208), r.Area, {.unit = "m²"})  // Building area
        .enabledIf([this] { return !draft().areaSameAsBuilding && draft().input == Area; })
        .named("HotWater_BuildingArea");
    form.check(Strings(31303), d.areaSameAsBuilding).visibleIf(unlocked).named("AreaSameAsBuilding");
    // Shows a box while the chosen input lies no later in the chain than `last`. With NormFlow
    // chosen, the boxes limited to Flats disappear while those limited to NormFlow and
    // ProbableFlow stay. The comparison rests on the order in which ChainInput declares its
    // values, so reordering them changes what is shown.
    const auto upTo = [input, unlocked](ChainInput last) {
        // Captures by value, since the condition is evaluated long after addPower has returned and
        // its local lambdas are gone.
        return [=] { return unlocked() && input() <= last; };
    };
    Row units = form.number([flats] { return Strings(flats() ? 966 : 2861); }, r.Lägenh,
                            {.unit = Strings(3640), .decimals = 0})
                    .enabledIf([input] { return input() == Flats; })
                    .visibleIf(upTo(Flats))
                    .named("NrOfUnits");
    // Where the count would follow from an area per flat of 0
    units.append(zeroNote(Strings(23642), "NoAreaPerFlat", [this] {  // The area per flat is zero
        // A typed count needs no area per flat, so the note is held back when Flats is the input.
        // The tolerance takes the place of an exact comparison with 0.
        return draft().input != Flats && std::abs(draft().hot.record.YtaPerlagenh) < 1e-20;
    }));
    form.number(
            [this] {
                return units_ == Units::AsOpened ? Strings(27312)
                                                 : Strings(units_ == Units::Flats ? 16209 : 16210);
            },
            r.Normflper, {.unit = "l/s", .decimals = 3})
        .visibleIf(upTo(Flats))
        .named("Flow_Norm_Per_Units");
    form.number(Strings(16211), r.Normfl, {.unit = "l/s", .decimals = 2})
        .enabledIf([input] { return input() == NormFlow; })
        .visibleIf(upTo(NormFlow))
        .named("Flow_Norm");
    form.number(Strings(16212), r.sannofl, {.unit = "l/s", .decimals = 1})
        .enabledIf([input] { return input() == ProbableFlow; })
        .visibleIf(upTo(ProbableFlow))
        .named("Flow_Expected");
    // Has no enabledIf: the tank is not a link that can lead the chain, so it can be typed
    // whichever of the earlier links is chosen. It goes away once a power is typed.
    form.number(Strings(31348), d.hot.tank, {.unit = "l", .decimals = 0})  // Accumulator tank
        .visibleIf(upTo(ProbableFlow))
        .named("HotWaterAcumulator");
    // Neither power box has a visibleIf, so both stay under the lock and for every input. They
    // read and write through the draft's functions instead of a plain field.
    form.number(Strings(16213),
                {[this] { return draft().power(); }, [this](double kw) { draft().setPower(kw); }},
                {.unit = "kW", .decimals = 3})  // Design power
        .enabledIf([input] { return input() == Power; })
        .named("Power_Building")
        .help(joinedTexts(3500, 3503));
    form.number(
            Strings(31347),
            {[this] { return draft().specificPower(); }, [this](double w) { draft().setSpecificPower(w); }},
            {.unit = "W/m²", .decimals = 1})
        .enabledIf([input] { return input() == SpecificPower; })
        .named("Power_Spec")
        .append(zeroNote(Strings(23640), "PowerAreaIsZero", [this] {  // The area is zero
            // The note concerns a specific power that is worked out, so it stays away while that
            // figure is the typed one.
            return draft().input != SpecificPower && std::abs(draft().hot.record.Area) < 1e-20;
        }));
    // A link that is worked out stands locked on light yellow; the typed one is open, on white.
    for (const char* link :
         {"HotWater_BuildingArea", "NrOfUnits", "Flow_Norm", "Flow_Expected", "Power_Building", "Power_Spec"})
        if (auto* field = form.widget()->findChild<QLineEdit*>(link))
            field->setStyleSheet("QLineEdit:disabled { background: rgb(255, 255, 192); color: black; }");
}

// Makes the label and ties it to its condition but places it nowhere; the caller appends it to a
// row. The condition is kept and evaluated later, so it must not capture locals by reference.
QLabel* HotWaterBenDialog::zeroNote(const QString& text, const QString& name, std::function<bool()> shown) {
    QLabel* note = bindings().label(text);
    note->setObjectName(name);
    bindings().showIf(note, std::move(shown));
    return note;
}

void HotWaterBenDialog::addEnergy(Form form) {
    BenDraft& d = draft();
    const auto typed = [this](EnergyInput input) {
        // Keeps `input` by value, because the condition outlives the call that made it.
        return [=, this] { return draft().energyInput == input; };
    };
    form.choice(Strings(31305),
                {[this] { return draft().energyInput; },
                 [this](int code) { draft().energyInput = static_cast<EnergyInput>(code); }},
                {{EnergyInput::Volume, Strings(31306)},
                 {EnergyInput::YearEnergy, Strings(31307)},
                 {EnergyInput::SpecificEnergy, Strings(31308)},
                 {EnergyInput::Standard, Strings(31309)}})
        .enabledIf([this] { return !draft().standardLock; })
        .named("Energy_DataType")
        .help(joinedTexts(3504, 3506));
    // The box of the chosen input is typed into, on white; the others show what follows from it, on light
    // yellow.
    const auto input = [&](Row row, EnergyInput kind, const char* name) {
        QWidget* field = row.enabledIf(typed(kind)).named(name).control();
        // The watcher runs after addEnergy has returned, so it holds the field and its condition
        // by value, although the enclosing lambda captures by reference. An empty style sheet
        // gives the box its ordinary look back once it is the one typed into.
        bindings().watch(field, [field, open = typed(kind)] {
            field->setStyleSheet(open() ? QString()
                                        : "QLineEdit { background: rgb(255, 255, 192); color: black; }");
        });
        return row;
    };
    // A worked-out energy shows its fixed decimals, the standard use whole numbers; a typed one stands as
    // typed.
    const auto shown = [this](EnergyInput kind, int decimals) {
        return [this, kind, decimals](double value) {
            const EnergyInput input = draft().energyInput;
            // The typed box must come first here, since rounding would change what the user wrote.
            // A worked-out specific energy of 31.456 shows as 31.5 when the volume is typed, and
            // as 31 with the standard input.
            if (input == kind) return numberText(value);
            return formatFixed(value, input == EnergyInput::Standard ? 0 : decimals);
        };
    };
    input(form.number(Strings(31306), d.volume,
                      {.unit = Strings(27303), .format = shown(EnergyInput::Volume, 0)}),  // m³/year
          EnergyInput::Volume, "Volym");
    input(form.number(Strings(31311), d.yearEnergy,
                      {.unit = Strings(27304), .format = shown(EnergyInput::YearEnergy, 2)}),
          EnergyInput::YearEnergy, "Energy_Building");  // MWh/year
    Row specific =
        input(form.number(Strings(31312), d.specificEnergy,
                          {.unit = Strings(27302), .format = shown(EnergyInput::SpecificEnergy, 1)}),
              EnergyInput::SpecificEnergy, "Energy_Spec");
    // Where it would be worked out from the energy of an area of 0
    specific.append(zeroNote(Strings(23640), "AreaIsZero", [this] {  // The area is zero
        const EnergyInput input = draft().energyInput;
        // Only these two inputs need the area to arrive at a figure per m². A typed specific
        // energy and the standard one are given per m² already.
        return (input == EnergyInput::Volume || input == EnergyInput::YearEnergy) &&
               std::abs(draft().hot.record.Area) < 1e-20;
    }));
    // Losses of the circulation, on top of the use above
    Row losses = form.number(Strings(31351), d.losses, {.unit = "[kWh/m²,år]"}).named("VVSLossis");
    if (auto* caption = qobject_cast<QLabel*>(losses.caption())) caption->setWordWrap(true);  // long
    form.number(Strings(16215), d.hot.HeatBalance, {.unit = "[%]", .min = 0, .max = 100})
        .named("HeatBalance");
}

void HotWaterBenDialog::addTemperatures(Form form) {
    BenDraft& d = draft();
    form.number(Strings(31315), d.hotWaterTemp, {.unit = "°C"}).named("TempVarmvatten");
    form.number(Strings(31316), d.coldSummer, {.unit = "°C"}).named("TempKallvatten_s");
    form.number(Strings(31317), d.coldWinter, {.unit = "°C"}).named("TempKallvatten_v");
    form.note(Strings(31336));  // The cold water over the year
    // The lambda fetches the draft at each drawing, so the curve shows the temperatures then in
    // force.
    form.add(boundDrawing(bindings(), [this](const Canvas& canvas) { drawColdWater(canvas, draft()); },
                          {220, 100}))
        .named("DedoVEVU_Pic4");
}

// `share` is the part of a day in percent, and `weekend` picks which part of the week it is taken
// from. With an even week `weekend` has no effect, as the share is then taken of the whole.
QString HotWaterBenDialog::shareEnergy(double share, bool weekend) const {
    const BenDraft& d = draft();
    // Must choose as energyUnit does, or the figure would stand beside the wrong unit.
    const double basis = d.energyInput == EnergyInput::Volume ? d.yearEnergy : d.specificEnergy;
    if (d.evenWeek) return formatFixed(basis * share / 100, 2);
    const double week = weekend ? 100 - d.workdayShare : d.workdayShare;
    // The week's part is rounded to two decimals before the day's share is taken, so the result
    // follows from the figure that addWeek shows. A basis of 1.11 with 71 % on working days is
    // 0.7881, shown as 0.79; 57.7 % of that gives 0.46, where the unrounded product would give
    // 0.45.
    return formatFixed(shownNumber(formatFixed(basis * week / 100, 2)) * share / 100, 2);
}

// Only the day's share is stored. The night is 100 minus it, both when read and when written:
// typing 58.33 for the night stores 41.67 for the day.
void HotWaterBenDialog::addDay(Form form) {
    BenDraft& d = draft();
    form.check(Strings(3456), d.evenDay).named("Same_DayDistrub");  // Even over the day
    const Bound<double> night{[this] { return 100 - draft().dayShare; },
                              [this](double share) { draft().dayShare = static_cast<float>(100 - share); }};
    // Spread evenly, the day's part shows its tick alone: the heads, shares, energies and bars go with the
    // shares.
    const auto split = [this] { return !draft().evenDay; };
    form.headings({Strings(31320), Strings(31321)}).visibleIf(split);  // Day, Night
    form.numbers(Strings(31322), {d.dayShare, night}, {.unit = "%", .decimals = 2, .min = 0, .max = 100})
        .visibleIf(split)
        .named("ford");
    // Energy use on working days, at weekends, or over the week
    form.figures([this] { return Strings(draft().evenWeek ? 31328 : 31329).arg(energyUnit()); },
                 {[this] { return shareEnergy(draft().dayShare, false); },
                  [this] { return shareEnergy(100 - draft().dayShare, false); }})
        .visibleIf(split)
        .named("Energi0");
    // The weekend's own row, needed only when the week is uneven. With an even week the row above
    // stands for all days, and its caption changes to suit.
    form.figures([this] { return Strings(31330).arg(energyUnit()); },
                 {[this] { return shareEnergy(draft().dayShare, true); },
                  [this] { return shareEnergy(100 - draft().dayShare, true); }})
        .visibleIf([this, split] { return split() && !draft().evenWeek; })
        .named("Energi8");
    form.add(dayPeriodNames()).visibleIf(split).named("DayParts");
    form.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) {
                              drawDayBars(canvas, draft().dayShare, 100 - draft().dayShare);
                          },
                          {220, 60}))
        .visibleIf(split)
        .named("Visu");
}

void HotWaterBenDialog::addWeek(Form form) {
    BenDraft& d = draft();
    form.check(Strings(31324), d.evenWeek).named("Same_WeekDistrub");  // Even over the week
    // Like the night's share, the weekend's is not stored: typing 20 here stores 80 for the
    // working days.
    const Bound<double> weekend{
        [this] { return 100 - draft().workdayShare; },
        [this](double share) { draft().workdayShare = static_cast<float>(100 - share); }};
    // Likewise the week's part.
    const auto split = [this] { return !draft().evenWeek; };
    form.headings({Strings(31325), Strings(31326)}).visibleIf(split);  // Working days, Weekend days
    form.numbers(Strings(31327), {d.workdayShare, weekend},
                 {.unit = "%", .decimals = 2, .min = 0, .max = 100})
        .visibleIf(split)
        .named("ford2");
    form.figures(
            [this] { return Strings(31328).arg(energyUnit()); },
            {[this] {
                 const BenDraft& b = draft();
                 // The same choice of basis as in shareEnergy, which repeats this figure's
                 // rounding. A change to the basis or the decimals has to be made in both, or the
                 // day's energies stop following from the week's.
                 const double basis = b.energyInput == EnergyInput::Volume ? b.yearEnergy : b.specificEnergy;
                 // A basis of 30 with 80 % on working days shows 24.00 here and 6.00 for the
                 // weekend.
                 return formatFixed(basis * b.workdayShare / 100, 2);
             },
             [this] {
                 const BenDraft& b = draft();
                 const double basis = b.energyInput == EnergyInput::Volume ? b.yearEnergy : b.specificEnergy;
                 return formatFixed(basis * (100 - b.workdayShare) / 100, 2);
             }})
        .visibleIf(split)
        .named("Energi3");
    form.add(weekdayNames()).visibleIf(split).named("WeekDays");
    form.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) { drawWeekBars(canvas, draft().workdayShare); },
                          {220, 60}))
        .visibleIf(split)
        .named("Visw");
}

void HotWaterBenDialog::addYear(Form form) {
    // Indexed by the numeric value of YearSpread, so the texts must stand in the order of its
    // values.
    const std::array<int, 4> names{31332, 31333, 31334, 31335};
    for (int option = 0; option < 4; ++option) {
        Form half = form;
        const auto spread = static_cast<YearSpread>(option);
        QRadioButton* radio =
            bindings().radio(Option(spread, Strings(names[option])),
                             {[this] { return draft().spread; },
                              [this](int code) { draft().spread = static_cast<YearSpread>(code); }});
        radio->setObjectName(QString("DedoVEVU_Option%1").arg(option));
        // Under the lock ConstantFlow is the one spread that can still be picked; the other three
        // buttons are greyed.
        bindings().enableIf(
            radio, [this, spread] { return !draft().standardLock || spread == YearSpread::ConstantFlow; });
        half.line({radio});
        // `spread` is captured by value, as each picture needs its own option after the loop has
        // moved on. The picture compares it with the draft's choice to decide whether to draw in
        // full colour or faded.
        half.add(boundDrawing(bindings(),
                              [this, spread](const Canvas& canvas) { drawSpread(canvas, draft(), spread); },
                              {220, 30}))
            .named(QString("DedoVEVU_Pic%1").arg(option));
    }
}

void HotWaterBenDialog::addMonth(Form form) {
    BenDraft& d = draft();
    form.note(Strings(31338));
    Options monthNames;
    for (int month : months) monthNames << Option(month, localMonthName(month));
    form.choice(Strings(10025), d.month, monthNames).named("Minput_Combo");  // Month
    form.number(Strings(31339), d.monthValue, {.unit = Strings(31340), .decimals = 2})
        .named("Minput_textbox");
    // Built anew from the draft, so the sentence follows the month, its value and the chosen
    // spread.
    form.note([this] {
            const BenDraft& b = draft();
            // With %1 MWh in %2 the year's use is %3 MWh
            return Strings(31343).arg(formatFixed(b.monthValue, 2), localMonthName(b.month),
                                      formatFixed(b.yearFromMonth(), 2));
        })
        .named("resultat");
    // Offered under the lock too, where it leaves the locked standard energy as it is.
    Row use = form.button(Strings(31341),
                          [this] {  // Use
                              if (draft().standardLock) return;
                              // Takes the year's use as the sentence shows it, to two decimals:
                              // 3.14159 is stored as 3.14. Making YearEnergy the input as well
                              // turns that figure into the typed one, from which the others
                              // follow.
                              draft().yearEnergy = shownNumber(formatFixed(draft().yearFromMonth(), 2));
                              draft().energyInput = EnergyInput::YearEnergy;
                          })
                  .named("Command2");
    // Beside it, the number of the spread over the year that the sentence used, 0 to 3.
    QLabel* spread = bindings().figure([this] { return QString::number(static_cast<int>(draft().spread)); });
    spread->setObjectName("Label19");
    use.append(spread);
}

void HotWaterBenDialog::showWizard() {
    // Filled from the draft at the first opening only. Later openings start from what the aid last
    // held, even if the number of flats in this window has changed since.
    if (!wizard_) {
        const HotWaterDraft& hot = draft().hot;
        Wizard first{.flats = hot.record.Lägenh,
                     .perFlat = double(hot.waterPerFlat),
                     .share = hot.hotWaterShare * 100};
        // The setters in WaterUseWizard run on edits only, so the starting amounts are worked out
        // here by the same rule. With 10 flats, 99.6 m³ per flat and a share of 45 %, the water is
        // 10 × 100 = 1000 m³ and the hot water 450 m³.
        first.water = first.flats * std::nearbyint(first.perFlat);
        first.hotWater = first.water * first.share / 100;
        wizard_ = first;
    }
    // Unlike units_, this goes by the building alone: Office and Other count taps, the two kinds
    // of dwelling count flats.
    WaterUseWizard wizard(
        *wizard_, draft().building == BenBuilding::Office || draft().building == BenBuilding::Other, this);
    wizard.exec();  // an aid only: its OK and its Cancel both close it, and it keeps what it holds
    // Copied back whichever button closed the aid, so cancelled edits are kept too.
    wizard_ = wizard.draft();
}

WaterUseWizard::WaterUseWizard(const Wizard& wizard, bool taps, QWidget* parent)
    : DraftDialog(Strings(16240), wizard, parent) {  // Energy from the use of water
    // An aid only: its OK, like its Cancel, closes it and writes nothing.
    setCaptions(Strings(30088), Strings(287));  // Ok, Cancel
    // A reference to the dialog's own draft, so the lambdas that capture it stay valid after the
    // constructor returns.
    Wizard& w = draft();
    // The water follows the flats and the water per flat, the hot water the water and its share.
    const auto fromWater = [&w](double water) {
        w.water = water;
        w.hotWater = w.water * w.share / 100;
    };
    // The water per flat is rounded for the product only; w.perFlat keeps its decimals.
    const auto fromFlats = [&w, fromWater] { fromWater(w.flats * std::nearbyint(w.perFlat)); };
    // Number of flats, or of taps; counted in pieces
    form()
        .number(Strings(taps ? 2861 : 966),
                {[&w] { return w.flats; },
                 [&w, fromFlats](double flats) {
                     // The new value has to be stored before fromFlats, which reads it from the
                     // draft.
                     w.flats = flats;
                     fromFlats();
                 }},
                {.unit = Strings(3640), .decimals = 0})
        .named("HelpTT0");
    form()
        .number(Strings(3634),
                {[&w] { return w.perFlat; },
                 [&w, fromFlats](double perFlat) {
                     w.perFlat = perFlat;
                     fromFlats();
                 }},
                {.unit = Strings(3641), .decimals = 0})
        .named("HelpTT1");
    // Typing the water directly sets the hot water but leaves the flats and the water per flat
    // alone. With 10 flats at 100 m³, typing 800 gives 360 m³ hot at 45 %; a later change to 90 m³
    // per flat replaces the 800 with 900.
    form()
        .number(Strings(3635), {[&w] { return w.water; }, fromWater}, {.unit = Strings(3642), .decimals = 1})
        .named("HelpTT2");
    form()
        .number(Strings(3636),
                {[&w] { return w.share; },
                 [&w, fromWater](double share) {
                     w.share = share;
                     // Passes the unchanged water through again to bring the hot water into line
                     // with the new share.
                     fromWater(w.water);
                 }},
                {.unit = "%"})
        .named("HelpTT3");
    // The hot water can be typed over, but the share does not follow it, and the next edit of a
    // box above works it out afresh.
    form().number(Strings(3637), w.hotWater, {.unit = Strings(3642), .decimals = 1}).named("HelpTT4");
    // Nothing in this dialog works out the energy or the specific figure; both hold what is typed.
    form().number(Strings(3638), w.energy, {.unit = Strings(3643)}).named("HelpTT5");
    form().number(Strings(3639), w.specific, {.unit = Strings(3644)}).named("HelpTT6");
}

// The dialog works on a copy, so leaving it without accepting returns before this window's draft
// is touched.
void HotWaterBenDialog::editDetails() {
    HotWaterDraft details = draft().hot;
    const FlowPanel panel{.firstMethodOnly = draft().building == BenBuilding::BlockOfFlats,
                          .temperatures = false};
    if (!FlowParametersDialog(details, this, panel).editInto(details)) return;
    BenDraft& d = draft();
    d.hot = details;
    // Comes before refresh, so that the boxes are read again after the figures have been brought
    // into line with the new details.
    updateBen(d);
    refresh();
}

void HotWaterBenDialog::contextMenuEvent(QContextMenuEvent* event) { showClosePanel(*this, *event); }

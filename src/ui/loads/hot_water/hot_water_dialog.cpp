#include "ui/loads/hot_water/hot_water_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

#include "core/calendar.h"
#include "core/index_names.h"
#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/canvas_view.h"

#include "ui/loads/hot_water/close_panel.h"
#include "ui/loads/hot_water/flow_parameters_dialog.h"
#include "ui/loads/hot_water/hot_water_pictures.h"
#include "ui/loads/hot_water/water_use_dialog.h"

namespace {

using enum HotWaterBuilding;

/// The typical building, its typical yearly energy and the usual range of that energy. An office is named by
/// its type of building.
QStringList typicalEnergy(HotWaterBuilding building) {
    if (building == Dwellings) return {Strings(2788), "30 kWh/m²," + yearWord(), "20 -40"};  // Block of flats
    if (building == Office) return {Strings(2811), "  5 kWh/m²," + yearWord(), "1-10"};      // Office
    return {{}, {}, {}};
}

/// The even year, or the year of the monthly profile, as a line over the months.
void drawYear(const Canvas& whole, const HotWaterOptions& options, bool profile) {
    const Canvas canvas = monthFrame(whole, QColor(192, 192, 192), Qt::black);
    const auto factor = [&](int month) { return profile ? double{options.DedoVEVU_Factors(month)} : 1.0; };
    for (int m = 1; m <= 11; ++m) canvas.line({double(m), factor(m)}, {m + 1.0, factor(m + 1)}, {Qt::black});
}

}  // namespace

HotWaterDialog::HotWaterDialog(const HotWaterDraft& hotWater, QWidget* parent)
    : DraftDialog(Strings(818), hotWater, parent) {  // Domestic hot water
    bindings().afterEdit([this] { UpdateLinkedValues(draft()); });

    QList<Form> side = form().columns({1, 1}, 0);
    const Bound<int> building{
        [this] { return draft().building(); },
        [this](int code) { setBuilding(draft(), static_cast<HotWaterBuilding>(code)); }};
    // Type of building: the options in Swedish, the type chosen beside them in the language in use
    Form type = side[0].group(Strings(2803));
    type.radios({}, building,
                {{Dwellings, Strings(27269)}, {Office, Strings(27270)}, {Other, Strings(27271)}},
                Qt::Horizontal)
        .named("typval");
    type.note([this] {
            return Strings(std::array{2857, 2811, 2864}[std::size_t(draft().building())]);
        })
        .named("Selec");  // Dwellings, Office, Other
    // Power and energy are given: per area, for the whole building
    side[1]
        .group()
        .radios({}, record().sorv, {{false, Strings(2809)}, {true, Strings(2808)}}, Qt::Horizontal)
        .named("sorv");
    QList<Form> figures = form().columns({1, 1}, 0);
    addPower(figures[0].group(Strings(989), 1));    // Power
    addEnergy(figures[1].group(Strings(2786), 1));  // Energy
    QList<Form> spread = form().columns({1, 1});
    addDayDistribution(spread[0].group(Strings(2810), 1));  // Distribution over the day
    addYearDistribution(spread[1].group({}, 1));            // over the year
    for (const QList<Form>& pair : {side, figures, spread})
        for (const Form& half : pair) half.widget()->setMinimumWidth(fontMetrics().averageCharWidth() * 64);
    addHelp(Strings(3507));
    addButton(Strings(31298),
              [this] {  // Use the detailed model
                  switch_ = true;
                  reject();
              })
        ->setObjectName("Menu");
}

void HotWaterDialog::contextMenuEvent(QContextMenuEvent* event) { showClosePanel(*this, *event); }

Bound<double> HotWaterDialog::inShownUnit(float& perSquareMetre) {
    return scaled(perSquareMetre, [this] { return draft().shownPerStored(); });
}

QString HotWaterDialog::energyUnit() const { return (draft().record.sorv ? "MWh/" : "kWh/m²,") + yearWord(); }

template <class Flag>
Row HotWaterDialog::addLinked(Form& form, const QString& name, LiveText label, Bound<double> value,
                              Flag& automatic, NumberOptions options) {
    // A typed figure stands in its box; a derived one in a label in the box's place, with the figures that
    // the quantity is shown with.
    options.min = 0;
    options.keepZeros = true;
    const LiveText unit = options.unit;
    const int decimals = options.decimals;
    NumberField* field = bindings().number(value, options);
    field->setObjectName(name);
    QLabel* derived = bindings().figure([value, decimals] {
        return decimals < 0 ? numberText(static_cast<float>(value.get()))
                            : formatFixed(value.get(), decimals);
    });
    derived->setObjectName(name + "L");
    auto* place = new QWidget;
    auto* both = new QHBoxLayout(place);
    both->setContentsMargins({});
    both->addWidget(field);
    both->addWidget(derived);
    bindings().showIf(field, [&automatic] { return !automatic; });
    bindings().showIf(derived, [&automatic] { return automatic; });
    QCheckBox* box = bindings().check(Strings(16207), automatic);  // Auto
    box->setObjectName(name + "Auto");
    const auto isSum = [this, &automatic] {
        return static_cast<const void*>(&automatic) == &record().Tvvenergic && draft().options.Bl_VvcSplit;
    };
    bindings().enableIf(box, [isSum] { return !isSum(); });
    bindings().enableIf(field, [isSum] { return !isSum(); });
    return form.add(std::move(label), place).append(bindings().label(unit)).append(box);
}

void HotWaterDialog::addPower(Form form) {
    QVV_Class& r = record();
    const auto byBuilding = [this](int dwellings, int premises) {
        return [=, this] { return Strings(draft().building() == Dwellings ? dwellings : premises); };
    };
    // The window's own captions are Swedish in every language, but for the counted units.
    addLinked(form, "Area", Strings(27260), r.Area, r.AreaC, {.unit = "m²"});  // Building area
    addLinked(form, "Lagenh", byBuilding(966, 2861), r.Lägenh, r.Lägenhc,
              {.unit = Strings(27268), .decimals = 0});  // Flats, Taps; "st"
    // Norm flow per flat or per tap; Norm flow; Probable flow; Design power
    addLinked(form, "Normflper", byBuilding(27261, 27262), r.Normflper, r.NormflperC,
              {.unit = "l/s", .decimals = 3});
    addLinked(form, "Normfl", Strings(27263), r.Normfl, r.Normflc, {.unit = "l/s", .decimals = 1});
    addLinked(form, "sannofl", Strings(27264), r.sannofl, r.sannoflc, {.unit = "l/s", .decimals = 3});
    addLinked(form, "QtvvPow", Strings(27265), inShownUnit(r.Eff(DayPart::WholeDay)), r.QtvvPowc,
              {.unit = [this] { return QString(record().sorv ? "kW" : "W/m²"); }, .decimals = 2})
        .help(joinedTexts(3500, 3503));
    form.button(Strings(2807),
                [this] {
                    QVV_Class& record = draft().record;
                    const float cold = record.TempKallvatten;
                    FlowParametersDialog(draft(), this).editInto(draft());
                    // One cold water typed here is the summer's and the winter's too, as a file read gives.
                    if (record.TempKallvatten != cold)
                        record.TempKallvatten_s = record.TempKallvatten_v = record.TempKallvatten;
                })
        .named("Detalj");  // Details
}

void HotWaterDialog::addEnergy(Form form) {
    addLinked(form, "Tvvenergi", Strings(16214), inShownUnit(record().Ene(DayPart::WholeDay)),
              record().Tvvenergic,  // Yearly use
              {.unit = [this] { return energyUnit(); }, .decimals = 2})
        .help(joinedTexts(3504, 3506));
    QList<QWidget*> typical;
    for (int i = 0; i < 3; ++i)
        typical << bindings().label([this, i] { return typicalEnergy(draft().building()).value(i); });
    form.line({bindings().button(Strings(2378), [this] { useWater(); }),  // Calculate
               typical[0], typical[1], typical[2]})
        .named("Wizard");
    for (int i = 0; i < 3; ++i) typical[i]->setObjectName("Allmäntext" + QString::number(2 + 2 * i));
    addCirculation(form);
    // Share that heats the building
    form.number(Strings(27266), draft().HeatBalance, {.unit = "[%]", .min = 0, .max = 100})
        .named("HeatBalance");
    const auto volume = [this] {
        const std::optional<double> litres = accumulatorVolume(draft());
        return litres ? formatFixed(*litres, 0) : "-";
    };
    form.figure(Strings(16217), volume, Strings(16218)).named("DayNeed");  // Accumulator for one day, litres
}

void HotWaterDialog::useWater() {
    WaterUseDialog wizard(draft(), this);
    if (wizard.exec() == QDialog::Accepted) {
        draft() = wizard.draft();
    } else {
        // What the wizard counts with stays for the next time, and OK stores it.
        draft().waterPerFlat = wizard.draft().waterPerFlat;
        draft().hotWaterShare = wizard.draft().hotWaterShare;
    }
    refresh();
}

void HotWaterDialog::addCirculation(Form form) {
    HotWaterOptions& options = draft().options;
    // Split into hot water and circulation losses
    form.check(Strings(16219), {[&options] { return options.Bl_VvcSplit; },
                                [this](bool split) { setCirculationSplit(draft(), split); }})
        .named("VVCIN_Check");
    const auto addPart = [&](int label, float& part) {
        const auto set = [this, &part](double value) {
            part = static_cast<float>(value);
            coverCirculationLosses(draft());
        };
        return form
            .number(Strings(label), {[&part] { return part; }, set},
                    {.unit = "kWh/m²,år", .min = 0, .applyOnLeave = true})
            .visibleIf([&options] { return options.Bl_VvcSplit; });
    };
    addPart(27267, options.Bv_VvcValue2).named("VVCIN_2");  // Hot water
    addPart(16220, options.Bv_VvcValue1).named("VVCIN_1");  // Circulation losses
}

void HotWaterDialog::addDayDistribution(Form form) {
    float& dayShare = record().ford;
    const Bound<double> nightShare{[&dayShare] { return 100 - dayShare; },
                                   [&dayShare](double share) { dayShare = static_cast<float>(100 - share); }};
    const auto energyOf = [this](const Bound<double>& share) -> LiveText {
        return [=, this] {
            return formatFixed(record().Ene(DayPart::WholeDay) * draft().shownPerStored() * share.get() / 100,
                               2);
        };
    };
    form.headings({nameOf(DayPart::Day), nameOf(DayPart::Night)});
    form.numbers({}, {dayShare, nightShare}, {.decimals = 2, .min = 0, .max = 100}).named("ford");
    form.figures(Strings(16223), {energyOf(dayShare), energyOf(nightShare)}, [this] { return energyUnit(); })
        .named("Energi");  // Energy use

    // Evenly over the day: ticked while the day share lies strictly within 41.66 and 41.68 %. Ticking it
    // writes the even share; clearing it changes nothing, so with the even share in force the tick comes
    // back.
    const auto isEven = [&dayShare] { return dayShare > 41.66f && dayShare < 41.68f; };
    form.check(Strings(3456), {isEven,
                               [&dayShare](bool even) {
                                   if (even) dayShare = evenDayShare;
                               }})
        .named("Same");
    form.note(Strings(7551));  // Day 10 hours, night 14
    form.add(
            boundDrawing(bindings(),
                         [&dayShare](const Canvas& canvas) { drawDayBars(canvas, dayShare, 100 - dayShare); },
                         {380, 120}),
            1)
        .named("Visu");
    form.add(dayPeriodNames()).named("Label9");
}

void HotWaterDialog::addYearDistribution(Form form) {
    // Even over the year, Real distribution: each with its picture
    HotWaterOptions& options = draft().options;
    const Bound<int> profile{[&options] { return options.DedoVEVU_Aktiv ? 1 : 0; },
                             [&options](int chosen) { options.DedoVEVU_Aktiv = chosen == 1; }};
    for (int option = 0; option < 2; ++option) {
        QRadioButton* radio = bindings().radio(Option(option, Strings(option == 0 ? 16224 : 16225)), profile);
        radio->setObjectName("DedoVEVU" + QString::number(option));
        form.line({radio});
        form.add(boundDrawing(
                     bindings(),
                     [this, option](const Canvas& canvas) { drawYear(canvas, draft().options, option == 1); },
                     {380, 60}))
            .named("DedoVEVU_Pic" + QString::number(option));
    }
}

#include "ui/results/design_power/design_power_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

const QColor uncounted(0xE0, 0xE0, 0xE0);
const QColor counted(0xFF, 0xFF, 0x80);

/// A titled group of lines with a day and a night column: a caption or a control, the two values, the unit
/// and a help button.
class DayNightGroup {
public:
    DayNightGroup(Bindings& bindings, const QString& title, Condition apart)
        : bindings_(bindings),
          apart_(std::move(apart)),
          group_(new QGroupBox(title)),
          grid_(new QGridLayout(group_)) {
        grid_->setColumnStretch(0, 1);
        for (int column = 0; column < 2; ++column) {
            QLabel* head = bindings_.figure(Strings(32698 + column));  // Day, Night
            head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
            bindings_.showIf(head, apart_);
            grid_->addWidget(head, 0, 1 + column);
        }
    }

    QGroupBox* widget() const { return group_; }

    /// `first` spans the line when it has no values. The unit stands where `unitShown` holds, always without
    /// it.
    void line(QWidget* first, QWidget* day, QWidget* night, const LiveText& unit = {}, int help = 0,
              const Condition& unitShown = {}) {
        const int row = grid_->rowCount();
        if (first) grid_->addWidget(first, row, 0, 1, day || night ? 1 : 3);
        if (day) {
            mayHide(day);
            bindings_.showIf(day,
                             [apart = apart_, day] { return apart() && !day->property("off").toBool(); });
            grid_->addWidget(day, row, 1);
        }
        if (night) grid_->addWidget(night, row, 2);
        if (!unit.isNone()) {
            QLabel* label = bindings_.label(unit);
            if (unitShown) bindings_.showIf(label, unitShown);
            grid_->addWidget(label, row, 3);
        }
        if (help) grid_->addWidget(helpButton(Strings(help)), row, 4);
    }
    /// A caption of its own over the columns.
    void caption(const QString& text) {
        QLabel* label = plainLabel(text);
        label->setWordWrap(true);
        line(label, nullptr, nullptr);
    }

private:
    Bindings& bindings_;
    Condition apart_;
    QGroupBox* group_;
    QGridLayout* grid_;
};

QString shown(float value) { return formatNumber(value, u"0.00"); }
QString shownTemp(float value) { return formatNumber(value, u"0.0"); }
/// An own value as it is stored, every decimal of it: 2.5 W/m² on 1 234 m² read "3,085" kW.
QString ownValueText(double value) { return numberText(static_cast<float>(value)); }

/// A figure of both day parts, with the colour of a gain that is or is not counted.
QLabel* gainFigure(Bindings& bindings, LiveText text, Condition isCounted) {
    QLabel* label = bindings.figure(std::move(text));
    label->setAutoFillBackground(true);
    bindings.watch(label,
                   [label, isCounted] { setColours(label, Qt::black, isCounted() ? counted : uncounted); });
    return label;
}

/// Without the split, a night value typed stands for the day too; the day's own value comes back only by
/// typing it again, as unticking or ticking the split changes no value.
void alsoForTheDay(DesignPowerRecord& record, DayPart typed,
                   PerDayPart<DesignValue> DesignPowerRecord::*values) {
    if (!record.DiffDay && typed == DayPart::Night)
        (record.*values)(DayPart::Day) = (record.*values)(DayPart::Night);
}

Condition dayAndNightApart(const DesignPowerRecord& record) {
    return [&record] { return record.DiffDay; };
}

/// kW for the whole building, W/m² per m² of floor.
LiveText powerUnit(const DesignPowerRecord& record) {
    return [&record] { return QString(record.Sort ? "[kW]" : "[W/m²]"); };
}

/// Whether the gain or the rise of the choice bit `which` counts in the design power.
Condition counts(const DesignPowerRecord& record, int which) {
    return [&record, which] { return (record.DUTEff_Choise & which) != 0; };
}

/// The tick of a choice bit.
Bound<bool> countedBit(DesignPowerRecord& record, int which) {
    return {counts(record, which), [&record, which](bool on) {
                record.DUTEff_Choise = static_cast<std::int16_t>(on ? record.DUTEff_Choise | which
                                                                    : record.DUTEff_Choise & ~which);
            }};
}

}  // namespace

DesignPowerDialog::DesignPowerDialog(Workspace& workspace, DayType dayType, QWidget* parent)
    : DraftDialog(Strings(32681), workspace.project().EffDim, parent),
      workspace_(workspace),
      dayType_(dayType) {
    // Calculation of the design power
    DesignPowerRecord& record = draft();
    // The window always opens with day and night apart, the outdoor temperature static, and every gain and
    // rise counted where nothing has been chosen yet.
    record.DiffDay = true;
    record.TempType = true;
    if (record.DUTEff_Choise == 0) record.DUTEff_Choise = 126;
    if (record.DUT_Choise == BuildingDesignTemp::Calculated)
        for (DayPart part : dayParts) record.DUT_Eg(part) = {};
    figure();
    // The own temperatures start from those before damping; those of the ventilation air are the stored ones.
    for (DayPart part : dayParts) {
        const float own = roundToInt(figures_(part).UndampedTemp * 10) / 10.0F;
        record.DUT_Eg(part) = {own, own};
    }
    figure();
    bindings().afterEdit([this] { figure(); });

    addTop(form());
    QList<Form> sides = form().columns({1, 1}, 0);
    sides[0].add(buildingGroup());
    sides[1].add(ventilationGroup());
    sides[1].add(totalGroup());
    QLabel* failure = warningNotice(Strings(32700));  // The own ventilation temperature must lie within …
    failure->setWordWrap(true);
    mayHide(failure);
    bindings().showIf(failure, [this] {
        return figures_(DayPart::Day).batteryFailed || figures_(DayPart::Night).batteryFailed;
    });
    sides[1].add(failure);

    buttonBox()->button(QDialogButtonBox::Ok)->setText(Strings(32696));    // Lock to the values above
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(Strings(287));  // Cancel
    addButton(Strings(32697),
              [this] {  // Let QH5 calculate the design heating power
                  releasing_ = true;
                  QDialog::accept();
              })
        ->setObjectName("Use_st");
    addHelp(Strings(5311));
}

DesignPowerInputs DesignPowerDialog::inputs() const {
    DesignPowerInputs inputs = designInputsOf(draft(), workspace_.project(), *workspace_.run(), dayType_);
    // The project's UA counts as its box shows it, to three decimals of kW/°C.
    if (draft().UA_Qh) inputs.UA = static_cast<float>(TextToValue(formatNumber(inputs.UA, u"0.000")));
    inputs.AlignWithRun = true;  // the window meets the run's own battery peak where it comes close
    return inputs;
}

void DesignPowerDialog::figure() { figures_ = CalcDesignPower(inputs(), *workspace_.run()); }

DesignPowerRecord DesignPowerDialog::outcome() const {
    if (releasing_) return unlockedDesignPower(workspace_.project().EffDim);
    return lockedDesignPower(draft(), inputs(), figures_, workspace_.project());
}

bool DesignPowerDialog::confirm() {
    if (figures_(DayPart::Day).batteryFailed || figures_(DayPart::Night).batteryFailed) {
        prompts().warn(
            Strings(32701));  // The battery's power could not be calculated, so it cannot be locked
        return false;
    }
    return true;
}

void DesignPowerDialog::addTop(Form& form) {
    const Project& project = workspace_.project();
    const Run& run = *workspace_.run();
    DesignPowerRecord& record = draft();
    QList<Form> sides = form.columns({1, 1}, 0);

    // The box shows the project's value while it is taken; typing an own value unticks it, and unticking
    // keeps the value shown.
    Form indoor = sides[0].group(Strings(32683));  // Indoor temperature
    const float projectIndoor = projectDesignIndoorTemp(project, dayType_);
    indoor
        .number(
            Strings(32686),  // Indoor temperature
            Bound<double>(
                [&record, projectIndoor] { return record.I_Temp_Qh ? projectIndoor : record.I_Temp; },
                [&record](double value) {
                    record.I_Temp = static_cast<float>(value);
                    record.I_Temp_Qh = false;
                }),
            // The temperature as it stands, 20.25 as "20,25".
            {.unit = "[°C]", .format = [](double value) { return numberText(static_cast<float>(value)); }})
        .help(Strings(5300))
        .named("I_Temp");
    indoor
        .check(Strings(32684), Bound<bool>([&record] { return record.I_Temp_Qh; },  // from QH5
                                           [&record, projectIndoor](bool taken) {
                                               if (!taken && record.I_Temp_Qh) record.I_Temp = projectIndoor;
                                               record.I_Temp_Qh = taken;
                                           }))
        .named("I_Temp_Qh");

    Form ua = sides[1].group(Strings(32682));  // UA value
    const float projectUA = projectDesignUA(run);
    ua.number(Strings(32685),  // The building's U*A
              Bound<double>([&record, projectUA] { return record.UA_Qh ? projectUA : record.UA; },
                            [&record](double value) {
                                record.UA = static_cast<float>(value);
                                record.UA_Qh = false;
                            }),
              {.unit = "[kW/°C]", .decimals = 3, .keepZeros = true})
        .help(Strings(5301))
        .named("UA");
    ua.check(Strings(32684), Bound<bool>([&record] { return record.UA_Qh; },  // from QH5
                                         [&record, projectUA](bool taken) {
                                             if (!taken && record.UA_Qh) record.UA = projectUA;
                                             record.UA_Qh = taken;
                                         }))
        .named("UA_Qh");

    form.check(Strings(32687), record.DiffDay).named("DiffDay");   // Different values for day and night
    form.check(Strings(32688), record.Sort).named("Sort");         // Figures for the whole building
    form.check(Strings(32689), record.TempType).named("Temptyp");  // Static outdoor temperature
}

QWidget* DesignPowerDialog::buildingGroup() {
    Bindings& bindings = this->bindings();
    DesignPowerRecord& record = draft();
    const Condition apart = dayAndNightApart(record);
    const LiveText power = powerUnit(record);
    const auto part = [this](DayPart p) -> const DesignPowerPart& { return figures_(p); };
    const auto pair = [&](auto text) {
        return std::pair<QWidget*, QWidget*>{bindings.figure([=] { return text(part(DayPart::Day)); }),
                                             bindings.figure([=] { return text(part(DayPart::Night)); })};
    };
    DayNightGroup group(bindings, Strings(32690), apart);  // Heating of the building

    // The design outdoor temperature. Choosing one of the first two makes the temperature static.
    const Bound<int> choice([&record] { return static_cast<int>(record.DUT_Choise); },
                            [&record](int code) {
                                record.DUT_Choise = static_cast<BuildingDesignTemp>(code);
                                record.TempType = code != static_cast<int>(BuildingDesignTemp::LowestHour);
                            });
    const auto ownTemp = [&](DayPart p, BuildingDesignTemp option) {
        NumberField* field =
            bindings.number(Bound<double>([&record, p] { return record.DUT_Eg(p).total; },
                                          [&record, p](double value) {
                                              const float own = static_cast<float>(value);
                                              record.DUT_Eg(p) = {own, own};
                                              alsoForTheDay(record, p, &DesignPowerRecord::DUT_Eg);
                                              if (record.DUT_Choise == BuildingDesignTemp::Calculated)
                                                  record.DUT_Choise = BuildingDesignTemp::OwnStatic;
                                          }),
                            {.format = ownValueText});
        field->setObjectName(
            QString("TempDUT_Eg%1")
                .arg((option == BuildingDesignTemp::LowestHour ? 2 : 0) + (p == DayPart::Day ? 0 : 1)));
        field->setProperty("off", false);
        bindings.watch(field,
                       [field, &record, option] { field->setProperty("off", record.DUT_Choise != option); });
        if (p == DayPart::Night)
            bindings.showIf(field, [&record, option] { return record.DUT_Choise == option; });
        return field;
    };
    const QList<std::tuple<BuildingDesignTemp, int, int>> options{
        {BuildingDesignTemp::Calculated, 32691, 5302},  // From QH5
        {BuildingDesignTemp::OwnStatic, 3564, 5299},    // Own design outdoor temperature
        {BuildingDesignTemp::LowestHour, 3566, 5303}};  // Lowest 1-hour temperature for the building
    for (const auto& [option, text, help] : options) {
        QRadioButton* radio = bindings.radio({option, Strings(text)}, choice);
        radio->setObjectName(QString("DUT%1").arg(static_cast<int>(option)));
        if (option == BuildingDesignTemp::Calculated)
            group.line(radio, nullptr, nullptr, {}, help);
        else
            group.line(radio, ownTemp(DayPart::Day, option), ownTemp(DayPart::Night, option), "[°C]", help,
                       [&record, option] { return record.DUT_Choise == option; });
        if (option == BuildingDesignTemp::OwnStatic) {
            // An own value with a dynamic outdoor temperature: offered apart from the others, and choosing it
            // changes nothing of the design power.
            auto* dynamic = new QRadioButton(Strings(3565));
            dynamic->setObjectName("DUTa1");
            (new QButtonGroup(dynamic))->addButton(dynamic);
            group.line(dynamic, nullptr, nullptr);
        }
    }
    auto [usedDay, usedNight] = pair([](const DesignPowerPart& f) { return shownTemp(f.DesignTemp); });
    usedDay->setObjectName("TempDUT_Qh0");
    usedNight->setObjectName("TempDUT_Qh1");
    group.line(plainLabel(Strings(3567)), usedDay, usedNight, "[°C]");  // Temperature for the UA calculation
    // The temperatures before damping are kept under the leakage's caption, out of sight, with no unit.
    auto [leakDay, leakNight] = pair([](const DesignPowerPart& f) { return shownTemp(f.UndampedTemp); });
    leakDay->setObjectName("TempDUT_Qh2");
    leakNight->setObjectName("TempDUT_Qh3");
    leakDay->setProperty("off", true);
    leakNight->hide();
    group.line(plainLabel(Strings(3568)), leakDay, leakNight);  // for the leakage calculation
    auto [dependentDay, dependentNight] =
        pair([](const DesignPowerPart& f) { return shown(f.TransLeakPower); });
    QLabel* dependent = plainLabel(Strings(32680));  // Power that depends on the outdoor temperature
    group.line(dependent, dependentDay, dependentNight, power);

    // The gains, each counted or not.
    const auto gainLine = [&](int text, int which, float DesignPowerPart::*gain, const QString& name) {
        QCheckBox* box = bindings.check(Strings(text), countedBit(record, which));
        box->setObjectName(name);
        const Condition on = counts(record, which);
        group.line(box,
                   gainFigure(
                       bindings, [=] { return shown(part(DayPart::Day).*gain); }, on),
                   gainFigure(
                       bindings, [=] { return shown(part(DayPart::Night).*gain); }, on),
                   power, which == SlabGainBit ? 5304 : 0);
    };
    group.caption(Strings(3570));  // Power that does not depend on the outdoor temperature
    gainLine(3571, SlabGainBit, &DesignPowerPart::GainSlab, "FreeEff_EGS0");
    group.caption(Strings(3572));  // Heating power that depends on the ventilation system
    gainLine(3573, VentilationGainBit, &DesignPowerPart::GainVent, "FreeEff_EGS1");
    group.caption(Strings(3574));  // Heating by activities inside and the sun
    gainLine(3575, SunGainBit, &DesignPowerPart::GainSun, "FreeEff_EGS2");
    gainLine(3576, InternalGainBit, &DesignPowerPart::GainInternal, "FreeEff_EGS3");

    // The own gain, typed in the unit shown.
    QCheckBox* own =
        bindings.check(Strings(3578), countedBit(record, OwnGainBit));  // Own heat gain to be counted
    own->setObjectName("FreeEff");
    const Project& project = workspace_.project();
    const auto ownGain = [&](DayPart p) {
        NumberField* field = bindings.number(
            Bound<double>(
                [&record, p] { return record.Sort ? record.DUT_EgA(p).total : record.DUT_EgA(p).perArea; },
                [&record, &project, p](double value) {
                    record.DUT_EgA(p) = designValueOf(project, static_cast<float>(value), record.Sort);
                    alsoForTheDay(record, p, &DesignPowerRecord::DUT_EgA);
                }),
            {.format = ownValueText});
        field->setObjectName(QString("FreeEff_Eg%1").arg(p == DayPart::Day ? 0 : 1));
        field->setProperty("off", false);
        const Condition on = counts(record, OwnGainBit);
        bindings.watch(field, [field, on] { field->setProperty("off", !on()); });
        if (p == DayPart::Night) bindings.showIf(field, on);
        return field;
    };
    group.line(own, ownGain(DayPart::Day), ownGain(DayPart::Night), power, 5305, counts(record, OwnGainBit));
    auto [sumDay, sumNight] = pair([](const DesignPowerPart& f) { return shown(f.GainSum); });
    group.line(plainLabel(Strings(3577)), sumDay, sumNight, power);  // Heat gains to be counted

    // The net design power; a figure below −900 cannot be right.
    auto [netDay, netNight] = pair([](const DesignPowerPart& f) {
        return f.BuildingPower < -900 ? Strings(587) : shown(f.BuildingPower);
    });
    QLabel* net = plainLabel(Strings(585));  // Total design power for heating the building
    group.line(net, netDay, netNight, power, 5306);
    return group.widget();
}

QWidget* DesignPowerDialog::ventilationGroup() {
    Bindings& bindings = this->bindings();
    DesignPowerRecord& record = draft();
    const Condition apart = dayAndNightApart(record);
    const LiveText power = powerUnit(record);
    const auto part = [this](DayPart p) -> const DesignPowerPart& { return figures_(p); };
    // Nothing is shown that the calculation did not reach.
    const auto figured = [this](DayPart) {
        return !figures_(DayPart::Day).batteryFailed && !figures_(DayPart::Night).batteryFailed;
    };
    const auto pair = [&](auto text) {
        return std::pair<QWidget*, QWidget*>{
            bindings.figure([=] { return figured(DayPart::Day) ? text(part(DayPart::Day)) : QString(); }),
            bindings.figure(
                [=] { return figured(DayPart::Night) ? text(part(DayPart::Night)) : QString(); })};
    };
    DayNightGroup group(bindings, Strings(3580), apart);  // Heating of the ventilation air by the battery

    const Bound<int> choice(record.EUT_Choise);
    QRadioButton* fromRun = bindings.radio({VentilationDesignTemp::Undamped, Strings(32692)}, choice);
    fromRun->setObjectName("EUT0");
    auto [stdDay, stdNight] = std::pair<QWidget*, QWidget*>{
        bindings.figure([=] { return numberText(part(DayPart::Day).EUT_Std); }),  // as it stands: "-12"
        bindings.figure([=] { return numberText(part(DayPart::Night).EUT_Std); })};
    stdDay->setObjectName("TempEUT_Qh0");
    stdNight->setObjectName("TempEUT_Qh1");
    group.line(fromRun, stdDay, stdNight, "[°C]", 5307);  // From QH5 (undamped)

    QRadioButton* ownChoice = bindings.radio({VentilationDesignTemp::Own, Strings(3564)}, choice);
    ownChoice->setObjectName("EUT1");
    const auto ownTemp = [&](DayPart p) {
        NumberField* field =
            bindings.number(Bound<double>([&record, p] { return record.EUT_Eg(p).total; },
                                          [&record, p](double value) {
                                              const float own = static_cast<float>(value);
                                              record.EUT_Eg(p) = {own, own};
                                              alsoForTheDay(record, p, &DesignPowerRecord::EUT_Eg);
                                              record.EUT_Choise = VentilationDesignTemp::Own;
                                          }),
                            {.format = ownValueText});
        field->setObjectName(QString("TempEUT_Eg%1").arg(p == DayPart::Day ? 0 : 1));
        field->setProperty("off", false);
        bindings.watch(field, [field, &record] {
            field->setProperty("off", record.EUT_Choise != VentilationDesignTemp::Own);
        });
        if (p == DayPart::Night)
            bindings.showIf(field, [&record] { return record.EUT_Choise == VentilationDesignTemp::Own; });
        return field;
    };
    group.line(ownChoice, ownTemp(DayPart::Day), ownTemp(DayPart::Night), "[°C]", 5308,
               [&record] { return record.EUT_Choise == VentilationDesignTemp::Own; });

    const auto riseLine = [&](int text, int which, float DesignPowerPart::*rise, const QString& name) {
        QCheckBox* box = bindings.check(Strings(text), countedBit(record, which));
        box->setObjectName(name);
        const Condition on = counts(record, which);
        group.line(
            box,
            gainFigure(
                bindings, [=] { return figured(DayPart::Day) ? shown(part(DayPart::Day).*rise) : QString(); },
                on),
            gainFigure(
                bindings,
                [=] { return figured(DayPart::Night) ? shown(part(DayPart::Night).*rise) : QString(); }, on),
            "[°C]");
    };
    riseLine(3581, ExchangerRiseBit, &DesignPowerPart::RiseHX, "FreeEff_EGS4");  // Rise in the heat recovery
    riseLine(3582, FanRiseBit, &DesignPowerPart::RiseFan, "FreeEff_EGS5");       // Rise from fan friction
    auto [beforeDay, beforeNight] = pair([](const DesignPowerPart& f) { return shown(f.TempBeforeBattery); });
    group.line(plainLabel(Strings(3583)), beforeDay, beforeNight, "[°C]");  // Temperature before the battery
    auto [flowDay, flowNight] = pair([](const DesignPowerPart& f) { return shown(f.AirFlow); });
    group.line(plainLabel(Strings(3584)), flowDay, flowNight,  // Air flow
               LiveText([&record] { return QString(record.Sort ? "[l/s]" : "[l/s.m²]"); }));
    auto [batteryDay, batteryNight] = pair([](const DesignPowerPart& f) { return shown(f.BatteryPower); });
    QLabel* battery = plainLabel(Strings(32695));  // Design power for heating the ventilation air
    group.line(battery, batteryDay, batteryNight, power, 5309);
    return group.widget();
}

QWidget* DesignPowerDialog::totalGroup() {
    Bindings& bindings = this->bindings();
    DesignPowerRecord& record = draft();
    DayNightGroup group(bindings, Strings(32693), dayAndNightApart(record));  // Total heating
    const auto total = [this](DayPart p) {
        const DesignPowerPart& f = figures_(p);
        const bool failed = figures_(DayPart::Day).batteryFailed || figures_(DayPart::Night).batteryFailed;
        return failed ? QString() : shown(f.TotalPower);
    };
    QLabel* caption = plainLabel(Strings(32694));  // Design power (building + ventilation)
    group.line(caption, bindings.figure([=] { return total(DayPart::Day); }),
               bindings.figure([=] { return total(DayPart::Night); }), powerUnit(record), 5310);
    return group.widget();
}

DesignPowerDialog* editDesignPower(QWidget* parent, Workspace& workspace) {
    if (!workspace.run()) {
        Prompts(parent).inform(Strings(32702));  // Calculate the project first
        return nullptr;
    }
    DesignPowerDialog* window = openBeside<DesignPowerDialog>(
        parent, [&] { return new DesignPowerDialog(workspace, DayType::Workday, parent); },
        [&workspace](DesignPowerDialog& dialog) {
            Project project = workspace.project();
            project.EffDim = dialog.outcome();
            project.Bl_DimEffektDone = !dialog.releasing();
            workspace.commit(project, dialog.releasing() ? "QH5 berk. dim effekt" : "Lås dim effekt");
        });
    holdsDraftEdits(window);
    return window;
}

bool designPowerOpen(QWidget* parent) {
    for (DesignPowerDialog* open : childrenOfKind<DesignPowerDialog>(parent, Qt::FindDirectChildrenOnly))
        if (open->isVisible()) return true;
    return false;
}

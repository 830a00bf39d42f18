#include "ui/loads/hot_water/hot_water_model_dialog.h"

#include <QFontInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <cmath>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/loads/hot_water/hot_water_numbers.h"
#include "results/run.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/loads/hot_water/hot_water_model_graphs.h"

namespace {

QString percentText(double share) { return formatNumber(share, u"0%"); }  // 0.24 gives 24%

const QString red = "color: rgb(255, 0, 0)";

/// A figure worked out stands in the place of its box while the box is not `typed`.
void showInPlace(Bindings& bindings, const Row& row, Condition typed, LiveText value) {
    bindings.showIf(row.control(), typed);
    QLabel* shown = bindings.figure(std::move(value));
    shown->setObjectName(row.control()->objectName() + "Caption");
    bindings.showIf(shown, [typed] { return !typed(); });
    auto* grid = qobject_cast<QGridLayout*>(row.control()->parentWidget()->layout());
    int line = 0, column = 0, lines = 1, columns = 1;
    grid->getItemPosition(grid->indexOf(row.control()), &line, &column, &lines, &columns);
    grid->addWidget(shown, line, column, lines, columns);
}

}  // namespace

HotWaterSite hotWaterSiteOf(const Run* run) {
    HotWaterSite site;
    if (!run) return site;
    const ClassStatistics& statistics = run->statistics;
    site.lowClass = statistics.Kl_LowClass(DayPart::WholeDay);
    site.highClass = statistics.Kl_HighClass(DayPart::WholeDay);
    const DayTypeTables& workday = run->day(DayType::Workday);
    for (int c : tempClasses) {
        site.classPercent(c) = statistics.Kv_ClassPercent(DayPart::WholeDay, c);
        site.cumulativePercent(c) = c > site.highClass  ? 100
                                    : c < site.lowClass ? 0
                                                        : statistics.Kv_FikPartOfYear(DayPart::WholeDay, c);
        for (DayPart part : dayPartsAndWhole)
            site.runHours(part, c) = run->operation.Kv_ClassRunHours(part, c);
        for (DayPart part : dayParts) site.indoorTemp(part, c) = workday.system.Lv_ClassIndoorTemp(part, c);
        site.outdoorTemp(c) = classTemperature(c);
    }
    return site;
}

QString seasonConsequence(const HotWater_Class& model, int part) {
    const QString all = Strings(31272), none = Strings(31273);  // Takes all the hours, No part of the hours
    if (model.SommerPart == 1) return part == 1 ? all : none;
    if (model.WinterPart == 1) return part == 0 ? all : none;
    if (part == 1)
        return model.SommerPart != 0 ? Strings(31274).arg(percentText(model.SommerTempAndel)) : none;
    if (part == 0)
        return model.WinterPart != 0 ? Strings(31274).arg(percentText(model.WinterTempAndel)) : none;
    if (model.BetweenTempAndel > 0.999999f) return Strings(31275);
    if (model.BetweenTempAndel < 0.000001f) return Strings(31276);
    return Strings(31277).arg(percentText(model.BetweenTempAndel));
}

HotWaterModelDialog::HotWaterModelDialog(const HotWater_Class& model, const HotWaterSite& site,
                                         float floorArea, const BuildingUse& use, QWidget* parent)
    : DraftDialog("Hot water", model, parent), site_(site), floorArea_(floorArea), use_(use) {
    setCaptions(Strings(23226), Strings(23222));  // Ok, Cancel
    // The simple mode holds the detailed inputs at standard values. Where a project holds others, they count,
    // so they are shown rather than replaced unasked.
    if (!draft().DetaledInputs) {
        HotWater_Class standard = draft();
        applyStandardValues();
        std::swap(standard, draft());
        standard.Volume = draft().Volume;
        draft().DetaledInputs = !(standard == draft());
    }
    // The maximum flow is shown, and kept, with three significant digits.
    draft().MaxFlow = shownNumber(FormatSignificantDecimals(draft().MaxFlow, 3));
    recalculate();
    opened_ = draft();
    // Each change that leaves the standing loss above a use that includes it is told so.
    bindings().afterEdit([this] {
        recalculate();
        // The total UA of the hot water cannot be larger than its use
        if (detail_.lossesAboveUse) prompts().withoutIcon().inform(Strings(31175));
    });

    tabs_ = form().tabs();
    addSummary(form().page(tabs_, Strings(31200)));       // Summary
    addUse(form().page(tabs_, Strings(31201)));           // Use
    addDimensioning(form().page(tabs_, Strings(31202)));  // Dimensioning
    addAccumulator(form().page(tabs_, Strings(31203)));   // Accumulator
    addLosses(form().page(tabs_, Strings(31204)));        // Losses
    addTemperatures(form().page(tabs_, Strings(31205)));  // Water temperatures
    tabs_->setCurrentIndex(0);                            // the summary, whichever tab was left last
    QWidget* inputMenu =
        form()
            .line({bindings().check(Strings(31259),  // Detailed inputs
                                    {[this] { return detailed(); }, [this](bool on) { setDetailed(on); }}),
                   bindings().button(Strings(31261), [this] { showTips(); }),  // Sizing tips
                   bindings().button(Strings(31260), [this] { handOver(); })})
            .named("InputMenu")
            .control();

    // The pages take the colour of the mode: light red for the detailed inputs and while asking to leave
    // them, light yellow for the simple mode; the mode switch beneath them too.
    bindings().watch(tabs_, [this, inputMenu] {
        const QColor colour = detailed() || asking_ ? QColor(255, 192, 192) : QColor(255, 255, 192);
        QList<QWidget*> painted{inputMenu};
        for (int page = 0; page < tabs_->count(); ++page) painted << tabs_->widget(page);
        for (QWidget* widget : painted) {
            QPalette palette = widget->palette();
            palette.setColor(QPalette::Window, colour);
            widget->setPalette(palette);
            widget->setAutoFillBackground(true);
        }
    });
}

void HotWaterModelDialog::redWhileAsking(QWidget* control, std::function<bool()> when) {
    bindings().watch(control, [this, control, when = std::move(when)] {
        control->setStyleSheet(asking_ && when() ? red : "");
    });
}

void HotWaterModelDialog::recalculate() {
    detail_ = CalcAndUpdate(draft(), site_, floorArea_, use_);
    // The flow that the building's taps give stays told once the input is detailed or the flow typed.
    if (!detailed() && draft().MaxFlowAuto) stagedFlowText_ = detail_.MaxFlowConsequence;
    detail_.MaxFlowConsequence = stagedFlowText_;
}

HotWater_Class HotWaterModelDialog::finished(HotWater_Class model) const {
    if (model.PartWeekendTimeAuto ||
        std::abs(model.PartWeekendTime - HotWater_Class::equalWeekendShare) <= 0.01f) {
        model.PartWeekendTimeAuto = true;
        model.PartWeekendTime = HotWater_Class::equalWeekendShare;
    }
    return model;
}

HotWater_Class HotWaterModelDialog::confirmed() const {
    HotWater_Class model = finished(draft());
    model.MenuTab = static_cast<std::int16_t>(tabs_->currentIndex());
    return model;
}

HotWater_Class HotWaterModelDialog::opened() const { return finished(opened_); }

void HotWaterModelDialog::addSummary(Form form) {
    form.heading(Strings(818));  // Domestic hot water
    form.note([this] { return detail_.HeatBalanceRes; }).named("HeatBalanceRes");
    // The heater's running time is told with the accumulator's figures, and hidden with them.
    form.note([this] { return detail_.ShowResult; })
        .visibleIf([this] { return detail_.ackGroup; })
        .named("ShowResult");
    form.note([this] { return detail_.DescriptionOfConsume; });
    form.button(Strings(31207),
                [this] {  // Show the detailed result
                    HotWaterEnergyGrid(draft(), detail_, floorArea_, this).exec();
                })
        .named("ShowCop");
    form.add(new QWidget, 1);
}

void HotWaterModelDialog::addUse(Form page) {
    // The season limits lie over the page while they are open; the other pages stay in reach.
    auto* panels = new QStackedWidget;
    Form form(bindings(), new QWidget);
    Form limits(bindings(), new QWidget);
    for (Form* panel : {&form, &limits}) {
        panel->widget()->layout()->setContentsMargins({});
        panels->addWidget(panel->widget());
    }
    bindings().watch(panels, [this, panels] { panels->setCurrentIndex(limitsShown_ ? 1 : 0); });
    page.add(panels, 1);
    addLimits(limits);

    HotWater_Class& m = draft();
    // Use; its units
    form.number(Strings(31208), m.Consume, {.unit = {}})
        .named("Consume")
        .append(bindings().choice(m.ConsumeSort, {{ConsumptionUnit::CubicMetres, Strings(31209)},
                                                  {ConsumptionUnit::KwhPerSquareMetre, Strings(31210)},
                                                  {ConsumptionUnit::Kwh, Strings(31211)},
                                                  {ConsumptionUnit::Mwh, Strings(31212)},
                                                  {ConsumptionUnit::CubicMetresOfAllWater, Strings(31213)}}));
    const Row lossIncluded = form.check(Strings(31214), m.HeatBalance_inc)  // The use includes the losses
                                 .visibleIf([this] { return detailed() && detail_.showLossIncluded; })
                                 .named("HeatBalance_LossIncl");
    redWhileAsking(lossIncluded.control());
    form.note([this] { return detail_.DescriptionOfConsume; }).named("DescriptionOfConsume");

    QList<Form> shares = form.columns({1, 1, 1}, 0);
    addShare(shares[0], 0, m.PartSummerTime, m.PartSummerTimeAuto, 31220, 31221);
    addShare(shares[1], 1, m.PartWeekendTime, m.PartWeekendTimeAuto, 31223, 31222);
    addShare(shares[2], 2, m.PartNightTime, m.PartNightTimeAuto, 31225, 31224);
    shares[0]
        .button(Strings(31219),
                [this] {  // Define
                    savedWinterTemp_ = draft().WinterTemp;
                    savedSommerTemp_ = draft().SommerTemp;
                    limitsShown_ = true;
                })
        .named("Define");

    form.radios({}, m.Distrub_Sort, {{0, Strings(31217)}, {1, Strings(31218)}}, Qt::Horizontal)
        .named("Distrub_Sort");
    form.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) { Draw_Distrub(canvas, draft(), detail_, site_); },
                          {560, 230}),
             1)
        .named("Distrub_graph");
}

void HotWaterModelDialog::addShare(Form form, int frame, float& share, StoredFlag& automatic, int lower,
                                   int upper) {
    // Over the year, the week, the day
    const std::array<QString, 3> titles{Strings(31230), "Distribution between workday and weekend",
                                        Strings(31229)};
    static constexpr std::array helps{31228, 31227, 31226};
    const std::array<std::pair<double, double>, 3> even{
        {{0.5, 0.5}, {5.0 / 7, 2.0 / 7}, {10.0 / 24, 14.0 / 24}}};
    form.heading(titles[frame]);
    // The Equal tick stands outside its frame, so that an even share hidden in the simple mode can be opened.
    form.check(Strings(31216), automatic).named(QString("DistributionOverTimeAuto%1").arg(frame));  // Equal
    Form group = form.group(Strings(31331));  // Distribution over the year, as all three frames are titled
    group.widget()->setObjectName(QString("TypeDay_Frame%1").arg(frame));
    bindings().showIf(group.widget(), [this, &automatic] { return detailed() || !automatic; });
    const auto caption = [this, frame, lower, upper](bool second) -> LiveText {
        return [=, this] {
            const HotWater_Class& m = draft();
            if (frame == 0)
                return Strings(second ? upper : lower)
                    .arg(percentText(second ? m.SommerTempAndel : m.WinterTempAndel));
            if (frame == 1)
                return Strings(second ? upper : lower).arg(percentText(second ? 2.0 / 7 : 5.0 / 7));
            return Strings(second ? upper : lower).arg(percentText(second ? 14.0 / 24 : 10.0 / 24));
        };
    };
    const Row field =
        group.number(caption(true), share, {.unit = "%"}).named(QString("DistributionOverTime%1").arg(frame));
    bindings().showIf(field.control(), [&automatic] { return !automatic; });
    // The standard values make the day and the year even, not the week.
    if (frame != 1) redWhileAsking(field.control(), [&automatic] { return !automatic; });
    group.figure(
        caption(false), [&share] { return numberText(100 - share); }, "%");
    group.note(Strings(frame == 2 ? 23011 : 23010));  // Share in percent
    group.note(Strings(helps[frame]).arg(percentText(even[frame].first), percentText(even[frame].second)));
}

void HotWaterModelDialog::addDimensioning(Form form) {
    HotWater_Class& m = draft();
    Options types;
    for (int type = 0; type <= 6; ++type) types << Option(type, Strings(31233 + type));
    const Row type = form.choice({},  // the type of dimensioning, with no caption of its own
                                 {[this] { return typeChosen_ ? draft().Ackumlatorberäkning : -1; },
                                  [this](int type) {
                                      typeChosen_ = true;
                                      if (type == handOverType) return handOver();
                                      draft().Ackumlatorberäkning = static_cast<std::int16_t>(type);
                                  }},
                                 types)
                         .visibleIf([this] { return detailed(); })
                         .named("Dimensioneringstyp");
    redWhileAsking(type.control(), [this] { return draft().Ackumlatorberäkning != 1; });
    const auto automatic = [this](StoredFlag& flag, const QString& name) {
        QCheckBox* box = bindings().check(Strings(16207), flag);  // Auto
        box->setObjectName(name);
        return box;
    };
    QCheckBox* powerAuto = automatic(m.DimEffektAuto, "DimPowerAuto");
    bindings().showIf(powerAuto, [this] { return detail_.showDimPowerAuto; });
    // Each Auto greys only its own field: greying the whole row would lock the tick with it.
    const Row power =
        form.number("Dim power", m.DimEffekt, {.unit = "[ kW ]"}).append(powerAuto).named("DimPower");
    // The recalculation after each click has the last word: where it hides the Auto tick and holds it set
    // (a tank sized from the power), the power is still typed.
    showInPlace(
        bindings(), power, [this] { return !draft().DimEffektAuto || !detail_.showDimPowerAuto; },
        [this] { return numberText(draft().DimEffekt); });
    const Row flow = form.number(Strings(31241), m.MaxFlow, {.unit = "[ l/min ]"})  // Design maximum flow
                         .append(automatic(m.MaxFlowAuto, "MaxFlowAuto"))
                         .named("MaxFlow");
    redWhileAsking(flow.control());
    showInPlace(
        bindings(), flow, [this] { return !draft().MaxFlowAuto; },
        [this] { return numberText(draft().MaxFlow); });
    const Row duration =
        form.number(
                Strings(31242), m.DurationOfMaxflow,
                {.unit = "[ min ]", .decimals = 0, .min = -32768, .max = 32767})  // whole minutes, as stored
            // shown as the recalculation after each click leaves its group, whatever the flow's Auto says
            .visibleIf([this] { return detailed() && detail_.durationGroup; })
            .named("DurationOfMaxflow");
    redWhileAsking(duration.control());
    form.note([this] { return detail_.LowestPowerCaption; }).named("LowestPowerCaption");
    form.note([this] { return detail_.ShowAckTime; })
        .visibleIf([this] { return detail_.ackGroup; })
        .named("ShowAckTime");
    form.note([this] { return detail_.DurationOfMaxflowConsequence; }).named("DurationOfMaxflowConsequence");
    form.add(new QWidget, 1);
}

void HotWaterModelDialog::addAccumulator(Form form) {
    HotWater_Class& m = draft();
    QCheckBox* volumeAuto = bindings().check(Strings(16207),  // Auto
                                             {[this] { return draft().VolumeAuto; },
                                              [this](bool on) {
                                                  draft().VolumeAuto = on;
                                                  if (on)
                                                      draft().Volume =
                                                          detail_.HotWaterEnergy < 5000 ? 300 : 1000;
                                              }});
    volumeAuto->setObjectName("VolumeOfAcumulatorAuto");
    const Row volume = form.number(Strings(31244), m.Volume, {.unit = "[ l ]"})  // Volume of the accumulator
                           .append(volumeAuto)
                           .named("VolumeOfAcumulator");
    // A volume worked out from the power stands in the box's place, as an automatic one does; its Auto tick
    // stays open all the same.
    showInPlace(
        bindings(), volume, [this] { return !draft().VolumeAuto && detail_.showVolume; },
        [this] { return numberText(draft().Volume); });
    redWhileAsking(volume.control());
    redWhileAsking(volumeAuto);
    const Row ua = form.number(Strings(31245), m.UA, {.unit = "[ W / °C ]"})  // UA value of the accumulator
                       .visibleIf([this] { return detailed(); })
                       .named("UA_OfAcumulator");
    const Row heated = form.check(Strings(31246), m.UA_Int)  // in heated space
                           .visibleIf([this] { return detailed(); })
                           .named("UA_OfAcumulatorToHeatedSpace");
    redWhileAsking(ua.control());
    redWhileAsking(heated.control());
    form.note([this] { return detail_.ShowDimPw; })
        .visibleIf([this] { return detail_.ackGroup; })
        .named("ShowDimPw");
    form.note([this] { return detail_.ShowAverageFlow; }).named("ShowAverageFlow");
    form.note([this] { return detail_.MaxFlowConsequence; }).named("MaxFlowConsequence");
    form.add(new QWidget, 1);
}

void HotWaterModelDialog::addLosses(Form form) {
    HotWater_Class& m = draft();
    const auto inRed = [this](Row row) {
        redWhileAsking(row.control());
        return row;
    };
    // Each loss box has a field of its own, so no box can stand for a field that does not exist.
    inRed(form.number(Strings(31247), m.HeatBalance_i, {.unit = "[ W / °C ]"}))
        .visibleIf([this] { return detailed(); })
        .named("HeatBalance0");
    inRed(form.number(Strings(31248), m.HeatBalance_o, {.unit = "[ W / °C ]"}))
        .visibleIf([this] { return detailed(); })
        .named("HeatBalance1");
    inRed(
        form.number(Strings(31249), m.HeatBalance_re, {.unit = "[% ]"}))  // Share returned to the heated zone
        .visibleIf([this] { return detailed(); })
        .named("HeatBalance2");
    // Taking the loop off clears its power and share; only the user's click does, so a loop that the project
    // holds outlives opening the window and OK.
    form.check("VVC", {[this] { return draft().VVC_Exist; },
                       [this](bool on) {
                           HotWater_Class& model = draft();
                           model.VVC_Exist = on;
                           if (!on) model.VVC_Power = model.VVC_PowerToWater = 0;
                       }})
        .named("VVC");
    form.number(Strings(31251), m.VVC_Power, {.unit = "[W ]"})
        .visibleIf([this] { return draft().VVC_Exist; })
        .named("HeatBalance3");
    form.number(Strings(31252), m.VVC_PowerToWater, {.unit = "[% ]"})
        .visibleIf([this] { return draft().VVC_Exist; })
        .named("HeatBalance4");
    for (int place = 0; place <= 1; ++place)
        form.note([this, place] {
                const HotWater_Class& model = draft();
                const float ua = (place == 1) == model.UA_Int ? model.UA : 0;
                return ua != 0 ? Strings(31258).arg(formatNumber(ua, u"0.0")) : QString();
            })
            .named(QString("Additional_Loss_from_ack%1").arg(place));
    form.note(Strings(31253)).visibleIf([this] { return !detailed(); }).named("NoLossis");  // No losses
    form.add(boundDrawing(bindings(),
                          [this](const Canvas& canvas) { Draw_Lossis(canvas, draft(), site_, floorArea_); },
                          {560, 280}),
             1)
        .visibleIf([this] { return detailed() && hasLosses(draft(), site_, floorArea_); })
        .named("Lossisgraph");
}

void HotWaterModelDialog::addTemperatures(Form form) {
    HotWater_Class& m = draft();
    form.heading(Strings(31254)).visibleIf([this] { return detailed(); });  // Cold-water temperature
    QWidget* summer = form.number(Strings(31255), m.ColdWaterTempSummer, {.unit = "°C"})
                          .visibleIf([this] { return detailed(); })
                          .named("ColdWatertemp0")
                          .control();  // Summer
    redWhileAsking(summer);
    form.number(Strings(31256), m.ColdWaterTempWinter, {.unit = "°C"})  // Winter
        .named("ColdWatertemp1");
    form.check(Strings(16207), m.ColdWatertempAuto).named("ColdWatertempAuto");  // Auto
    form.number(Strings(31257), m.HotWatertemp, {.unit = "°C"})                  // Hot-water temperature
        .named("HotWatertemp");
    form.add(boundDrawing(bindings(), [this](const Canvas& canvas) { Draw_WaterTemp(canvas, draft()); },
                          {560, 260}),
             1)
        .named("Watertempgraph");
}

void HotWaterModelDialog::setDetailed(bool detailed) {
    if (detailed) {
        draft().DetaledInputs = true;
        return;
    }
    asking_ = true;
    refresh();
    // Do you want to go on? The detailed values now change to standard values.
    const bool yes = Prompts(this, Strings(31263)).withoutIcon().askYesNo(Strings(31264));
    asking_ = false;
    if (!yes) return;
    draft().DetaledInputs = false;
    applyStandardValues();
}

void HotWaterModelDialog::applyStandardValues() {
    HotWater_Class& m = draft();
    m.ColdWaterTempSummer = m.ColdWaterTempWinter = 8;
    m.ColdWatertempAuto = true;
    m.PartNightTimeAuto = m.PartSummerTimeAuto = true;
    m.HeatBalance_i = m.HeatBalance_o = m.HeatBalance_re = 0;
    m.VVC_Exist = false;
    m.VVC_Power = m.VVC_PowerToWater = 0;
    m.MaxFlowAuto = true;
    if (!m.VolumeAuto) {
        m.VolumeAuto = true;
        m.Volume = detail_.HotWaterEnergy < 5000 ? 300 : 1000;
    }
    m.Ackumlatorberäkning = 1;
}

void HotWaterModelDialog::handOver() {
    keepOnHandOver_ = prompts().withoutIcon().askYesNo(Strings(31262));  // Do you want to keep any changes?
    handOver_ = true;
    reject();
}

/// The tips lie as a panel over the whole window, seeded with the flats each time; "Avbryt" hides them.
void HotWaterModelDialog::showTips() {
    delete childOfKind<SizingTipsDialog>(this, "Help1_Frame", Qt::FindDirectChildrenOnly);
    auto* tips = new SizingTipsDialog(use_.apartments, this);
    tips->setObjectName("Help1_Frame");
    tips->setWindowFlags(Qt::Widget);
    tips->setAutoFillBackground(true);
    tips->setGeometry(rect());
    tips->show();
    tips->raise();
    tips->setFocus();
}

SizingTipsDialog::SizingTipsDialog(float flats, QWidget* parent)
    : DraftDialog(Strings(31261), flats, parent) {  // Sizing tips
    buttonBox()->setStandardButtons(QDialogButtonBox::Cancel);
    buttonBox()->button(QDialogButtonBox::Cancel)->setText(plainText(Strings(287)));  // Cancel
    form().note(Strings(31265));  // Design hot-water flow for a number of flats
    form().number({}, draft(), {.unit = {}, .decimals = 0}).named("Help1_AntLag");  // the number of flats
    form()
        .note([this] {
            const float n = draft();
            const double flow = Flow(n);
            return flow < 1e9
                       ? Strings(31266).arg(formatNumber(n, u"0"), formatNumber(flow * 60, u"0"))
                       : Strings(31267);  // For %1 the design flow is %2 l/min; Type the number of flats
        })
        .named("Help1_Tips");
    form().note(Strings(31268));
}

/// Each typed limit counts at once, and the year is worked out again; Cancel puts back the limits that
/// stood when the panel was opened.
void HotWaterModelDialog::addLimits(Form form) {
    const auto wrong = [this] { return draft().SommerTemp < draft().WinterTemp; };
    for (int index = 0; index <= 1; ++index) {
        float& limit = index == 0 ? draft().WinterTemp : draft().SommerTemp;
        Row row = form.number(Strings(index == 0 ? 31269 : 31270), limit, {.unit = "[ °C ]"})
                      .named(QString("TempDef%1").arg(index));
        bindings().watch(row.control(), [control = row.control(), wrong] {
            control->setStyleSheet(wrong() ? "background: rgb(192, 64, 0); color: white" : "");
        });
        form.note([this, index] { return seasonConsequence(draft(), index); })
            .named(QString("TempDefConseq%1").arg(index));
    }
    form.note([this] { return seasonConsequence(draft(), 2); }).named("TempDefConseq2");
    form.note(Strings(31271)).visibleIf(wrong).named("ErrorPic");  // INPUT ERROR
    form.add(boundDrawing(bindings(), [this](const Canvas& canvas) { Draw_Temp(canvas, draft(), site_); },
                          {560, 300}),
             1)
        .named("OutDoorTemp");
    QPushButton* ok = bindings().button(plainText(Strings(596)), [this] { limitsShown_ = false; });  // OK
    QPushButton* cancel = bindings().button(plainText(Strings(287)), [this] {                        // Cancel
        draft().SommerTemp = savedSommerTemp_;
        draft().WinterTemp = savedWinterTemp_;
        limitsShown_ = false;
    });
    ok->setObjectName("SetYearParts_OkCancel0");
    cancel->setObjectName("SetYearParts_OkCancel1");
    form.line({ok, cancel});
}

namespace {

/// A figure's plain text (a single-precision figure in its own digits) when it has five characters or
/// fewer, else the figure cut by its size.
template <typename Number>
QString shortGridNumber(Number value) {
    QString text = numberText(value);
    if (text.size() <= 5) return text;
    const double a = std::abs(double{value});
    return formatNumber(value, a < 1 ? u"0.00" : a < 10 ? u"0.0" : a < 1000 ? u"0" : u"0.0E-00");
}

}  // namespace

QString gridNumber(double value) { return shortGridNumber(value); }
QString gridNumber(float value) { return shortGridNumber(value); }

// The grid is filled by its own loops over three season groups and ten rows; no group or row is asked for
// from outside, so there is no index to refuse.
HotWaterEnergyGrid::HotWaterEnergyGrid(const HotWater_Class& model, const HotWaterDetail& detail,
                                       float floorArea, QWidget* parent)
    : Dialog(Strings(16200), parent, Buttons::None) {  // Hot water; closed by its close box
    struct Group {
        int season;
        QColor light, strong;
        QColor strongText;
    };
    const std::array<Group, 3> groups{{{1, QColor(0, 255, 255), QColor(0, 0, 255), Qt::white},
                                       {2, QColor(255, 192, 192), QColor(255, 0, 0), Qt::white},
                                       {0, QColor(255, 255, 192), QColor(255, 255, 0), Qt::black}}};
    const std::array<int, 3> order{1, 2, 0};
    auto* host = new QWidget;
    auto* grid = new QGridLayout(host);
    grid->setSpacing(1);
    const auto cell = [](const QString& text, const QColor& back, const QColor& ink) {
        auto* label = new QLabel(text);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        label->setStyleSheet(
            QString("background: %1; color: %2; padding: 0px 1px").arg(back.name(), ink.name()));
        return label;
    };
    const std::array<QString, 3> seasonNames{Strings(31280), Strings(31256),
                                             Strings(31255)};  // year, winter, summer
    const std::array<QString, 3> weekNames{Strings(31283), Strings(31281),
                                           Strings(31282)};  // mean, working, weekend
    const std::array<QString, 3> dayNames{Strings(31286), Strings(31284),
                                          Strings(31285)};  // whole, day, night

    // The super-heads
    const auto hours = [](float share) { return formatNumber(share * 8760, u"0"); };
    const std::array<QString, 3> superHeads{
        Strings(31289).arg(formatNumber(model.BetweenTempAndel * 100, u"0"),
                           hours(model.BetweenTempAndel / 2 + model.WinterTempAndel),
                           hours(model.BetweenTempAndel / 2 + model.SommerTempAndel)),
        Strings(31287).arg(formatNumber(model.WinterTemp, u"0.0"),
                           formatNumber(model.WinterTempAndel * 100, u"0"), hours(model.WinterTempAndel)),
        Strings(31288).arg(formatNumber(model.SommerTemp, u"0.0"),
                           formatNumber(model.SommerTempAndel * 100, u"0"), hours(model.SommerTempAndel))};
    // The representative class of each season: the middle of the limits, and a degree beyond each limit.
    const std::array<int, 3> classes{roundToInt(model.SommerTemp + model.WinterTemp),
                                     roundToInt(2 * model.WinterTemp - 2),
                                     roundToInt(2 * model.SommerTemp + 2)};
    const auto classOf = [&](int season) { return std::clamp(classes[season], -100, 100); };

    const int rows = 10;
    for (int g = 0; g < 3; ++g) {
        const int s = order[g];
        const Group& group = groups[g];
        const int first = 1 + 9 * g;
        auto* head = new QLabel(superHeads[s]);
        head->setWordWrap(true);
        head->setObjectName(QString("SuperHead%1").arg(s));
        grid->addWidget(head, 0, first, 1, 9);
        grid->addWidget(cell(seasonNames[s], group.light, Qt::black), 1, first, 1, 9);
        for (int wi = 0; wi < 3; ++wi) {
            const int w = order[wi];
            grid->addWidget(cell(weekNames[w], group.light, Qt::black), 2, first + 3 * wi, 1, 3);
            for (int di = 0; di < 3; ++di) {
                const int d = order[di];
                const int column = first + 3 * wi + di;
                grid->addWidget(cell(dayNames[d], group.light, Qt::black), 3, column);
                // Single-precision figures are shown in their own digits; the year's energy is a double.
                const std::array<std::optional<QString>, rows> values{
                    gridNumber(detail.GetDistrubFactors(s, w, d) * 100.0f),
                    gridNumber(detail.GetDistrubFactors(s, w, d)),
                    gridNumber(detail.GetDistrubFactorsC(s, w, d)),
                    gridNumber(detail.GetDistrubFactorsShow(s, w, d)),
                    gridNumber(detail.GetPartOfFactors(s, w, d)),
                    gridNumber(double{detail.AveragePower(w, d, classOf(s))} * 8.76 * floorArea / 1000),
                    std::nullopt,
                    std::nullopt,
                    gridNumber(detail.AveragePower(w, d, classOf(s))),
                    gridNumber(std::trunc(detail.GetDistrubFactors(s, w, d) * 8760.0))};
                for (int r = 0; r < rows; ++r) {
                    std::optional<QString> value = values[r];
                    if (r == 6 && d == 2 && w == 1)
                        value = gridNumber(s == 0   ? model.BetweenTempAndel
                                           : s == 1 ? model.WinterTempAndel
                                                    : model.SommerTempAndel);
                    if (r == 6 && d == 2 && w == 0 && s > 0)
                        value = gridNumber(s == 1 ? model.WinterPart : model.SommerPart);
                    if (r == 7 && d == 2 && w == 0 && s > 0)
                        value = gridNumber(detail.GetPartOfFactors(s, 0, 0));
                    if (!value) continue;
                    // The year's energy and the season shares in the group's strong colour, the rest light.
                    const bool strong = r == 5 || r == 6 || r == 7;
                    grid->addWidget(cell(*value, strong ? group.strong : group.light,
                                         strong ? group.strongText : Qt::black),
                                    4 + r, column);
                }
            }
        }
    }
    const std::array<std::pair<QString, QString>, rows> rowTexts{
        {{Strings(31290), "[%]"},
         {Strings(31291), "[-]"},
         {Strings(31292), "[-]"},
         {Strings(31293), "[%]"},
         {Strings(31294), "[-]"},
         {formatNumber(detail.Annly_Power, u"0.0"), ""},
         {Strings(31295), "[-]"},
         {"", ""},
         {formatNumber(detail.Annly_AveragePower, u"0.0"), "[W/m2]"},
         {Strings(31296), "[tim]"}}};
    for (int r = 0; r < rows; ++r) {
        // A row without a description or a unit leaves that cell out. The shares of the year and the mean
        // power are described in blue, and the shares' unit is marked in yellow.
        const bool strongHead = r == 6 || r == 8;
        const bool strongUnit = r == 6;
        if (!rowTexts[r].first.isEmpty())
            grid->addWidget(cell(rowTexts[r].first, strongHead ? QColor(0, 0, 255) : QColor(0, 255, 255),
                                 strongHead ? Qt::white : Qt::black),
                            4 + r, 0);
        if (!rowTexts[r].second.isEmpty())
            grid->addWidget(
                cell(rowTexts[r].second, strongUnit ? QColor(255, 255, 0) : QColor(255, 255, 192), Qt::black),
                4 + r, 28);
    }
    form().add(host, 1);
}

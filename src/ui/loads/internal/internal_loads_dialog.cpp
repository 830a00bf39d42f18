#include "ui/loads/internal/internal_loads_dialog.h"

#include <algorithm>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/index_names.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/loads/internal_loads_table.h"
#include "project/loads/load_names.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/number_field.h"
#include "ui/kit/print_command.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/loads/internal/local_cooling_dialog.h"
#include "ui/loads/internal/schedule_list_dialog.h"
#include "ui/loads/internal/schedule_panel.h"

namespace {

constexpr int mostRoomTypes = 99;

/// "[number of persons per zone]" on two lines, its last two words on the second.
QString personsUnit() {
    QString unit = Strings(16141);
    const qsizetype last = unit.lastIndexOf(u' ');
    if (const qsizetype at = last > 0 ? unit.lastIndexOf(u' ', last - 1) : -1; at > 0) unit[at] = u'\n';
    return unit;
}

}  // namespace

InternalLoadsDialog::InternalLoadsDialog(const LoadsDraft& loads, Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(16115), loads, parent), workspace_(workspace), opened_(loads) {  // Internal loads
    for (int kind = 0; kind < 3; ++kind)
        swatches_[static_cast<std::size_t>(kind)] =
            colourFromNumber(workspace.settings().diagrams.LineColor(DiagramSettings::energyCurves, kind));
    bindings().afterEdit([this] { followSchedules(draft()); });
    setCaptions(Strings(596), Strings(287));  // Ok, Avbryt

    QList<Form> side = form().columns({0, 1});
    side[0].widget()->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    addRoomTypes(side[0].group(Strings(16116), 1));      // Room types
    const Form options = side[0].group(Strings(16117));  // For all room types
    addOptions(options);
    QWidget* dayTypes = addDayTypes(side[1]);
    // LIGHTING, PERSONS, MACHINES
    for (LoadKind kind : loadKinds)
        addLoad(side[1].group(kind == LoadKind::Persons ? Strings(3129) : nameOf(kind).toUpper(), 1), kind);
    // The day type being edited shows in the colour of the options, of the day types, of the boxes that let a
    // load vary over the year and of the share's caption: light green for the working day and light orange
    // for the weekend, grey while they are not apart.
    QList<QWidget*> coloured{options.widget(), dayTypes};
    for (const char* name : {"vbel1", "vbel2", "vbel3", "Label1_0"}) coloured << findChild<QWidget*>(name);
    for (QWidget* each : coloured)
        bindings().watch(each, [this, each] {
            const QColor ground = !draft().loads.USERDAY         ? QColor(192, 192, 192)
                                  : dayType_ == DayType::Workday ? QColor(192, 255, 192)
                                                                 : QColor(255, 192, 128);
            setColours(each, {}, ground);
        });

    // The box holds at OK as it stands: cleared, the room type's unit and its values go (reconciled).
    QCheckBox* cooling = bindings().check(
        Strings(16157), [this]() -> bool& { return room().Ll_CoolDisp.Present; });  // Cooling cabinet
    QPushButton* editCooling = bindings().button(Strings(16147), [this] {           // Edit
        LocalCoolingDialog(draft(), roomType_, dayType_, workspace_, this).editInto(draft());
    });
    bindings().showIf(editCooling, [this] { return room().Ll_CoolDisp.Present; });
    side[1].line({new QLabel(Strings(16106)), cooling, editCooling}).named("CoolDisp");  // Local cooling
    // The lowest and highest allowed temperature, "Optimering av inomhustemperaturen", the parameters and
    // the help on them stand out of sight in this window and are not built: nothing can be seen, clicked
    // or changed there.
    addFooter();
}

void InternalLoadsDialog::addRoomTypes(Form form) {
    // One room type is shown at a time, its number beside the bar that steps through them; the bar's upper
    // end is the highest number.
    auto* number = new QLineEdit;
    number->setObjectName("Rumstypsnr");
    number->setReadOnly(true);
    number->setAlignment(Qt::AlignRight);
    number->setFixedWidth(number->fontMetrics().horizontalAdvance("0000") + 12);
    auto* scroll = new QScrollBar(Qt::Vertical);
    scroll->setObjectName("VScroll1");
    scroll->setInvertedAppearance(true);
    scroll->setInvertedControls(false);
    scroll->setFixedHeight(3 * number->sizeHint().height());
    bindings().watch(scroll, [this, scroll, number] {
        const QSignalBlocker blocked(scroll);
        scroll->setRange(1, loads().Ll_Max_rumstyper());
        scroll->setValue(roomType_);
        number->setText(QString::number(roomType_));
    });
    connect(scroll, &QScrollBar::valueChanged, this, [this](int shown) {
        if (shown == roomType_) return;
        roomType_ = shown;
        refresh();
    });
    form.line({number, scroll});

    const Condition several = [this] { return severalRooms(); };
    // Different loads in different parts of the building
    QPushButton* divide = bindings().button(Strings(3114), [this] { divideBuilding(); });
    form.line({divide, helpButton(Strings(3148))})
        .visibleIf([this] { return !severalRooms(); })
        .named("simple");
    QPushButton* add = bindings().button(Strings(16158), [this] { addRoomType(); });        // Add
    QPushButton* remove = bindings().button(Strings(16159), [this] { removeRoomType(); });  // Remove
    form.line({add, remove, helpButton(Strings(3151))}).visibleIf(several).named("New_rt");

    // "*" is no name: the room type keeps the one it has.
    QLineEdit* name = bindings().text({[this] { return room().Ps_Typename; },
                                       [this](const QString& typed) {
                                           if (typed != "*") room().Ps_Typename = typed;
                                       }});
    form.group().add(Strings(10051), name).named("typnamn").help(Strings(3149));  // Name
    addRoomArea(form.group().visibleIf(several));
}

void InternalLoadsDialog::addRoomArea(Form form) {
    const auto inSquareMetres = [this] { return loads().Ll_diff_area_m2; };
    // Per cent, m²
    form.radios({}, loads().Ll_diff_area_m2, {{false, Strings(16118)}, {true, Strings(16119)}})
        .named("meas")
        .help(Strings(3150));
    const Bound<double> share = [this]() -> float& { return room().Lv_diff_area; };
    QWidget* area =
        form.number([=] { return Strings(inSquareMetres() ? 3157 : 3158); },  // Area, Share of the building
                    scaled(share, [=, this] { return inSquareMetres() ? draft().floorArea / 100.0 : 1; }),
                    {.unit = [=] { return QString(inSquareMetres() ? "m²" : "%"); }, .decimals = 2, .min = 0})
            .named("Aktyta")
            .control();
    // Without area its figure is red.
    bindings().watch(area, [this, area] {
        if (!area->property("refusedBecause").toString().isEmpty()) return;  // it shows why, in red
        QPalette palette;
        if (room().Lv_diff_area == 0) palette.setColor(QPalette::Text, QColor(255, 0, 0));
        area->setPalette(palette);
    });

    // The bar's width alone shows the share, and it is away while the shares add up to nothing.
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setObjectName("HAndel");
    bindings().showIf(bar, [this] { return sumOfShares(loads()) > 0; });
    bindings().watch(bar, [this, bar] {
        bar->setValue(
            static_cast<int>(std::lround(100 * divideOr(room().Lv_diff_area, sumOfShares(loads())))));
    });
    form.note(Strings(16142)).named("Label1_0");  // The room type's share of the building
    form.add(bar);
}

void InternalLoadsDialog::addOptions(Form form) {
    const auto useFactors = [this](bool inUse) {
        // All factors become 1. Go on?
        // "No more checks" counts as yes.
        if (inUse || !hasEnergyFactors(loads()) ||
            prompts().askToGoOn(Strings(3131), true) != Prompts::Check::No)
            setFactorsInUse(loads(), inUse);
        removed_.clear();
    };
    const auto tieFactors = [this](bool equal) {
        // The factors for power become those for energy. Go on?
        if (!equal || !hasOwnPowerFactors(loads()) ||
            prompts().askToGoOn(Strings(3138), true) != Prompts::Check::No)
            setPowerFactorsAsEnergy(loads(), equal);
        removed_.clear();
    };
    form.check(Strings(16155), {[this] { return loads().Bv_A_Sam; }, useFactors})  // Coincidence
        .named("A_Sam")
        .help(Strings(3152))
        .visibleIf([this] { return loads().Bv_Ene_Eff; });  // Two factors are always in use.
    form.check(Strings(16123), {[this] { return loads().Bv_Ene_Eff; }, tieFactors})  // Energy = power
        .named("Ene_Eff")
        .help(Strings(3156));
    addPersonOptions(form);
}

void InternalLoadsDialog::addPersonOptions(Form form) {
    const auto countPersons = [this](bool counted) {
        if (!bindings().confirmFields()) return;
        setPersonCount(draft(), counted);
        removed_.clear();
    };
    form.check(Strings(16124),
               {[this] { return loads().Lv_PersonAntal; }, countPersons})  // Enter number of persons
        .named("PersonAntal");
    form.number(Strings(16126), loads().Lv_PersonVärmeValue, {.unit = "W"})
        .named("PersonVarme")  // Heat per person
        .visibleIf([this] { return loads().Lv_PersonAntal; });
    form.check(Strings(16127), loads().Bv_PersonVariated)  // It varies with the temperature
        .named("PersonVariated")
        .help(Strings(16128));
    // The solar load stands out of sight: the opening ticks it from the project, and OK keeps it.
    form.check(Strings(3467), draft().SOLBELASTNING)  // Include the solar load
        .named("Sollast")
        .visibleIf([] { return false; });
}

QWidget* InternalLoadsDialog::addDayTypes(Form form) {
    using enum DayType;
    const auto setSplit = [this](bool split) {
        if (!bindings().confirmFields()) return;
        dayType_ = Workday;
        setWeekendSplit(draft(), split);
        removed_.clear();
    };
    // The day type shown, whose caption is bold; the arrows copy the room type's loads and schedules between
    // the day types, in the direction they point.
    const auto show = [this](DayType shown) {
        if (!bindings().confirmFields()) return;
        dayType_ = shown;
    };
    const auto dayButton = [&](DayType type) {
        QPushButton* button = bindings().button(nameOf(type), [=] { show(type); });
        bindings().watch(button, [this, button, type] {
            QFont font = button->font();
            font.setBold(dayType_ == type);
            button->setFont(font);
        });
        return button;
    };
    const auto copyButton = [&](const QString& arrow, DayType from, DayType to) {
        return bindings().button(arrow, [=, this] {
            if (bindings().confirmFields()) TillDela(draft(), roomType_, from, to);
        });
    };
    const QList<QWidget*> whileSplit{dayButton(Workday), copyButton("<", Weekend, Workday),
                                     copyButton(">", Workday, Weekend), dayButton(Weekend)};
    for (QWidget* widget : whileSplit) bindings().showIf(widget, [this] { return loads().USERDAY; });
    QWidget* split = bindings().check(
        Strings(7580), {[this] { return loads().USERDAY; }, setSplit});  // Separate working day and weekend
    QWidget* row = form.line(QList{split} + whileSplit).named("TWOZONE").control();
    // Working day, Weekend, <, > as the day types count them
    for (const auto& [index, button] : {std::pair{0, 0}, {2, 1}, {3, 2}, {1, 3}})
        whileSplit[button]->setObjectName("WorkingDay_Weekend" + QString::number(index));
    return row;
}

void InternalLoadsDialog::addLoad(Form form, LoadKind kind) {
    const QString number = QString::number(static_cast<int>(kind));
    const auto counted = [this, kind] { return kind == LoadKind::Persons && loads().Lv_PersonAntal; };
    const auto varies = [this, kind]() -> StoredFlag& {
        return room().load(dayType_, kind).LI_Different_in_Year;
    };
    QList<Form> side = form.columns({1, 0, 0});
    Form& values = side[0];
    // The kind's colour in the energy diagrams runs close beside its rows.
    auto* band = new Swatch(QSize(4, 30), {.colour = swatches_[static_cast<std::size_t>(kind) - 1]});
    band->setObjectName("Shape2_" + QString::number(static_cast<int>(kind) - 1));
    band->setMaximumHeight(QWIDGETSIZE_MAX);
    band->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* columns = static_cast<QBoxLayout*>(values.widget()->parentWidget()->layout());
    auto* banded = new QWidget;
    auto* beside = new QHBoxLayout(banded);
    beside->setContentsMargins({});
    beside->setSpacing(2);
    delete columns->replaceWidget(values.widget(), banded);  // the old place of the values
    beside->addWidget(band);
    beside->addWidget(values.widget(), 1);
    columns->setStretchFactor(banded, 1);
    values.line({bindings().check(Strings(3470), varies), helpButton(Strings(3154))})
        .named("vbel" + number);  // Varies over the year
    // The seasons are named only while some load of the room type differs between them.
    const Row headings = values.headings(loadColumnHeadings(
        [this] {
            bool apart = false;
            for (LoadKind each : loadKinds) apart = apart || room().load(dayType_, each).LI_Different_in_Year;
            return apart;
        },
        {16160, 16161, 1022, 1023}));  // S O M M A R, V I N T E R, DAG, NATT
    // The letters of the spaced seasons stand a little closer, so that a season asks no more room than the
    // boxes under it.
    for (QLabel* heading : headings.control()->findChildren<QLabel*>()) {
        QFont font = heading->font();
        font.setLetterSpacing(QFont::AbsoluteSpacing, -0.8);
        heading->setFont(font);
    }

    // The values stand under the kind's heading, with its unit after them.
    Row load = addValueRow(
        values, QString(), kind, LoadRow::Load,
        within(spans::load,
               {.unit = [counted] { return counted() ? personsUnit() : "[W/m²]"; }, .decimals = 3}));
    load.named("load" + number).help(Strings(3141 + static_cast<int>(kind)));  // 3142 to 3144
    // Persons per zone take two lines; the room for them is kept, so the window never has to grow.
    if (QWidget* unit = load.unit(); unit && kind == LoadKind::Persons) {
        unit->setMinimumHeight(2 * unit->fontMetrics().lineSpacing());
        int widest = 0;
        for (const QString& line : personsUnit().split(u'\n'))
            widest = std::max(widest, unit->fontMetrics().horizontalAdvance(line));
        unit->setMinimumWidth(widest);
    }
    // Persons counted stand out in white on navy.
    if (kind == LoadKind::Persons)
        for (NumberField* field : childrenOfKind<NumberField>(load.control()))
            bindings().watch(field, [this, field, counted] {
                if (!field->property("refusedBecause").toString().isEmpty()) return;  // it shows why, in red
                if (room().Lv_diff_area == 0) return;                                 // red, as above
                QPalette palette;
                if (counted()) {
                    palette.setColor(QPalette::Base, QColor(0, 0, 128));
                    palette.setColor(QPalette::Text, Qt::white);
                }
                field->setPalette(palette);
            });
    // Coincidence, and the same for energy and for power
    addValueRow(
        values, [this] { return Strings(loads().Bv_Ene_Eff ? 3139 : 3123); }, kind, LoadRow::EnergyFactor,
        within(spans::load, {.decimals = 3}))
        .named("SamEne" + number)
        .help(Strings(3152))
        .visibleIf([this, kind] { return loads().Bv_A_Sam && !followsSchedulesOnly(kind); });
    addValueRow(values, Strings(3122), kind, LoadRow::PowerFactor, within(spans::load, {.decimals = 3}))
        .named("SamEff" + number)
        .help(Strings(3153))
        .visibleIf([this] { return !loads().Bv_Ene_Eff; });

    // The three groups have grids of their own, and still their columns are to line up.
    auto* grid = static_cast<QGridLayout*>(values.widget()->layout());
    grid->setColumnMinimumWidth(0, fontMetrics().horizontalAdvance(Strings(3123)) + 4);
    grid->setColumnMinimumWidth(2, fontMetrics().horizontalAdvance("[W/m²]") + 4);

    for (Season season : seasons)
        addSchedulePanel(
            side[static_cast<int>(season)], draft(), workspace_,
            [this, kind, season] { return key(kind).schedule(season); }, varies);
}

bool InternalLoadsDialog::followsSchedulesOnly(LoadKind kind) const {
    const LoadKey load = key(kind);
    const auto scheduled = [&](Season season) {
        return draft().schedules.ExistShema(load.schedule(draft().governing(load, season)));
    };
    return scheduled(Season::Summer) && scheduled(Season::Winter);
}

Row InternalLoadsDialog::addValueRow(Form& form, LiveText label, LoadKind kind, LoadRow row,
                                     const NumberOptions& options) {
    QList<QWidget*> fields;
    for (Season season : seasons)
        for (DayPart part : dayParts) {
            const auto governing = [=, this] { return draft().governing(key(kind), season); };
            const auto get = [=, this] { return enteredValues(loads(), key(kind), row)(part, governing()); };
            const auto set = [=, this](double value) {
                enterValue(draft(), key(kind), row, part, season, static_cast<float>(value));
            };
            fields << bindings().number({get, set}, options);
            // A room type without area is marked, not refused: its boxes turn red.
            QWidget* field = fields.last();
            bindings().watch(field, [this, field] {
                if (!field->property("refusedBecause").toString().isEmpty()) return;  // it shows why, in red
                QPalette palette;
                if (room().Lv_diff_area == 0) palette.setColor(QPalette::Base, QColor(255, 0, 0));
                field->setPalette(palette);
            });
            // A season's schedule takes the place of its boxes, and a winter that follows the summer has
            // none.
            keepPlaceWhenHidden(fields.last());
            bindings().showIf(fields.last(), [=, this] {
                return governing() == season && !draft().schedules.ExistShema(key(kind).schedule(season));
            });
        }
    return form.cells(std::move(label), fields, options.unit);
}

void InternalLoadsDialog::addFooter() {
    addPrintButton(*this, workspace_, [this](PrintJob& job) {
        PrintInternalLoads(job, reconciled(draft()).loads, dayType_, roomType_);
    });
    // All schedules…
    addButton(Strings(16111), [this] {
        ScheduleListDialog(draft().schedules, loads().Ll_Max_rumstyper(), this).editInto(draft().schedules);
    });
    addButton(Strings(16133),
              [this] {  // Use the advanced menu
                  advanced_ = true;
                  reject();
              })
        ->setObjectName("UseAdvanceMenu");
}

void InternalLoadsDialog::addRoomType() {
    // Room types end at the 99th: adding more does nothing.
    if (loads().Ll_Max_rumstyper() >= mostRoomTypes || !bindings().confirmFields()) return;
    appendRoomType(draft(), removed_.empty() ? newRoomType() : removed_.back());
    if (!removed_.empty()) removed_.pop_back();
    roomType_ = loads().Ll_Max_rumstyper();
}

void InternalLoadsDialog::divideBuilding() {
    if (!bindings().confirmFields()) return;
    // The second room type starts without loads and with the factors 1 on the day type shown, and both
    // are named anew; the first stays on screen.
    LooseRoomType second = removed_.empty() ? newRoomType() : removed_.back();
    if (!removed_.empty()) removed_.pop_back();
    for (RoomLoad& load : second.room.day(dayType_).kind) {
        load.Lv_Load.fill(0);
        load.Lv_SamEne.fill(1);
        load.Lv_SamEff.fill(1);
    }
    second.room.day(dayType_).persons.fill(0);
    second.room.Ps_Typename = room().Ps_Typename = Strings(3133);  // New room type
    appendRoomType(draft(), second);
    roomType_ = 1;
}

void InternalLoadsDialog::removeRoomType() {
    QApplication::beep();  // a room type goes, though it comes back when one is added
    if (!bindings().confirmFields()) return;
    removed_.push_back(takeRoomType(draft(), loads().Ll_Max_rumstyper()));
    roomType_ = loads().Ll_Max_rumstyper();
}

bool InternalLoadsDialog::confirm() {
    LoadsDraft result = reconciled(draft());
    if (draft() != opened_ && !confirmPlausible(result.loads)) return false;
    clearWintersBeneathSummerSchedules(result);
    draft() = std::move(result);
    return true;
}

bool InternalLoadsDialog::confirmPlausible(const InternalLoads& loads) {
    using Check = Prompts::Check;
    // The lighting is questioned while that of the room type on screen varies over the year.
    const bool varies = loads.roomType(roomType_).load(dayType_, LoadKind::Lighting).LI_Different_in_Year;
    for (const QString& question : varies ? lightingQuestions(loads, dayType_) : QStringList()) {
        const Check answer = prompts().askToGoOn(question + "\n" + Strings(192), true);  // Is that right?
        if (answer != Check::Yes) return answer == Check::NoMoreChecks;
    }
    const float sum = sumOfShares(loads);
    // The room types add up to … % of the building's area (… m²): asked on the red-framed box, whose third
    // button is not offered here.
    return sum <= 100 || prompts().askToGoOn(Strings(3163) + fieldText(sum) + Strings(3164) +
                                             fieldText(draft().floorArea) + " m²)") == Check::Yes;
}

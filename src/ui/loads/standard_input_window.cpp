#include "ui/loads/standard_input_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/library/libraries.h"
#include "project/loads/standard_input_apply.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// The sizes of flat, from one room and kitchenette to six rooms or more and kitchen.
constexpr int flatNames = 32164;

struct NormRow {
    int caption;
    const char* value;
    const char* unit;
    int unitText = 0;  ///< a unit that is worded, in place of `unit`
};
// The norm for rented blocks of flats: 0 on the indoor-temperature page, 1 to 3 on the hot-water page.
// Lowest indoor temperature, hot-water use, individual metering of hot water ([% saving]) and the share of
// the hot water's heat that warms the building
const std::array<NormRow, 4> normRows{
    {{32182, "21", "[°C]"}, {32183, "25", "[kWh/m²]"}, {32184, "20", "", 32186}, {32185, "20", "[%]"}}};

QString unitOf(const NormRow& row) { return row.unitText ? Strings(row.unitText) : QString(row.unit); }

QLabel* paragraph(Bindings& bindings, const QString& text) {
    QLabel* label = bindings.label(text);
    label->setWordWrap(true);
    return label;
}

/// A head of the reference lists, with the unit that stands beside it.
struct ListHead {
    QString title;
    QString unit;
};

/// A reference table shown as lists side by side, one for each column, eight rows at a time: the scroll bar
/// beside them turns the page, a row at a time, and is there only for more than seven rows. A row chosen in
/// one list is chosen in them all. The lists are named `name` and their column, the scroll bar `name`Scroll.
QWidget* pagedLists(Bindings& bindings, const QList<ListHead>& heads, const QList<QStringList>& rows,
                    const Bound<int>& current, const QString& name) {
    constexpr int pageRows = 8;
    auto* box = new QWidget;
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(2);
    const auto count = static_cast<int>(rows.size());
    auto* scroll = new QScrollBar(Qt::Vertical);
    scroll->setObjectName(name + "Scroll");
    scroll->setRange(0, std::max(count - 7, 0));
    scroll->setVisible(count > 7);
    QList<QListWidget*> lists;
    for (int column = 0; column < heads.size(); ++column) {
        QLabel* head = plainLabel(heads[column].title);
        if (heads[column].unit.isEmpty())
            grid->addWidget(head, 0, column);
        else {
            auto* both = new QWidget;
            auto* line = new QHBoxLayout(both);
            line->setContentsMargins({});
            line->addWidget(head);
            line->addWidget(plainLabel(heads[column].unit));
            line->addStretch();
            grid->addWidget(both, 0, column);
        }
        auto* list = new QListWidget;
        list->setObjectName(name + QString::number(column));
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->addItem(QString());
        list->setFixedHeight(pageRows * list->sizeHintForRow(0) + 2 * list->frameWidth());
        grid->addWidget(list, 1, column);
        grid->setColumnStretch(column, column == 0 ? 3 : 1);
        lists << list;
    }
    grid->addWidget(scroll, 1, static_cast<int>(heads.size()));
    const auto fill = [=] {
        const int first = scroll->value();
        for (int column = 0; column < lists.size(); ++column) {
            QListWidget* list = lists[column];
            const QSignalBlocker blocker(list);
            list->clear();
            for (int row = first; row <= first + pageRows - 1 && row < count; ++row)
                list->addItem(rows[row].value(column));
            const int at = current.get() - first;
            list->setCurrentRow(at >= 0 && at < list->count() ? at : -1);
            if (list->currentRow() < 0) list->clearSelection();
        }
    };
    QObject::connect(scroll, &QScrollBar::valueChanged, box, fill);
    for (QListWidget* list : lists)
        QObject::connect(list, &QListWidget::currentRowChanged, list, [=, &bindings](int row) {
            if (row < 0) return;
            bindings.edit(list, [&] { current.set(scroll->value() + row); });
        });
    bindings.watch(box, fill);
    return box;
}

}  // namespace

StandardInputWindow::StandardInputWindow(Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(32150),  // Help with input data
                  {.project = workspace.project()}, parent),
      workspace_(workspace) {
    draft().asNumber = project().loads.Lv_PersonAntal;
    buttonBox()->setStandardButtons(QDialogButtonBox::Close);
    buttonBox()->button(QDialogButtonBox::Close)->setText(Strings(32151));  // Close the window
    QTabWidget* tabs = form().tabs();
    // Heat from people, hot water, indoor temperature, thermal bridges, windows, heat given off by a person
    addPersons(form().page(tabs, Strings(32152)));
    addHotWater(form().page(tabs, Strings(32153)));
    addIndoorTemperature(form().page(tabs, Strings(32154)));
    Form bridges = form().page(tabs, Strings(32155));
    for (int line = 0; line < 3; ++line) bridges.note("-").named("Description2" + QString::number(line));
    addWindows(form().page(tabs, Strings(32156)));
    addActivities(form().page(tabs, Strings(32157)));
}

void StandardInputWindow::done(int result) {
    // However the window is closed, what a button put in is calculated, and the window's choices are kept.
    if (draft().edited)
        workspace_.commit(project(), "Setindata 1");
    else if (!(project().standardInput == workspace_.project().standardInput)) {
        Project kept = workspace_.project();
        kept.standardInput = project().standardInput;
        workspace_.amend(kept);
    }
    DraftDialog::done(result);
}

void StandardInputWindow::addPersons(Form page) {
    StandardInputChoices& choices = project().standardInput;
    page.choice(Strings(32158),  // Take data from
                choices.Pl_SchablonNorm,
                {{0, Strings(30349)}})  // Sveby user input for rented blocks of flats
        .named("SelectNorm");
    Options sources;
    for (int source = 0; source < livingSources; ++source)
        sources << Option(source, livingSourceName(source));
    page.choice(Strings(32159),  // Choose reference material
                choices.Pl_SchablonKälla, sources)
        .named("Källa_BoendestatestikSelect");
    page.note(Strings(32160));  // Enter the number of flats in the building
    page.headings({Strings(32161), Strings(32162)},
                  Strings(32163));  // Number, number of people, size of flat
    for (int size = 0; size < flatSizes; ++size) {
        QWidget* count = bindings().number(choices.Bv_AntalLägenheter(size));
        count->setObjectName("AntalLägenheter" + QString::number(size));
        QLabel* persons = bindings().figure([this, size] {
            const int source = project().standardInput.Pl_SchablonKälla;  // a file may hold any
            if (source < 0 || source >= livingSources) return "Unknew source " + QString::number(source);
            const std::optional<float> row = personsOfRow(project().standardInput, size);
            return row ? formatFixed(*row, 2) : QString("*");
        });
        persons->setObjectName("AntalPersoner" + QString::number(size));
        page.cells(Strings(flatNames + size), {count, persons});
    }
    const auto heat = [this] {
        return standardPersonHeat(project().standardInput, project().building.Bv_Totalyta);
    };
    page.figure(Strings(32171),  // Number of people in all
                [heat] { return formatFixed(heat().persons, 2); })
        .named("AntalPersoner7");
    page.figure(Strings(32172), numberText(standardPresence))  // Mean time present per day
        .named("AntalPersoner8");
    page.figure(Strings(32173), numberText(heatPerPerson)).named("AntalPersoner9");  // Mean heat per person
    page.figure(Strings(32174),  // Heat from people in the house
                [heat] { return formatFixed(heat().heat / 24, 0); })
        .named("AntalPersoner10");

    page.headings({Strings(32175), Strings(32176)},
                  Strings(32177));  // Daytime, night-time, share of presence
    QWidget* day = bindings().number(choices.Lv_PersonDagAndel);
    QWidget* night = bindings().number({[this] { return 100 - project().standardInput.Lv_PersonDagAndel; },
                                        [this](double share) {
                                            project().standardInput.Lv_PersonDagAndel =
                                                static_cast<float>(100 - share);
                                        }});
    day->setObjectName("PersonDygnsFördelning0");
    night->setObjectName("PersonDygnsFördelning1");
    page.cells("", {day, night});
    QLabel* dayHeat = bindings().figure([heat] { return formatFixed(heat().dayPerM2, 2); });
    QLabel* nightHeat = bindings().figure([heat] { return formatFixed(heat().nightPerM2, 2); });
    dayHeat->setObjectName("AntalPersoner11");
    nightHeat->setObjectName("AntalPersoner12");
    page.cells(Strings(32178),  // Internal heat gain from people
               {dayHeat, nightHeat}, "[W/m²]");
    page.note([heat] {
            return heat().heat == 0 ? Strings(32179)  // Enter in the table above how many flats of each size
                                    : QString();
        })
        .named("TotAntalPerson_label5");
    page.check(Strings(32180),  // Enter the number of people per zone
               draft().asNumber)
        .named("PersonAntal");
    page.button(Strings(32181),  // Put into the building

                [this, heat] {
                    applyPersonHeat(project(), heat(), project().standardInput.Lv_PersonDagAndel,
                                    draft().asNumber);
                    draft().edited = true;
                })
        .named("Set_PersonHeat_1");
}

void StandardInputWindow::addNormRow(Form page, int row) {
    QWidget* choice = bindings().check(Strings(normRows[row].caption), draft().normRows[row]);
    choice->setObjectName("DataSelect" + QString::number(row));
    page.cells({}, {choice, bindings().figure(normRows[row].value), bindings().label(unitOf(normRows[row]))});
}

void StandardInputWindow::addHotWater(Form page) {
    for (int row = 1; row <= 3; ++row) addNormRow(page, row);
    page.button(Strings(32181),  // Put into the building

                [this] {
                    draft().edited = true;
                    // The third row, the share of the hot water's heat that warms the building, moves
                    // nothing.
                    applyHotWater(project(), draft().normRows[1], draft().normRows[2]);
                })
        .named("Set_HotWater");
}

void StandardInputWindow::addIndoorTemperature(Form page) {
    page.heading(Strings(32187));  // Values
    page.cells({}, {bindings().check(Strings(normRows[0].caption), draft().normRows[0]),
                    bindings().figure(normRows[0].value), bindings().label(unitOf(normRows[0]))})
        .named("DataSelect0");
    page.button(Strings(32181),  // Put into the building

                [this] {
                    draft().edited = true;
                    if (draft().normRows[0]) applyIndoorTemperature(project());
                })
        .named("Set_IndoorTemp");
}

void StandardInputWindow::addWindows(Form page) {
    page.add(paragraph(bindings(), Strings(32188)));  // What the table of windows gives
    QList<QStringList> rows;
    for (const WindowType& type : workspace_.libraries().WindowTypeList)
        rows << QStringList{type.Name, type.UValueText, type.SolarFactorText};
    // Window type, U-value, solar factor
    page.add(pagedLists(bindings(), {{Strings(32189)}, {Strings(32190), "W/(m²·K)"}, {Strings(32191)}}, rows,
                        draft().windowRow, "List"));
    // South, east, west and north facade, roof
    const std::array<int, 5> directions{32192, 32193, 32194, 32195, 32196};
    for (int direction = 0; direction < 5; ++direction) {
        const auto set = [this, direction, rows](bool uValue) {
            draft().edited = true;
            if (draft().windowRow < 0 || draft().windowRow >= rows.size()) {
                prompts().withoutIcon().inform(Strings(32197));  // No window is chosen
                return;
            }
            const QString text = rows[draft().windowRow][uValue ? 1 : 2];
            applyWindowValue(project(), direction, uValue, tableFigure(text));
        };
        QPushButton* u = bindings().button(Strings(32198),  // Set U-value
                                           [set] { set(true); });
        QPushButton* g = bindings().button(Strings(32199),  // Set solar factor
                                           [set] { set(false); });
        u->setObjectName("Set_Window_U" + QString::number(direction));
        g->setObjectName("Set_Window_S" + QString::number(direction));
        page.cells(Strings(directions[direction]), {u, g});
    }
}

void StandardInputWindow::addActivities(Form page) {
    page.add(paragraph(bindings(), Strings(32200)));  // What the table of activities gives
    QList<QStringList> rows;
    for (const PeopleEntry& entry : workspace_.libraries().PeopleList)
        rows << QStringList{entry.Name, entry.HeatText};
    // Activity, approximate heat given off
    page.add(pagedLists(bindings(), {{Strings(32201)}, {Strings(32202), "[W]"}}, rows, draft().peopleRow,
                        "PeopleList"));
    page.number(Strings(32203),  // Square metres per person
                draft().areaPerPerson, {.unit = "m²"})
        .named("PersonPerM2");
    const auto value = [this, rows] {
        const float heat = tableFigure(rows[draft().peopleRow][1]);
        return roomPersonHeat(project(), draft().roomType, heat, draft().areaPerPerson);
    };
    page.note([this, rows, value] {
            if (draft().peopleRow < 0 || draft().peopleRow >= rows.size()) return QString();
            // Heat from people in the room is, people per zone
            return Strings(32204).arg(formatFixed(value(), 2)) + " " +
                   (project().loads.Lv_PersonAntal ? Strings(32205) : QString("[W/m²]"));
        })
        .named("ResultToRoom");

    Options rooms;
    const InternalLoads& loads = project().loads;
    for (int room = 1; room <= loads.Ll_Max_rumstyper(); ++room)
        rooms << Option(
            room,
            loads.Ll_Max_rumstyper() == 1 ? Strings(32206) /* Room */ : loads.roomType(room).Ps_Typename);
    page.choice(Strings(32207),  // Choose room
                draft().roomType, rooms)
        .named("RoomSelection")
        .visibleIf([this] { return project().loads.Ll_Max_rumstyper() > 1; });

    page.heading(Strings(32208));  // Put these values into the building
    for (DayType dayType : dayTypes) {
        QLabel* weekPart =
            bindings().label(Strings(dayType == DayType::Workday ? 32209 : 32210));  // Workday, weekend
        // Without loads of their own at weekends the one row of buttons needs no name.
        bindings().showIf(weekPart, [this] { return bool(project().loads.USERDAY); });
        QList<QWidget*> buttons{weekPart};
        for (int place = 0; place < 4; ++place) {
            const int button = (dayType == DayType::Weekend ? 4 : 0) + place;
            const Season season = place < 2 ? Season::Summer : Season::Winter;
            const auto varies = [this, dayType] {
                return project()
                    .loads.roomType(draft().roomType)
                    .load(dayType, LoadKind::Persons)
                    .LI_Different_in_Year;
            };
            const QString part = Strings(place % 2 == 0 ? 32211 : 32212);  // Day, night
            QPushButton* apply = bindings().button(
                [varies, part, place] {
                    return place < 2 && !varies()
                               ? part
                               : Strings(place < 2 ? 32213 : 32214).arg(part);  // summer, winter
                },
                [this, button, rows, value] {
                    if (draft().peopleRow < 0 || draft().peopleRow >= rows.size()) {
                        prompts().inform(Strings(32215));  // No heat value is chosen
                        return;
                    }
                    draft().edited = true;
                    applyRoomPersonHeat(project(), button, draft().roomType, value());
                });
            apply->setObjectName("Set_PersonHeat_2" + QString::number(button));
            bindings().showIf(apply, [this, dayType, season, varies] {
                const bool scheduled = project().schedules.ExistShema({.dayType = dayType,
                                                                       .kind = ScheduleKind::Persons,
                                                                       .season = season,
                                                                       .roomType = draft().roomType});
                return !scheduled && (season == Season::Summer || varies()) &&
                       (dayType == DayType::Workday || project().loads.USERDAY);
            });
            buttons << apply;
        }
        Row row = page.line(buttons);
        if (dayType == DayType::Weekend) row.visibleIf([this] { return project().loads.USERDAY; });
    }
    page.note(Strings(32216));  // Where a schedule is used, the values are entered by hand
}

#include "ui/loads/standard_input_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/number_format.h"
#include "project/library/libraries.h"
#include "project/loads/standard_input_apply.h"
#include "ui/kit/list_view.h"
#include "ui/kit/workspace.h"

namespace {

const QStringList flatNames{"1 rom och kokvrå", "1 rom och kök", "2 rom och kök",           "3 rom och kök",
                            "4 rom och kök",    "5 rom och kök", "6 rom och större och kök"};

struct NormRow {
    const char* caption;
    const char* value;
    const char* unit;
};
// The norm for rented blocks of flats: 0 on the indoor-temperature page, 1 to 3 on the hot-water page.
const std::array<NormRow, 4> normRows{{{"Lägsta inomhustemperaturen", "21", "[°C]"},
                                       {"Tappvarmvatten förbrukning", "25", "[kWh/m²]"},
                                       {"Individuell mätning av tappvarmvatten", "20", "[% besparing]"},
                                       {"Andel av värme av varmvatten som värmer byggnaden", "20", "[%]"}}};

QLabel* paragraph(Bindings& bindings, const QString& text) {
    QLabel* label = bindings.label(text);
    label->setWordWrap(true);
    return label;
}

}  // namespace

StandardInputWindow::StandardInputWindow(Workspace& workspace, QWidget* parent)
    : DraftDialog("Hjälp till indata", {.project = workspace.project()}, parent), workspace_(workspace) {
    draft().asNumber = project().loads.Lv_PersonAntal;
    buttonBox()->setStandardButtons(QDialogButtonBox::Close);
    buttonBox()->button(QDialogButtonBox::Close)->setText("Stäng fönstret");
    QTabWidget* tabs = form().tabs();
    addPersons(form().page(tabs, "Personvärme"));
    addHotWater(form().page(tabs, "Varmvatten"));
    addIndoorTemperature(form().page(tabs, "Innetemperatur"));
    Form bridges = form().page(tabs, "Köldbryggor");
    for (int line = 0; line < 3; ++line) bridges.note("-").named("Description2" + QString::number(line));
    addWindows(form().page(tabs, "Fönster"));
    addActivities(form().page(tabs, "Persons värmeavgivning"));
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
    page.choice("Hämta data från", choices.Pl_SchablonNorm, {{0, "SVEBY BRUKARINDATA FÖR HYRESHUS"}})
        .named("SelectNorm");
    Options sources;
    for (int source = 0; source < livingSources; ++source)
        sources << Option(source, livingSourceName(source));
    page.choice("Välj referensmaterial", choices.Pl_SchablonKälla, sources)
        .named("Källa_BoendestatestikSelect");
    page.note("Mata in antal lägenheter som byggnaden innehåller");
    page.headings({"Antal", "Antal personer"}, "Lägenhetsstorlek");
    for (int size = 0; size < flatSizes; ++size) {
        QWidget* count = bindings().number(choices.Bv_AntalLägenheter(size), {.min = 0});
        count->setObjectName("AntalLägenheter" + QString::number(size));
        QLabel* persons = bindings().figure([this, size] {
            const std::optional<float> row = personsOfRow(project().standardInput, size);
            return row ? formatFixed(*row, 2) : QString("*");
        });
        persons->setObjectName("AntalPersoner" + QString::number(size));
        page.cells(flatNames[size], {count, persons});
    }
    const auto heat = [this] {
        return standardPersonHeat(project().standardInput, project().building.Bv_Totalyta);
    };
    page.figure("Totalt antal personer", [heat] { return formatFixed(heat().persons, 2); })
        .named("AntalPersoner7");
    page.figure("Genomsnittlig närvarotid per dygn [timmar]", numberText(standardPresence))
        .named("AntalPersoner8");
    page.figure("Medelvärmeavgivning per person [W]", numberText(heatPerPerson)).named("AntalPersoner9");
    page.figure("Personvärme för hus [W]", [heat] { return formatFixed(heat().heat / 24, 0); })
        .named("AntalPersoner10");

    page.headings({"Dagtid", "Nattid"}, "Fördelning av närvaro [%]");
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
    page.cells("Intern värmegenerering från personvärme", {dayHeat, nightHeat}, "[W/m²]");
    page.note([heat] {
            return heat().heat == 0
                       ? QString("Ange ovan i tabellen hur många av resp. lägenheter huset innehåller")
                       : QString();
        })
        .named("TotAntalPerson_label5");
    page.check("Använd indata antal personer per zon", draft().asNumber).named("PersonAntal");
    page.button("Lägg in i byggnaden",
                [this, heat] {
                    applyPersonHeat(project(), heat(), project().standardInput.Lv_PersonDagAndel,
                                    draft().asNumber);
                    draft().edited = true;
                })
        .named("Set_PersonHeat_1");
}

void StandardInputWindow::addNormRow(Form page, int row) {
    QWidget* choice = bindings().check(normRows[row].caption, draft().normRows[row]);
    choice->setObjectName("DataSelect" + QString::number(row));
    page.cells({}, {choice, bindings().figure(normRows[row].value), bindings().label(normRows[row].unit)});
}

void StandardInputWindow::addHotWater(Form page) {
    for (int row = 1; row <= 3; ++row) addNormRow(page, row);
    page.button("Lägg in i byggnaden",
                [this] {
                    draft().edited = true;
                    // The third row, the share of the hot water's heat that warms the building, moves
                    // nothing.
                    applyHotWater(project(), draft().normRows[1], draft().normRows[2]);
                })
        .named("Set_HotWater");
}

void StandardInputWindow::addIndoorTemperature(Form page) {
    page.heading("Värden");
    page.cells({}, {bindings().check(normRows[0].caption, draft().normRows[0]),
                    bindings().figure(normRows[0].value), bindings().label(normRows[0].unit)})
        .named("DataSelect0");
    page.button("Lägg in i byggnaden",
                [this] {
                    draft().edited = true;
                    if (draft().normRows[0]) applyIndoorTemperature(project());
                })
        .named("Set_IndoorTemp");
}

void StandardInputWindow::addWindows(Form page) {
    page.add(paragraph(
        bindings(),
        "Tabellen ger U-värden och solfaktorer för vanliga fönstertyper, hela fönstret med karm och "
        "båge. U-värdet är i W/m²·°C; solfaktorn är den andel av solstrålningen som når rummet. "
        "Värdena är typiska och ersätter inte tillverkarens uppgifter."));
    QList<QStringList> rows;
    for (const WindowType& type : workspace_.libraries().WindowTypeList)
        rows << QStringList{type.Name, type.UValueText, type.SolarFactorText};
    QTreeWidget* table =
        boundList(bindings(), {{"Fönster Typ"}, {"Uvärde W/m²·°C", true}, {"Sol Faktor", true}}, rows,
                  draft().windowRow);
    table->setObjectName("WindowTable");
    table->setMinimumHeight(190);
    page.add(table, 1);
    const QStringList directions{"Söder fasad", "Öster fasad", "Väster fasad", "Norr fasad", "Tak"};
    for (int direction = 0; direction < 5; ++direction) {
        const auto set = [this, direction, rows](bool uValue) {
            draft().edited = true;
            if (draft().windowRow < 0 || draft().windowRow >= rows.size()) {
                prompts().inform("Inget fönster är valt");
                return;
            }
            const QString text = rows[draft().windowRow][uValue ? 1 : 2];
            applyWindowValue(project(), direction, uValue, tableFigure(text));
        };
        QPushButton* u = bindings().button("Sätt UVärde", [set] { set(true); });
        QPushButton* g = bindings().button("Sätt Solfaktor", [set] { set(false); });
        u->setObjectName("Set_Window_U" + QString::number(direction));
        g->setObjectName("Set_Window_S" + QString::number(direction));
        page.cells(directions[direction], {u, g});
    }
}

void StandardInputWindow::addActivities(Form page) {
    page.add(paragraph(
        bindings(),
        "Tabellen ger den värme som en person avger till rummet vid olika aktiviteter, som konvektion "
        "och strålning. Delat med golvarean per person blir det personvärmen i W/m²."));
    QList<QStringList> rows;
    for (const PeopleEntry& entry : workspace_.libraries().PeopleList)
        rows << QStringList{entry.Name, entry.HeatText};
    QTreeWidget* table = boundList(bindings(), {{"Aktivitet"}, {"Ungefärlig värmeavgivning [W]", true}}, rows,
                                   draft().peopleRow);
    table->setObjectName("PeopleTable");
    table->setMinimumHeight(190);
    page.add(table, 1);
    page.number("Antal kvadratmeter per person", draft().areaPerPerson, {.unit = "m²", .min = 0})
        .named("PersonPerM2");
    const auto value = [this, rows] {
        const float heat = tableFigure(rows[draft().peopleRow][1]);
        return roomPersonHeat(project(), draft().roomType, heat, draft().areaPerPerson);
    };
    page.note([this, rows, value] {
            if (draft().peopleRow < 0 || draft().peopleRow >= rows.size()) return QString();
            return "Personvärme i rummet blir " + formatFixed(value(), 2) +
                   (project().loads.Lv_PersonAntal ? " [antal personer per zon]" : " [W/m²]");
        })
        .named("ResultToRoom");

    Options rooms;
    const InternalLoads& loads = project().loads;
    for (int room = 1; room <= loads.Ll_Max_rumstyper(); ++room)
        rooms << Option(room,
                        loads.Ll_Max_rumstyper() == 1 ? QString("Rum") : loads.roomType(room).Ps_Typename);
    page.choice("Välj rum", draft().roomType, rooms).named("RoomSelection").visibleIf([this] {
        return project().loads.Ll_Max_rumstyper() > 1;
    });

    page.heading("Lägg in dessa värden i byggnaden");
    for (DayType dayType : dayTypes) {
        QList<QWidget*> buttons{bindings().label(dayType == DayType::Workday ? "Vardag" : "Helg")};
        for (int place = 0; place < 4; ++place) {
            const int button = (dayType == DayType::Weekend ? 4 : 0) + place;
            const Season season = place < 2 ? Season::Summer : Season::Winter;
            const auto varies = [this, dayType] {
                return project()
                    .loads.roomType(draft().roomType)
                    .load(dayType, LoadKind::Persons)
                    .LI_Different_in_Year;
            };
            const QString part = place % 2 == 0 ? "Dag" : "Natt";
            QPushButton* apply = bindings().button(
                [varies, part, place] {
                    return place < 2 && !varies() ? part : part + (place < 2 ? " Sommar" : " Vinter");
                },
                [this, button, rows, value] {
                    if (draft().peopleRow < 0 || draft().peopleRow >= rows.size()) {
                        prompts().inform("Inget personvärde är valt");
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
    page.note("När schema används måste värdena läggas in manuellt");
}

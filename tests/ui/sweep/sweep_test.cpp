#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "results/figures/result_view.h"
#include "sweeper.h"
#include "ui/shell/running_program.h"

namespace {

/// The controls that rightly leave things as they are, as "window: control".
const QStringList mayDoNothing{
    // No kind of file is chosen when the options open, and reading a file acts on the energy catalogue alone.
    "Inställningar: update", "Inställningar: readFile",
    "Internvärme: WorkingDay_Weekend3",       // Copies to the day type that is out of view.
    "Internvärme: WorkingDay_Weekend0",       // Shows again the day type that is shown.
    "Hjälp > Programhantering > Beräkna om",  // The same project gives the same figures.
    // The button of the view on show, or of the kind of figures on show, shows it again.
    "ViewEnergyStapleSelect", "ViewEnergy", "ViewPower",
    "Fjärrvärmetaxa: Arkiv > Spara taxa",  // Writes the file that was chosen before.
    "Variables: Print all",                // Writes its text file and shows nothing.
    "Anteckningar: Arkiv > Avbryt",        // An entry of the menu without a command of its own.
    "CAV-system: UFSV",  // The full flow's button keeps the supply temperature as it stands.
    // The building menu's construction entries without a command of their own.
    "Byggnad > Konstruktion 2018", "Byggnad > Konstruktionsdelar 2018 > Väggelement",
    "Byggnad > Konstruktionsdelar 2018 > Fönster för fasaddel", "Byggnad > Konstruktionsdelar 2018 > Fönster",
    "Byt namn: Restore original",         // The names stand as they were given.
    "Utskrift på PDF: Standardutskrift",  // Loads the standard set, which no one has stored.
    "Arkiv > Standardutskrift",           // Prints the standard set, which no one has stored: nothing.
    // The Sveby list's order while it stands in it, and the co-run's check of a week split into 5 and 2 days.
    "Val av ort: List0", "Samkörning av filer: Kontrollera tidsfördelning",
    // Sorting is offered from two changes on, also while they are in order already.
    "Schema för fläkt: Sortera", "Schema för belysning: Sortera",
    // The modes are looks that change no data, and the graph's entry of the View menu has no action of its
    // own.
    "Schema för fläkt: Mode0", "Schema för fläkt: Mode1", "Schema för fläkt: Mode2",
    "Schema för belysning: Mode0", "Schema för belysning: Mode1", "Schema för belysning: Mode2",
    "Schema för fläkt: Visa > Graf och tabell", "Schema för belysning: Visa > Graf och tabell",
    // Entries of the energy distribution's Edit menu without a command of their own.
    "Energifördelning: Redigera > Radera", "Energifördelning: Redigera > Klipp ut",
    // A row chosen to follow itself, or a row that follows it, keeps its own values: the total's and the
    // lighting's lists offer such rows.
    "Månads-driftstider: Kopia0", "Månads-driftstider: Kopia1",
    // A fan's state that is ticked stays ticked when clicked: the default schedule's points at the hygiene
    // flow.
    "Schema för fläkt: hygien0", "Schema för fläkt: hygien2", "Schema för fläkt: hygien3",
    "Schema för fläkt: hygien6", "Schema för fläkt: hygien8",
    // Copies a facade's row of the solar protection: the default buildings' facades share their values, so
    // the
    // row lit up in the graph looks like the one before.
    "Solskydds Parametrar: ReadData1", "Solskydds Parametrar: ReadData2", "Solskydds Parametrar: ReadData3",
    "Solskydds Parametrar: ReadData4",
    "Multikommandon: DelAllSc1",  // Lists the schedules of the loads, of which the default buildings have
                                  // none.
    // The collector test and the heat-pump test on the building run again on the same unit: the same figures.
    "Värmeproduktion: testCollector", "Test på byggnad: testAgain",
    "Värmeproduktion: CO2Seek",  // a search for the CO2 factor, never built
    // The older thermal-bridge window's adding and removing do nothing: its bridges are its own scratch.
    "Um: AddPoint", "Um: DeletePoint", "Um: Command1", "Um: Command2", "Um: Command3", "Um: UvalDelete",
    "Um: Command5", "Um: Command6",
    // The heat-storage viewer's two buttons have never had anything behind them.
    "Beräkna inre tyngd: minska antal", "Beräkna inre tyngd: öka antal",
    // Every row hands its factors to the windows' protection, also when the protection has them already.
    "Horisontavskuggning: PutToTheProgram0", "Horisontavskuggning: PutToTheProgram1",
    "Horisontavskuggning: PutToTheProgram2", "Horisontavskuggning: PutToTheProgram3",
    "Horisontavskuggning: PutToTheProgram4",
    // Keeps the courses as they stand, to be drawn beside those of a later run.
    "Dygnsförlopp vid ett visst utetemperaturtillstånd: Store1",
    // The figures follow every typed value already: Calc brings in those of a run made since.
    "Beräkna transmission: Calc",
    // The boxes only show which earlier versions have left settings.
    "Visa reg: version2003", "Visa reg: version2007", "Visa reg: version2010", "Visa reg: version2012",
    "Visa reg: version2013",
    // Cleared while the share is the even one, it keeps that share, and so its tick.
    "Tappvarmvatten: Same",
    // They put the norm's values into the project, which the window holds until it closes, or ask for a row.
    "Hjälp till indata: Set_HotWater", "Hjälp till indata: Set_IndoorTemp",
    "Hjälp till indata: Set_PersonHeat_20", "Hjälp till indata: Set_PersonHeat_21",
    "Hjälp till indata: Set_PersonHeat_22", "Hjälp till indata: Set_PersonHeat_23",
    "Hjälp till indata: Set_Window_S0", "Hjälp till indata: Set_Window_S1",
    "Hjälp till indata: Set_Window_S2", "Hjälp till indata: Set_Window_S3",
    "Hjälp till indata: Set_Window_S4", "Hjälp till indata: Set_Window_U0",
    "Hjälp till indata: Set_Window_U1", "Hjälp till indata: Set_Window_U2",
    "Hjälp till indata: Set_Window_U3", "Hjälp till indata: Set_Window_U4",
    // They write the language files of the window they were opened from and leave that window as it is.
    "Formhandler: Command1", "Formhandler: LangCreate1", "Formhandler: LangCreate2",
    "Formhandler: LangCreate3",
    // The built-in packages for new and older offices and new schools are one package, as are those for new
    // and older dwellings: the second of them finds its measures in place already.
    "Totalanalys: Favoriter > Standardanalys nybyggda bostäder",
    "Totalanalys: Favoriter > Standardanalys nybyggda kontor",
    "Totalanalys: Favoriter > Standardanalys äldre kontor",
    // After a run its panel covers the measures until "Avbryt": a favourite chosen then replaces the package
    // out of sight, and the panel goes on showing the run.
    "Totalanalys: Favoriter > 5 Bergvärmepumpar", "Totalanalys: Favoriter > Standardanalys äldre bostäder",
    "Totalanalys: Favoriter > Standardanalys äldre skolor",
    "Totalanalys: Favoriter > Standardanalys nybyggda skolor",
    // Controls that the windows' own descriptions give no command: they stand in use, as the windows were
    // made.
    "Export av beräkningsvariabler: Copy", "VÄRMEPUMP: OK", "VÄRMEPUMP: CANCEL", "VÄRMEPUMP: Typvalues",
    "Totalanalys: Select_Alternative0", "Totalanalys: Delete_alternative", "Totalanalys: ok2",
    "Totalanalys: command30747", "Totalanalys: command30748", "Totalanalys: command30749",
    "Totalanalys: command30750", "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL: Parameter_IndoorTemp",
    "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL: Parameter_OutdoorTemp",
    "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL: Command1", "Importera Exceldata: EqualAll_Command0",
    "Importera Exceldata: EqualAll_Command1", "Importera Exceldata: EqualAll_Command2",
    "Importera Exceldata: Arkiv > Avsluta", "Importera Exceldata: Arkiv > Spara ändringar",
    "Importera Exceldata: Arkiv > Spara som ...", "Importera Exceldata: Arkiv > Spara i mallfil",
    "Användarbaserat klimat: ok", "Väggar: Facade_Add", "Väggar: Facade_Remove", "Väggar: Ok",
    "Väggar: Cancel", "Scenario: EDITBulid", "Scenario: Command1",
    "Kopiera resultat till excel: Arkiv > Spara och Avsluta",
    "Totalanalys: Cancel2",       // Closes the edit panel, which is not open beside the alternatives.
    "Totalanalys: CancelCalc",    // Stop, while no analysis runs.
    "Totalanalys: CommandMove1",  // Moves the first measure up, where it stays.
    // The measure list is refilled after a change with no measure chosen, and these act on a chosen one.
    "Totalanalys: Delete", "Totalanalys: Edit", "Totalanalys: PotIn", "Totalanalys: GoTox",
    "Totalanalys: CommandMove0",
    "Jämförelse av alternativ: SetReference0",  // Makes the reference the alternative that it is already.
    // With no construction chosen there is nothing to store over.
    "Starta projekt med standardbyggnad: StoreData", "Starta projekt med standardbyggnad: StoreInfo",
    // While an analysis that an earlier control started still runs, Exit stops it, and the window closes only
    // once it has stopped, after the sweeper has looked.
    "Totalanalys: Arkiv > Exit",
    "Kopiera resultat till excel: Arkiv > Spara",    // Writes the template's working file.
    "Export av beräkningsvariabler: File",           // Writes the table to the working folder.
    "DEBUG FLAGGOR: Balfile",                        // Writes the balance trace to the temporary folder.
    "Ventilationsaggregat: WorkDay_Command0",        // The unit list shows the working days already.
    "Ventilationsaggregat: Summer_Command0",         // And the summer.
    "Ventilationsaggregat: MinTempScedule_Command",  // The units' lowest temperatures were given no action.
    // Writes the variable dump to the temporary folder.
    "Hjälp > Programhantering > Projektets variabler till fil…",
    // They calculate the table again, which shows the values as they stand until one is changed.
    "systems: Update1", "systems: Update2", "systems: Update3",
    "Simulation Files: Delete",           // Removes the file chosen in the list.
    "Exportera kurvor: WeekPeriod0",      // Shows the reference's week, which changes no value.
    "Scenario: 1",                        // Sets the counts of the steps to one, as they start out.
    "Körning av ett scenario: ReDraw_1",  // Lays the grid out again, as it is until a column is resized.
    "Rapportgenerator: Edit the file",    // Opens the template once one is chosen.
    "Rapportgenerator: ShowChart",        // The diagram list's CHART was never given a command.
    "Leta efter fil: PatternIsQh5",       // The mask shows the project files from the start.
    "Kommandotolk: Send",                 // The command runs as it is typed.
    "Klimathållningssystem: Week_0",      // Shows the working day, which is in view from the start.
    // Offered again once the diagram panel closes, also with no diagram chosen: it deletes nothing then.
    "Rapportgenerator: DiagramListDel",
    // Puts in the name of a template variable or of another equation, and a new report has neither.
    "Ekvationer: Insert a parameter",
    "Variables: Copy Variable name",  // Copies the chosen variable's name; none is chosen.
    "Variables: Edit",                // Edits the chosen variable; none is chosen.
    "Värmekälla: SortP",              // The power curve's points are in order already.
    // Puts back the unit as it came, which the Priority tab in view leaves unchanged.
    "Värmekälla: UnitOptionSets",
    // The rows that follow another take its months again at once, whatever their reset put in.
    "Månads-driftstider: Återställ original #3", "Månads-driftstider: Återställ original #4",
    "Månads-driftstider: Återställ original #6", "Månads-driftstider: Återställ original #7",
    // Writes the days to keep into the backup folder, where the window finds them when it opens again.
    "Återställning av tidigare körningar: NumberOfDays_CommandButton",
    // The weekend that splitting the day types begins with is the working day's own.
    "Klimathållningssystem: CopyHolodayToWorkday", "Klimathållningssystem: CopyWorkdayToHoloday",
    // The 2018 layout's own button, and the indoor-temperature search's "?", whose notes stand above it.
    "Klimathållningssystem: Command_2018_2", "inomhustemperaturer: help", "HVAC: hlp40",
    // They move the frame round the column that the Ändra buttons change, or find it there already.
    "Intern värmegenerering: Summer", "Intern värmegenerering: Winter",
    "Intern värmegenerering: WorkingDay_Weekend_0", "Intern värmegenerering: WorkingDay_Weekend_1",
    // Copy keeps a column in mind for Set, which puts it into another: the columns start out equal.
    "Controlled area: Copy0", "Controlled area: Copy1", "Controlled area: Copy2", "Controlled area: Copy3",
    "Controlled area: Copy4", "Controlled area: Set0", "Controlled area: Set1", "Controlled area: Set2",
    "Controlled area: Set3", "Controlled area: Set4",
    // They act on the recent file that is chosen, and none is until one is clicked.
    "Edit fast file memory: Edit", "Edit fast file memory: ChangeIt", "Edit fast file memory: sub",
    // It empties the file dialogs' memory, which lies outside what the sweep watches.
    "Manuell Lagra / Spara: ClearMemory",
    // The climate pattern's redraw shows what stands drawn, and its curve panel's buttons have nothing to act
    // on.
    "Användarbaserat klimat: Command1", "Användarbaserat klimat: ImpExportOk",
    "Användarbaserat klimat: ImpExportCancel",
    // No file holds the solar-load table or the radiation curves alone.
    "Sollastfördelning: Load", "Sollastfördelning: Store", "Editera solkurvor: Import",
    "Editera solkurvor: Export",
    // Merging layers or parts, and filing a construction of its own, were never given an action.
    "Konstruktionsbeskrivning: DeleteLayer", "Konstruktionsbeskrivning: DeleteDetail",
    "Konstruktionsbeskrivning: Arkiv > Spara konstruktion",
    "Konstruktionsbeskrivning: Arkiv > Hämta konstruktion",
    // More layers and parts wait for a layer clicked in the drawing, which the sweep never clicks.
    "Konstruktionsbeskrivning: AddLayer", "Konstruktionsbeskrivning: AddDetail",
    // The wall's properties bring forward the element's window, which opened the wall's.
    "Konstruktionsbeskrivning: FasadType_Command",
    // Moving a facade element up or down was never given an action.
    "Fasadbeskrivning: UpMove", "Fasadbeskrivning: DownMove",
    // The heat source's checks read the page into a unit that nothing looks at.
    "Värmekälla: TestPC", "Värmekälla: TestEC",
    "Specifik energianvändning: Visa BB's krav",  // The older report's button that has no command.
    // Stores the settings as the standard values in a file of the user's, without a word.
    "BBR beräkningens inställningar: Standardvärden > Sätt standardvärden",
    "Lagra / hämta: StorLoad_Store",  // stores nothing under a name with wildcards, the one it opens with
    "Välj en tillagd klimatfil: Command1",  // the added climate files' "?", which never explained anything
};

/// The edit commands act on the control that has the focus, and the main window holds no text to act on.
const QStringList editCommands{"Redigera > Radera", "Redigera > Klipp ut", "Redigera > Kopiera",
                               "Redigera > Klistra in"};

/// The buttons and menu entries that are grey whatever the project, as "window: control": what cannot be had
/// on this system, as README.md's "What it doesn't do" names it.
const QStringList unavailable{
    "Verktyg > Miniräknare",           // no calculator program: the sweep empties the search path
    "Värmeproduktion: FuelMenyLista",  // whether a unit buys a fuel follows its type; the menu only shows it
    "Totalanalys: Välj denna.",        // no use is made of a chosen alternative
    // The internal-load editor's buttons that were never given an action.
    "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL: Command1",
    "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL: Parameter_IndoorTemp",
    "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL: Parameter_OutdoorTemp",
    // No format of a file of import definitions or of the internal loads exists.
    "Importera Exceldata: Arkiv > Spara i mallfil",                // import definitions
    "Importera Exceldata: Arkiv > Spara som ...",                  // import definitions
    "Importera Exceldata: Arkiv > Spara ändringar",                // import definitions
    "Importera Exceldata: Arkiv > Avsluta",                        // an entry without an action
    "Intern värmegenerering: Arkiv > Hämta internvärme från fil",  // internal loads
    "Intern värmegenerering: Arkiv > Spara internvärme till fil",  // internal loads
    "Om QH5: Kontrollera nya versioner vid start",                 // until an update server is named
    "Visa reg: ändra till detta ",                // no icon of project files to change on this system
    "Val av ort: Sveby test klimat för år 2015",  // until their hourly files are put in the climate folder
    "Val av ort: Sveby test klimat för år 2016",  // until their hourly files are put in the climate folder
    // The buttons of the comparison of measures that were never given an action.
    "Totalanalys: Ta bort",
    "Totalanalys: command30747",
    "Totalanalys: command30748",
    "Totalanalys: command30749",
    "Totalanalys: command30750",
    // The schedule editor's on/off graph, which it keeps off.
    "Inställningar: onoff",
    // The solar measures' details, and the measure editor's type list offers no solar measure.
    "Åtgärd: Detajed_indata",
};

/// Those that wait for a choice that the sweep does not make: it picks list rows without clicking them, types
/// no names, clicks in no drawing and loads no co-run.
const QStringList greyUntilChosen{
    // The bridge groups, until the bridges are taken out of the U-values ("Exist" unticked)
    "Köldbryggor: add0",
    "Köldbryggor: add1",
    "Köldbryggor: add2",
    "Köldbryggor: delete0",
    "Köldbryggor: delete1",
    "Köldbryggor: delete2",
    "Köldbryggor: edit0",
    "Köldbryggor: edit1",
    "Köldbryggor: edit2",
    "BBR beräkningens inställningar: StorCheck",  // Auto unticked for a house of 50 m² or more
    "Utskrift på PDF: Qption8",                   // until the design heating power is confirmed
    "Utskrift på PDF: AutoPrint8",                // until the design heating power is confirmed
    "Lagra / hämta: StorLoad_load",               // an existing header file named
    "Multikommandon: Ta bort alla schema",        // until the project has a schedule
    "Månadsdata: IsEl2",  // until the working day's and the weekend's cooling differ in kind
    "Rapportgenerator: Commands > Generate the word file",  // until a template file is chosen or made
    "Rapportgenerator: DiagramListDel",                     // until a diagram of the list is chosen
    "Resultat > Solceller",  // until the heating system has a unit of solar cells
    "SFP: SaveTest1",        // until a test flow is typed, on a system with a full flow
    "Schema: Delete_",       // until a schedule of the list is chosen
    "Schema: View_",         // until a schedule of the list is chosen
    "Starta projekt med standardbyggnad: EditCon",  // until a construction is chosen
    "Starta projekt med standardbyggnad: SubCon",   // until a construction is chosen
    "Totalanalys: Redigera",                        // the chart copies, until the package is analysed
    "Totalanalys: Redigera > Kopiera FöreEfter Energidiagram",    // the same
    "Totalanalys: Redigera > Kopiera FöreEfter Kostnadsdiagram",  // the same
    "Totalanalys: Redigera > Kopiera Totalanalys-diagram",        // the same
    "Utskrift på PDF: Look23",                                    // until the project has a schedule to print
    "Värmeproduktion: up",                                        // until a unit after the first is chosen
    "Åtgärd: PartOfBatch",                                        // until a co-run of zones is loaded
    "Åtgärd: ParthOfRoom",  // for a measure on rooms, until the project has two room types or a co-run
};

#ifdef __SANITIZE_ADDRESS__
// The sanitizers make a sweep some ten times as slow and large: one building, and fewer changes confirmed on
// their own, keep it within the time of a test.
constexpr int buildings = 1;
constexpr int confirmStride = 240;
#else
constexpr int buildings = 3;
constexpr int confirmStride = 60;
#endif

/// Only every building tells what is grey whatever the project.
void expectNoneGreyInEach(const QSet<QString>& greyInEach) {
    QStringList grey(greyInEach.begin(), greyInEach.end());
    grey.sort();
    for (const QString& control : grey)
        EXPECT_TRUE(unavailable.contains(control) || greyUntilChosen.contains(control))
            << "grey whatever the project: " << control.toStdString();
}

/// Where the buildings swept in programs of their own leave what was grey in each, one file a building.
QString greyFolder() { return qEnvironmentVariable("QH5_SWEEP_GREY"); }
QString greyFile(int building) { return greyFolder() + "/grey-" + QString::number(building) + ".txt"; }

class Sweep : public RunningProgram, public testing::WithParamInterface<int> {
protected:
    Sweep() { qputenv("PATH", ""); }  // So that no calculator is found and started.

    /// Those grey in each building swept so far, and how many were swept.
    static inline std::optional<QSet<QString>> greyInEach;
    static inline int swept = 0;

    static void TearDownTestSuite() {
        if (swept == 3) expectNoneGreyInEach(*greyInEach);
    }

    /// Sweeps the building, and then confirms every `stride`th change on its own, under each view in turn.
    void sweep(int stride) {
        startWith("new" + QString::number(GetParam() + 1));
        program->window().showNormal();  // At its own size, which suits the smallest screen.
        qApp->removeEventFilter(&user);  // The sweeper takes over.
        Sweeper sweeper(*program);
        sweeper.sweep();
        EXPECT_GE(sweeper.windowCount(), 60);
        // The "?" beside each row of the monthly table has no action of its own.
        static const QRegularExpression monthRowHelp("^Månadsdata: HelpE\\d+$");
        // The header fields' several-lines marks are shown and never stored.
        static const QRegularExpression severalLines("^Blankett: Multiline\\d+$");
        for (const QString& control : sweeper.idle)
            EXPECT_TRUE(mayDoNothing.contains(control) || editCommands.contains(control) ||
                        monthRowHelp.match(control).hasMatch() || severalLines.match(control).hasMatch())
                << "does nothing: " << control.toStdString();
        const QStringList grey = sweeper.alwaysGrey();
        const QSet<QString> greyHere(grey.begin(), grey.end());
        greyInEach = greyInEach ? *greyInEach & greyHere : greyHere;
        ++swept;
        if (!greyFolder().isEmpty()) {
            QDir().mkpath(greyFolder());
            QFile file(greyFile(GetParam()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << file.fileName().toStdString();
            file.write(grey.join('\n').toUtf8());
        }

        constexpr std::array views{ResultView::EnergyBars, ResultView::PowerBars, ResultView::Duration,
                                   ResultView::Supply};
        for (int turn = 0, change = GetParam() * stride / buildings; change < sweeper.changes.size();
             change += stride) {
            setView(workspace().settings().results, views[turn++ % views.size()]);
            sweeper.confirm(sweeper.changes[change]);
        }
    }
};

}  // namespace

TEST_P(Sweep, EveryControlDoesSomethingAndBreaksNothing) { sweep(confirmStride); }

// Takes some minutes. Run it before a release, with --gtest_also_run_disabled_tests.
TEST_P(Sweep, DISABLED_EveryChangeCanBeConfirmedOnItsOwn) { sweep(1); }

INSTANTIATE_TEST_SUITE_P(DefaultBuildings, Sweep, testing::Range(0, buildings));

// After the buildings were swept side by side, each in a program of its own.
TEST(SweepGrey, NothingIsGreyInEveryBuildingButWhatIsUnavailable) {
    if (greyFolder().isEmpty()) GTEST_SKIP() << "QH5_SWEEP_GREY names no folder of swept buildings";
    if (buildings < 3) GTEST_SKIP() << "only one building is swept under the sanitizers";
    std::optional<QSet<QString>> greyInEach;
    for (int building = 0; building < buildings; ++building) {
        QFile file(greyFile(building));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "not swept: " << file.fileName().toStdString();
        const QStringList grey = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
        const QSet<QString> greyHere(grey.begin(), grey.end());
        greyInEach = greyInEach ? *greyInEach & greyHere : greyHere;
    }
    expectNoneGreyInEach(*greyInEach);
}

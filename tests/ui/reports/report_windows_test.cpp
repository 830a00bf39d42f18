#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include <QListWidget>
#include <optional>
#include <tuple>
#include "core/number_input.h"

#include <QStackedWidget>
#include "climate/climate_folders.h"
#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/report_document.h"
#include "exchange/reports/definition_file.h"
#include "exchange/reports/report_reception.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "printing/chart_files/chart_definition.h"
#include "project/library/libraries.h"
#include "project/project.h"
#include "results/figures/run_store.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/charts/chart_editor.h"
#include "ui/reports/report_panels.h"
#include "ui/reports/report_pictures.h"
#include "ui/reports/report_window.h"
#include "ui/reports/variable_panels.h"

using namespace Qt::StringLiterals;
using testing::Contains;
using testing::IsSupersetOf;

namespace {

/// Keeps a session for as long as the panel that works on it.
class SessionKeeper : public QObject {
public:
    SessionKeeper(std::unique_ptr<ReportSession> session, QObject* owner)
        : QObject(owner), session(std::move(session)) {}
    std::unique_ptr<ReportSession> session;
};

/// A session on the shipped English definition.
std::unique_ptr<ReportSession> shippedSession(TestWorkspace& workspace) {
    auto window = std::make_unique<ReportWindow>(workspace, ReportHost{}, nullptr);
    window->selectDefinition(u"Energy report"_s);
    auto session = std::make_unique<ReportSession>(workspace);
    session->definition = window->session().definition;
    session->definitionFolder = window->session().definitionFolder;
    return session;
}

template <class Panel, class... Arguments>
QWidget* panelOn(TestWorkspace& workspace, Arguments... arguments) {
    auto session = shippedSession(workspace);
    auto* panel = new Panel(*session, arguments..., nullptr);
    new SessionKeeper(std::move(session), panel);
    return panel;
}

/// The test template's variables and diagrams, with the values of the open project.
ReportDefinition testDefinition() {
    ReportDefinition d;
    d.variables = {{u"[Atemp]"_s, 52, u"Building total area"_s, u"010001"_s, {}},
                   {u"[Project]"_s, 2, u"Project"_s, u"000000"_s, {}},
                   {u"[Heat]"_s, 1004, u"Total Heat"_s, u"301111"_s, {}},
                   {u"[Electricity]"_s, 1012, u"Total electricity"_s, u"301111"_s, {}},
                   {u"[h]"_s, 1004, u"Total Heat"_s, u"301110"_s, {}},
                   {u"[e]"_s, 1012, u"Total electricity"_s, u"301110"_s, {}}};
    d.equations = {{u"[Specific]"_s, u"[h]+[e]"_s, {}}};
    for (const QString& name : {u"energy"_s, u"electricity"_s}) {
        ReportDiagram g = newDiagram();
        g.MallNameGraph = name;
        g.NrOfStapesv = 2;
        g.NrOfLevelsv = 1;
        g.bars[0].StapleBaseType = g.bars[1].StapleBaseType = 1;
        g.bars[0].StapleBaseText = u"Heat"_s;
        g.bars[1].StapleBaseText = u"Electricity"_s;
        g.levels[0][0] = {255, u"[h]"_s, 1, u"Heat"_s};
        g.levels[1][0] = {16711680, u"[e]"_s, 1, u"Electricity"_s};
        d.diagrams.push_back(g);
    }
    return d;
}

/// Fills the test template for the workspace's project; gives the report's path.
QString filledFor(TestWorkspace& workspace, const QString& name) {
    ReportWindow window(workspace, {}, nullptr);
    ReportSession& session = window.session();
    session.definition = testDefinition();
    EXPECT_TRUE(window.receiveData());
    // Beside the gallery's pictures, to be opened in the word processor and looked at.
    const QString folder = QCoreApplication::applicationDirPath() + u"/../gallery"_s;
    QDir().mkpath(folder);
    const QString path = folder + u"/Report-"_s + name + u".docx"_s;
    fillReport(session.definition, session.values, 0, QStringLiteral(REPORT_TEMPLATE), path,
               session.reportFolder(), nullptr);
    return path;
}

}  // namespace

GALLERY_WINDOW(ReportGenerator, [&] {
    auto* window = new ReportWindow(workspace, {}, nullptr);
    window->selectDefinition(u"Energirapport"_s);
    return window;
}())
GALLERY_WINDOW(ReportGeneratorCompared, [&] {
    auto* window = new ReportWindow(workspace, {}, nullptr);
    window->selectDefinition(u"Energy report"_s);
    ReportDefinition two = window->session().definition;
    two.RefFiles = {u"/home/consultant/Skolan.qh5"_s, u"/home/consultant/Skolan efter åtgärder.qh5"_s};
    two.RefFileOption = 0;
    two.ReferenceFile = u"/home/consultant/Kontoret.qh5"_s;
    SaveFile(two, window->session().SplitSign, window->session().reportFolder() + u"/Compared.QH5Report"_s);
    window->refreshDefinitions();
    window->selectDefinition(u"Compared"_s);
    return window;
}())
GALLERY_WINDOW(ReportDefinition, [&] {
    auto* window = new ReportWindow(workspace, {}, nullptr);
    window->selectDefinition(u"Energy report"_s);
    window->findChild<QStackedWidget*>()->setCurrentIndex(1);
    return window;
}())
GALLERY_WINDOW(ReportVariables, panelOn<VariableListDialog>(workspace))
GALLERY_WINDOW(ReportVariableChoice, panelOn<VariableSelectDialog>(workspace, 6))
GALLERY_WINDOW(ReportVariableHelp, [&] {
    auto session = shippedSession(workspace);
    auto* panel = new VariableSelectDialog(*session, 1, nullptr);  // a project text, with its help
    new SessionKeeper(std::move(session), panel);
    click(*panel, Strings(30811));  // Show help information
    return panel;
}())
GALLERY_WINDOW(ReportEquations, panelOn<EquationDialog>(workspace, 1))
GALLERY_WINDOW(ReportNoEquations, [&] {
    auto session = shippedSession(workspace);
    session->definition.equations.clear();
    auto* panel = new EquationDialog(*session, 0, nullptr);
    new SessionKeeper(std::move(session), panel);
    return panel;
}())
GALLERY_WINDOW(ReportSimulationFiles,
               panelOn<SimulationFilesDialog>(workspace, std::function<QStringList()>{}))
GALLERY_WINDOW(ReportProperties, panelOn<PropertiesDialog>(workspace))
GALLERY_WINDOW(ReportDiagram, panelOn<DiagramDialog>(workspace, 1))

TEST(ReportGeneration, FillsTheTemplateForTheOfficeAndTheSchool) {
    for (const DefaultBuilding building : {DefaultBuilding::Office, DefaultBuilding::School}) {
        TestWorkspace workspace(building);
        Project named = workspace.project();
        named.identification.Bs_beskriv(IdText::ProjectName) = u"Kv. Björken"_s;
        workspace.amend(named);
        const Project& project = workspace.project();
        const float area = project.building.Bv_Totalyta;
        const QString path =
            filledFor(workspace, building == DefaultBuilding::Office ? u"office"_s : u"school"_s);
        const QStringList paragraphs = ReportDocument(path).paragraphs();
        // Heat and electricity per m², cut to one decimal, of what the results give for the whole building.
        auto perM2 = [&](Term term) {
            return formatFixed(std::floor(yearlyKwh(*workspace.run(), term) / area * 10) / 10, 1);
        };
        EXPECT_THAT(paragraphs, Contains(u"Heated floor area: "_s + formatNumber(area, u"0") +
                                         u" m² of the building."_s));
        EXPECT_THAT(paragraphs, Contains(u"Project: Kv. Björken"_s));
        EXPECT_THAT(paragraphs, Contains(perM2(Term::TotalHeat) + u" kWh/m²,"_s + Strings(735)));
        EXPECT_THAT(paragraphs, Contains(perM2(Term::ElTotal) + u" kWh/m²,"_s + Strings(735)));
        EXPECT_EQ(ReportDocument(path).placeholders().size(), 4U);  // two placeholders, each with its chart
    }
}

TEST(ReportGeneration, KeepsTheOpenProjectAndStopsWhenTheUserWillNotSave) {
    TestWorkspace workspace;
    const Project before = workspace.project();
    int saved = 0;
    ReportWindow window(workspace, {.unsaved = [] { return true; }, .save = [&] { return ++saved > 0; }},
                        nullptr);
    window.session().definition = testDefinition();
    User user;
    user.answers(Strings(1842)).acknowledges();  // No
    EXPECT_FALSE(window.receiveData());
    EXPECT_EQ(saved, 0);
    EXPECT_THAT(user.messages, Contains(Strings(30392)));  // No data were read
    EXPECT_EQ(workspace.project(), before);
}

TEST(ReportGeneration, ReceivesAFurtherFileIntoItsOwnSet) {
    TestWorkspace workspace(DefaultBuilding::Office);
    TestWorkspace school(DefaultBuilding::School);
    school.saveAndOpen();
    ReportWindow window(workspace, {}, nullptr);
    ReportSession& session = window.session();
    session.definition = testDefinition();
    session.definition.RefFiles = {school.path};
    ASSERT_TRUE(window.receiveData());
    EXPECT_EQ(session.values.ValueText(1, 0),
              formatNumber(workspace.project().building.Bv_Totalyta, u"0") + u" m²"_s);
    EXPECT_EQ(session.values.ValueText(1, 1),
              formatNumber(school.project().building.Bv_Totalyta, u"0") + u" m²"_s);
    EXPECT_EQ(window.receivedSimulations().size(), 2);
    EXPECT_EQ(session.values.ValueText(0, 1), school.path);  // the set keeps the name of its file
}

// A save that fails does not stop the reception, which reads the files apart from the open project; a report
// is made also when the user will not save, from the open project's values.
TEST(ReportGeneration, GoesOnAfterAFailedSaveAndMakesTheReportWithoutReceivedData) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {.unsaved = [] { return true; }, .save = [] { return false; }}, nullptr);
    window.session().definition = testDefinition();
    {
        User user;
        user.answers(Strings(1843));  // Yes
        EXPECT_TRUE(window.receiveData());
    }
    QString asked;
    User user;
    user.answers(Strings(1842))  // No
        .acknowledges()
        .inDialog([&](QDialog& files) {
            asked = files.windowTitle();
            files.reject();
        })
        .cancelsTheRest();
    window.GenerateWordReport();
    EXPECT_THAT(user.messages, Contains(Strings(30392)));  // No data were read
    EXPECT_EQ(asked, Strings(30388));                      // Save the report
}

// A received file is calculated as the main window calculates a project, so the stored runs that the report
// reads hold its run where the main window would file it: here the empty first one.
TEST(ReportGeneration, AReceivedFileFilesItsRunAmongItsStoredRuns) {
    TestWorkspace school(DefaultBuilding::School);
    school.change([](Project& p) { p.storedRuns = {}; });
    school.saveAndOpen();
    ASSERT_TRUE(isEmpty(school.project().storedRuns.slot(1)));
    const ReceivedSimulation received =
        loadSimulation(school.path, school.libraries().EnergyCatalogue,
                       climateFolders(school.settings().folders), school.settings());
    EXPECT_FALSE(isEmpty(received.project->storedRuns.slot(1)));
}

TEST(ReportGeneration, ListsTheSimulationsThatReceivingDataBroughtIn) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.session().definition = testDefinition();
    QStringList listed;
    User user;
    user.inDialog([](QDialog& files) {
            click(files, Strings(30393));  // Receive data
            pressOk(files);
        })
        .inDialog([&](QDialog& received) {
            const auto& list = control<QListWidget>(received, u"LoadviewList"_s);
            for (int row = 0; row < list.count(); ++row) listed << list.item(row)->text();
            pressOk(received);
        });
    window.showSimulationFiles();
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0],
              u"Reference Simulation : Present Info : "_s + window.session().values.ValueText(1, 0));
}

// A generation whose reception the user stops lists no simulation, not those of the reception before it.
TEST(ReportGeneration, AReceptionThatTheUserStopsListsNoEarlierSimulation) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {.unsaved = [] { return true; }, .save = [] { return true; }}, nullptr);
    window.session().definition = testDefinition();
    {
        User user;
        user.answers(Strings(1843));  // Yes
        ASSERT_TRUE(window.receiveData());
    }
    ASSERT_EQ(window.receivedSimulations().size(), 1);
    User user;
    user.answers(Strings(1842))  // No
        .acknowledges()
        .cancelsTheRest();
    window.GenerateWordReport();
    EXPECT_TRUE(window.receivedSimulations().isEmpty());
    const auto lists = window.findChildren<QListWidget*>(u"LoadviewList"_s);
    ASSERT_FALSE(lists.isEmpty());
    EXPECT_EQ(lists.back()->count(), 0);
}

// The question where to store the definition keeps its Swedish words in every language.
TEST(ReportDefinitionFile, TheSaveQuestionIsInSwedishInEveryLanguage) {
    TestWorkspace workspace;
    const InEnglish english;
    ReportWindow window(workspace, {}, nullptr);
    QString title;
    QStringList filters;
    User user;
    user.inDialog([&](QDialog& dialog) {
        title = dialog.windowTitle();
        if (auto* files = dynamic_cast<QFileDialog*>(&dialog)) filters = files->nameFilters();
        dialog.reject();
    });
    for (QAction* entry : window.findChildren<QAction*>())
        if (entry->text() == Strings(30356)) entry->trigger();  // Save Report Instruction File
    EXPECT_EQ(title, u"Lagra Rapport"_s);
    EXPECT_EQ(filters, QStringList({u"QH5Rapport (*.QH5Report)"_s, u"Alla filer (*)"_s}));
}

// The template's name is saved as it stands, a relative one relative; reading a definition whose sign stands
// in one of its names tells where, as choosing that sign does.
TEST(ReportDefinitionFile, KeepsARelativeTemplateAndTellsASignFoundInAName) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.selectDefinition(u"Energy report"_s);
    window.session().definition.TempletFileName = u"Mall.docx"_s;
    const QString path = freshFolder() + u"/Mine.QH5Report"_s;
    {
        User user;
        user.picksFile(path);
        for (QAction* entry : window.findChildren<QAction*>())
            if (entry->text() == Strings(30356)) entry->trigger();  // Save Report Instruction File
    }
    const QStringList lines = readLines(path);
    EXPECT_THAT(lines, Contains(u"TempletFileName"_s + window.session().SplitSign + u"Mall.docx"_s));

    ReportDefinition signed_ = window.session().definition;
    signed_.RefFiles = {u"hus#1.QH5"_s};
    SaveFile(signed_, u'#', window.session().reportFolder() + u"/Signed.QH5Report"_s);
    window.refreshDefinitions();
    QString title;
    QStringList captions;
    User user;
    user.looksAt(title, captions);
    window.selectDefinition(u"Signed"_s);
    EXPECT_EQ(title, u"Name of file nr 1"_s);
    EXPECT_THAT(captions, Contains(Strings(31794)));
    EXPECT_FALSE(window.session().saveAllowed);
}

// A definition that cannot be written is told, not left to pass for saved.
TEST(ReportDefinitionFile, ASaveThatCannotBeWrittenIsTold) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.selectDefinition(u"Energy report"_s);
    const QString path = freshFolder() + u"/no such folder/Mine.QH5Report"_s;
    User user;
    user.picksFile(path).acknowledges();
    for (QAction* entry : window.findChildren<QAction*>())
        if (entry->text() == Strings(30356)) entry->trigger();  // Save Report Instruction File
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("Mine.QH5Report"));
}

// The run stops with a warning at a template that cannot be read, rather than seeming to make a report.
TEST(ReportGeneration, ATemplateThatCannotBeReadStopsTheRunWithAWarning) {
    TestWorkspace workspace;
    QStringList opened;
    ReportWindow window(workspace, {.open = [&](const QString& path) { opened << path; }}, nullptr);
    window.selectDefinition(u"Energy report"_s);
    window.session().definition.TempletFileName = freshFolder() + u"/Missing template.docx"_s;
    const QString chosen = freshFolder() + u"/Report.docx"_s;
    User user;
    user.picksFile(chosen).acknowledges();
    EXPECT_EQ(window.GenerateWordReport(), QString());
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_THAT(user.messages[0].toStdString(), testing::HasSubstr("Missing template.docx"));
    EXPECT_FALSE(QFile::exists(chosen));
    EXPECT_TRUE(opened.isEmpty());
}

TEST(ReportGeneration, TheShippedDefinitionsMakeAReportWhereTheUserSays) {
    const QString today = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    // The project is made in Swedish. Its fields that nobody filled in print nothing in either language, and
    // its date is the report's.
    for (const auto& [name, proposal, customer, date] :
         {std::tuple{u"Energirapport"_s, u"Energirapport.docx"_s, u"Beställare:"_s, u"Datum:"_s},
          {u"Energy report"_s, u"Energy report.docx"_s, u"Customer:"_s, u"Date:"_s}}) {
        std::optional<InEnglish> english;
        if (name == u"Energy report"_s) english.emplace();
        TestWorkspace workspace;
        QStringList opened;
        ReportWindow window(workspace, {.open = [&](const QString& path) { opened << path; }}, nullptr);
        window.selectDefinition(name);
        EXPECT_EQ(QFileInfo(window.reportPath()).fileName(), proposal);
        const QString chosen = freshFolder() + u'/' + proposal;
        User user;
        user.picksFile(chosen);
        const QString path = window.GenerateWordReport();
        ASSERT_EQ(path, chosen) << name.toStdString();
        EXPECT_EQ(opened, QStringList{path});
        const ReportDocument report(path);
        const QStringList paragraphs = report.paragraphs();
        for (const QString& paragraph : paragraphs) {
            EXPECT_FALSE(paragraph.contains(u'[')) << paragraph.toStdString();
            if (paragraph.startsWith(customer)) {
                EXPECT_EQ(paragraph.trimmed(), customer);
            }
        }
        EXPECT_THAT(paragraphs, Contains(date + u' ' + today));
        EXPECT_EQ(report.placeholders().size(), 4U);
        // Without a project name or a customer, the header and the footer leave no dash or dot hanging.
        for (const QString& paragraph : paragraphs)
            EXPECT_FALSE(paragraph.contains(QRegularExpression(u"^\\s*[–·]|[–·]\\s*$"_s)))
                << paragraph.toStdString();
        // The heat of the whole building is a part of the specific energy, not the same figure in other
        // units.
        for (const QString& paragraph : paragraphs) {
            if (!paragraph.contains(u"kWh/m²"_s) || !paragraph.contains(u"MWh"_s)) continue;
            EXPECT_FALSE(paragraph.contains(QRegularExpression(u", (eller|or) "_s)))
                << paragraph.toStdString();
        }
        // It was saved where the user said, and the window says so.
        QStringList shown;
        for (const QLabel* label : window.findChildren<QLabel*>())
            if (!label->isHidden()) shown << label->text();
        EXPECT_THAT(shown, Contains(Strings(30384)));  // Saving it in the file
        EXPECT_THAT(shown, Contains(path));
        EXPECT_THAT(shown, testing::Not(Contains(Strings(30385))));
    }
}

// Every variable of the office's dump against the input it names or the run's result.
TEST(ReportVariableDump, GivesTheOfficesValues) {
    TestWorkspace workspace;
    const Project& p = workspace.project();
    const ::Run& run = *workspace.run();
    DataContainer catalogue({.project = &p, .run = &run});
    const QStringList lines = catalogue.allVariableLines();
    QFile dump(QCoreApplication::applicationDirPath() + u"/../gallery/variables-office.txt"_s);
    ASSERT_TRUE(dump.open(QIODevice::WriteOnly));
    dump.write(lines.join(u'\n').toUtf8());

    // A line begins with the variable's code name and ends with its value, after the words that name it.
    auto valueOf = [&](int number, const QString& words) {
        const QString code = u"QH5¤¤"_s + QString::number(number).rightJustified(4, u'0');
        for (const QString& line : lines)
            if (line.startsWith(code) && line.contains(words)) return TextToValue(line.section(words, -1));
        ADD_FAILURE() << number << " is not in the dump";
        return 0.0;
    };
    const ClimateControl& c = p.control(DayType::Workday);
    const Building& b = p.building;
    const std::vector<std::pair<int, double>> inputs{{50, b.Bv_Floor.areaPerStorey},
                                                     {51, b.Bv_Floor.aboveGround},
                                                     {52, b.Bv_Totalyta},
                                                     {55, b.Bv_VOLYM},
                                                     {56, b.leakage.Bv_Leaking},
                                                     {57, b.leakage.Bv_Leaking2},
                                                     {60, b.Bv_Roof.area},
                                                     {62, b.Bv_Roof.uValue},
                                                     {63, b.Bv_Roof.windows.area},
                                                     {70, b.Bv_Base.area},
                                                     {72, b.Bv_Base.uValue},
                                                     {73, b.Bv_Base.groundTemp},
                                                     {27, c.supplyAir.Bv_SupplyAirTemp_low},
                                                     {28, c.supplyAir.Bv_SupplyAirTemp_high},
                                                     {31, c.recovery.Bv_Verkningsgrad},
                                                     {38, c.cooling.Bv_CoolFactor},
                                                     {95, c.setPoints.Lv_MinTillatenTemp(DayPart::Day)},
                                                     {97, c.setPoints.Lv_MaxTillatenTemp(DayPart::Day)}};
    for (const auto& [number, expected] : inputs)
        EXPECT_NEAR(valueOf(number, u"\tvärde = "_s), expected, 0.01) << number;
    // A switch shows its word, as the fans' power does, which the catalogue counts as one.
    EXPECT_THAT(lines.join(u'\n').toStdString(), testing::HasSubstr("Fan function\tvärde = True"));
    for (Facade f : facades) {
        const QString part = DataContainer::TimepartString(int(f), 4) + u" value = "_s;
        EXPECT_NEAR(valueOf(12, part), b.walls.Bv_Wall(f).area, 0.01);
        EXPECT_NEAR(valueOf(15, part), b.windows.Bv_Window(f).area, 0.01);
        EXPECT_NEAR(valueOf(17, part), b.windows.Bv_Window(f).uValue, 0.01);
        EXPECT_NEAR(valueOf(19, part), b.doors.Bv_PortArea(f), 0.01);
    }
    EXPECT_NEAR(valueOf(23, u"värde(tot) = "_s), c.flows.Bv_HygienFlow(DayPart::Day) * b.Bv_Totalyta, 0.01);
    // The results: each year's energy per m², as the results window gives it in kWh/m² (here in Wh/m²).
    const std::vector<std::pair<int, Term>> results{
        {1001, Term::HeatRad},       {1002, Term::HeatBatt},     {1003, Term::HotWater},
        {1004, Term::TotalHeat},     {1005, Term::HeatHX},       {1006, Term::CoolMachWaterEl},
        {1007, Term::CoolMachEl},    {1008, Term::LightPart},    {1009, Term::AuxPart},
        {1010, Term::FanPart},       {1011, Term::ExtraEl},      {1012, Term::ElTotal},
        {1013, Term::CoolMachWater}, {1014, Term::CoolBatt},     {1015, Term::CoolTotal},
        {1016, Term::CoolHX},        {1017, Term::BuildingHeat}, {1018, Term::BuildingCool}};
    for (const auto& [number, term] : results)
        EXPECT_NEAR(valueOf(number, u"Total energy value(/m2) = "_s),
                    yearlyKwh(run, term) * 1000 / b.Bv_Totalyta, 0.02)
            << number;
}

// The help shows the catalogue's help with the value labelled after it.
TEST(ReportVariableChoice, LabelsTheValueUnderTheHelp) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    const auto& variables = session->definition.variables;
    const auto helped = std::ranges::find_if(variables, [&](const TemplateVariable& v) {
        return !session->catalogue.Help(v.NrVariable).isEmpty();
    });
    ASSERT_NE(helped, variables.end());
    auto dialog =
        std::make_unique<VariableSelectDialog>(*session, int(helped - variables.begin()) + 1, nullptr);
    dialog->show();
    click(*dialog, Strings(30811));  // Show help information
    const auto& view = control(*dialog, u"HelpView"_s);
    ASSERT_TRUE(view.isVisible());
    const QString value = shownText(*dialog, u"HelpValue"_s);
    const QString label = Strings(30820).arg(QString());
    EXPECT_TRUE(value.startsWith(label + u'"')) << value.toStdString();
    EXPECT_TRUE(value.endsWith(u'"')) << value.toStdString();
    const QString help = shownText(*dialog, u"HelpText"_s);
    EXPECT_FALSE(help.isEmpty());
    EXPECT_FALSE(help.contains(label)) << help.toStdString();
}

namespace {

/// Chooses catalogue variable `n` in the lists as a user clicks it.
void chooseInLists(QDialog& dialog, DataContainer& catalogue, int n) {
    const auto lists = dialog.findChildren<QListWidget*>();
    auto clickRow = [](QListWidget* list, int row) {
        list->setCurrentRow(row);
        emit list->itemClicked(list->item(row));
    };
    clickRow(lists[0], catalogue.DefType(n, 1) - 1);
    if (catalogue.DefType2Nr() > 0) clickRow(lists[1], catalogue.DefType(n, 2) - 1);
    QListWidget* variables = lists[2];
    for (int row = 0; row < variables->count(); ++row)
        if (variables->item(row)->text() == catalogue.Name(n)) return clickRow(variables, row);
    FAIL() << "not listed: " << n;
}

/// The visible option button of `caption`; there is one at most.
QAbstractButton* visibleButton(QDialog& dialog, const QString& caption) {
    QAbstractButton* found = nullptr;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        if (button->text() == caption && button->isVisible()) {
            EXPECT_EQ(found, nullptr) << caption.toStdString();
            found = button;
        }
    return found;
}

}  // namespace

// A time-dependent result offers time, sort type, power or energy and the unit, captioned by the sort type
// and the type; a value per m² or total offers its sort type in the place of all that, beside its unit.
TEST(ReportVariableChoice, OffersTheOptionsOfTheChosenVariablesKind) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    DataContainer& catalogue = session->catalogue;
    auto firstOfKind = [&](int kind) {
        for (int n = 1; n <= catalogue.TotalNr(); ++n)
            if (catalogue.ActValue(n) == kind && catalogue.DefType(n, 1) >= 1 && catalogue.DefType(n, 1) != 4)
                return n;
        return 0;
    };
    VariableSelectDialog dialog(*session, 0, nullptr);
    dialog.show();

    chooseInLists(dialog, catalogue, firstOfKind(3));
    EXPECT_FALSE(control(dialog, u"IndataShow"_s).isVisible());
    // Per m² and power the four prefixes are those of watts per m²: no further choice captioned "W".
    EXPECT_EQ(visibleButton(dialog, u"W"_s), nullptr);
    for (const int shown : {30787, 30802, 30803}) EXPECT_NE(visibleButton(dialog, Strings(shown)), nullptr);
    for (const int hidden : {30804, 30805}) EXPECT_EQ(visibleButton(dialog, Strings(hidden)), nullptr);
    visibleButton(dialog, Strings(30800))->click();  // Total value, with power
    for (const QString& unit : {u"W"_s, u"kW"_s, u"MW"_s, u"GW"_s})
        EXPECT_NE(visibleButton(dialog, unit), nullptr);
    visibleButton(dialog, Strings(30803))->click();  // energy
    for (const QString& unit : {u"Wh"_s, u"kWh"_s, u"MWh"_s, u"GWh"_s})
        EXPECT_NE(visibleButton(dialog, unit), nullptr);
    EXPECT_EQ(dialog.StatusString().mid(1, 2), u"11"_s);  // total, energy

    chooseInLists(dialog, catalogue, firstOfKind(2));
    EXPECT_TRUE(control(dialog, u"IndataShow"_s).isVisible());
    EXPECT_EQ(visibleButton(dialog, Strings(30802)), nullptr);  // no type
    EXPECT_EQ(visibleButton(dialog, Strings(30792)), nullptr);  // no direction
    visibleButton(dialog, Strings(30799))->click();             // the mirror: per m²
    EXPECT_EQ(dialog.StatusString().mid(1, 1), u"0"_s);
    visibleButton(dialog, Strings(30800))->click();  // total again
    EXPECT_EQ(dialog.StatusString().mid(1, 1), u"1"_s);

    chooseInLists(dialog, catalogue, firstOfKind(4));
    EXPECT_NE(visibleButton(dialog, Strings(30792)), nullptr);  // south, chosen
    EXPECT_TRUE(visibleButton(dialog, Strings(30792))->isChecked());
    EXPECT_EQ(visibleButton(dialog, Strings(30799)), nullptr);  // no sort type
}

// "Print all" writes the variables to the same file each time without asking, and tells a place that cannot
// be written.
TEST(ReportVariableList, PrintAllWritesItsFileWithoutAskingAndTellsAFailure) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    EXPECT_EQ(session->variableDumpPath, resolvePath(documentsFolder(), u"av.txt"_s));
    session->variableDumpPath = freshFolder() + u"/av.txt"_s;
    VariableListDialog list(*session, nullptr);
    list.show();
    {
        User user;                    // nothing is asked or told
        click(list, Strings(31818));  // Print all
        EXPECT_TRUE(user.messages.isEmpty());
    }
    const QStringList lines = readLines(session->variableDumpPath);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines[0], u"Indata"_s);
    session->variableDumpPath = freshFolder() + u"/no such folder/av.txt"_s;
    User user;
    user.acknowledges();
    click(list, Strings(31818));
    EXPECT_EQ(user.messages.size(), 1);
}

// Add opens the panel with the options afresh and with the lists and the name box as they last stood, here
// after a Cancel; OK waits for a name of its own.
TEST(ReportVariableList, AddOpensOnTheListsAndTheNameShownLast) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    DataContainer& catalogue = session->catalogue;
    int n = 1;
    while (catalogue.DefType(n, 1) != 2 || catalogue.ActValue(n) != 3) ++n;  // a result of the year
    {
        VariableSelectDialog first(*session, 0, nullptr);
        first.show();
        chooseInLists(first, catalogue, n);
        visibleButton(first, Strings(30803))->click();  // energy
        type(first, u"MyVariableName"_s, u"mine"_s);
        first.reject();
    }
    const std::size_t before = session->definition.variables.size();
    VariableSelectDialog again(*session, 0, nullptr);
    again.show();
    const auto lists = again.findChildren<QListWidget*>();
    EXPECT_EQ(lists[0]->currentRow(), 1);
    ASSERT_NE(lists[2]->currentItem(), nullptr);
    EXPECT_EQ(lists[2]->currentItem()->text(), catalogue.Name(n));
    EXPECT_EQ(shownText(again, u"MyVariableName"_s), u"mine"_s);
    EXPECT_EQ(again.StatusString().mid(2, 1), u"0"_s);  // power again
    EXPECT_FALSE(pressOk(again));
    type(again, u"MyVariableName"_s, u"mine too"_s);
    EXPECT_TRUE(pressOk(again));
    ASSERT_EQ(session->definition.variables.size(), before + 1);
    EXPECT_EQ(session->definition.variables.back().NrVariable, n);
}

// A status typed for the chosen variable is its own at once, and its value follows; with none chosen the box
// can be typed in and keeps nothing.
TEST(ReportVariableList, TheTypedStatusIsTheChosenVariablesAtOnce) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    ASSERT_FALSE(session->definition.variables.empty());
    const ReportDefinition before = session->definition;
    VariableListDialog list(*session, nullptr);
    list.show();
    type(list, u"statusr"_s, u"99"_s);
    EXPECT_EQ(session->definition, before);
    control<QListWidget>(list, u"VariableList"_s).setCurrentRow(0);
    type(list, u"statusr"_s, u"110021"_s);
    const TemplateVariable& first = session->definition.variables[0];
    EXPECT_EQ(first.CodeVariable, u"110021"_s);
    EXPECT_EQ(shownText(list, u"MytValue"_s),
              session->catalogue.FormatedValueStatus(first.NrVariable, u"110021"_s));
}

// With the automatic name on, a click on the value box shows the value again and makes the name again.
TEST(ReportVariableChoice, AClickOnTheValueMakesTheAutomaticNameAgain) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    VariableSelectDialog dialog(*session, 1, nullptr);
    dialog.show();
    visibleButton(dialog, Strings(30815))->click();  // set name automatic
    type(dialog, u"MyVariableName"_s, u"mine"_s);
    EXPECT_EQ(shownText(dialog, u"MyVariableName"_s), u"mine"_s);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&control(dialog, u"PresentValue"_s), &press);
    EXPECT_NE(shownText(dialog, u"MyVariableName"_s), u"mine"_s);
    EXPECT_TRUE(shownText(dialog, u"MyVariableName"_s).startsWith(u"QH5_"_s));
}

// Editing a template variable and leaving its options as they were keeps its status code, whatever the unit
// of its catalogue entry.
TEST(ReportVariableChoice, EditingKeepsTheStatusCode) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    DataContainer& catalogue = session->catalogue;
    std::vector<int> units;
    for (int n = 1; n <= catalogue.TotalNr(); ++n) {
        const int unit = catalogue.SortTextIndexOut(n);
        if (catalogue.DefType(n, 1) < 1 || catalogue.DefType(n, 1) == 4 ||
            std::ranges::find(units, unit) != units.end())
            continue;
        units.push_back(unit);
        // West or night, total, energy, kilo, three decimals, with the unit
        session->definition.variables = {
            {.MallName = u"QH5_x1"_s, .NrVariable = n, .CodeVariable = u"211131"_s}};
        VariableSelectDialog dialog(*session, 1, nullptr);
        EXPECT_EQ(dialog.StatusString(), u"211131"_s) << "entry " << n << ", unit " << unit;
    }
    EXPECT_GE(units.size(), 10U);
}

// The split sign is an item of a box of the characters 33 to 254, the one in use chosen; choosing an item
// takes it.
TEST(ReportProperties, TheSplitSignIsAnItemOfTheBoxOfCharacters) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    session->SplitSign = u'¤';
    PropertiesDialog dialog(*session, nullptr);
    dialog.show();
    auto& signs = control<QComboBox>(dialog, u"SSignList"_s);
    ASSERT_EQ(signs.count(), 222);
    EXPECT_EQ(signs.itemText(0), u"! (033)"_s);
    EXPECT_EQ(signs.currentIndex(), 131) << "the sign of code 164";
    EXPECT_EQ(signs.currentText(), u"¤ (164)"_s);
    signs.setCurrentIndex('#' - 33);
    emit signs.activated('#' - 33);
    EXPECT_EQ(session->SplitSign, u'#');
}

// Ok waits for a click on a variable: it is disabled after an Edit opens the panel and after each group step,
// which also hides the help shown for the variable before.
TEST(ReportVariableChoice, AnEditOrAGroupStepLeavesOkToTheClickOnAVariable) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    DataContainer& catalogue = session->catalogue;
    int n = 1;
    while (n < catalogue.TotalNr() && (catalogue.DefType(n, 1) < 1 || catalogue.DefType(n, 1) == 4)) ++n;
    session->definition.variables = {{.MallName = u"QH5_x1"_s, .NrVariable = n, .CodeVariable = u"211131"_s}};
    VariableSelectDialog dialog(*session, 1, nullptr);
    dialog.show();
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    EXPECT_FALSE(ok->isEnabled());

    click(dialog, "HelpInfo");
    auto* variables = dialog.findChild<QListWidget*>(u"VariableListIn"_s);
    const QWidget& help = control(dialog, "HelpView");
    for (int row = 0; row < variables->count(); ++row) {
        variables->setCurrentRow(row);
        emit variables->itemClicked(variables->item(row));
        if (!help.isHidden()) break;
    }
    ASSERT_FALSE(help.isHidden()) << "a variable of the group with help";
    EXPECT_TRUE(ok->isEnabled());
    auto* groups = dialog.findChild<QListWidget*>(u"VariableTypeList"_s);
    emit groups->itemClicked(groups->currentItem());
    EXPECT_TRUE(help.isHidden());
    EXPECT_FALSE(ok->isEnabled());
}

// New equations are "NewVar" and their number with the expression "X"; deleting the only one leaves "Add"
// alone; OK names the first equation whose name is taken or empty and stays open.
TEST(ReportEquations, AddDeleteAndTheNamesThatOkRefuses) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    auto& equations = session->definition.equations;
    equations.clear();
    EquationDialog dialog(*session, 0, nullptr);
    dialog.show();
    // The cover stands for the whole editor, its buttons and Ok too.
    for (const int hidden : {30945, 30843, 23226}) EXPECT_EQ(visibleButton(dialog, Strings(hidden)), nullptr);
    EXPECT_FALSE(control(dialog, u"Sorttext"_s).isVisible());
    click(dialog, Strings(30842));  // Add an equation
    click(dialog, Strings(30945));  // Add
    EXPECT_EQ(equations, (std::vector<Equation>{{u"NewVar1"_s, u"X"_s, {}}, {u"NewVar2"_s, u"X"_s, {}}}));
    {
        User user;
        user.answers(Strings(1843));    // Yes
        click(dialog, Strings(30843));  // Delete
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_EQ(user.messages[0], u"Do you want to delete equation nr 2 (NewVar2)"_s);
    }
    ASSERT_EQ(equations.size(), 1U);
    {
        User user;
        user.answers(Strings(1843));
        click(dialog, Strings(30843));
    }
    EXPECT_TRUE(equations.empty());
    EXPECT_NE(visibleButton(dialog, Strings(30945)), nullptr);  // Add stays
    EXPECT_EQ(visibleButton(dialog, Strings(30842)), nullptr);  // without the cover
    {
        User user;  // with none shown the question is of number 0, and nothing goes
        user.answers(Strings(1843));
        click(dialog, Strings(30843));
        ASSERT_EQ(user.messages.size(), 1);
        EXPECT_EQ(user.messages[0], u"Do you want to delete equation nr 0 ()"_s);
    }
    EXPECT_TRUE(equations.empty());
    click(dialog, Strings(30945));
    ASSERT_EQ(equations.size(), 1U);
    EXPECT_EQ(equations[0].Name, u"NewVar1"_s);

    const struct {
        std::vector<QString> names;
        QString message;
    } cases[]{{{u"A"_s, u"A"_s}, Strings(30846).arg(1).arg(u"A"_s)},  // the first of the two
              {{u"B"_s, u"  "_s}, Strings(30847).arg(2).arg(u"  "_s)}};
    for (const auto& c : cases) {
        equations.clear();
        for (const QString& name : c.names) equations.push_back({name});
        User user;
        user.answers();
        EXPECT_FALSE(pressOk(dialog));
        EXPECT_EQ(user.messages, QStringList{c.message});
    }
}

// "+" with no equations hides the fields without the cover, and Add offers "Insert a parameter" at once; a
// position that is no equation shows empty fields that change none; a click on the free area shows the first.
TEST(ReportEquations, EachOpeningShowsTheFirstOrNoEquation) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    auto& equations = session->definition.equations;
    equations.clear();
    {
        EquationDialog dialog(*session, 1, nullptr, false);
        dialog.show();
        EXPECT_EQ(visibleButton(dialog, Strings(30842)), nullptr);  // Add an equation
        EXPECT_FALSE(control(dialog, u"VaiableDef"_s).isVisible());
        EXPECT_TRUE(control(dialog, u"Sorttext"_s).isVisible());  // the unit and its caption stay
        click(dialog, Strings(30945));                            // Add
        EXPECT_TRUE(control(dialog, u"AddAPar"_s).isVisible());
        session->definition.variables.clear();
        bool listed = false;  // the list opens also with no name to offer
        User user;
        user.inDialog([&listed](QDialog& list) {
            listed = true;
            list.reject();
        });
        click(dialog, Strings(30844));  // Insert a parameter
        EXPECT_TRUE(listed);
    }
    equations = {{u"First"_s, u"1"_s, {}}, {u"Second"_s, u"2"_s, {}}};
    for (const int shown : {0, 3}) {
        EquationDialog dialog(*session, shown, nullptr);
        dialog.show();
        EXPECT_TRUE(control(dialog, u"VaiableDef"_s).isVisible());
        EXPECT_EQ(shownText(dialog, u"VaiableDef"_s), QString());
        type(dialog, u"VaiableDef"_s, u"5"_s);
        EXPECT_EQ(equations[0].Def, u"1"_s);
        EXPECT_EQ(equations[1].Def, u"2"_s);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), dialog.mapToGlobal(QPointF(1, 1)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &press);
        EXPECT_EQ(shownText(dialog, u"VaiableDef"_s), u"1"_s);
    }
}

// After a deletion the equation now in its place is shown whole, so that the next keystroke in its expression
// or unit goes to it, not the deleted one's text; past the end the last one is shown.
TEST(ReportEquations, ADeletionShowsTheWholeEquationNowInItsPlace) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    auto& equations = session->definition.equations;
    equations = {{u"First"_s, u"1"_s, u"kWh"_s}, {u"Second"_s, u"2"_s, u"m²"_s}, {u"Third"_s, u"3"_s, {}}};
    EquationDialog dialog(*session, 1, nullptr);
    dialog.show();
    const auto deleteShown = [&dialog] {
        User user;
        user.answers(Strings(1843));    // Yes
        click(dialog, Strings(30843));  // Delete
    };
    deleteShown();
    EXPECT_EQ(shownText(dialog, u"VaiableDef"_s), u"2"_s);
    EXPECT_EQ(shownText(dialog, u"Sorttext"_s), u"m²"_s);
    type(dialog, u"VaiableDef"_s, u"2+1"_s);
    EXPECT_EQ(equations, (std::vector<Equation>{{u"Second"_s, u"2+1"_s, u"m²"_s}, {u"Third"_s, u"3"_s, {}}}));
    dialog.findChild<QComboBox*>()->setCurrentIndex(1);
    emit dialog.findChild<QComboBox*>()->activated(1);
    deleteShown();
    EXPECT_EQ(shownText(dialog, u"VaiableDef"_s), u"2+1"_s);
    EXPECT_EQ(dialog.findChild<QComboBox*>()->currentText(), u"Second"_s);
}

// The parameter list offers the template variables and every equation but the one shown, with no row chosen
// and its Ok greyed until one is; Ok and a double click each put the name at the caret.
TEST(ReportEquations, TheParameterListWaitsForARowAndLeavesOutTheEquationShown) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    ReportDefinition& d = session->definition;
    d.equations = {{u"First"_s, u"1"_s, {}}, {u"Second"_s, u"2"_s, {}}};
    QStringList expected;
    for (const TemplateVariable& v : d.variables) expected << v.MallName;
    expected << u"Second"_s;
    EquationDialog dialog(*session, 1, nullptr);
    dialog.show();
    QStringList offered;
    User user;
    user.inDialog([&offered](QDialog& list) {
            auto& rows = control<QListWidget>(list, u"AddAParList"_s);
            for (int r = 0; r < rows.count(); ++r) offered << rows.item(r)->text();
            auto& ok = control<QAbstractButton>(list, u"AddAParOk"_s);
            EXPECT_TRUE(rows.selectedItems().isEmpty());
            EXPECT_FALSE(ok.isEnabled());
            rows.setCurrentRow(rows.count() - 1);
            EXPECT_TRUE(ok.isEnabled());
            click(list, u"AddAParOk"_s);
        })
        .inDialog([](QDialog& list) {
            auto& rows = control<QListWidget>(list, u"AddAParList"_s);
            rows.setCurrentRow(rows.count() - 1);
            emit rows.itemDoubleClicked(rows.currentItem());
        });
    const QWidget& insert = control(dialog, u"AddAPar"_s);  // Insert a parameter
    EXPECT_FALSE(insert.isVisible()) << "offered once the expression is being written";
    dialog.activateWindow();
    control(dialog, u"VaiableDef"_s).setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(insert.isVisible());
    click(dialog, Strings(30844));
    EXPECT_EQ(offered, expected);
    EXPECT_EQ(d.equations[0].Def, u"1Second"_s);
    click(dialog, Strings(30844));
    EXPECT_EQ(d.equations[0].Def, u"1SecondSecond"_s);
}

TEST(ReportSimulationFiles, ReceiveDataIsGreyWhileTheFilesAreReceived) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    const QWidget* shown = nullptr;
    std::optional<bool> enabledMeanwhile;
    SimulationFilesDialog files(
        *session,
        [&] {
            enabledMeanwhile = control(*shown, u"ReadData"_s).isEnabled();
            return QStringList();
        },
        nullptr);
    shown = &files;
    files.show();
    click(files, u"ReadData"_s);
    EXPECT_EQ(enabledMeanwhile, false);
    EXPECT_TRUE(control(files, u"ReadData"_s).isEnabled());
}

// The memory mode stands in the panel in its own words, and nothing reads it.
TEST(ReportSimulationFiles, OffersTheMemoryModeWhichChangesNothing) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    const ReportDefinition before = session->definition;
    const InEnglish english;
    SimulationFilesDialog files(*session, {}, nullptr);
    auto& memoryMode = control<QCheckBox>(files, u"MemoryFace"_s);
    EXPECT_EQ(memoryMode.text(), u"Use memory mode"_s);
    memoryMode.click();
    EXPECT_EQ(session->definition, before);
}

TEST(ReportSimulationFiles, DeletesOnlyTheChosenEntryAfterTheQuestion) {
    TestWorkspace workspace;
    auto session = shippedSession(workspace);
    session->definition.RefFiles = {u"a.qh5"_s, u"b.qh5"_s, u"c.qh5"_s};
    SimulationFilesDialog files(*session, {}, nullptr);
    auto& list = control<QListWidget>(files, u"RefFileList"_s);
    {
        User user;  // nothing chosen: nothing asked, nothing deleted
        click(files, Strings(30843));
    }
    EXPECT_EQ(session->definition.RefFiles.size(), 3);
    User user;
    user.answers(u"Nej"_s).answers(u"Ja"_s);
    list.setCurrentRow(2);
    click(files, Strings(30843));
    EXPECT_EQ(session->definition.RefFiles.size(), 3);
    click(files, Strings(30843));
    EXPECT_EQ(session->definition.RefFiles, (QStringList{u"a.qh5"_s, u"b.qh5"_s}));
    EXPECT_EQ(list.count(), 2);
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_EQ(user.messages[0], Strings(30398) + u"c.qh5"_s);
}

TEST(ReportSimulationFiles, TheCompareRowsChooseTheirFileAndTheReferenceGoesToTheDefinition) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.selectDefinition(u"Energy report"_s);
    ReportDefinition two = window.session().definition;
    two.RefFiles = {u"a.qh5"_s, u"b.qh5"_s};
    SaveFile(two, window.session().SplitSign, window.session().reportFolder() + u"/Two.QH5Report"_s);
    window.refreshDefinitions();
    window.selectDefinition(u"Two"_s);
    EXPECT_TRUE(control(window, u"RefFileGet1"_s).isVisibleTo(&window));
    EXPECT_FALSE(control(window, u"RefFileGet2"_s).isVisibleTo(&window));
    // The boxes show the definition's files and take no typing.
    EXPECT_TRUE(control<QLineEdit>(window, u"RefFile1"_s).isReadOnly());
    EXPECT_TRUE(control<QLineEdit>(window, u"ReferenceFile1"_s).isReadOnly());
    const QString folder = freshFolder();
    const QString chosen = folder + u"/other.qh5"_s;
    QFile file(chosen);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    window.show();
    User user;
    user.picksFile(chosen).picksFile(chosen).acknowledges();
    click(window, u"RefFileGet1"_s);
    EXPECT_EQ(window.session().definition.RefFiles, (QStringList{u"a.qh5"_s, chosen}));
    EXPECT_EQ(shownText(window, u"RefFile1"_s), chosen);
    click(window, u"Command1"_s);
    EXPECT_EQ(window.session().definition.ReferenceFile, chosen);
    EXPECT_EQ(shownText(window, u"ReferenceFile1"_s), QString());  // the summary's box is not filled
    EXPECT_EQ(workspace.settings().folders.DirName(FileKind::Project), QDir(folder).absolutePath());
}

// A variable number that has no value is told of once per asking; the free-text placeholder then gives 0.
TEST(ReportVariables, ANumberWithoutAValueIsToldOf) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    User user;
    user.acknowledges().acknowledges();
    EXPECT_EQ(window.session().catalogue.FormatedValue(21, {.decimals = 2, .withUnit = 0}), u""_s);
    EXPECT_EQ(window.session().catalogue.FormatedValue(1500, {.decimals = 2, .withUnit = 0}),
              formatFixed(0, 2));
    EXPECT_EQ(user.messages,
              (QStringList{u"Data nr 21 is not yet set!"_s, u"Data nr 1500 is not yet set!"_s}));
}

TEST(ReportDefinitions, SelectingHidesTheHelpAndTellsWhetherTheReportIsSaved) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.show();
    EXPECT_TRUE(control(window, u"Arrow"_s).isVisible());
    window.selectDefinition(u"Energy report"_s);
    EXPECT_FALSE(control(window, u"Arrow"_s).isVisible());
    EXPECT_FALSE(control(window, u"SelectHelp"_s).isVisible());
    ReportDefinition saved = window.session().definition;
    ASSERT_EQ(saved.SaveReport, 0);
    saved.SaveReport = 1;
    SaveFile(saved, window.session().SplitSign, window.session().reportFolder() + u"/Saved.QH5Report"_s);
    window.refreshDefinitions();
    window.selectDefinition(u"Saved"_s);
    QStringList shown;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->isVisible()) shown << label->text();
    EXPECT_THAT(shown, Contains(Strings(30384)));  // Saving it in the file
    EXPECT_THAT(shown, Contains(window.reportPath()));
    EXPECT_THAT(shown, testing::Not(Contains(Strings(30385))));

    // A definition whose file has gone hides the compared files; one with a reference file of its own and no
    // further files leaves them as they were, one whose reference is the open project hides them.
    saved.RefFiles = {u"a.QH5"_s};
    SaveFile(saved, window.session().SplitSign, window.session().reportFolder() + u"/Further.QH5Report"_s);
    saved.RefFiles.clear();
    saved.RefFileOption = 0;
    SaveFile(saved, window.session().SplitSign, window.session().reportFolder() + u"/Own.QH5Report"_s);
    window.refreshDefinitions();
    window.selectDefinition(u"Further"_s);
    EXPECT_TRUE(control(window, u"SelectedReport"_s).isVisible());
    window.selectDefinition(u"Own"_s);
    EXPECT_TRUE(control(window, u"SelectedReport"_s).isVisible());
    window.selectDefinition(u"Gone"_s);
    EXPECT_FALSE(control(window, u"SelectedReport"_s).isVisible());
    window.selectDefinition(u"Own"_s);
    EXPECT_FALSE(control(window, u"SelectedReport"_s).isVisible());
    window.selectDefinition(u"Saved"_s);
    EXPECT_FALSE(control(window, u"SelectedReport"_s).isVisible());
}

// Before any definition is read, the template's box and the save folder show their own names, and the
// description line tells of them.
TEST(ReportDefinitions, TheWindowOpensOnTheNamesOfTheTemplateBoxAndTheSaveFolder) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    EXPECT_EQ(shownText(window, u"TempletFileName"_s), u"TempletFileName"_s);
    EXPECT_EQ(shownText(window, u"SaveArea"_s), u"SaveArea"_s);
    EXPECT_EQ(
        shownText(window, u"Description"_s),
        u"The report will be as the word file TempletFileName The result file will not be saved. Do this "
        u"by manually"_s);
    EXPECT_EQ(window.session().definition.ReportName, u"QH5Outfile.doc"_s);
}

namespace {

/// The test definition, whose second diagram's chart definition is no longer in the report folder.
void withAGoneChart(ReportWindow& window) {
    window.session().definition = testDefinition();
    window.session().definition.diagrams[1].NameGraph = u"gone.QH5ReportDiagram"_s;
}

}  // namespace

TEST(ReportDiagrams, ThePanelKeepsItsNameAndNeedsAChartDefinition) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    withAGoneChart(window);
    User user;
    user.inDialog([](QDialog& panel) {
            EXPECT_EQ(shownText(panel, u"MyName"_s), u"electricity"_s);
            // Its chart definition has gone: nothing chosen, and OK waits for a choice.
            EXPECT_EQ(control<QListWidget>(panel, u"Graphlist"_s).currentRow(), -1);
            EXPECT_FALSE(pressOk(panel));
            pressCancel(panel);
        })
        .inDialog([](QDialog& panel) {
            EXPECT_EQ(shownText(panel, u"MyName"_s), u"electricity"_s);  // what the box last held
            control<QListWidget>(panel, u"Graphlist"_s).setCurrentRow(0);
            EXPECT_FALSE(pressOk(panel));  // the name is taken
            type(panel, u"MyName"_s, u"heat"_s);
            EXPECT_TRUE(pressOk(panel));
        })
        .acknowledges();
    window.editDiagram(2);
    window.editDiagram(0);
    ASSERT_EQ(window.session().definition.diagrams.size(), 3u);
    EXPECT_EQ(window.session().definition.diagrams[2].MallNameGraph, u"heat"_s);
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0], Strings(31802).arg(u"electricity"_s));

    // Deleting the first moves the others down, and the button waits for the next choice.
    window.show();
    window.findChild<QStackedWidget*>()->setCurrentIndex(1);
    user.answers(u"Ja"_s);
    auto& list = control<QListWidget>(window, u"DiagramList"_s);
    list.setCurrentRow(0);
    emit list.itemClicked(list.item(0));
    click(window, u"DiagramListDel"_s);
    ASSERT_EQ(window.session().definition.diagrams.size(), 2u);
    EXPECT_EQ(window.session().definition.diagrams[0].MallNameGraph, u"electricity"_s);
    EXPECT_FALSE(control(window, u"DiagramListDel"_s).isEnabled());
    EXPECT_EQ(user.messages.last(), Strings(30378) + u"energy - "_s);
}

// A diagram stored fills the list anew with no row chosen, so "Edit" asks for a choice; a cancel keeps it.
TEST(ReportDiagrams, AStoredDiagramLeavesNoRowChosen) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.show();
    withAGoneChart(window);
    auto& list = control<QListWidget>(window, u"DiagramList"_s);
    User user;
    user.inDialog([](QDialog& panel) { pressCancel(panel); })
        .inDialog([](QDialog& panel) { pressCancel(panel); })
        .inDialog([](QDialog& panel) {
            control<QListWidget>(panel, u"Graphlist"_s).setCurrentRow(0);
            type(panel, u"MyName"_s, u"heat"_s);
            EXPECT_TRUE(pressOk(panel));
        })
        .acknowledges();
    window.editDiagram(1);  // a cancel: the list shows the definition's diagrams
    list.setCurrentRow(1);
    click(window, Strings(30364));  // Edit
    EXPECT_EQ(list.currentRow(), 1);
    click(window, Strings(30364));  // Edit
    EXPECT_EQ(window.session().definition.diagrams[1].MallNameGraph, u"heat"_s);
    EXPECT_EQ(list.currentRow(), -1);
    click(window, Strings(30364));  // Edit
    ASSERT_FALSE(user.messages.isEmpty());
    EXPECT_EQ(user.messages.last(), Strings(30377));
}

// "Del" of the diagrams is given back whenever the diagram panel closes, a diagram chosen or not; the opening
// of the window takes it away again, and a press with nothing chosen deletes nothing.
TEST(ReportDiagrams, DelIsGivenBackWhenTheDiagramPanelCloses) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.session().definition = testDefinition();
    window.show();
    window.findChild<QStackedWidget*>()->setCurrentIndex(1);
    auto& del = control(window, u"DiagramListDel"_s);
    EXPECT_FALSE(del.isEnabled());
    User user;
    user.inDialog([](QDialog& panel) { pressCancel(panel); });
    window.editDiagram(0);
    EXPECT_EQ(control<QListWidget>(window, u"DiagramList"_s).currentRow(), -1);
    EXPECT_TRUE(del.isEnabled());
    const auto before = window.session().definition.diagrams.size();
    click(window, u"DiagramListDel"_s);
    EXPECT_EQ(window.session().definition.diagrams.size(), before);
    window.hide();
    window.show();
    EXPECT_FALSE(del.isEnabled());
}

// Closing a variable's choice leaves the start page for the definition's, and gives "Generate the word file"
// back even while the template named is missing; only a change of the template's name looks for the file.
TEST(ReportWindowPanels, ClosingAChoiceShowsTheDefinitionAndGivesGenerateBack) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.selectDefinition(u"Energy report"_s);
    ReportDefinition missing = window.session().definition;
    missing.TempletFileName = freshFolder() + u"/Missing template.docx"_s;
    SaveFile(missing, window.session().SplitSign, window.session().reportFolder() + u"/Missing.QH5Report"_s);
    window.refreshDefinitions();
    window.show();
    window.selectDefinition(u"Missing"_s);
    QAction* generate = nullptr;
    for (QAction* entry : window.findChildren<QAction*>())
        if (entry->text() == Strings(30361)) generate = entry;  // Generate the word file
    ASSERT_NE(generate, nullptr);
    EXPECT_FALSE(generate->isEnabled());
    auto* pages = window.findChild<QStackedWidget*>();
    ASSERT_EQ(pages->currentIndex(), 0);
    User user;
    user.inDialog([](QDialog& list) {
            click(list, Strings(30945));  // Add
            list.accept();
        })
        .inDialog([](QDialog& choice) { pressCancel(choice); });
    window.showVariables();
    EXPECT_EQ(pages->currentIndex(), 1);
    EXPECT_TRUE(generate->isEnabled());
}

// The empty picture beside the definition is shown when the window opens and hidden by a right press only.
TEST(ReportWindowPanels, TheEmptyPictureHidesAtARightPress) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.show();
    window.findChild<QStackedWidget*>()->setCurrentIndex(1);
    auto& picture = control(window, u"Picture2"_s);
    EXPECT_TRUE(picture.isVisible());
    auto press = [&](Qt::MouseButton button) {
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(4, 4), picture.mapToGlobal(QPointF(4, 4)), button,
                          button, Qt::NoModifier);
        QCoreApplication::sendEvent(&picture, &event);
    };
    press(Qt::LeftButton);
    press(Qt::MiddleButton);
    EXPECT_TRUE(picture.isVisible());
    press(Qt::RightButton);
    EXPECT_FALSE(picture.isVisible());
}

// A name typed enables Ok only with a chart chosen, and only a free name does; a taken one never disables it.
TEST(ReportDiagrams, ANewNameEnablesOkOnlyWithAChartChosen) {
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    withAGoneChart(window);
    User user;
    user.inDialog([](QDialog& panel) {
        auto& charts = control<QListWidget>(panel, u"Graphlist"_s);
        QWidget& ok = *panel.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        auto& name = control<QLineEdit>(panel, u"MyName"_s);  // each text whole, as a paste gives it
        name.setText(u"cooling"_s);
        EXPECT_FALSE(ok.isEnabled()) << "no chart chosen";
        charts.setCurrentRow(0);
        // The chosen row has enabled Ok; put back, Ok shows what the name box alone does.
        ok.setEnabled(false);
        name.setText(u"[Heat]"_s);  // a template variable's name
        EXPECT_FALSE(ok.isEnabled());
        name.setText(u"electricity"_s);  // a diagram's
        EXPECT_FALSE(ok.isEnabled());
        name.setText(u"Electricity"_s);  // names compare case and all
        EXPECT_TRUE(ok.isEnabled());
        name.setText(u"electricity"_s);
        EXPECT_TRUE(ok.isEnabled()) << "the check never disables";
        pressCancel(panel);
    });
    window.editDiagram(2);
}

TEST(ReportDiagrams, TheListsChartButtonReadsChartInEnglishAndDoesNothing) {
    const InEnglish english;
    TestWorkspace workspace;
    ReportWindow window(workspace, {}, nullptr);
    window.session().definition = testDefinition();
    window.show();
    auto* pages = window.findChild<QStackedWidget*>();
    pages->setCurrentIndex(1);
    User user;  // a window opened by the button would fail the test
    EXPECT_EQ(shownText(window, u"ShowChart"_s), u"CHART"_s);
    click(window, u"ShowChart"_s);
    EXPECT_EQ(window.session().definition.diagrams.size(), testDefinition().diagrams.size());
    EXPECT_EQ(pages->currentIndex(), 1);
}

TEST(ReportDiagrams, TheChartEditorStandsBesideTheDialogOnceAndLoadsTheChosenChart) {
    TestWorkspace workspace;
    const QDir reports(workspace.settings().folders.DirName(FileKind::Reports));
    for (const QString& name : {u"first"_s, u"second"_s})
        saveChartDefinition(reports.filePath(name + u".QH5ReportDiagram"_s), Graph(), Legends(),
                            FileReader());
    std::unique_ptr<QWidget> panel(panelOn<DiagramDialog>(workspace, 1));
    panel->show();
    auto& charts = control<QListWidget>(*panel, u"Graphlist"_s);
    ASSERT_EQ(charts.count(), 3) << "the diagram's own bars and the two definitions";
    const auto editors = [&] { return panel->findChildren<GraphOption*>(); };
    charts.setCurrentRow(1);
    click(*panel, Strings(31801));  // Options
    ASSERT_EQ(editors().size(), 1);
    GraphOption& editor = *editors().first();
    EXPECT_TRUE(editor.isVisible());
    EXPECT_FALSE(editor.isModal());
    EXPECT_TRUE(panel->isEnabled());
    EXPECT_TRUE(editor.FileToLoad.endsWith(charts.item(1)->text()));

    // A second opening while it is open loads the other chart into the same editor.
    charts.setCurrentRow(2);
    click(*panel, Strings(31801));
    ASSERT_EQ(editors().size(), 1);
    EXPECT_EQ(editors().first(), &editor);
    EXPECT_TRUE(editor.FileToLoad.endsWith(charts.item(2)->text()));

    // Closed, it is gone, and the list still shows the chosen chart.
    editor.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(editors().isEmpty());
    EXPECT_EQ(charts.currentRow(), 2);

    // A chart definition saved meanwhile joins the list when a double click on the panel prepares it again.
    saveChartDefinition(reports.filePath(u"third.QH5ReportDiagram"_s), Graph(), Legends(), FileReader());
    EXPECT_EQ(charts.count(), 3);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(panel.get(), &twice);
    EXPECT_EQ(charts.count(), 4);
}

// The report generator's own texts read as the window gives them, in every language.
TEST(ReportVariables, TheWindowsTextsAreTheSameInEveryLanguage) {
    for (const char* language : shippedLanguages) {
        InLanguage scope(language, ',');
        TestWorkspace workspace;
        std::unique_ptr<QWidget> list(panelOn<VariableListDialog>(workspace));
        std::unique_ptr<QWidget> choice(panelOn<VariableSelectDialog>(workspace, 6));
        const auto texts = [](const QWidget& window) {
            QStringList all;
            for (const auto* label : window.findChildren<QLabel*>()) all << label->text();
            for (const auto* button : window.findChildren<QAbstractButton*>()) all << button->text();
            return all;
        };
        EXPECT_THAT(texts(*list), Contains(u"Variable List ( Variable name - Description )"_s)) << language;
        EXPECT_THAT(texts(*list), Contains(u"Copy Variable name"_s)) << language;
        EXPECT_THAT(texts(*choice), Contains(u"Value per m2"_s)) << language;
        EXPECT_THAT(texts(*list), Contains(u"OK"_s)) << language;
        EXPECT_THAT(texts(*choice), IsSupersetOf({u"Ok"_s, u"Cancel"_s})) << language;
        // The catalogue's groups and the stored runs' staples keep their own names.
        const auto lists = choice->findChildren<QListWidget*>();
        EXPECT_EQ(lists[0]->item(2)->text(), u"Economy"_s) << language;
        lists[0]->setCurrentRow(4);
        emit lists[0]->itemClicked(lists[0]->item(4));
        EXPECT_EQ(lists[1]->item(11)->text(), u"Staple nr 12"_s) << language;
    }
}

// The generator's fixed English words stand spelt right in every language.
TEST(ReportTexts, TheGeneratorsFixedWordsAreSpeltRightInEveryLanguage) {
    for (const char* language : shippedLanguages) {
        const InLanguage shown(language, ',');
        EXPECT_EQ(Strings(30394), u"Object to refer to"_s) << language;
        EXPECT_EQ(Strings(30398), u"Do you want to delete file ref:"_s) << language;
        EXPECT_EQ(Strings(30366), u"Compare files"_s) << language;
        EXPECT_EQ(Strings(30368), u"Template file"_s) << language;
        EXPECT_EQ(Strings(30845), u"Do you want to delete equation nr %1 (%2)"_s) << language;
        EXPECT_EQ(Strings(30847), u"you have to change the name of parameter nr %1 (%2) it is too short."_s)
            << language;
        EXPECT_EQ(Strings(22455), u"can't handle more than 32 files"_s) << language;
        // The variable list's words.
        EXPECT_EQ(Strings(30784), u"Type of variables"_s) << language;
        EXPECT_EQ(Strings(31813), u"Variable nr"_s) << language;
        EXPECT_EQ(Strings(31819), u"You must first select a variable"_s) << language;
        EXPECT_EQ(Strings(30822),
                  u"You have change a variable name that is referred from a graph. Do you want to "
                  u"refer to this variable with a new name?"_s)
            << language;
        EXPECT_EQ(Strings(30922),
                  u"You can't use the %1 sign in this name. %1 is the character that split strings "
                  u"apart (You can change it in options)"_s)
            << language;
        EXPECT_EQ(Strings(31811), u"Variable List ( Variable name - Description )"_s) << language;
        EXPECT_EQ(Strings(31794), u"This sign is found in a variable name please change!"_s) << language;
        EXPECT_EQ(Strings(30834), u"   Here you can select the figures from the multi economic analysis"_s)
            << language;
        // The generator's file words and the reference list's economy.
        EXPECT_EQ(Strings(30371), u"Name of report file"_s) << language;
        EXPECT_EQ(Strings(30385), u"You must save the report from word to appropriate filename."_s)
            << language;
        EXPECT_TRUE(Strings(30930).endsWith(u"Do this by manually"_s)) << language;
        EXPECT_EQ(Strings(31803), u"Reference file in Economy"_s) << language;
    }
}

namespace {

/// A definition of 600 free texts, each named for its number.
void giveFreeTexts(ReportSession& session) {
    session.definition.freeTexts.resize(600);
    for (int n = 1; n <= 600; ++n)
        session.definition.freeTexts[std::size_t(n) - 1].text = u"text %1"_s.arg(n);
}

const DisplayParameters withUnit{
    .timePart = 1, .areaBasis = 1, .quantityKind = 1, .magnitude = 0, .decimals = 1, .withUnit = 1};

}  // namespace

// Number 1500 + n is free text n, past the catalogue's 2000 too: a definition holds up to 999 of them.
TEST(ReportFreeTexts, NumberFifteenHundredAndNIsFreeTextN) {
    TestWorkspace workspace;
    ReportSession session(workspace);
    giveFreeTexts(session);
    EXPECT_EQ(session.catalogue.FormatedValue(1501, withUnit), u"text 1 "_s);
    EXPECT_EQ(session.catalogue.FormatedValue(2100, withUnit), u"text 600 "_s);
    EXPECT_EQ(session.catalogue.FormatedValue(2100, {.withUnit = 0}), u"text 600"_s);
    EXPECT_EQ(session.catalogue.VariableValue(u"QH5¤¤2100111111"_s), u"text 600 "_s);
}

// A number with no text in the definition, beyond the 999 a definition can hold too, gives an empty text.
TEST(ReportFreeTexts, ANumberWithoutATextGivesNone) {
    TestWorkspace workspace;
    ReportSession session(workspace);
    giveFreeTexts(session);
    for (const int number : {2101, 2499, 2500, 9999})
        EXPECT_EQ(session.catalogue.FormatedValue(number, {.withUnit = 0}), QString()) << number;
}

// A page's header shows the free texts of the report window that is open, and none while it is closed.
TEST(ReportFreeTexts, APageHeaderShowsThoseOfTheOpenReportWindow) {
    TestWorkspace workspace;
    const HeaderValue header = headerValueOf(workspace);
    EXPECT_EQ(header(2100, 1), u" "_s);
    {
        ReportWindow window(workspace, {}, nullptr);
        giveFreeTexts(window.session());
        window.show();
        EXPECT_EQ(header(1502, 1), u"text 2 "_s);
        EXPECT_EQ(header(2100, 1), u"text 600 "_s);
    }
    EXPECT_EQ(header(1502, 1), u" "_s);
}

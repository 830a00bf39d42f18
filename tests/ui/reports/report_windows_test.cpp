#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <QListWidget>
#include <optional>
#include <tuple>
#include "core/number_input.h"

#include <QStackedWidget>
#include "core/number_format.h"
#include "core/texts.h"
#include "exchange/report_document.h"
#include "exchange/reports/report_reception.h"
#include "project/project.h"
#include "results/run.h"
#include "support/buildings/buildings.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/user.h"
#include "ui/reports/report_panels.h"
#include "ui/reports/report_pictures.h"
#include "ui/reports/report_window.h"
#include "ui/reports/variable_panels.h"

using namespace Qt::StringLiterals;
using testing::Contains;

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
        // Heat and electricity per m², cut to one decimal, as the results give them for the whole building.
        auto perM2 = [&](Term term) {
            return formatFixed(std::floor(yearlyKwh(*workspace.run(), term) / area * 10 + 1e-6) / 10, 1);
        };
        EXPECT_THAT(paragraphs, Contains(u"Heated floor area: "_s + formatNumber(area, u"0") +
                                         u" m² of the building."_s));
        EXPECT_THAT(paragraphs, Contains(u"Project: Kv. Björken"_s));
        EXPECT_THAT(paragraphs, Contains(perM2(Term::TotalHeat) + u" kWh/m²,"_s + Strings(10024)));
        EXPECT_THAT(paragraphs, Contains(perM2(Term::ElTotal) + u" kWh/m²,"_s + Strings(10024)));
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

// The type offers all four kinds, and the help shows the catalogue's help with the value labelled after it.
TEST(ReportVariableChoice, OffersEveryTypeAndLabelsTheValueUnderTheHelp) {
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
    for (const int caption : {30802, 30803, 30804, 30805}) {
        const auto buttons = dialog->findChildren<QAbstractButton*>();
        const auto button = std::ranges::find(buttons, Strings(caption), &QAbstractButton::text);
        ASSERT_NE(button, buttons.end()) << caption;
        EXPECT_TRUE((*button)->isVisible()) << caption;
    }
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

#include "ui/loads/schedule/schedule_editor.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <tuple>

#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "project/hvac/schedule_editing.h"
#include "project/hvac/schedule_templates.h"
#include "project/loads/load_input.h"
#include "results/run.h"
#include "support/common/sandbox.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "support/gui/steps.h"
#include "through_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/loads/schedule/change_dialog.h"
#include "ui/loads/schedule/copy_schedule_dialog.h"
#include "ui/loads/schedule/edit_schedule.h"
#include "ui/loads/schedule/pattern_dialog.h"
#include "ui/loads/schedule/scale_dialog.h"
#include "ui/loads/schedule/schedule_view.h"
#include "ui/loads/schedule/template_dialog.h"

namespace {

using Points = std::vector<SchedulePoint>;

void drag(QDialog& editor, SchedulePoint from, SchedulePoint to) {
    editor.show();
    auto& graph = static_cast<ScheduleView&>(control(editor, "graf"));
    const QPointF start = graph.positionOf(from), end = graph.positionOf(to);
    mouse(graph, QEvent::MouseButtonPress, start);
    mouse(graph, QEvent::MouseMove, end);
    mouse(graph, QEvent::MouseButtonRelease, end);
}

void pickFromMenu(QDialog& editor, int caption) {
    editor.show();
    for (QAction* entry : editor.findChildren<QAction*>())
        if (entry->text() == Strings(caption)) return entry->trigger();
    FAIL() << "no menu entry " << caption;
}

/// Takes `step` in the window of kind `Tool` that `open` leaves open beside the editor.
template <class Tool>
void besideEditor(QDialog& editor, const std::function<void()>& open, const Step& step) {
    editor.show();
    open();
    for (auto* tool : editor.findChildren<Tool*>())
        if (tool->isVisible()) {
            EXPECT_FALSE(tool->isModal());
            step(*tool);
            EXPECT_FALSE(tool->isVisible()) << "left open";
            return;
        }
    FAIL() << "the window did not open";
}

void openSettings(QDialog& editor, const Step& step) {
    besideEditor<ScheduleOptionsDialog>(
        editor,
        [&] {
            for (QAction* entry : editor.findChildren<QAction*>())
                if (entry->text() == Strings(314)) entry->trigger();
        },
        step);
}

void addChange(QDialog& editor, const Step& step) {
    besideEditor<ChangeDialog>(
        editor, [&] { click(editor, "Lägg till en förändring"); }, step);
}

void openPattern(QDialog& editor, const Step& step) {
    besideEditor<PatternDialog>(
        editor, [&] { pickFromMenu(editor, 2270); }, step);
}

/// `path`, made an empty file: a schedule is stored only over a file that is there.
QString existingFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

struct ScheduleEditor : testing::Test {
    ProgramSettings settings;
    PowerSche editor{dayAndNightLevels(4, 1), {.quantity = {"Effekt", "W/m²"}}, {}, settings, nullptr};
    const Points& points = editor.draft().Mat;

    /// The list of templates that an entry of the archive menu opens.
    TemplateDialog& archive(int command) {
        pickFromMenu(editor, command);
        for (auto* shown : editor.findChildren<TemplateDialog*>())
            if (shown->isVisible()) return *shown;
        throw std::runtime_error("the archive did not open");
    }
};

}  // namespace

TEST_F(ScheduleEditor, TheMouseMovesAddsAndRemoves) {
    // The schedule's time step of 5 reads as 5 hours, so the mouse moves in steps of 50 minutes, and in
    // steps of a tenth of the axis, whose top is 10.
    drag(editor, {700, 4}, {700, 6.1f});
    drag(editor, {480, 3}, {421, 3});
    drag(editor, {1080, 3}, {100, 3});
    EXPECT_EQ(points, (Points{{0, 1}, {400, 6}, {400, 1}, {1440, 1}})) << "a switch stops at its neighbour";
    click(editor, "Mode1");
    drag(editor, {1210, 2.05f}, {1210, 2.05f});
    click(editor, "Mode2");
    drag(editor, {400, 5}, {400, 5});
    EXPECT_EQ(points, (Points{{0, 1}, {400, 6}, {1200, 2}, {1440, 2}}));
}

// The graph lies on light orange; with six switches the end of the day stands under the other times.
TEST_F(ScheduleEditor, TheGraphLiesOnLightOrangeAndTheEndOfTheDayStandsAmongTheTimes) {
    editor.draft().Mat = {{0, 1}, {60, 2}, {120, 3}, {180, 4}, {240, 5}, {300, 6}, {360, 7}, {1440, 7}};
    editor.show();
    editor.refresh();
    const auto leftOf = [this](const QString& name) {
        return control(editor, name).mapTo(&editor, QPoint()).x();
    };
    EXPECT_EQ(shownText(editor, "time_l7"), "24:00");
    EXPECT_EQ(leftOf("time_l7"), leftOf("time_l0"));
    auto& graph = static_cast<ScheduleView&>(control(editor, "graf"));
    const QImage drawn = graph.grab().toImage();
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 6, drawn.height() / 2), QColor(255, 192, 128))
        << "right of the plot";
}

// The modes are three buttons, the chosen one red, and the graph's mode label names Add and Remove.
TEST_F(ScheduleEditor, TheModeChosenIsTheRedButtonAndTheLabelNamesIt) {
    editor.show();
    const auto red = [this](const char* button) {
        return control(editor, button).palette().color(QPalette::Button) == QColor(255, 0, 0);
    };
    EXPECT_TRUE(red("Mode0"));
    EXPECT_FALSE(control(editor, "Graph_mode").isVisible());
    EXPECT_EQ(shownText(editor, "Mode1"), "&Lägg till");
    click(editor, "Mode1");
    EXPECT_TRUE(red("Mode1"));
    EXPECT_FALSE(red("Mode0"));
    EXPECT_TRUE(control(editor, "Graph_mode").isVisible());
    EXPECT_EQ(shownText(editor, "Graph_mode"), "Lägg till");
    click(editor, "Mode2");
    EXPECT_EQ(shownText(editor, "Graph_mode"), "Ta bort");
    EXPECT_TRUE(helpsIn(editor).isEmpty()) << "no help beside the modes";
    click(editor, "Mode0");
    EXPECT_TRUE(red("Mode0"));
    EXPECT_FALSE(control(editor, "Graph_mode").isVisible());
    // In the list view Normal and Add only reword the label; Remove acts as in the graph view.
    pickFromMenu(editor, 2274);
    click(editor, "Mode1");
    EXPECT_TRUE(red("Mode0"));
    EXPECT_FALSE(control(editor, "Graph_mode").isVisible());
    click(editor, "Mode2");
    EXPECT_TRUE(red("Mode2"));
    EXPECT_TRUE(control(editor, "Graph_mode").isVisible());
    EXPECT_EQ(shownText(editor, "Graph_mode"), "Ta bort");
    click(editor, "Mode0");
    EXPECT_TRUE(red("Mode2"));
    EXPECT_TRUE(control(editor, "Graph_mode").isVisible());
    EXPECT_EQ(shownText(editor, "Graph_mode"), Strings(468));
}

// A load schedule's settings start with the off level at 1, lighting in summer too.
TEST_F(ScheduleEditor, TheOffLevelStartsAtOne) {
    openSettings(editor, [](QDialog& settings) {
        EXPECT_EQ(shownText(settings, "offeff"), "1");
        settings.reject();
    });
}

// A fan's axis runs to 1.2, whatever the schedule held.
TEST(FanSchedule, TheAxisRunsTo1Point2) {
    ProgramSettings settings;
    Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = true;
    fan.MaxEVärde = 20;
    PowerSche editor{fan, {.quantity = {"Luftflöde", "l/s·m²"}}, {}, settings, nullptr};
    EXPECT_FLOAT_EQ(editor.draft().MaxEVärde, 1.2f);
    EXPECT_FALSE(editor.draft().MaxEVärdeAuto);
}

TEST_F(ScheduleEditor, SettingsKeepWhatWasTypedAndTakeEffectAtOnce) {
    const Points drawn = points;
    editor.draft().MaxEVärdeAuto = true;
    User user;
    openSettings(editor, [&](QDialog& settings) {
        EXPECT_EQ(shownText(settings, "maxv"), "0");
        EXPECT_EQ(shownText(settings, "gridtid"), "5");
        EXPECT_FALSE(control<QCheckBox>(settings, "onoff").isEnabled());
        EXPECT_TRUE(control<QCheckBox>(settings, "MaxVAuto").isChecked());
        type(settings, "maxv", "12");
        EXPECT_EQ(editor.draft().MaxEVärde, 12);
        EXPECT_FALSE(editor.draft().MaxEVärdeAuto) << "a typed top switches the automatic one off";
        for (const char* refused : {"1e39", "1,234.5"}) {
            type(settings, "maxv", refused);
            EXPECT_EQ(editor.draft().MaxEVärde, 12) << refused;
            EXPECT_FALSE(control<QLineEdit>(settings, "maxv").toolTip().isEmpty()) << refused;
        }
        type(settings, "maxv", "12");
        type(settings, "gridtid", "0:15");
        type(settings, "offeff", "3");
        pressCancel(settings);
    });
    EXPECT_EQ(editor.draft().MaxEVärde, 12) << "Cancel keeps a typed top";
    EXPECT_EQ(points, drawn) << "the off level is the editor's own";

    openSettings(editor, [&](QDialog& settings) {
        EXPECT_EQ(shownText(settings, "maxv"), "12");
        EXPECT_EQ(shownText(settings, "gridtid"), "0:15");
        EXPECT_EQ(shownText(settings, "offeff"), "3");
        click(settings, "MaxVAuto");
        pressOk(settings);
    });
    EXPECT_TRUE(editor.draft().MaxEVärdeAuto);
    drag(editor, {480, 3}, {511, 3});
    EXPECT_EQ(points[1].time, 510) << "a quarter of an hour gives steps of two and a half minutes";
}

// The automatic top starts ticked, so OK on untouched settings gives a schedule with a typed top the
// automatic one again. The resolution is shown as typed and changes nothing.
TEST_F(ScheduleEditor, UntouchedSettingsKeepTheAxisAutomaticAndTheResolutionChangesNothing) {
    editor.draft().MaxEVärde = 12;
    editor.draft().MaxEVärdeAuto = false;
    const float levelStep = editor.draft().UppEVärde;
    User user;
    openSettings(editor, confirmed([](QDialog&) {}));
    EXPECT_TRUE(editor.draft().MaxEVärdeAuto);

    openSettings(editor, confirmed([&](QDialog& settings) {
                     EXPECT_EQ(shownText(settings, "MaxVGrid"), "1");
                     type(settings, "MaxVGrid", "5");
                     choose(settings, "MaxVGridSort", 1);
                     type(settings, "maxv", "7");
                 }));
    EXPECT_EQ(editor.draft().UppEVärde, levelStep);
    EXPECT_EQ(editor.draft().MaxEVärde, 7);
    EXPECT_FALSE(editor.draft().MaxEVärdeAuto);
}

TEST_F(ScheduleEditor, TypedPointsAndTools) {
    User user;
    type(editor, "time_l1", "19x:30");
    user.answers("Nej");
    EXPECT_FALSE(pressOk(editor));
    click(editor, "Sortera");
    EXPECT_EQ(points, (Points{{0, 1}, {1080, 1}, {1170, 4}, {1440, 1}}));

    addChange(editor, confirmed([](QDialog& change) {
                  click(change, "AdFo_samma");
                  type(change, "AdFoTime0", "22");
              }));
    user.inDialog(confirmed([](QDialog& removal) { chooseRow(removal, "RPo_List", 1); }));
    click(editor, "Ta bort en förändring");
    user.inDialog(confirmed([](QDialog& scale) { type(scale, "scalMax1", "10"); }));
    pickFromMenu(editor, 2271);
    EXPECT_EQ(points, (Points{{0, 2}, {1170, 10}, {1320, 2}, {1440, 2}}));
}

// The table takes a time as it is typed, a sign, an hour past the day or letters too, and leaves an order
// that is out of the day to the sort; a time beyond any the schedule holds counts as midnight.
TEST_F(ScheduleEditor, TheTableStoresATimeAsTyped) {
    for (auto [typed, minutes] :
         {std::pair{"-1:00", -60.0f}, {"25", 1500.0f}, {"8,5", 510.0f}, {"7h:15", 435.0f}, {"1000", 0.0f}}) {
        type(editor, "time_l1", typed);
        EXPECT_EQ(points[1].time, minutes) << typed;
    }
}

// "Same as before midnight" moves the level after midnight only for a change later than every one in the day;
// a time before the day is refused. The list of changes gives bare numbers.
TEST_F(ScheduleEditor, AChangeSetsTheMidnightLevelOnlyAsTheLastOfTheDay) {
    editor.draft().Mat.front().level = editor.draft().Mat.back().level = 2;
    User user;
    addChange(editor, confirmed([](QDialog& change) {
                  type(change, "AdFoTime0", "12");
                  type(change, "AdFoEff0", "3");
                  click(change, "AdFo_samma");
              }));
    EXPECT_EQ(points, (Points{{0, 2}, {480, 4}, {720, 3}, {1080, 1}, {1440, 2}}));

    // A negative level, then a negative level after midnight, then a time after the day: each is refused
    // beside its field, in that order.
    addChange(editor, [](QDialog& change) {
        click(change, "AdFo_samma");
        type(change, "AdFoTime0", "25");
        for (auto [field, typed, note] : {std::tuple{"AdFoEff0", "-1", "ErrorViewSh0"},
                                          {"AdFoEff0", "3", "ErrorViewSh6"},
                                          {"AdFoEff_0_0", "-2", "ErrorViewSh1"},
                                          {"AdFoEff_0_0", "2", "ErrorViewSh6"}}) {
            type(change, field, typed);
            EXPECT_FALSE(pressOk(change));
            EXPECT_FALSE(control(change, note).isHidden()) << field << " " << typed;
        }
        pressCancel(change);
    });
    EXPECT_EQ(points.size(), 5U);

    QStringList entries;
    user.inDialog(cancelled([&](QDialog& removal) {
        const auto& list = control<QTreeWidget>(removal, "RPo_List");
        for (int row = 0; row < list.topLevelItemCount(); ++row) entries << list.topLevelItem(row)->text(0);
    }));
    click(editor, "Ta bort en förändring");
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], Strings(2363) + "2,00");
    EXPECT_EQ(entries[1], Strings(2364) + "08:00" + Strings(2365) + "04,00");
}

// With "Same as before midnight" ticked, a typed time or level later than every change inside the day, in
// order or not, is written into the level after midnight, where it stays while the time is made earlier
// again. The window opens again with what it held, a level that OK refused too.
TEST_F(ScheduleEditor, TheLevelAfterMidnightTakesACopyOfALastChange) {
    editor.draft().Mat = {{0, 1}, {1200, 3}, {600, 4}, {1440, 1}};
    addChange(editor, [](QDialog& change) {
        click(change, "AdFo_samma");
        type(change, "AdFoTime0", "15");
        type(change, "AdFoEff0", "6");
        EXPECT_EQ(control<QLineEdit>(change, "AdFoEff_0_0").text(), "1") << "15:00 is before 20:00";
        type(change, "AdFoTime0", "21");
        type(change, "AdFoEff0", "-1");
        EXPECT_EQ(control<QLineEdit>(change, "AdFoEff_0_0").text(), "-1");
        type(change, "AdFoEff0", "5");
        type(change, "AdFoTime0", "7");
        EXPECT_EQ(control<QLineEdit>(change, "AdFoEff_0_0").text(), "5") << "the copy stays";
        type(change, "AdFoEff0", "-2");
        EXPECT_FALSE(pressOk(change));
        pressCancel(change);
    });
    addChange(editor, confirmed([](QDialog& change) {
                  EXPECT_EQ(control<QLineEdit>(change, "AdFoTime0").text(), "07:00");
                  EXPECT_EQ(control<QLineEdit>(change, "AdFoEff0").text(), "-2");
                  type(change, "AdFoEff0", "2");
              }));
    EXPECT_EQ(points, (Points{{0, 1}, {420, 2}, {1200, 3}, {600, 4}, {1440, 1}}));
}

// The editor stays in use beside the window for adding a change, whose OK adds to the schedule as it is then.
TEST_F(ScheduleEditor, AChangeIsAddedToTheScheduleAsItStandsAtOk) {
    addChange(editor, [this](QDialog& change) {
        click(editor, "+");
        type(change, "AdFoTime0", "12");
        type(change, "AdFoEff0", "3");
        EXPECT_TRUE(pressOk(change));
    });
    const Points edited{{0, 1}, {480, 4}, {720, 3}, {1080, 1}, {1110, 2}, {1440, 1}};
    EXPECT_EQ(points, edited);

    // The editor comes back to the front as the change's window closes, and again after another window was
    // used, hidden and shown: what it holds unconfirmed stays, as long as the editor is open.
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&editor, &activated);
    editor.hide();
    editor.show();
    QCoreApplication::sendEvent(&editor, &activated);
    QCoreApplication::processEvents();
    EXPECT_EQ(points, edited) << "the editor's edits are kept while it comes back to the front";
}

// A fan's change is a state in its own frame, and leaves the state after midnight as it was.
TEST(ScheduleChange, AFansChangeIsAStateAndLeavesMidnightAlone) {
    Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = 1;
    ChangeDialog dialog(fan, {"Fläkt", ""}, nullptr);
    dialog.show();
    EXPECT_TRUE(std::ranges::any_of(dialog.findChildren<QGroupBox*>(),
                                    [](const QGroupBox* frame) { return frame->title() == "Fläktstatus"; }));
    type(dialog, "AdFoTime0", "22");
    click(dialog, "AdFo_fan2");
    click(dialog, "AdFo_samma");
    EXPECT_TRUE(pressOk(dialog));
    const Points& points = dialog.draft().Mat;
    ASSERT_EQ(points.size(), 5U);
    EXPECT_EQ(points[0], (SchedulePoint{0, fanHygieneFlow})) << "the night after midnight is as it was";
    EXPECT_EQ(points[3], (SchedulePoint{1320, fanFullSpeed}));

    // With no state chosen, a new change has the hygiene flow.
    ChangeDialog first(fan, {"Fläkt", ""}, nullptr);
    first.show();
    for (const char* state : {"AdFo_fan0", "AdFo_fan2"})
        EXPECT_FALSE(control<QRadioButton>(first, state).isChecked()) << state;
    type(first, "AdFoTime0", "12");
    EXPECT_TRUE(pressOk(first));
    EXPECT_EQ(first.draft().Mat[2], (SchedulePoint{720, fanHygieneFlow}));
}

// Sorting is offered from two changes on, on a panel that is red, and warns, while they are out of order and
// is grey otherwise; "-" is there while there is a last change to take away. The start and end of the day are
// fixed.
TEST_F(ScheduleEditor, TheTableTakesANegativeLevelThatOkMakesNought) {
    type(editor, "eff_l1", "-3");
    EXPECT_EQ(points[1].level, -3);
    ASSERT_TRUE(pressOk(editor));
    EXPECT_EQ(points[1].level, 0);
}

// The panel keeps its mark "OSORTERAT !" whether or not the changes are in order: its colour tells which.
TEST_F(ScheduleEditor, SortingIsOfferedFromTwoChangesAndTurnsRedOutOfOrder) {
    editor.show();
    QWidget& sorting = control(editor, "sorteraf");
    const auto ground = [&] { return sorting.palette().color(QPalette::Window); };
    EXPECT_TRUE(sorting.isVisible());
    EXPECT_EQ(ground(), QColor(192, 192, 192));
    EXPECT_TRUE(control(editor, "sortl").isVisible()) << "the mark stands on a grey panel too";
    type(editor, "time_l1", "19:30");
    EXPECT_EQ(ground(), QColor(255, 0, 0));
    EXPECT_TRUE(control(editor, "sortl").isVisible());
    click(editor, Strings(16059));  // Sort
    EXPECT_EQ(ground(), QColor(192, 192, 192));
    EXPECT_TRUE(control(editor, "sortl").isVisible());

    const QColor yellow(255, 255, 0);
    EXPECT_EQ(control(editor, "time_l0").palette().color(QPalette::Base), yellow);
    EXPECT_EQ(control(editor, "time_l3").palette().color(QPalette::Base), yellow);
    EXPECT_NE(control(editor, "time_l1").palette().color(QPalette::Base), yellow);

    click(editor, "-");
    EXPECT_FALSE(sorting.isVisible()) << "one change is always in order";
    click(editor, "-");
    EXPECT_EQ(points, (Points{{0, 1}, {1440, 1}}));
    for (QPushButton* button : editor.findChildren<QPushButton*>())
        if (button->text() == "-") {
            EXPECT_FALSE(button->isVisible());
        }
}

// Nought for both levels, or for the one level of a flat schedule, is refused by a note beside the box, and
// the window stays open for another value.
TEST_F(ScheduleEditor, RescalingShowsTheLevelsWithThreeDecimalsAndRefusesNoughtBesideThem) {
    User user;
    const auto refused = [](QDialog& scale, const QString& note) {
        EXPECT_FALSE(pressOk(scale));
        EXPECT_TRUE(control(scale, note).isVisible()) << note.toStdString();
        pressCancel(scale);
    };
    user.inDialog([&](QDialog& scale) {
        EXPECT_EQ(shownText(scale, "scalMax0"), "4,000");
        EXPECT_EQ(shownText(scale, "scalMax1"), "4,000");
        EXPECT_EQ(shownText(scale, "scalMin1"), "1,000");
        EXPECT_TRUE(captionsIn(scale).contains("Maxvärdet på schemat är nu"));
        type(scale, "scalMax1", "0");
        type(scale, "scalMin1", "0");
        refused(scale, "ErrorViewSh4");
    });
    pickFromMenu(editor, 2271);
    editor.draft().Mat = {{0, 2.5f}, {480, 2.5f}, {1440, 2.5f}};
    user.inDialog([&](QDialog& scale) {
        EXPECT_EQ(scale.findChild<QWidget*>("scalMin1"), nullptr) << "a flat schedule takes one new value";
        EXPECT_EQ(shownText(scale, "scalMax1"), "2,500");
        EXPECT_TRUE(captionsIn(scale).contains("Värdet på schemat är nu"));
        type(scale, "scalMax1", "0");
        refused(scale, "ErrorViewSh5");
    });
    pickFromMenu(editor, 2271);
}

// The lists' read-outs hold "00:00" and "00" until the pointer first tells them what to show; the interval's
// power is in W/m2, and the change reads from, to, at. The graph's entry does not bring the table back.
TEST_F(ScheduleEditor, TheListsReadOutsStartFromTheirFirstTextsAndReadFromToAt) {
    editor.show();
    pickFromMenu(editor, 2274);
    for (const char* box : {"twv0", "twv1", "twv3", "twv4", "twv5"})
        EXPECT_EQ(shownText(editor, box), "00:00") << box;
    EXPECT_EQ(shownText(editor, "twv2"), "00");
    const QStringList captions = captionsIn(editor);
    EXPECT_TRUE(captions.contains("W/m2")) << captions.join('|').toStdString();
    const auto topOf = [this](const QString& name) {
        return control(editor, name).mapTo(&editor, QPoint()).y();
    };
    EXPECT_LT(topOf("twv4"), topOf("twv5"));
    EXPECT_LT(topOf("twv5"), topOf("twv3"));
    pickFromMenu(editor, 2273);
    EXPECT_TRUE(control(editor, "Lista0").isVisible()) << "the graph's entry has no action of its own";
}

TEST_F(ScheduleEditor, TheListShowsFifteenIntervalsAtATimeAndReadsOutTheOneClicked) {
    const auto lines = [this](const char* list) {
        return control<QTreeWidget>(editor, list).topLevelItemCount();
    };
    const auto line = [this](const char* list, int row) {
        return control<QTreeWidget>(editor, list).topLevelItem(row)->text(0);
    };
    const auto withSwitches = [this](int count) {
        Points hourly;
        for (int point = 0; point <= count; ++point) hourly.push_back({point * 60.f, point + 0.5f});
        hourly.push_back({1440, count + 0.5f});
        editor.draft().Mat = hourly;
        editor.refresh();
    };
    pickFromMenu(editor, 2274);
    withSwitches(15);
    EXPECT_EQ(lines("Lista1"), 16);
    EXPECT_EQ(lines("Lista0"), 17);
    EXPECT_EQ(line("Lista0", 16), "24:00");
    EXPECT_EQ(line("Lista1", 1), "1,5");
    EXPECT_FALSE(control<QScrollBar>(editor, "ListaSett").isVisible());

    withSwitches(20);
    auto& scroll = control<QScrollBar>(editor, "ListaSett");
    EXPECT_TRUE(scroll.isVisible());
    EXPECT_EQ(scroll.maximum(), 6) << "as far as the last interval and 24:00";
    scroll.setValue(6);
    EXPECT_EQ(lines("Lista1"), 15);
    EXPECT_EQ(line("Lista1", 0), "6,5");
    EXPECT_EQ(line("Lista0", 15), "24:00");

    scroll.setValue(0);
    EXPECT_EQ(control<QLabel>(editor, "Tm").text(), "");
    chooseRow(editor, "Lista1", 3);
    EXPECT_EQ(control<QLabel>(editor, "Tm").text(), "0") << "the running count of points, never moved";
    EXPECT_EQ(shownText(editor, "twv0"), "03:00");
    EXPECT_EQ(shownText(editor, "twv1"), "04:00");
    type(editor, "twv2", "7");
    chooseRow(editor, "Lista1", 0);
    type(editor, "twv2", "2");
    EXPECT_EQ(points[3].level, 7);
    EXPECT_EQ(points[0].level, 2);
    EXPECT_EQ(points[1].level, 1.5f);
    // A click on a time changes nothing: the times are read out by pointing at them.
    chooseRow(editor, "Lista0", 5);
    EXPECT_EQ(shownText(editor, "twv0"), "00:00");
    EXPECT_FALSE(control(editor, "twv3").isVisibleTo(&editor));

    User user;
    openSettings(editor, [](QDialog& settings) {
        EXPECT_EQ(shownText(settings, "offeff"), "2")
            << "a level typed for the start of the day is the off level";
        pressCancel(settings);
    });
}

TEST_F(ScheduleEditor, TemplatesGoToTheSettingsAndToFiles) {
    const Points drawn = points;
    const QString path = existingFile(freshFolder() + "/dag.bsm");
    User user;
    const auto inArchive = [this](int command, const Step& step) {
        besideEditor<TemplateDialog>(
            editor, [&] { pickFromMenu(editor, command); }, step);
    };
    inArchive(2262, confirmed([](QDialog& archive) { type(archive, "EffekttypText", "Min"); }));
    user.picksFile(path).answers("Nej");
    pickFromMenu(editor, 2268);
    EXPECT_EQ(QFileInfo(path).size(), 0) << "No to the question writes nothing";
    user.picksFile(path).answers("Ja");
    pickFromMenu(editor, 2268);
    EXPECT_EQ(scheduleTemplatesOf(settings).GShema.at(2).Mat, drawn);
    EXPECT_EQ(readScheduleTemplate(path).Namn, "") << "no entry of the list is selected";

    inArchive(2261, confirmed([](QDialog& archive) { chooseRow(archive, "Effekttyp", 1); }));
    EXPECT_EQ(editor.draft().Namn, "- (Night)");
    EXPECT_EQ(points[1].level, 0);
    const QString night = existingFile(folderPart(path) + "/natt.bsm");
    user.picksFile(night).answers("Ja");
    pickFromMenu(editor, 2268);
    EXPECT_EQ(readScheduleTemplate(night).Namn, "Night");
    // Picked and left by Cancel, an entry stays selected; storing as a new one fills the list anew, none
    // selected.
    inArchive(2263, cancelled([](QDialog& archive) { chooseRow(archive, "Effekttyp", 0); }));
    user.picksFile(night).answers("Ja");
    pickFromMenu(editor, 2268);
    EXPECT_EQ(readScheduleTemplate(night).Namn, "Day");
    inArchive(2262, cancelled([](QDialog&) {}));
    user.picksFile(night).answers("Ja");
    pickFromMenu(editor, 2268);
    EXPECT_EQ(readScheduleTemplate(night).Namn, "");
    user.picksFile(path);
    pickFromMenu(editor, 2267);
    EXPECT_EQ(points, drawn);
    EXPECT_EQ(editor.draft().Namn, "- (Night)") << "the schedule keeps its own name";

    inArchive(2264, confirmed([&](QDialog& archive) {
                  chooseRow(archive, "Effekttyp", 0);
                  user.answers("Ja");
              }));
    EXPECT_EQ(scheduleTemplatesOf(settings).GShema.at(1).Namn, "Min");

    pickFromMenu(editor, 2259);
    EXPECT_EQ(editor.draft().Namn, "-");
    EXPECT_EQ(points, (Points{{0, 1}, {1440, 1}}));
    EXPECT_FALSE(editor.draft().MaxEVärdeAuto);
}

TEST_F(ScheduleEditor, TemplateFilesStartInTheAuthoritiesFolderAndTheClimateFolderFollowsTheChoice) {
    const QString authorities = freshFolder(), climate = freshFolder(), saved = freshFolder(),
                  read = freshFolder();
    settings.folders(FileKind::Authority).Dir = authorities;
    settings.folders(FileKind::Climate).Dir = climate;
    QStringList startedIn;
    const auto picks = [&](const QString& folder) {
        return [&startedIn, path = folder + "/dag.bsm"](QDialog& dialog) {
            startedIn << static_cast<QFileDialog&>(dialog).directory().absolutePath();
            control<QLineEdit>(dialog, "fileNameEdit").setText(path);
            dialog.accept();
        };
    };
    existingFile(saved + "/dag.bsm");
    User user;
    user.inDialog(picks(saved)).answers("Ja").inDialog(picks(read)).inDialog(picks(saved));
    pickFromMenu(editor, 2268);
    EXPECT_EQ(QDir(settings.folders(FileKind::Climate).Dir), QDir(saved))
        << "saving moves the climate folder";
    ASSERT_TRUE(QFile::copy(saved + "/dag.bsm", read + "/dag.bsm"));
    pickFromMenu(editor, 2267);
    EXPECT_EQ(QDir(settings.folders(FileKind::Climate).Dir), QDir(read)) << "reading moves it too";
    settings.folders(FileKind::Climate).Update = false;
    pickFromMenu(editor, 2267);
    EXPECT_EQ(QDir(settings.folders(FileKind::Climate).Dir), QDir(read)) << "a climate folder kept stays";
    const QString start = QDir(authorities).absolutePath();
    EXPECT_EQ(startedIn, (QStringList{start, start, start}));
    EXPECT_EQ(settings.folders(FileKind::Authority).Dir, authorities);
}

TEST(FanSchedule, ItsMeansAreFlows) {
    TestWorkspace workspace;
    ShemaGrupp schedules;
    User user;
    // A point has one state of three: ticking one clears the others, and a ticked one stays ticked.
    user.inDialog(confirmed([](QDialog& editor) {
        EXPECT_TRUE(control<QCheckBox>(editor, "hygien2").isChecked());
        for (int clicks = 0; clicks < 2; ++clicks) click(editor, "halvfart2");
        EXPECT_TRUE(control<QCheckBox>(editor, "halvfart2").isChecked());
        EXPECT_FALSE(control<QCheckBox>(editor, "hygien2").isChecked());
        EXPECT_FALSE(control<QCheckBox>(editor, "helfart2").isChecked());
    }));
    const FanScheduleFlows flows{.fullSpeed = 2, .halfSpeed = 1.4f, .hygieneNight = 0.35f, .twoSpeeds = true};
    ASSERT_TRUE(editFanSchedule(nullptr, workspace, schedules, DayType::Workday, flows));
    EXPECT_FLOAT_EQ(schedules.LShema({})->Avg(DayPart::Day), 2);
    EXPECT_FLOAT_EQ(schedules.LShema({})->Avg(DayPart::Night), (8 * 0.35f + 6 * 1.4f) / 14);

    // Without half speed the table heads its two states as the fan's own words.
    user.inDialog([](QDialog& editor) {
        const QStringList captions = captionsIn(editor);
        EXPECT_TRUE(captions.contains("Hygienflöde") && captions.contains("I drift"))
            << captions.join("|").toStdString();
        pressCancel(editor);
    });
    editFanSchedule(nullptr, workspace, schedules, DayType::Weekend, {.fullSpeed = 2});
}

TEST(LoadSchedule, DrawnWithTheMouseItChangesTheResultsAtTheFirstOk) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.loads.roomType(1).load(DayType::Workday, LoadKind::Lighting) = {.Lv_Load = {4, 4, 0, 0}};
    });
    const auto lighting = [&] { return workspace.run()->RunResult[Term::LightPart].Ene(DayPart::WholeDay); };
    const float before = lighting();
    confirmed(workspace, editInternalLoadsHere, [](QDialog& dialog, User& user) {
        user.inDialog(confirmed([](QDialog& editor) { drag(editor, {700, 4}, {700, 2}); }));
        click(dialog, "EditSh11");
    });
    EXPECT_NEAR(lighting() / before, 0.5, 0.001);
}

TEST(LoadSchedule, TheEditorSaysWhichLoadSeasonAndDayTypeItHolds) {
    TestWorkspace workspace;
    InternalLoads loads = workspace.project().loads;
    loads.USERDAY = true;
    loads.roomType(1).load(DayType::Weekend, LoadKind::Persons).LI_Different_in_Year = true;
    ShemaGrupp schedules;
    for (const auto& [season, title, description] :
         {std::tuple{Season::Summer, "Schema för personer Helgdagar", "Personer på sommaren Helgdagar"},
          {Season::Winter, "Schema för personer Helgdagar", "Personer på vintern Helgdagar"}}) {
        User user;
        QString shownTitle;
        QStringList labels;
        user.inDialog([&](QDialog& editor) {
            shownTitle = editor.windowTitle();
            for (const QLabel* label : editor.findChildren<QLabel*>()) labels << label->text();
            editor.reject();
        });
        editLoadSchedule(nullptr, workspace, schedules, {DayType::Weekend, ScheduleKind::Persons, season, 1},
                         loads);
        EXPECT_EQ(shownTitle, title);
        EXPECT_TRUE(labels.contains(description)) << labels.join(" | ").toStdString();
    }
}

// A local cooling unit's schedule is named by its title alone.
TEST(LoadSchedule, ALocalCoolingUnitsScheduleHasNoDescription) {
    TestWorkspace workspace;
    ShemaGrupp schedules;
    QStringList labels;
    User user;
    user.inDialog([&](QDialog& editor) {
        for (const QLabel* label : editor.findChildren<QLabel*>()) labels << label->text();
        editor.reject();
    });
    editLoadSchedule(nullptr, workspace, schedules, {.kind = ScheduleKind::ExtraLoad, .roomType = 1},
                     workspace.project().loads);
    for (const QString& label : labels) EXPECT_FALSE(label.contains(", ")) << label.toStdString();
}

// A day type whose places are all taken is said to be full before a new schedule is edited, not after.
TEST(LoadSchedule, AFullDayTypeIsSaidToBeFullBeforeANewScheduleIsEdited) {
    TestWorkspace workspace;
    ShemaGrupp schedules;
    for (int room = 1; room <= ShemaGrupp::capacity; ++room)
        schedules.Tilldela_PShema({.kind = ScheduleKind::Persons, .roomType = room}, dayAndNightLevels(1, 0));
    User user;
    user.acknowledges();
    EXPECT_FALSE(editLoadSchedule(nullptr, workspace, schedules,
                                  {.kind = ScheduleKind::Lighting, .roomType = 1},
                                  workspace.project().loads));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages.front(), Strings(2953));
}

TEST(NewSchedule, ANameThatATemplateHasGetsAStarUntilNoneHasIt) {
    std::vector<Shema> templates(2);
    templates[0].Namn = "Day";
    templates[1].Namn = "Day*";
    EXPECT_EQ(uniqueName("Day", templates), "Day**");
    EXPECT_EQ(uniqueName("Night", templates), "Night");
}

TEST(NewSchedule, BeginsBlankOrAsACopyOfATemplateUnderAUniqueName) {
    ProgramSettings settings;
    ScheduleTemplates templates;
    templates.GShema = {dayAndNightLevels(3, 1), dayAndNightLevels(2, 0)};
    templates.GShema[0].Namn = "Day";
    templates.GShema[1].Namn = "Day*";
    for (int hour = 1; templates.GShema[1].Ntal() < 12; ++hour)
        insertChange(templates.GShema[1], {static_cast<float>(60 * hour), static_cast<float>(hour)});
    templates.GShema[1].Mat[5].level = -2;  // kept by a copy, as the template has it
    storeScheduleTemplates(settings, templates);
    const auto startAfresh = [&](const std::function<void(QDialog&)>& choose) {
        PowerSche editor(dayAndNightLevels(4, 1), {.quantity = {"Effekt", "W/m²"}}, {}, settings, nullptr,
                         {.startsAfresh = true});
        User user;
        user.inDialog(choose);
        editor.show();
        QCoreApplication::processEvents();
        return editor.draft();
    };
    const Shema blank = startAfresh([](QDialog& panel) {
        click(panel, "New_sced_frame_new");
        EXPECT_EQ(shownText(panel, "New_sced_newname_in"), Strings(2304));  // New name for new schedule
        type(panel, "New_sced_newname_in", "Day");
        click(panel, "New_sced_newname_ok");
    });
    EXPECT_EQ(blank.Namn, "Day**");
    EXPECT_EQ(blank.Mat, (Points{{0, 0}, {1440, 0}})) << "a day at level 0";
    const Shema copy = startAfresh([](QDialog& panel) {
        auto& list = control<QListWidget>(panel, "New_sced_frame_lista");
        emit list.itemClicked(list.item(1));
        EXPECT_EQ(shownText(panel, "New_sced_newname_in"), "Day*");
        click(panel, "New_sced_newname_ok");
    });
    EXPECT_EQ(copy.Namn, "Day**");
    EXPECT_EQ(copy.Ntal(), 12);
    EXPECT_EQ(copy.Mat, templates.GShema[1].Mat);
    const Shema kept = startAfresh([](QDialog& panel) { click(panel, "New_sced_frame_cancel"); });
    EXPECT_EQ(kept, dayAndNightLevels(4, 1));
}

TEST(RegularPattern, ThePreviewNamesAFansStatesInShortWords) {
    Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = true;
    EXPECT_EQ(patternLevelText(fan, fanFullSpeed), "hel");
    EXPECT_EQ(patternLevelText(fan, fanHalfSpeed), "halv");
    EXPECT_EQ(patternLevelText(fan, fanHygieneFlow), "hyg.");
    EXPECT_EQ(patternLevelText(dayAndNightLevels(2, 0), 2.5f), "2,50");
}

TEST(RegularPattern, TwoEqualLevelsShowNoPatternInThePreviewsPlace) {
    PatternDialog dialog(dayAndNightLevels(1.5f, 0), {"Effekt", "W/m²"}, nullptr);
    dialog.show();
    EXPECT_TRUE(control(dialog, "Label11").isHidden());
    type(dialog, "Eff1", "1");
    EXPECT_FALSE(control(dialog, "Label11").isHidden());
    EXPECT_EQ(shownText(dialog, "Label11"), "INGET MÖNSTER");
}

// Without a number of sequences above 0 the preview also stays in view when the levels are then made equal.
TEST(RegularPattern, NoSequencesKeepThePreviewInViewWhenTheLevelsMeet) {
    PatternDialog dialog(dayAndNightLevels(1.5f, 0), {"Effekt", "W/m²"}, nullptr);
    dialog.show();
    type(dialog, "påsl", "0");
    type(dialog, "Eff1", "1");
    EXPECT_TRUE(control(dialog, "Bild").isVisible());
    EXPECT_TRUE(control(dialog, "Label11").isHidden());
    type(dialog, "påsl", "2");
    EXPECT_FALSE(control(dialog, "Bild").isVisible()) << "two equal levels make no pattern";
}

// The rescaling window gives its values in W/m², whatever the schedule counts.
TEST(Rescaling, EveryValueIsInWattsPerSquareMetre) {
    ScaleDialog dialog(dayAndNightLevels(4, 1), {"Personer", "st"}, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    EXPECT_TRUE(captions.contains("[W/m²]")) << captions.join('|').toStdString();
    EXPECT_FALSE(captions.contains("[st]"));
}

// A load's pattern is typed as powers; the window's Cancel is worded in the chosen language.
TEST(RegularPattern, ALoadsLevelsArePowersAndItsCancelIsTranslated) {
    const InEnglish english;
    PatternDialog dialog(dayAndNightLevels(1.5f, 0), {"Power", "W/m²"}, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    EXPECT_TRUE(captions.contains("Power  [W/m2]")) << captions.join('|').toStdString();
    EXPECT_TRUE(captions.contains("Cancel"));
}

// A fan's pattern is ticked among its states: from the hygiene flow to full speed at first, one state a part,
// and a part with none ticked runs on the hygiene flow.
TEST(RegularPattern, AFansPartsAreTickedAmongItsStatesFromTheHygieneFlowToFullSpeed) {
    TestWorkspace workspace;
    ShemaGrupp schedules;
    User user;
    user.inDialog([](QDialog& editor) {
        openPattern(editor, [](QDialog& pattern) {
            const QStringList captions = captionsIn(pattern);
            EXPECT_TRUE(captions.contains("Hygienflöde") && captions.contains("I drift"));
            EXPECT_FALSE(captions.contains("Halvfart")) << "a fan of one speed";
            EXPECT_TRUE(control<QCheckBox>(pattern, "Fan_a_1_0").isChecked());
            EXPECT_FALSE(control<QCheckBox>(pattern, "Fan_a_1_1").isChecked());
            EXPECT_FALSE(control<QCheckBox>(pattern, "Fan_a_2_0").isChecked());
            EXPECT_TRUE(control<QCheckBox>(pattern, "Fan_a_2_1").isChecked());
            click(pattern, "Fan_a_1_1");
            EXPECT_FALSE(control<QCheckBox>(pattern, "Fan_a_1_0").isChecked());
            click(pattern, "Fan_a_2_1");
            EXPECT_FALSE(control<QCheckBox>(pattern, "Fan_a_2_0").isChecked());
            EXPECT_TRUE(pressOk(pattern));
        });
        const Shema& edited = static_cast<PowerSche&>(editor).draft();
        EXPECT_EQ(edited.Mat[1], (SchedulePoint{480, fanFullSpeed}));
        EXPECT_EQ(edited.Mat[2], (SchedulePoint{525, fanHygieneFlow}));
        pressCancel(editor);
    });
    editFanSchedule(nullptr, workspace, schedules, DayType::Workday, {.fullSpeed = 2, .halfSpeed = 1});
}

// The window for adding a change, and the pattern window, start from what they last held while the editor is
// open, whether they were left with OK or Cancel.
TEST_F(ScheduleEditor, TheToolWindowsKeepWhatTheyLastHeld) {
    User user;
    addChange(editor, cancelled([](QDialog& change) { type(change, "AdFoTime0", "15"); }));
    QString shown;
    addChange(editor, cancelled([&shown](QDialog& change) { shown = shownText(change, "AdFoTime0"); }));
    EXPECT_EQ(shown, "15:00");

    openPattern(editor, cancelled([](QDialog& pattern) { type(pattern, "påsl", "6"); }));
    openPattern(editor, cancelled([&shown](QDialog& pattern) { shown = shownText(pattern, "påsl"); }));
    EXPECT_EQ(shown, "6");
}

TEST(ScheduleLookup, FindsTheScheduleOfARoomSeasonAndTypeUpToTheEditedRoom) {
    ShemaGrupp schedules;
    const auto give = [&](ScheduleKind kind, Season season, int room, float level) {
        Shema schedule = dayAndNightLevels(level, 0);
        schedule.Namn = QString("Nivå %1").arg(level);
        schedules.Tilldela_PShema({DayType::Workday, kind, season, room}, schedule);
    };
    give(ScheduleKind::Fan, Season::Summer, 1, 1);
    give(ScheduleKind::Lighting, Season::Summer, 1, 4);
    give(ScheduleKind::Lighting, Season::Winter, 1, 6);
    give(ScheduleKind::Lighting, Season::Summer, 2, 8);
    give(ScheduleKind::Lighting, Season::Winter, 2, 9);
    // Only the second room type's lighting differs between summer and winter.
    const auto differs = [](ScheduleKind kind, int room) {
        return kind == ScheduleKind::Lighting && room == 2;
    };
    const auto found = [](const CopyScheduleDialog& lookup) {
        return lookup.picked() ? lookup.picked()->Mat[1].level : -1.0f;
    };

    CopyScheduleDialog lookup(schedules, {DayType::Workday, 3, differs, 3}, nullptr);
    lookup.show();
    EXPECT_EQ(shownText(lookup, "Frrum"), "3");
    EXPECT_TRUE(control(lookup, "frrum_Up").isVisible()) << "opened on the fan, with three room types";
    EXPECT_TRUE(control<QPushButton>(lookup, "frrum_Up").text().isEmpty());
    EXPECT_TRUE(control<QPushButton>(lookup, "frrum_Ned").text().isEmpty());
    click(lookup, "FrType1");  // Lighting
    EXPECT_TRUE(control(lookup, "frrum_Up").isVisible());
    EXPECT_EQ(found(lookup), -1) << "the third room type has none";
    EXPECT_FALSE(lookup.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    click(lookup, "frrum_Up");
    EXPECT_EQ(shownText(lookup, "Frrum"), "3") << "no higher than the edited room type";
    type(lookup, "Frrum", "4");
    EXPECT_EQ(found(lookup), -1);
    type(lookup, "Frrum", "2");
    click(lookup, "Frår1");  // Winter
    EXPECT_EQ(found(lookup), 9);
    EXPECT_FALSE(control(lookup, "Frame_SameYear").isVisible());
    type(lookup, "Frrum", "4");
    EXPECT_EQ(shownText(lookup, "Fr_g_text"), "Nivå 9") << "the name found last stays while none is found";
    type(lookup, "Frrum", "2");
    click(lookup, "frrum_Ned");
    EXPECT_EQ(found(lookup), 4) << "the first room type's lighting is the same all year";
    EXPECT_TRUE(control(lookup, "Frame_SameYear").isVisible());
    EXPECT_EQ(shownText(lookup, "Frame_SameYear"), " Samma hela året");
    click(lookup, "frrum_Ned");
    EXPECT_EQ(shownText(lookup, "Frrum"), "1");
    EXPECT_TRUE(lookup.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());

    // From a fan schedule the box starts at 0.
    CopyScheduleDialog fan(schedules, {DayType::Workday, 1}, nullptr);
    fan.show();
    click(fan, "FrType1");
    EXPECT_FALSE(control(fan, "frrum_Up").isVisible()) << "one room type";
    EXPECT_EQ(found(fan), -1);
    click(fan, "FrType0");  // Fan
    EXPECT_EQ(shownText(fan, "Frrum"), "1");
    EXPECT_EQ(found(fan), 1);
    click(lookup, "FrType0");
    EXPECT_FALSE(control(lookup, "frrum_Up").isVisible()) << "the fan chosen hides the room types";
}

// The example's level labels run in tenths of the found schedule's own top, a fan's too: 10 stored, 10.0 to
// 0.0.
TEST(ScheduleLookup, TheExampleIsLabelledInTenthsOfTheFoundSchedulesTop) {
    Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = true;
    fan.MaxEVärdeAuto = 0;
    fan.MaxEVärde = 10;
    ShemaGrupp schedules;
    schedules.Tilldela_PShema({DayType::Workday, ScheduleKind::Fan, Season::Summer, 1}, fan);
    CopyScheduleDialog lookup(schedules, {DayType::Workday, 1}, nullptr);
    lookup.show();
    click(lookup, "FrType1");
    click(lookup, "FrType0");  // Fan
    ASSERT_NE(lookup.picked(), nullptr);
    const QString path = freshFolder() + "/example.pdf";
    {
        QPdfWriter pdf(path);
        QPainter painter(&pdf);
        painter.scale(8, 8);
        childrenOfKind<CanvasView>(&lookup).value(0)->render(&painter);
    }
    const QString shown = textOfPdf(path);
    for (const char* label : {"10,0", "9,0", "5,0", "1,0", "0,0"})
        EXPECT_TRUE(shown.contains(label)) << label;
    EXPECT_FALSE(shown.contains("1,2")) << "not the editor's axis of a fan";
}

TEST_F(ScheduleEditor, ALookedUpScheduleGivesItsPointsAndNameToTheEditedOne) {
    ShemaGrupp others;
    Shema evening = dayAndNightLevels(3, 1);
    evening.Namn = "Kväll";
    others.Tilldela_PShema({DayType::Workday, ScheduleKind::Lighting, Season::Summer, 1}, evening);
    PowerSche lookingUp(dayAndNightLevels(4, 1), {.quantity = {"Effekt", "W/m²"}, .roomType = 1}, others,
                        settings, nullptr);
    User user;
    user.inDialog(confirmed([](QDialog& lookup) { click(lookup, "FrType1"); }));
    pickFromMenu(lookingUp, 2265);
    EXPECT_EQ(lookingUp.draft().Mat, evening.Mat);
    EXPECT_EQ(lookingUp.draft().Namn, "Kväll");
    user.inDialog([](QDialog& lookup) {
        EXPECT_TRUE(control<QRadioButton>(lookup, "FrType1").isChecked()) << "as it was left";
        pressCancel(lookup);
    });
    pickFromMenu(lookingUp, 2265);
}

TEST_F(ScheduleEditor, PointingAtTheListsReadsOutTheIntervalOrTheChangeThere) {
    pickFromMenu(editor, 2274);  // List
    const auto pointAt = [this](const char* name, int line, int x) {
        auto& list = control<QTreeWidget>(editor, name);
        const QRect row = list.visualItemRect(list.topLevelItem(line));
        const QPointF at(x, row.center().y());
        QMouseEvent move(QEvent::MouseMove, at, list.viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &move);
        return list.toolTip();
    };
    // 08:00 is 120 twips from the left edge, within the times.
    EXPECT_EQ(pointAt("Lista0", 1, 8), "Kl. 08:00 ändras nivån till ");
    EXPECT_EQ(shownText(editor, "twv3"), "18:00");
    EXPECT_EQ(shownText(editor, "twv4"), "4");
    EXPECT_EQ(shownText(editor, "twv5"), "1");
    EXPECT_TRUE(control(editor, "twv4").isVisible());
    // Right of the times the pointer is between two of them.
    EXPECT_EQ(pointAt("Lista0", 2, 40), "Från kl. 08:00 till kl. 18:00");
    EXPECT_EQ(pointAt("Lista1", 1, 40), "1->4 600");
    EXPECT_TRUE(control(editor, "twv0").isVisible()) << "the interval, with what the boxes hold";
    EXPECT_EQ(shownText(editor, "twv0"), "08:00");

    // A time typed for the change read out moves that change: the box never shows a time the schedule lacks.
    const auto at = [this](float minutes) {
        return std::ranges::count(editor.draft().Mat, minutes, &SchedulePoint::time);
    };
    ASSERT_EQ(at(18 * 60), 1);
    pointAt("Lista0", 1, 8);
    ASSERT_EQ(shownText(editor, "twv3"), "18:00");
    type(editor, "twv3", "19:00");
    EXPECT_EQ(at(18 * 60), 0);
    EXPECT_EQ(at(19 * 60), 1);
}

TEST_F(ScheduleEditor, TheArchiveStaysBesideTheEditorAndStoresTheScheduleAsItStandsAtOk) {
    besideEditor<TemplateDialog>(
        editor, [this] { pickFromMenu(editor, 2262); }, confirmed([this](QDialog& archive) {
            type(archive, "EffekttypText", "Senare");
            click(editor, "+");  // the editor is still in use
        }));
    const Shema stored = scheduleTemplatesOf(settings).GShema.back();
    EXPECT_EQ(stored.Namn, "Senare");
    EXPECT_EQ(stored.Mat, points);
}

// The table shows a level whole where it lies within a hundredth of it, one below 0,05 with a power of ten,
// and any other with two decimals.
TEST(ScheduleTable, ShowsLevelsAsTheEditorsListsDo) {
    ProgramSettings settings;
    PowerSche editor{
        dayAndNightLevels(5.5f, 3.004f), {.quantity = {"Effekt", "W/m²"}}, {}, settings, nullptr};
    editor.draft().Mat[2].level = 0.012f;
    editor.refresh();
    editor.show();
    EXPECT_EQ(shownText(editor, "eff_l0"), "3");
    EXPECT_EQ(shownText(editor, "eff_l1"), "5,50");
    EXPECT_EQ(shownText(editor, "eff_l2"), "120E-04");
}

// A load schedule that is not there yet has its night level, its day level from 08 to 18 and its night level
// again, or 1,5 by day where the two are equal and always for a local cooling unit, and ends the day at 0; it
// is named for its room type beyond the first.
TEST(LoadSchedule, ANewOneStartsFromTheDialogsDayAndNightLevels) {
    TestWorkspace workspace;
    InternalLoads loads = workspace.project().loads;
    loads.roomTypes.resize(3);
    LoadValues& persons = enteredValues(loads, {DayType::Workday, LoadKind::Persons, 1});
    persons(DayPart::Day, Season::Summer) = 5;
    persons(DayPart::Night, Season::Summer) = 0;
    LoadValues& machines = enteredValues(loads, {DayType::Workday, LoadKind::Machines, 3});
    machines(DayPart::Day, Season::Summer) = machines(DayPart::Night, Season::Summer) = 5;
    for (const auto& [kind, room, name, levels] :
         {std::tuple{ScheduleKind::Persons, 1, "", std::vector<float>{0, 5, 0, 0}},
          {ScheduleKind::Machines, 3, "3", std::vector<float>{0, 1.5f, 0, 0}},
          {ScheduleKind::ExtraLoad, 1, "", std::vector<float>{0, 1.5f, 0, 0}}}) {
        User user;
        Shema shown;
        user.inDialog([&](QDialog& editor) {
            shown = static_cast<PowerSche&>(editor).draft();
            editor.reject();
        });
        ShemaGrupp schedules;
        editLoadSchedule(nullptr, workspace, schedules, {DayType::Workday, kind, Season::Summer, room},
                         loads);
        EXPECT_EQ(shown.Namn, name);
        std::vector<float> shownLevels;
        for (const SchedulePoint& point : shown.Mat) shownLevels.push_back(point.level);
        EXPECT_EQ(shownLevels, levels) << name;
        EXPECT_TRUE(schedules.all().empty()) << "opening assigns nothing";
    }
}

// Storing over a template names it by what the archive's name box last held: the schedule's name when the
// editor opened or when storing as a new one began, or what was typed there.
TEST_F(ScheduleEditor, StoringOverATemplateTakesTheNameThatItsBoxLastHeld) {
    editor.draft().Namn = "Kontor";
    const auto storeOver = [&](const QString& typed = {}) {
        TemplateDialog& over = archive(2263);
        chooseRow(over, "Effekttyp", 0);
        if (!typed.isEmpty()) type(over, "EffekttypText", typed);
        EXPECT_TRUE(pressOk(over));
        return scheduleTemplatesOf(settings).GShema.at(0).Namn;
    };
    EXPECT_EQ(storeOver(), "-") << "the name at the opening";
    TemplateDialog& asNew = archive(2262);
    EXPECT_EQ(shownText(asNew, "EffekttypText"), "Kontor");
    pressCancel(asNew);
    EXPECT_EQ(storeOver(), "Kontor");
    EXPECT_EQ(storeOver("Kväll"), "Kväll");
    EXPECT_EQ(storeOver(), "Kväll") << "what was typed last";
}

// The list of templates says how many there are on one line and what to do on the next; storing a new one
// shows the names there are but takes none, and names the example for the schedule. Another command of the
// menu chosen while the list is open leaves its OK nothing to do but close it.
TEST_F(ScheduleEditor, TheArchivesLinesNameBoxAndLaterCommands) {
    editor.draft().Namn = "Kontor";
    TemplateDialog& asNew = archive(2262);
    EXPECT_EQ(shownText(asNew, "Arkiv_info"), Strings(2337) + "2" + Strings(2338));
    EXPECT_EQ(shownText(asNew, "Arkiv_text"), Strings(2357));
    EXPECT_FALSE(control(asNew, "Effekttyp").isEnabled());
    EXPECT_EQ(shownText(asNew, "exempel2_namn"), "Kontor");
    pressCancel(asNew);
    for (const auto& [command, info, text] :
         {std::tuple{2261, 2340, 2341}, {2263, 2355, 2356}, {2264, 2338, 2339}}) {
        TemplateDialog& shown = archive(command);
        EXPECT_EQ(shownText(shown, "Arkiv_info"), Strings(2337) + "2" + Strings(info)) << command;
        EXPECT_EQ(shownText(shown, "Arkiv_text"), Strings(text)) << command;
        EXPECT_TRUE(control(shown, "Effekttyp").isEnabled()) << command;
        EXPECT_TRUE(control(shown, "EffekttypText").isVisible()) << command;
        EXPECT_EQ(shownText(shown, "EffekttypText"), "Kontor") << "what the box last held";
        pressCancel(shown);
    }

    TemplateDialog& load = archive(2261);
    chooseRow(load, "Effekttyp", 1);
    pickFromMenu(editor, 2259);  // a new schedule, the list still open
    EXPECT_TRUE(load.isVisible());
    EXPECT_TRUE(pressOk(load));
    EXPECT_FALSE(load.isVisible());
    EXPECT_EQ(editor.draft().Namn, "-") << "no template was loaded into the new schedule";
    EXPECT_EQ(points, (Points{{0, 1}, {1440, 1}}));
}

// The number and the name over the example keep what the last click, or storing as a new one, left in them
// from one opening of the list to the next.
TEST_F(ScheduleEditor, TheArchivesNumberAndExampleNameOutliveItsClosing) {
    TemplateDialog& load = archive(2261);
    EXPECT_EQ(shownText(load, "mall_nr"), "0");
    EXPECT_EQ(shownText(load, "exempel2_namn"), "-:-");
    chooseRow(load, "Effekttyp", 1);
    pressCancel(load);
    TemplateDialog& remove = archive(2264);
    EXPECT_EQ(shownText(remove, "mall_nr"), "2");
    EXPECT_EQ(shownText(remove, "exempel2_namn"), "Night");
    pressCancel(remove);
    editor.draft().Namn = "Kontor";
    pressCancel(archive(2262));
    TemplateDialog& over = archive(2263);
    EXPECT_EQ(shownText(over, "mall_nr"), "2");
    EXPECT_EQ(shownText(over, "exempel2_namn"), "Kontor");
}

// An archive of a hundred templates takes no more: a new one is refused and the hundred stay as they were.
TEST(ScheduleArchive, AHundredTemplatesTakeNoMore) {
    ProgramSettings settings;
    ScheduleTemplates full;
    for (int n = 1; n <= 100; ++n) full.GShema.push_back(dayAndNightLevels(static_cast<float>(n), 0));
    storeScheduleTemplates(settings, full);
    PowerSche editor{dayAndNightLevels(4, 1), {.quantity = {"Effekt", "W/m²"}}, {}, settings, nullptr};
    User user;
    user.acknowledges();
    besideEditor<TemplateDialog>(
        editor, [&] { pickFromMenu(editor, 2262); },
        [](QDialog& asNew) {
            type(asNew, "EffekttypText", "Ny");
            pressOk(asNew);
            if (asNew.isVisible()) pressCancel(asNew);
        });
    EXPECT_EQ(user.messages, QStringList{"Arkivet rymmer högst 100 mallar."});
    EXPECT_EQ(scheduleTemplatesOf(settings), full);
}

// The archive's OK keeps the state it was left in from one opening to the next: storing as a new one enables
// it, storing over one disables it until a pick, loading and deleting leave it as it was, a pick enables it
// and a completed OK disables it. Left enabled, it does nothing until a template is picked.
TEST_F(ScheduleEditor, TheArchivesOkKeepsItsStateBetweenOpenings) {
    const auto okOf = [](TemplateDialog& list) {
        return list.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled();
    };
    TemplateDialog& load = archive(2261);
    EXPECT_FALSE(okOf(load)) << "disabled at the start";
    chooseRow(load, "Effekttyp", 0);
    EXPECT_TRUE(okOf(load));
    pressCancel(load);
    TemplateDialog& remove = archive(2264);
    EXPECT_TRUE(okOf(remove)) << "as Cancel left it";
    EXPECT_FALSE(pressOk(remove)) << "nothing picked";
    EXPECT_EQ(remove.draft().GShema.size(), 2U);
    pressCancel(remove);
    TemplateDialog& over = archive(2263);
    EXPECT_FALSE(okOf(over));
    pressCancel(over);
    TemplateDialog& again = archive(2261);
    EXPECT_FALSE(okOf(again)) << "as storing over one left it";
    chooseRow(again, "Effekttyp", 1);
    EXPECT_TRUE(pressOk(again));
    EXPECT_FALSE(okOf(archive(2264))) << "after a completed OK";
    TemplateDialog& asNew = archive(2262);
    EXPECT_TRUE(okOf(asNew));
    pressCancel(asNew);
    const Points edited = points;
    TemplateDialog& loadNothing = archive(2261);
    EXPECT_TRUE(okOf(loadNothing));
    EXPECT_FALSE(pressOk(loadNothing)) << "nothing picked";
    EXPECT_TRUE(loadNothing.isVisible()) << "the list stays open";
    EXPECT_EQ(points, edited) << "no template loaded over the edited schedule";
}

// The table has seven rows with a level and an eighth with a time, beside a scroll bar from seven switches
// on; row r shows the point that the bar is at plus r, with two whole digits while scrolled, and the cells
// of the start and the end of the day are yellow wherever they stand.
TEST(ScheduleTable, SevenRowsFollowTheScrollBarFromSevenSwitchesOn) {
    ProgramSettings settings;
    Shema schedule;
    schedule.Mat = {{0, 1}, {60, 5.5f}, {120, 2}, {180, 3}, {240, 4}, {300, 5}, {360, 6}, {1440, 6}};
    PowerSche six{schedule, {.quantity = {"Effekt", "W/m²"}}, {}, settings, nullptr};
    six.show();
    EXPECT_FALSE(control(six, "VScrol_l").isVisible());
    EXPECT_EQ(shownText(six, "eff_l1"), "5,50");
    EXPECT_EQ(shownText(six, "time_l7"), "24:00");

    schedule.Mat.insert(schedule.Mat.end() - 1, {420, 7});
    PowerSche seven{schedule, {.quantity = {"Effekt", "W/m²"}}, {}, settings, nullptr};
    seven.show();
    auto& bar = control<QScrollBar>(seven, "VScrol_l");
    ASSERT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.maximum(), 1);
    EXPECT_EQ(shownText(seven, "eff_l1"), "05,50");
    const QColor yellow(255, 255, 0);
    const auto ground = [&](const char* name) {
        return control(seven, name).palette().color(QPalette::Base);
    };
    EXPECT_EQ(ground("time_l0"), yellow);
    EXPECT_NE(ground("time_l7"), yellow);
    EXPECT_EQ(shownText(seven, "time_l7"), "07:00");
    bar.setValue(1);
    EXPECT_EQ(shownText(seven, "time_l0"), "01:00");
    EXPECT_NE(ground("time_l0"), yellow);
    EXPECT_EQ(shownText(seven, "time_l7"), "24:00");
    EXPECT_EQ(ground("time_l7"), yellow);
    type(seven, "eff_l6", "9");
    EXPECT_EQ(seven.draft().Mat[7].level, 9);
    EXPECT_EQ(seven.draft().Mat[8].level, 9) << "the last switch takes the end of the day with it";
}

// The frame for a change words its captions as its own, whatever the schedule counts; the after-midnight
// box can be typed into while it follows; the time box takes any text, a sign too; and a fan's full speed is
// "Helfart" there also without half speed.
TEST(ScheduleChange, TheFrameKeepsItsWordsAndTakesAnyTime) {
    ChangeDialog dialog(dayAndNightLevels(4, 1), {"Personer", "st"}, nullptr);
    dialog.show();
    const QStringList captions = captionsIn(dialog);
    for (const char* caption : {"klockslag", "Effekt efter midnatt är"})
        EXPECT_TRUE(captions.contains(caption)) << caption << ": " << captions.join("|").toStdString();
    EXPECT_TRUE(std::ranges::any_of(dialog.findChildren<QGroupBox*>(), [](const QGroupBox* frame) {
        return frame->title() == "Effekt efter valt klockslag";
    }));
    click(dialog, "AdFo_samma");
    EXPECT_TRUE(control(dialog, "AdFoEff_0_0").isEnabled());
    type(dialog, "AdFoTime0", "-1:00");
    EXPECT_FALSE(pressOk(dialog));
    EXPECT_TRUE(control(dialog, "ErrorViewSh6").isVisible());
    type(dialog, "AdFoTime0", "-0:30");
    EXPECT_TRUE(pressOk(dialog));
    EXPECT_EQ(dialog.draft().Mat[1].time, 30) << "60 times -0, and 30";

    Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = true;
    fan.UppEVärde = fanFullSpeed;
    ChangeDialog fans(fan, {"Fläktstatus", "l/s"}, nullptr);
    fans.show();
    EXPECT_TRUE(captionsIn(fans).contains("Helfart"));
    EXPECT_FALSE(captionsIn(fans).contains("I drift"));
    // A one-speed fan is offered half speed as well, and its change takes it.
    EXPECT_TRUE(captionsIn(fans).contains("Halvfart"));
    type(fans, "AdFoTime0", "12");
    click(fans, "AdFo_fan1");
    EXPECT_TRUE(pressOk(fans));
    EXPECT_EQ(fans.draft().Mat[2], (SchedulePoint{720, fanHalfSpeed}));
}

// The frame's captions, its fan states and its notes beside the boxes are numbered texts and read in the
// language chosen.
TEST(ScheduleChange, TheFramesWordsAndNotesFollowTheLanguage) {
    const InEnglish english;
    Shema fan = dayAndNightLevels(fanFullSpeed, fanHygieneFlow);
    fan.Vag = true;
    fan.UppEVärde = fanHalfSpeed;
    ChangeDialog fans(fan, {"Fläktstatus", "l/s"}, nullptr);
    fans.show();
    const QStringList captions = captionsIn(fans);
    for (const char* state :
         {"time of day", "Hygiene flow", "Half speed", "Full speed", "Same value as before midnight"})
        EXPECT_TRUE(captions.contains(state)) << state << ": " << captions.join("|").toStdString();
    ChangeDialog levels(dayAndNightLevels(4, 1), {"Personer", "st"}, nullptr);
    levels.show();
    for (const char* caption : {"time of day", "Power after midnight is", "Same value as before midnight"})
        EXPECT_TRUE(captionsIn(levels).contains(caption)) << caption;
    EXPECT_TRUE(std::ranges::any_of(levels.findChildren<QGroupBox*>(), [](const QGroupBox* frame) {
        return frame->title() == "Power after the chosen time";
    }));
    for (const auto& [note, text] : {std::pair{"ErrorViewSh0", "MUST NOT BE NEGATIVE"},
                                     {"ErrorViewSh1", "MUST NOT BE NEGATIVE"},
                                     {"ErrorViewSh6", "The time must be between 0 and 24"}}) {
        const auto* label = levels.findChild<QLabel*>(note);
        ASSERT_TRUE(label) << note;
        EXPECT_EQ(label->text(), text);
    }
}

// The rescaling frame's notes are numbered texts, in the language chosen as the frame's captions are.
TEST(ScheduleScale, ItsNotesReadInTheLanguageChosen) {
    const InEnglish english;
    struct Case {
        Shema schedule;
        const char* note;
        const char* text;
    };
    for (const Case& c : {Case{dayAndNightLevels(4, 1), "ErrorViewSh2", "MUST NOT BE NEGATIVE"},
                          {dayAndNightLevels(4, 1), "ErrorViewSh3", "MUST NOT BE NEGATIVE"},
                          {dayAndNightLevels(4, 1), "ErrorViewSh4", "MUST NOT BOTH BE ZERO"},
                          {dayAndNightLevels(2, 2), "ErrorViewSh5", "MUST NOT BE ZERO"}}) {
        ScaleDialog scale(c.schedule, {"Personer", "st"}, nullptr);
        scale.show();
        const auto* label = scale.findChild<QLabel*>(c.note);
        ASSERT_TRUE(label) << c.note;
        EXPECT_EQ(label->text(), QString(c.text)) << c.note;
    }
}

TEST_F(ScheduleEditor, RescalingRefusesANegativeBesideItsBox) {
    User user;
    for (const auto& [box, note] : {std::pair{"scalMax1", "ErrorViewSh2"}, {"scalMin1", "ErrorViewSh3"}}) {
        user.inDialog([&](QDialog& scale) {
            type(scale, box, "-1");
            EXPECT_FALSE(pressOk(scale));
            EXPECT_TRUE(control(scale, note).isVisible()) << note;
            EXPECT_EQ(shownText(scale, note), "FÅR EJ VARA NEGATIVT");
            pressCancel(scale);
        });
        pickFromMenu(editor, 2271);
    }
    EXPECT_EQ(points, dayAndNightLevels(4, 1).Mat);
}

// A pattern of no sequences leaves its window open and the schedule as it was; any count may be typed, and
// what does not fit the day is left out.
TEST_F(ScheduleEditor, APatternOfNoSequencesIsIgnored) {
    openPattern(editor, [&](QDialog& pattern) {
        EXPECT_TRUE(captionsIn(pattern).contains("avbryt"));
        type(pattern, "påsl", "0");
        EXPECT_FALSE(pressOk(pattern));
        EXPECT_TRUE(pattern.isVisible());
        type(pattern, "påsl", "1000");
        EXPECT_TRUE(pressOk(pattern));
    });
    // From 08:00 a sequence an hour long until midnight: 16 of them, and the day's 18:00 after the last.
    EXPECT_EQ(editor.draft().Ntal(), 32);
    EXPECT_EQ(points[32].time, 23 * 60 + 45);
}

// The archive shows the number and the name of the template picked over its example, and the name as it is
// typed; its list can be picked from while a new one is stored.
TEST(TemplateArchive, ShowsTheNumberAndNameOfThePickedOne) {
    const ScheduleTemplates templates = ScheduleTemplates::standard();
    TemplateDialog storing(templates, TemplateAction::StoreOver, dayAndNightLevels(4, 1), nullptr);
    storing.show();
    EXPECT_EQ(shownText(storing, "exempel2_namn"), "-:-");
    EXPECT_TRUE(control(storing, "Effekttyp").isEnabled());
    chooseRow(storing, "Effekttyp", 1);
    EXPECT_EQ(shownText(storing, "mall_nr"), "2");
    EXPECT_EQ(shownText(storing, "exempel2_namn"), "Night");
    type(storing, "EffekttypText", "Kontor");
    EXPECT_EQ(shownText(storing, "exempel2_namn"), "Kontor");
}

// A fan's editor offers a grid of five minutes, and a level step of half speed only for a two-speed fan.
TEST(FanSchedule, OpensOnFiveMinutesAndHalfSpeedOnlyForTwoSpeeds) {
    TestWorkspace workspace;
    ShemaGrupp schedules;
    Shema stored = dayAndNightLevels(fanFullSpeed, fanHalfSpeed);
    stored.UppTVärde = 15;
    schedules.Tilldela_PShema({}, stored);
    User user;
    user.inDialog([](QDialog& editor) {
        auto& fanEditor = static_cast<PowerSche&>(editor);
        EXPECT_EQ(fanEditor.draft().UppEVärde, fanFullSpeed);
        openSettings(editor, [](QDialog& settings) {
            EXPECT_EQ(shownText(settings, "gridtid"), "5");
            settings.reject();
        });
        pressCancel(editor);
    });
    editFanSchedule(nullptr, workspace, schedules, DayType::Workday, {.fullSpeed = 2, .halfSpeed = 1});
}

// The internal loads' editor shows how many schedules the day type has; its description names the load and
// season alone, with more room types too.
TEST(LoadSchedule, FromTheInternalLoadsItCountsTheDayTypesSchedules) {
    TestWorkspace workspace;
    workspace.change([](Project& project) {
        project.schedules.Tilldela_PShema({.kind = ScheduleKind::Lighting, .roomType = 1},
                                          dayAndNightLevels(4, 1));
        project.schedules.Tilldela_PShema({.kind = ScheduleKind::Persons, .roomType = 1},
                                          dayAndNightLevels(4, 1));
    });
    QString count;
    QStringList labels;
    confirmed(workspace, editInternalLoadsHere, [&](QDialog& dialog, User& user) {
        user.inDialog([&](QDialog& editor) {
            count = shownText(editor, "Nrl");
            for (const QLabel* label : editor.findChildren<QLabel*>()) labels << label->text();
            pressCancel(editor);
        });
        click(dialog, "EditSh11");
    });
    EXPECT_EQ(count, "2");
    EXPECT_TRUE(labels.contains("Belysning på sommaren, eller hela året"))
        << labels.join(" | ").toStdString();

    InternalLoads loads = workspace.project().loads;
    loads.roomTypes.push_back(loads.roomTypes.front());
    loads.roomType(2).Ps_Typename = "Kontor";
    ShemaGrupp schedules;
    User user;
    labels.clear();
    user.inDialog([&](QDialog& editor) {
        for (const QLabel* label : editor.findChildren<QLabel*>()) labels << label->text();
        editor.reject();
    });
    editLoadSchedule(nullptr, workspace, schedules, {.kind = ScheduleKind::Lighting, .roomType = 2}, loads);
    EXPECT_TRUE(labels.contains("Belysning på sommaren, eller hela året"))
        << labels.join(" | ").toStdString();
}

// The order question, the note of a fan without full speed and the rescaling window's words, spelt right.
TEST(ScheduleTexts, TheEditorsWordsAreSpeltRight) {
    ProgramSettings settings;
    PowerSche editor{dayAndNightLevels(4, 1), {.quantity = {"Effekt", "W/m²"}}, {}, settings, nullptr};
    editor.show();
    editor.draft().Mat = {{0, 1}, {600, 4}, {500, 1}, {1440, 1}};
    User user;
    user.inDialog([](QDialog& question) {
        EXPECT_EQ(question.windowTitle(), "Fel ordningsföljd");
        pressCancel(question);
    });
    EXPECT_FALSE(pressOk(editor));
    const auto tip = [&editor](const char* caption) {
        for (const QPushButton* button : editor.findChildren<QPushButton*>())
            if (button->text() == caption) return button->toolTip();
        return QString();
    };
    EXPECT_EQ(tip("+"), "Utöka schemat med en förändring");
    EXPECT_EQ(tip("-"), "Minska schemat med en förändring");
    EXPECT_EQ(Strings(11000), "Nu har du använt 90 schema!");
    EXPECT_EQ(Strings(31519), "Dagschema för mintemp");

    const auto captionsOf = [](const Shema& schedule) {
        ScaleDialog scale(schedule, {"Effekt", "W/m²"}, nullptr);
        scale.show();
        return captionsIn(scale);
    };
    EXPECT_THAT(captionsOf(dayAndNightLevels(4, 1)),
                testing::IsSupersetOf<QString>(
                    {"Skala om schemat", "Maxvärdet på schemat är nu", "Minvärdet på schemat är nu"}));
    EXPECT_THAT(captionsOf(dayAndNightLevels(2, 2)),
                testing::IsSupersetOf<QString>({"Ställ in nytt värde", "Värdet på schemat är nu"}));

    TestWorkspace workspace;
    ShemaGrupp schedules;
    User fanUser;
    fanUser.acknowledges().inDialog([](QDialog& fanEditor) { pressCancel(fanEditor); });
    editFanSchedule(nullptr, workspace, schedules, DayType::Workday, {.fullSpeed = 0, .halfSpeed = 1});
    EXPECT_EQ(fanUser.messages, QStringList{"#error"});
}

// Adding in the graph view turns the lists' read-out from the interval to the change; Normal leaves it so.
TEST_F(ScheduleEditor, AddingOrRemovingTurnsTheListsReadOutToTheChange) {
    editor.show();
    click(editor, "Mode1");
    pickFromMenu(editor, 2274);
    EXPECT_TRUE(control(editor, "twv3").isVisible());
    EXPECT_FALSE(control(editor, "twv0").isVisible());
    click(editor, "Mode0");
    EXPECT_TRUE(control(editor, "twv3").isVisible());
}

// A fan schedule shows the flows at full and at half speed as they are handed over, half speed or not.
TEST(FanSchedule, ShowsTheFlowsAtFullAndHalfSpeed) {
    TestWorkspace workspace;
    ShemaGrupp schedules;
    User user;
    user.inDialog([](QDialog& editor) {
        EXPECT_EQ(shownText(editor, "Label12"), "50");
        EXPECT_EQ(shownText(editor, "Label13"), "10");
        pressCancel(editor);
    });
    editFanSchedule(nullptr, workspace, schedules, DayType::Workday, {.fullSpeed = 50, .halfSpeed = 10});
}

// Persons entered as a count are counted in the schedule too, in the editor that the viewer opens as well.
TEST(LoadSchedule, PersonsEnteredAsACountAreCountedInTheirSchedule) {
    TestWorkspace workspace;
    InternalLoads loads = workspace.project().loads;
    loads.Lv_PersonAntal = true;
    ShemaGrupp schedules;
    for (const Season season : {Season::Summer, Season::Winter}) {
        User user;
        QStringList captions;
        user.inDialog([&](QDialog& editor) {
            captions = captionsIn(editor);
            editor.reject();
        });
        editLoadSchedule(nullptr, workspace, schedules, {DayType::Workday, ScheduleKind::Persons, season, 1},
                         loads, {.Show_Ok = false, .mouseEdits = false});
        EXPECT_TRUE(captions.contains("Personer [st]")) << captions.join(" | ").toStdString();
    }
}

// Both lists select several rows, and keep them selected while the schedule is drawn again.
TEST_F(ScheduleEditor, BothListsSelectSeveralRowsAndKeepThem) {
    editor.show();
    pickFromMenu(editor, 2274);
    for (const char* name : {"Lista0", "Lista1"}) {
        auto& list = control<QTreeWidget>(editor, name);
        EXPECT_EQ(list.selectionMode(), QAbstractItemView::ExtendedSelection) << name;
        chooseRow(editor, name, 0);
        list.topLevelItem(1)->setSelected(true);
        editor.refresh();
        EXPECT_EQ(list.selectedItems().size(), 2) << name;
    }
}

// The pattern window leaves the editor's menus in use, and its OK writes into the schedule as it stands then.
TEST_F(ScheduleEditor, ThePatternWindowLeavesTheMenusInUse) {
    openPattern(editor, [&](QDialog& pattern) {
        pickFromMenu(editor, 2274);
        EXPECT_TRUE(control(editor, "Lista0").isVisible());
        type(pattern, "påsl", "1");
        EXPECT_TRUE(pressOk(pattern));
    });
    EXPECT_EQ(points[1], (SchedulePoint{480, 1}));
    EXPECT_EQ(points[2], (SchedulePoint{525, 0}));
}

// A pattern of no sequences leaves the preview as it was; one of some draws them.
TEST(RegularPattern, NoSequencesLeaveThePreviewAsItWas) {
    PatternDialog dialog(dayAndNightLevels(1.5f, 0), {"Effekt", "W/m²"}, nullptr);
    dialog.show();
    const auto preview = [&dialog] { return control(dialog, "Bild").grab().toImage(); };
    const QImage four = preview();
    type(dialog, "påsl", "0");
    EXPECT_EQ(preview(), four);
    type(dialog, "påsl", "2");
    EXPECT_NE(preview(), four);
}

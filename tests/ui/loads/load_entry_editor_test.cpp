#include "ui/loads/user2017/load_entry_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "core/texts.h"
#include "support/common/scoped_language.h"
#include "support/gui/gallery.h"
#include "ui/loads/user2017/loads_overview.h"

namespace {

InternalLoad_All_Class& workingList() {
    static InternalLoad_All_Class set;
    set.SetTempHeats(1, 1, 1, 0);
    set.TempHeatsActiveNr = 0;
    set.TempHeat() = InternalLoad_OneClass();
    set.TempHeat().EnergyType = 1;
    set.TempHeat().Option_Type = 1;
    return set;
}

QStringList rows(LoadEntryEditor& editor) {
    QStringList all;
    auto* from = editor.findChild<QListWidget*>("Kl_List_0");
    auto* to = editor.findChild<QListWidget*>("Kl_List_1");
    auto* value = editor.findChild<QListWidget*>("Value_List");
    for (int r = 0; r < to->count(); ++r)
        all << from->item(r)->text() + "-" + to->item(r)->text() + " " + value->item(r)->text();
    return all;
}

}  // namespace

GALLERY_WINDOW(LoadEntryEditorStandardTimes, [] {
    InternalLoad_All_Class& set = workingList();
    set.TempHeat().Option_Type = 0;
    for (int k : {0, 1, 2, 5}) set.TempHeat().Options[k] = 1;
    return new LoadEntryEditor(set, {Strings(31675), Strings(31681) + " - " + Strings(31683), 1, {}},
                               nullptr);
}())
GALLERY_WINDOW(LoadEntryEditor,
               new LoadEntryEditor(workingList(),
                                   {Strings(31675), Strings(31681) + " - " + Strings(31683), 1, {}}, nullptr))

TEST(LoadEntryEditor, TypedEndTimesKeepTheProfileInOrder) {
    InternalLoad_All_Class set;
    set.SetTempHeats(1, 1, 1, 0);
    LoadEntryEditor editor(set, {}, nullptr);
    EXPECT_EQ(rows(editor), QStringList({"00:00-08:00 1", "08:00-18:00 2", "18:00-24:00 1"}));
    EXPECT_FALSE(editor.openInput(0, 2));  // the end of the day is not typed
    EXPECT_FALSE(editor.openInput(1, 3));
    ASSERT_TRUE(editor.openInput(0, 0));
    EXPECT_FALSE(editor.acceptInput("25"));
    EXPECT_FALSE(editor.acceptInput("-1"));
    EXPECT_TRUE(editor.acceptInput("20"));
    EXPECT_EQ(rows(editor), QStringList({"00:00-18:00 2", "18:00-20:00 1", "20:00-24:00 1"}));
    ASSERT_TRUE(editor.openInput(1, 1));
    EXPECT_TRUE(editor.acceptInput("3,5"));
    EXPECT_FLOAT_EQ(set.TempHeat().MatrisValue[2], 3.5F);
}

TEST(LoadEntryEditor, RemoveTakesAwayTheChosenTime) {
    InternalLoad_All_Class& set = workingList();
    LoadEntryEditor editor(set, {}, nullptr);
    editor.show();
    auto* remove = editor.findChild<QPushButton*>("Del");
    ASSERT_TRUE(remove->isEnabled());
    editor.findChild<QListWidget*>("Value_List")->setCurrentRow(1);
    remove->click();
    EXPECT_EQ(rows(editor), QStringList({"00:00-08:00 1", "08:00-24:00 1"}));
    EXPECT_EQ(set.TempHeat().NrOfTimes, 3);
}

TEST(LoadEntryEditor, OkOnAnUnchangedEntryKeepsItsProfile) {
    InternalLoad_All_Class set;
    set.SetTempHeats(1, 1, 1, 0);
    const InternalLoad_OneClass before = set.TempHeat();
    LoadEntryEditor editor(set, {}, nullptr);
    editor.store();
    InternalLoad_OneClass after = set.TempHeat();
    EXPECT_EQ(after.ZonCombo, -1);  // the zone list is empty
    after.ZonCombo = before.ZonCombo;
    EXPECT_EQ(after, before);
}

TEST(LoadEntryEditor, TicksAndEntriesChangeTheWindow) {
    InternalLoad_All_Class set;
    set.SetTempHeats(1, 1, 1, 0);
    set.TempHeat().Options[0] = 1;  // kept while the standard times are shown
    LoadEntryEditor editor(set, {}, nullptr);
    editor.show();
    EXPECT_TRUE(editor.findChild<QCheckBox*>("Options_0")->isChecked());
    EXPECT_TRUE(editor.findChild<QWidget*>("Sammanlagring_Energy_0")->isVisible());
    auto* persons = editor.findChild<QCheckBox*>("Options_2");
    persons->click();
    EXPECT_EQ(editor.findChild<QLabel*>("sort")->text(), Strings(31672));  // Values as persons in the zone
    EXPECT_EQ(set.TempHeat().Options[2], 1);
    auto* list = editor.findChild<QComboBox*>("NrSourcesCombo");
    auto* remove = editor.findChild<QPushButton*>("Remove");
    editor.addEntry();
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), Strings(31674).arg(2));  // Entry no. 2
    EXPECT_EQ(set.TempHeatsActiveNr, 1);
    EXPECT_TRUE(remove->isVisible());
    editor.removeEntry(1);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(remove->isVisible());
}

// The list of a choice shows with that choice alone, also for an entry stored with a choice that the
// combination no longer offers; the heads DAG and NATT stay over own times without any factor.
TEST(LoadEntryEditor, EachChoiceShowsItsOwnListAndTheDayAndNightHeadsStay) {
    InternalLoad_All_Class set;
    set.SetTempHeats(1, 1, 1, 0);
    set.NrOfZone = 2;
    set.TempHeat().Option_Simple =
        static_cast<LoadValueSource>(3);  // as another source, of which there is one
    set.TempHeat().Option_Type = 1;
    LoadEntryEditor editor(set, {}, nullptr);
    editor.show();
    const auto visible = [&](const char* name) { return editor.findChild<QWidget*>(name)->isVisible(); };
    EXPECT_TRUE(visible("NrSourcesComboSource"));
    EXPECT_FALSE(visible("ZonCombo"));
    editor.findChild<QRadioButton*>("Option_Simple_0")->click();
    EXPECT_TRUE(visible("tex_0") && visible("tex_1"));
    EXPECT_FALSE(visible("Sammanlagring_Energy_0"));
    editor.findChild<QRadioButton*>("Option_Simple_4")->click();
    EXPECT_TRUE(visible("ZonCombo"));
    EXPECT_FALSE(visible("NrSourcesComboSource"));
    EXPECT_EQ(static_cast<int>(set.TempHeat().Option_Simple), 4);
}

// The default profile, 1 before 08, 2 until 18 and 1 after, on a scale of 0 to 2: the hours −1 to 25 across
// 417 pixels, the values 2.1 down to −0.3 over 145. The profile is filled green over the bands, the night
// band shows above it, and only the hours 8 and 18 are ticked below the axis.
TEST(LoadEntryDiagram, TheProfileStandsOnTheBandsOfTheDayAndTheNightWithTicksAtEightAndSix) {
    InternalLoad_OneClass entry;
    entry.Option_Type = 1;
    LoadEntryDiagram diagram;
    diagram.show(entry);
    const QImage image = diagram.grab().toImage();
    const auto at = [&](double hours, double value) {
        return image.pixelColor(static_cast<int>((hours + 1) / 26 * 417),
                                static_cast<int>((2.1 - value) / 2.4 * 145));
    };
    const auto tickedAt = [&](double hours) {
        for (int dx = -1; dx <= 1; ++dx)
            if (image.pixelColor(static_cast<int>((hours + 1) / 26 * 417) + dx,
                                 static_cast<int>((2.1 + 0.05) / 2.4 * 145)) == Qt::black)
                return true;
        return false;
    };
    EXPECT_EQ(at(13.5, 1.5), QColor(0, 255, 0));     // the day's 2
    EXPECT_EQ(at(4.5, 0.6), QColor(0, 255, 0));      // the night's 1
    EXPECT_EQ(at(4.5, 1.3), QColor(224, 224, 224));  // the night band above it
    EXPECT_TRUE(tickedAt(8));
    EXPECT_TRUE(tickedAt(18));
    EXPECT_FALSE(tickedAt(9.5));
}

// The means under the diagram are those of the entry as it stands, never the 0.00 of means not yet worked
// out.
TEST(LoadEntryDiagram, WritesTheMeansOfTheDayAndTheNightOfTheEntryAsItStands) {
    // Standard times take the mean powers, 1 by day and 2 by night; own times the profile, 2 by day, 1 by
    // night.
    for (const auto& [ownTimes, day, night] : {std::tuple{0, 1.0, 2.0}, {1, 2.0, 1.0}}) {
        InternalLoad_OneClass entry;
        entry.Option_Type = ownTimes;
        const QStringList means = LoadEntryDiagram::meanTexts(entry);
        ASSERT_EQ(means.size(), 3);
        const auto number = [&](int i) { return QString(means[i]).replace(',', '.').toDouble(); };
        EXPECT_DOUBLE_EQ(number(0), day) << ownTimes;
        EXPECT_DOUBLE_EQ(number(1), night) << ownTimes;
        EXPECT_DOUBLE_EQ(number(2), night) << ownTimes;
    }
}

// The editor and the overview of the 2017 internal loads keep their Swedish captions in every language.
TEST(LoadEntryEditor, ItsCaptionsAndTheOverviewsAreSwedishInEveryLanguage) {
    InEnglish english;
    InternalLoad_All_Class set;
    set.SetTempHeats(1, 1, 1, 0);
    LoadEntryEditor editor(set, {}, nullptr);
    EXPECT_EQ(editor.windowTitle(), "ÄNDRA INTERNVÄRMER BELYSNING BRUKAREL");
    QStringList captions;
    for (const auto* button : editor.findChildren<QPushButton*>()) captions << button->text();
    EXPECT_TRUE(captions.contains("Lägg till") && captions.contains("Ta bort"))
        << captions.join('|').toStdString();
    InternalLoadsOverview overview(nullptr, {});
    EXPECT_EQ(overview.windowTitle(), "Intern värmegenerering");
}

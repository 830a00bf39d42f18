/*
 * Shows the internal loads as a table and lets the user pick a season, day type and zone whose
 * entries can then be edited. Nearly every choice ends in DrawDiagram, which has overviewLayout
 * work out the visible columns, lets SetColumn apply them and puts two ColumnMarker frames around
 * the selected slot. The window works on the static Local_InternalHeat, filled from the program's
 * set at construction and copied back only by store, so Cancel leaves that set as it was. editRow
 * lends the same object's working list to an entry editor, whose result is written back to the
 * combination that was selected when it opened.
 */
#include "ui/loads/user2017/loads_overview.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/texts.h"
#include "project/loads/internal_loads_2017_year.h"
#include "ui/kit/edit_beside.h"
#include "ui/loads/user2017/load_entry_editor.h"

namespace {

/// The kinds of load, one a row: lighting as tenant and as property electricity, persons, equipment as tenant
/// and as property electricity, refrigerated counters.
QString rowHead(int row) { return Strings(31675 + row); }

// The table's columns from the left: the row captions, the day and night labels, the values of the four
// slots, the edit buttons, the pictures of the four slots and the year. Hidden columns take no room, so the
// shown ones close up in this order.
constexpr int dayLabelColumn = 1, firstValueColumn = 2, editColumn = 6, firstPictureColumn = 7,
              yearColumn = 11;
// Their least sizes, px; texts that need more widen their column.
constexpr int gap = 10, captionWidth = 140, dayLabelWidth = 33, valueWidth = 57, editWidth = 81,
              pictureWidth = 89, yearWidth = 201, pictureHeight = 40;
// The width goes to the window layout as a strut, so hiding columns cannot make the window
// narrower than this.
constexpr int leastWindowWidth = 598;
/// How far the marker frames stand off the column they surround, px: half the gap.
constexpr int markerMargin = 5;
// The largest zone count that gets a button each. With 8 zones all the buttons show; with 9 they
// are all hidden and the list takes over.
constexpr int zoneButtons = 8;

/// The names of the controls of each column slot: summer working day, summer holiday, winter working day and
/// winter holiday as both divisions have them.
struct SlotNames {
    // The row number is appended to the last three, so slot 1 and row 4 give Val_SumHelDay_4. The
    // head gets _1 for the value column and _0 for the picture column.
    const char *head, *day, *night, *picture;
};
// The order must match the slot numbering in overviewLayout, where slot / 2 is the season and slot
// % 2 the day type. The names stay with the slot even when one division gives slots 2 and 3
// another meaning.
constexpr SlotNames slotNames[4] = {{"SCHGRA_Y1_W1", "Val_SumVarDay", "Val_SumVarNig", "Gra_SumVar"},
                                    {"SCHGRA_Y1_W2", "Val_SumHelDay", "Val_SumHelNig", "Gra_SumHel"},
                                    {"SCHGRA_Y2_W1", "Val_WinVarDay", "Val_WinVarNig", "Gra_WinVar"},
                                    {"SCHGRA_Y2_W2", "Val_WinHelDay", "Val_WinHelNig", "Gra_WinHel"}};

/// A value box as narrow as the column allows: its head may widen it.
class ValueBox : public QLineEdit {
public:
    ValueBox() {
        setMinimumWidth(valueWidth);
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);  // as every number field
    }
    // QLineEdit's own hint is wider and would stretch the column. Only the width is replaced; the
    // height still follows the font and style.
    QSize sizeHint() const override { return {valueWidth, QLineEdit::sizeHint().height()}; }
};

}  // namespace

/// A frame around a column of the table, drawn over it; clicks go through it.
class ColumnMarker : public QWidget {
public:
    // The marker starts hidden, since it has no column to surround until DrawDiagram has chosen
    // one. It sits outside the unnamed namespace because the header declares the class for its
    // member pointers.
    explicit ColumnMarker(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    // Moves the frame to another set of widgets. The widgets must be non-null and share the
    // marker's parent, because their geometries are used directly as the marker's own coordinates.
    void surround(const QList<QWidget*>& widgets) {
        // The old widgets are released before the list is replaced; otherwise the marker would
        // keep reacting to columns it no longer surrounds. Only this marker's filter goes, so the
        // window's click filter on the same widgets stays.
        for (QWidget* each : std::as_const(widgets_)) each->removeEventFilter(this);
        widgets_ = widgets;
        for (QWidget* each : std::as_const(widgets_)) each->installEventFilter(this);
        place();
    }

protected:
    // Follows the layout: a column's widgets get their final places only when the grid is
    // activated, often after surround has run. The marker does not watch itself, so moving it here
    // starts no loop.
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            place();
        // Nothing is consumed, so the widgets and the window's own filter still get each event.
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(48, 96, 192), 2));
        // A pen 2 px wide is centred on its line, so the rectangle is drawn 1 px inside the edge
        // to keep the whole stroke within the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    // Joins the rectangles of the widgets that are not hidden and grows the result by the margin.
    // A column 57 px wide gets a frame 67 px wide, which reaches the middle of the 10 px gap on
    // both sides.
    void place() {
        QRect around;
        // isHidden is asked rather than isVisible: before the window opens, its shown columns are
        // not yet visible but must still count. Hidden widgets are left out because their old
        // geometry would distort the frame.
        for (QWidget* each : std::as_const(widgets_))
            if (!each->isHidden()) around = around.united(each->geometry());
        setGeometry(around.adjusted(-markerMargin, -markerMargin, markerMargin, markerMargin));
        // Siblings added or raised later would otherwise cover the frame.
        raise();
    }

    QList<QWidget*> widgets_;
};

// Works out the table's appearance from the divisions and the selection alone, touching no widget.
// A division is on only when its part equals 1. Slots that stay hidden keep the default season 1
// and day type 1.
OverviewLayout overviewLayout(int yearPart, int weekPart, bool simplified, int year, int week) {
    OverviewLayout layout;
    const QString cr("\n");
    if (yearPart == 1 && weekPart == 1) {
        // SUMMER, WINTER and WORKING DAY, WEEKEND
        const auto season = [](int k) { return Strings(k < 2 ? 31681 : 31682); };
        // Even slots are working days and odd ones weekends, so slot 2 reads as winter and working
        // day, and slot 3 as winter and weekend.
        const auto day = [](int k) { return Strings(k % 2 == 0 ? 31683 : 31684); };
        for (int k = 0; k < 4; ++k) {
            layout.Val_Show[k] = true;
            layout.Val_Text[k] = layout.Gra_Text[k] = season(k) + cr + day(k);
            layout.year[k] = k < 2 ? 1 : 2;
            layout.week[k] = k % 2 == 0 ? 1 : 2;
        }
        // Reverses the numbering of the loop above: winter adds 2 and the weekend adds 1. Year 2
        // with week 1 selects slot 2, and year 1 with week 2 selects slot 1.
        layout.selected = (year == 2 ? 2 : 0) + (week == 2 ? 1 : 0);
        layout.SelectedText = season(layout.selected) + " - " + day(layout.selected);
    } else if (weekPart == 1) {
        // Only the week is divided. Both slots keep season 1, the value setYearDivided resets the
        // selection to when it turns the division off, so pictures and editor then address the
        // same entries.
        layout.Val_Show[2] = layout.Val_Show[3] = true;
        // The leading line break puts a one-line head on the lower of two lines, giving it the
        // height of the two-line heads.
        layout.Val_Text[2] = cr + Strings(31685);  // WORK.
        layout.Val_Text[3] = cr + Strings(31684);  // WEEKEND
        layout.Gra_Text[2] = cr + Strings(31686);  // WORKING DAYS
        layout.Gra_Text[3] = cr + Strings(31687);  // WEEKENDS
        layout.week[3] = 2;
        layout.selected = week == 1 ? 2 : 3;
    } else if (yearPart == 1) {
        // Only the year is divided. The halves again use slots 2 and 3, here differing in season
        // while both keep day type 1.
        layout.Val_Show[2] = layout.Val_Show[3] = true;
        layout.Val_Text[2] = cr + Strings(32482);  // Summer
        layout.Val_Text[3] = cr + Strings(32483);  // Winter
        layout.Gra_Text[2] = cr + Strings(31681);  // SUMMER
        layout.Gra_Text[3] = cr + Strings(31682);  // WINTER
        layout.year[3] = 2;
        layout.selected = year == 1 ? 2 : 3;
    } else {
        // With no division, one slot stands for the whole year and shows season 1 and day type 1.
        // The selection stays -1, which DrawDiagram takes as nothing to mark.
        layout.Val_Show[3] = true;
        layout.Val_Text[3] = Strings(31690);       // Mean value
        layout.Gra_Text[3] = cr + Strings(31691);  // Schedule
    }
    layout.Gra_Show = layout.Val_Show;
    layout.Year_Show = yearPart == 1;
    // The simplified view leaves out the "Ändra" column, save with both divisions, where it stays shown.
    layout.Setting_Show = !simplified || (yearPart == 1 && weekPart == 1);
    // Marking needs at least two columns to choose between, so it is left out when nothing is
    // divided, and in the simplified view.
    layout.ThisIs_Show = (yearPart == 1 || weekPart == 1) && !simplified;
    return layout;
}

// The set is built at the first call, so it does not depend on the order in which static objects
// of different source files are initialised. Callers get a reference and change the one shared
// object.
InternalLoad_All_Class& Global_InternalHeat() {
    static InternalLoad_All_Class set;
    return set;
}

// One object serves all instances of the window, so constructing a second one refills the set that
// an open one is editing.
InternalLoad_All_Class InternalLoadsOverview::Local_InternalHeat;

InternalLoadsOverview::InternalLoadsOverview(QWidget* parent, std::function<void(QWidget*)> editSeasons,
                                             std::function<void()> olderWindow,
                                             std::function<void()> confirmed)
    : QDialog(parent),
      olderWindow_(std::move(olderWindow)),
      confirmed_(std::move(confirmed)),
      editSeasons_(std::move(editSeasons)) {
    setObjectName("user_2017");
    setWindowTitle(Strings(32488));  // Internal loads
    // Whatever an earlier opening left in the working set is overwritten here, which is how edits
    // dropped by Cancel disappear. It must come before addChoices, which reads the number of zones
    // from this set.
    Local_InternalHeat.CopyOf(Global_InternalHeat());
    yearPart_ = Local_InternalHeat.UseDifferentInAYear;
    auto* layout = new QVBoxLayout(this);
    addMenus();
    auto* heading = new QLabel(Strings(32488));
    heading->setObjectName("Label2");
    heading->setStyleSheet("font-weight: bold; font-size: 14pt");
    layout->addWidget(heading);
    addChoices(layout);
    addTable(layout);
    const QMargins margins = layout->contentsMargins();
    // A strut in a vertical layout sets a least width. The margins are taken off because the
    // layout adds them again, so the window comes to at least 598 px.
    layout->addStrut(leastWindowWidth - margins.left() - margins.right());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton(Strings(23226));  // OK
    ok->setObjectName("ok");
    auto* cancel = new QPushButton(Strings(31647));  // Cancel
    cancel->setObjectName("Cancel");
    connect(ok, &QPushButton::clicked, this, &InternalLoadsOverview::store);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // setChecked does not emit triggered, the signal the menu entry is connected to, so the state
    // is shown without running setSimplified.
    MNU_UseSimpleMenu->setChecked(Local_InternalHeat.SimplifiedMenu == 1);
    Summer->hide();
    Winter->hide();
    // This also does the first drawing, so it has to come last: it uses the menu entries, the
    // choice buttons, the table and the markers, all of which must exist by then.
    setWeekDivided(false);
}

void InternalLoadsOverview::addMenus() {
    auto* menus = new QMenuBar;
    QMenu* file = menus->addMenu(Strings(31692));  // File
    file->setObjectName("MNU_File");
    // No format of a file of these loads exists, so the two entries have no command: they are left in use,
    // doing nothing, as the window was made.
    QAction* load = file->addAction(Strings(31693));   // Load from a file
    QAction* store = file->addAction(Strings(31694));  // Save to a file
    load->setObjectName("MNU_Load");
    store->setObjectName("MNU_Store");
    file->addSeparator()->setObjectName("MNU_Line_1");
    QAction* ok = file->addAction(Strings(23226));
    ok->setObjectName("MNU_Ok");
    connect(ok, &QAction::triggered, this, &InternalLoadsOverview::store);
    QAction* cancel = file->addAction(Strings(31647));
    cancel->setObjectName("MNU_Cancel");
    connect(cancel, &QAction::triggered, this, &QDialog::reject);
    QMenu* options = menus->addMenu(Strings(32487));  // Settings
    options->setObjectName("MNU_Options");
    QAction* older = options->addAction(Strings(31695));  // Use the menu of version 2016
    older->setObjectName("MNU_2016");
    connect(older, &QAction::triggered, this, [this] {
        // The window goes without handing anything over, and takes its callback with it.
        const std::function<void()> openOlder = olderWindow_;
        reject();
        if (openOlder) openOlder();
    });
    MNU_UseSimpleMenu = options->addAction(Strings(31696));  // Use the simplified menu
    MNU_UseSimpleMenu->setObjectName("MNU_UseSimpleMenu");
    MNU_UseSimpleMenu->setCheckable(true);
    connect(MNU_UseSimpleMenu, &QAction::triggered, this, [this](bool on) { setSimplified(on); });
    MNU_WeekDevided = options->addAction(Strings(31697));  // Divide by working day and weekend
    MNU_WeekDevided->setObjectName("MNU_WeekDevided");
    MNU_WeekDevided->setCheckable(true);
    connect(MNU_WeekDevided, &QAction::triggered, this, [this](bool on) { setWeekDivided(on); });
    MNU_YearDevided = options->addAction(Strings(31698));  // Divide by summer and winter
    MNU_YearDevided->setObjectName("MNU_YearDevided");
    MNU_YearDevided->setCheckable(true);
    connect(MNU_YearDevided, &QAction::triggered, this, [this](bool on) { setYearDivided(on); });
    // The cast relies on the constructor having installed its QVBoxLayout before calling addMenus.
    static_cast<QVBoxLayout*>(this->layout())->setMenuBar(menus);
}

void InternalLoadsOverview::addChoices(QLayout* layout) {
    auto* choice = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout)->addLayout(choice);
    const int weekNames[2] = {31699, 32489};  // Working day, weekend
    for (int i = 0; i < 2; ++i) {
        WorkingDay_Weekend[i] = new QPushButton(Strings(weekNames[i]));
        WorkingDay_Weekend[i]->setObjectName(QString("WorkingDay_Weekend_%1").arg(i));
        // The buttons count from 0 but the day types from 1: button 0 selects working days as 1,
        // button 1 the weekend as 2.
        connect(WorkingDay_Weekend[i], &QPushButton::clicked, this, [this, i] { selectWeek(i + 1); });
        choice->addWidget(WorkingDay_Weekend[i]);
    }
    Summer = new QPushButton(Strings(32482));  // Summer
    Winter = new QPushButton(Strings(32483));  // Winter
    Summer->setObjectName("Summer");
    Winter->setObjectName("Winter");
    connect(Summer, &QPushButton::clicked, this, [this] { selectYear(1); });
    connect(Winter, &QPushButton::clicked, this, [this] { selectYear(2); });
    choice->addWidget(Summer);
    choice->addWidget(Winter);
    choice->addStretch();

    // A zone to choose only where the set has more than one: a button for each of a few, else a list.
    auto* zones = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout)->addLayout(zones);
    // The count is read once, so the buttons and the list reflect the number of zones at the time
    // the window was built.
    const int zoneCount = Local_InternalHeat.NrOfZone;
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < zoneButtons; ++i) {
        auto* room = new QPushButton(Strings(23393).arg(i + 1));  // Zone %1
        room->setObjectName(QString("Room_%1").arg(i));
        room->setCheckable(true);
        room->setChecked(i == 0);
        // With 3 zones the first three buttons show; with 1 zone, or more than 8, none do. All
        // eight are created either way.
        room->setVisible(zoneCount > 1 && zoneCount <= zoneButtons && i < zoneCount);
        // The group id is the zone number itself, so idClicked can go straight to selectZone
        // without conversion.
        group->addButton(room, i + 1);
        zones->addWidget(room);
    }
    connect(group, &QButtonGroup::idClicked, this, &InternalLoadsOverview::selectZone);
    Zon_Combo = new QComboBox;
    Zon_Combo->setObjectName("Zon_Combo");
    for (int zone = 1; zone <= zoneCount; ++zone) Zon_Combo->addItem(Strings(23393).arg(zone));
    Zon_Combo->setVisible(zoneCount > zoneButtons);
    // activated comes only from the user's choice, not from filling the list, so adding the items
    // above does not select a zone.
    connect(Zon_Combo, &QComboBox::activated, this, [this](int index) { selectZone(index + 1); });
    zones->addWidget(Zon_Combo);
    zones->addStretch();

    WeekDevided = new QCheckBox(Strings(31697));
    WeekDevided->setObjectName("WeekDevided");
    YearDevided = new QCheckBox(Strings(31698));
    YearDevided->setObjectName("YearDevided");
    connect(WeekDevided, &QCheckBox::clicked, this, [this](bool on) { setWeekDivided(on); });
    connect(YearDevided, &QCheckBox::clicked, this, [this](bool on) { setYearDivided(on); });
    layout->addWidget(WeekDevided);
    layout->addWidget(YearDevided);
}

void InternalLoadsOverview::addTable(QLayout* layout) {
    auto* table = new QWidget;
    table->setObjectName("table");
    auto* grid = new QGridLayout(table);
    // The markers are children of the table and are clipped to it. The margin above and below
    // leaves room for the part of the frame that stands off the column.
    grid->setContentsMargins(0, markerMargin, 0, markerMargin);
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(2);
    layout->addWidget(table);
    const Qt::Alignment headAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    for (int k = 0; k < 4; ++k) {
        valueHeads[k] = new QLabel;
        pictureHeads[k] = new QLabel;
        valueHeads[k]->setObjectName(QString("%1_1").arg(slotNames[k].head));
        pictureHeads[k]->setObjectName(QString("%1_0").arg(slotNames[k].head));
        for (QLabel* head : {valueHeads[k], pictureHeads[k]}) {
            head->setAlignment(Qt::AlignCenter);
            // Labels have no click signal, so the window watches their mouse presses to select the
            // column. The boxes and pictures below are watched in the same way.
            head->installEventFilter(this);
        }
        grid->addWidget(valueHeads[k], 0, firstValueColumn + k, headAlignment);
        grid->addWidget(pictureHeads[k], 0, firstPictureColumn + k, headAlignment);
    }
    yearHead = new QLabel(Strings(30151));  // Distribution over the year
    yearHead->setObjectName("SCHGRA_Y2_W2_2");
    grid->addWidget(yearHead, 0, yearColumn, headAlignment);
    for (int r = 0; r < 6; ++r) {
        // Grid row 0 holds the heads and each load kind takes two rows, day above night: r = 2
        // uses rows 5 and 6. Captions, pictures and buttons span both.
        const int top = 1 + 2 * r;
        auto* caption = new QLabel(rowHead(r));
        caption->setObjectName(QString("HeadP_%1").arg(r));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        // Measured after the bold font is set, since bold text is wider. A caption needing more
        // than 140 px raises the minimum, so a long translation is not cut off.
        caption->setMinimumWidth(std::max(captionWidth, caption->minimumSizeHint().width()));
        grid->addWidget(caption, top, 0, 2, 1);
        auto* dayHead = new QLabel(Strings(32484));    // Day
        auto* nightHead = new QLabel(Strings(32485));  // Night
        dayHead->setObjectName(QString("Dag_Head_%1").arg(r));
        nightHead->setObjectName(QString("Night_Head_%1").arg(r));
        dayHead->setMinimumWidth(std::max(dayLabelWidth, dayHead->minimumSizeHint().width()));
        grid->addWidget(dayHead, top, dayLabelColumn);
        grid->addWidget(nightHead, top + 1, dayLabelColumn);
        for (int k = 0; k < 4; ++k) {
            dayBoxes[k][r] = new ValueBox;
            nightBoxes[k][r] = new ValueBox;
            nightBoxes[k][r]->setStyleSheet("background: rgb(249, 249, 249)");
            for (QLineEdit* box : {dayBoxes[k][r], nightBoxes[k][r]}) {
                // The entries are edited and drawn per row; these boxes hold a 0 that nothing reads.
                box->setText("0");
                box->installEventFilter(this);
            }
            dayBoxes[k][r]->setObjectName(QString("%1_%2").arg(slotNames[k].day).arg(r));
            nightBoxes[k][r]->setObjectName(QString("%1_%2").arg(slotNames[k].night).arg(r));
            grid->addWidget(dayBoxes[k][r], top, firstValueColumn + k);
            grid->addWidget(nightBoxes[k][r], top + 1, firstValueColumn + k);
            pictures[k][r] = new LoadEntryDiagram;
            pictures[k][r]->setObjectName(QString("%1_%2").arg(slotNames[k].picture).arg(r));
            pictures[k][r]->setFixedSize(pictureWidth, pictureHeight);
            pictures[k][r]->installEventFilter(this);
            grid->addWidget(pictures[k][r], top, firstPictureColumn + k, 2, 1, Qt::AlignCenter);
        }
        Edit[r] = new QPushButton(Strings(32486));  // Change
        Edit[r]->setObjectName(QString("Edit_%1").arg(r));
        Edit[r]->setMinimumSize(std::max(editWidth, Edit[r]->sizeHint().width()), pictureHeight);
        connect(Edit[r], &QPushButton::clicked, this, [this, r] { editRow(r); });
        grid->addWidget(Edit[r], top, editColumn, 2, 1, Qt::AlignVCenter);
        // The year's pictures are laid out under their heading, and nothing is drawn in them.
        Gra_Year[r] = new QFrame;
        Gra_Year[r]->setFrameShape(QFrame::Box);
        Gra_Year[r]->setObjectName(QString("Gra_Year_%1").arg(r));
        Gra_Year[r]->setFixedSize(yearWidth, pictureHeight);
        grid->addWidget(Gra_Year[r], top, yearColumn, 2, 1, Qt::AlignCenter);
    }
    // An empty column after the last one takes all spare width, so the real columns stay together
    // at the left when the window is wider than they need.
    grid->setColumnStretch(yearColumn + 1, 1);
    // The loop takes the pointers by reference so that the new markers end up in ThisIs itself.
    // Having no place in the grid, they can lie across several of its cells.
    for (ColumnMarker*& marker : ThisIs) marker = new ColumnMarker(table);
}

// Turns a press anywhere in a slot's heads, boxes or pictures into a selection of that slot. The
// event is then passed on, so a clicked box still gets the focus and cursor.
bool InternalLoadsOverview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < 4; ++k) {
            bool inSlot = watched == valueHeads[k] || watched == pictureHeads[k];
            for (int r = 0; r < 6; ++r)
                inSlot = inSlot || watched == dayBoxes[k][r] || watched == nightBoxes[k][r] ||
                         watched == pictures[k][r];
            if (inSlot) SelectColumn(k);
        }
    return QDialog::eventFilter(watched, event);
}

// Brings the check box, the menu entry and the day type buttons into line, whichever of them was
// used. setChecked emits neither clicked nor triggered, so the two controls do not call back in
// here.
void InternalLoadsOverview::setWeekDivided(bool divided) {
    WeekDevided->setChecked(divided);
    MNU_WeekDevided->setChecked(divided);
    weekPart_ = divided ? 1 : 0;
    for (QPushButton* button : WorkingDay_Weekend) button->setVisible(divided);
    // Switching the division resets the selection to day type 1. With the division off there is no
    // control to leave day type 2, and editRow would go on editing the weekend's entries. The call
    // also redraws.
    selectWeek(1);
}

// The counterpart of setWeekDivided for the season, with the same reset: once the year is
// undivided, the selection must be season 1, whose entries the columns then show.
void InternalLoadsOverview::setYearDivided(bool divided) {
    YearDevided->setChecked(divided);
    MNU_YearDevided->setChecked(divided);
    yearPart_ = divided ? 1 : 0;
    Summer->setVisible(divided);
    Winter->setVisible(divided);
    selectYear(1);
}

void InternalLoadsOverview::setSimplified(bool simplified) {
    MNU_UseSimpleMenu->setChecked(simplified);
    // Kept in the working set, so the setting reaches the program's set only with OK, like the
    // entries.
    Local_InternalHeat.SimplifiedMenu = simplified ? 1 : 0;
    DrawDiagram();
}

void InternalLoadsOverview::selectWeek(int week) {
    week_ = week;
    DrawDiagram();
}

void InternalLoadsOverview::selectYear(int year) {
    year_ = year;
    DrawDiagram();
}

void InternalLoadsOverview::selectZone(int zone) {
    zone_ = zone;
    DrawDiagram();
}

// Translates a slot back into a selection. With both divisions on, slot 1 gives week 2 and year 1.
// With one division only slots 2 and 3 count, and slot - 1 gives 1 or 2. With none, a click
// changes nothing.
void InternalLoadsOverview::SelectColumn(int slot) {
    const bool week = WeekDevided->isChecked(), year = YearDevided->isChecked();
    if (week && year) {
        selectWeek(slot % 2 == 0 ? 1 : 2);
        selectYear(slot < 2 ? 1 : 2);
    } else if (week && slot >= 2) {
        selectWeek(slot - 1);
    } else if (year && slot >= 2) {
        selectYear(slot - 1);
    }
}

// Has to run after any change of division, selection, zone or simplified setting, as nothing else
// updates the table. The columns are set before the markers, which measure only widgets that are
// not hidden.
void InternalLoadsOverview::DrawDiagram() {
    SetColumn(overviewLayout(yearPart_, weekPart_, Local_InternalHeat.SimplifiedMenu == 1, year_, week_));
    const int slot = layout_.selected;
    // The check keeps null pointers out of the lists: the Column functions return null for slot
    // -1, and surround uses its widgets unchecked.
    if (slot >= 0) {
        QList<QWidget*> pictureColumn{ColumnLabel(slot, 0)}, valueColumn{ColumnLabel(slot, 1)};
        for (int r = 0; r < 6; ++r) {
            pictureColumn << ColumnPicture(slot, r);
            valueColumn << ColumnDayBox(slot, r) << ColumnNightBox(slot, r);
        }
        ThisIs[0]->surround(pictureColumn);
        ThisIs[1]->surround(valueColumn);
    }
    for (ColumnMarker* marker : ThisIs) marker->setVisible(layout_.ThisIs_Show && slot >= 0);
    // Columns may have appeared or gone, so the window is fitted to its contents again.
    adjustSize();
}

void InternalLoadsOverview::SetColumn(const OverviewLayout& layout) {
    // Kept for later use: DrawDiagram reads the selected slot and the marker setting from it, and
    // editRow the heading text for the editor.
    layout_ = layout;
    for (int k = 0; k < 4; ++k) {
        valueHeads[k]->setVisible(layout.Val_Show[k]);
        valueHeads[k]->setText(layout.Val_Text[k]);
        pictureHeads[k]->setVisible(layout.Gra_Show[k]);
        pictureHeads[k]->setText(layout.Gra_Text[k]);
        const int year = layout.year[k], week = layout.week[k];
        for (int r = 0; r < 6; ++r) {
            dayBoxes[k][r]->setVisible(layout.Val_Show[k]);
            nightBoxes[k][r]->setVisible(layout.Val_Show[k]);
            pictures[k][r]->setVisible(layout.Gra_Show[k]);
            // Hidden pictures are skipped and keep their last entry. They are given a current one
            // when a later layout shows their slot. Load kinds are numbered from 1, hence r + 1.
            if (layout.Gra_Show[k])
                pictures[k][r]->show(Local_InternalHeat.entry(r + 1, year, week, zone_, 0));
        }
    }
    for (int r = 0; r < 6; ++r) {
        Edit[r]->setVisible(layout.Setting_Show);
        Gra_Year[r]->setVisible(layout.Year_Show);
    }
    yearHead->setVisible(layout.Year_Show);
}

// Index 2 exists only for slot 3, where it gives the head of the year column; that matches the
// head's object name, which continues slot 3's names with _2.
QLabel* InternalLoadsOverview::ColumnLabel(int slot, int index) const {
    if (slot < 0 || slot > 3) return nullptr;
    return index == 0                ? pictureHeads[slot]
           : index == 1              ? valueHeads[slot]
           : slot == 3 && index == 2 ? yearHead
                                     : nullptr;
}

// The range check comes before the array access, so slot -1 or row 6 gives null instead of reading
// outside the array. The two functions for the boxes below do the same.
LoadEntryDiagram* InternalLoadsOverview::ColumnPicture(int slot, int row) const {
    return slot < 0 || slot > 3 || row < 0 || row > 5 ? nullptr : pictures[slot][row];
}

QLineEdit* InternalLoadsOverview::ColumnDayBox(int slot, int row) const {
    return slot < 0 || slot > 3 || row < 0 || row > 5 ? nullptr : dayBoxes[slot][row];
}

QLineEdit* InternalLoadsOverview::ColumnNightBox(int slot, int row) const {
    return slot < 0 || slot > 3 || row < 0 || row > 5 ? nullptr : nightBoxes[slot][row];
}

void InternalLoadsOverview::editRow(int row) {
    // One editor at a time: it stays beside this window, and another kind takes its place.
    if (auto* earlier = windowBeside<LoadEntryEditor>(this)) earlier->reject();
    // The selection is copied into locals because the window stays usable beside the editor. If
    // the user moves to winter while summer is being edited, the result still goes to summer.
    const int energy = row + 1, year = year_, week = week_, zone = zone_;
    // Loads the combination's entries into the working list. This comes after any earlier editor
    // has been closed, as that one was using the same list, and before the new one is built on it.
    Local_InternalHeat.SetTempHeats(energy, year, week, zone);
    // The editor expects an active entry to be chosen when it opens, so the list starts at its
    // first one.
    Local_InternalHeat.TempHeatsActiveNr = 0;
    // Beside the editor, which stays in use.
    const auto summerPeriod = [this] {
        if (editSeasons_) editSeasons_(this);
    };
    openBeside<LoadEntryEditor>(
        this,
        [&] {
            return new LoadEntryEditor(Local_InternalHeat,
                                       {rowHead(row), layout_.SelectedText, energy, summerPeriod}, this);
        },
        [this, energy, year, week, zone](LoadEntryEditor&) {
            // The editor works on copies; its OK makes them the combination's entries.
            Local_InternalHeat.setDataNr(energy, year, week, zone,
                                         std::max<int>(1, Local_InternalHeat.TempHeatsNr));
            // The number of entries is set just before the list is written back, and is at least
            // 1: an empty working list counts as one entry, while 3 stays 3.
            Local_InternalHeat.AtetchTempHeats(energy, year, week, zone);
            // The window is not laid out again: its pictures show the new entries at the next layout.
        });
}

// The program's set is updated before the callback runs, so whoever is told of the OK already
// finds the new loads there. Closing the window comes last.
void InternalLoadsOverview::store() {
    Global_InternalHeat().CopyOf(Local_InternalHeat);
    // Nothing of these loads is in the project, yet it counts as changed; no year is calculated.
    if (confirmed_) confirmed_();
    accept();
}

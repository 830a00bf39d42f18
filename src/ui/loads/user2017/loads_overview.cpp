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

#include "project/loads/internal_loads_2017_year.h"
#include "ui/loads/seasons/summer_season_dialog.h"
#include "ui/loads/user2017/load_entry_editor.h"
#include "ui/loads/user2017/year_load_diagram.h"

namespace {

const char* const rowHeads[6] = {"BELYSNING Brukarel", "BELYSNING fastighetsel", "PERSONER",
                                 " MASKINER Brukarel", "MASKINER Fastighetsel",  "KYLDISKAR"};

// The table's columns from the left: the row captions, "Dag" and "Natt", the values of the four slots, the
// "Ändra" buttons, the pictures of the four slots and the year. Hidden columns take no room, so the shown
// ones close up in this order.
constexpr int dayLabelColumn = 1, firstValueColumn = 2, editColumn = 6, firstPictureColumn = 7,
              yearColumn = 11;
// Their least sizes, px; texts that need more widen their column.
constexpr int gap = 10, captionWidth = 140, dayLabelWidth = 33, valueWidth = 57, editWidth = 81,
              pictureWidth = 89, yearWidth = 201, pictureHeight = 40;
constexpr int leastWindowWidth = 598;
/// How far the marker frames stand off the column they surround, px: half the gap.
constexpr int markerMargin = 5;
constexpr int zoneButtons = 8;

QString shownMean(float value) { return QLocale().toString(value, 'f', 2); }

/// A value box as narrow as the column allows: its head may widen it.
class ValueBox : public QLineEdit {
public:
    ValueBox() { setMinimumWidth(valueWidth); }
    QSize sizeHint() const override { return {valueWidth, QLineEdit::sizeHint().height()}; }
};

}  // namespace

/// A frame around a column of the table, drawn over it; clicks go through it.
class ColumnMarker : public QWidget {
public:
    explicit ColumnMarker(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    void surround(const QList<QWidget*>& widgets) {
        for (QWidget* each : std::as_const(widgets_)) each->removeEventFilter(this);
        widgets_ = widgets;
        for (QWidget* each : std::as_const(widgets_)) each->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show || type == QEvent::Hide)
            place();
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(QColor(48, 96, 192), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    void place() {
        QRect around;
        for (QWidget* each : std::as_const(widgets_))
            if (!each->isHidden()) around = around.united(each->geometry());
        setGeometry(around.adjusted(-markerMargin, -markerMargin, markerMargin, markerMargin));
        raise();
    }

    QList<QWidget*> widgets_;
};

OverviewLayout overviewLayout(int yearPart, int weekPart, bool simplified, int year, int week) {
    OverviewLayout layout;
    const QString cr("\n");
    if (yearPart == 1 && weekPart == 1) {
        const QString names[4] = {"SOMMAR" + cr + "VARDAG", "SOMMAR" + cr + "HELG", "VINTER" + cr + "VARDAG",
                                  "VINTER" + cr + "HELG"};
        for (int k = 0; k < 4; ++k) {
            layout.shown[k] = true;
            layout.valueHeads[k] = layout.pictureHeads[k] = names[k];
            layout.year[k] = k < 2 ? 1 : 2;
            layout.week[k] = k % 2 == 0 ? 1 : 2;
        }
        layout.selected = (year == 2 ? 2 : 0) + (week == 2 ? 1 : 0);
        const QString texts[4] = {"SOMMAR - VARDAG", "SOMMAR - HELG", "VINTER - VARDAG", "VINTER - HELG"};
        layout.selectedText = texts[layout.selected];
    } else if (weekPart == 1) {
        layout.shown[2] = layout.shown[3] = true;
        layout.valueHeads[2] = cr + "VARD.";
        layout.valueHeads[3] = cr + "HELG";
        layout.pictureHeads[2] = cr + "VARDAGAR";
        layout.pictureHeads[3] = cr + "HELGER";
        layout.week[3] = 2;
        layout.selected = week == 1 ? 2 : 3;
    } else if (yearPart == 1) {
        layout.shown[2] = layout.shown[3] = true;
        layout.valueHeads[2] = cr + "Sommar";
        layout.valueHeads[3] = cr + "Vinter";
        layout.pictureHeads[2] = cr + "SOMMAR";
        layout.pictureHeads[3] = cr + "VINTER";
        layout.year[3] = 2;
        layout.selected = year == 1 ? 2 : 3;
    } else {
        layout.shown[3] = true;
        layout.valueHeads[3] = "Medel värde";
        layout.pictureHeads[3] = cr + "Schema";
    }
    layout.yearly = yearPart == 1;
    layout.editing = !simplified;
    layout.marker = (yearPart == 1 || weekPart == 1) && !simplified;
    return layout;
}

InternalLoad_All_Class& programInternalLoads() {
    static InternalLoad_All_Class set;
    return set;
}

InternalLoad_All_Class InternalLoadsOverview::working_;

InternalLoadsOverview::InternalLoadsOverview(QWidget* parent, const SommarDeffClass& season,
                                             std::function<void()> olderWindow)
    : QDialog(parent), olderWindow_(std::move(olderWindow)), season_(season) {
    setObjectName("user_2017");
    setWindowTitle("Intern värmegenerering");
    working_.CopyOf(programInternalLoads());
    yearPart_ = working_.UseDifferentInAYear;
    auto* layout = new QVBoxLayout(this);
    addMenus();
    auto* heading = new QLabel("Intern värmegenerering");
    heading->setObjectName("Label2");
    heading->setStyleSheet("font-weight: bold; font-size: 14pt");
    layout->addWidget(heading);
    addChoices(layout);
    addTable(layout);
    const QMargins margins = layout->contentsMargins();
    layout->addStrut(leastWindowWidth - margins.left() - margins.right());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton("Ok");
    ok->setObjectName("ok");
    auto* cancel = new QPushButton("Avbryt");
    cancel->setObjectName("Cancel");
    connect(ok, &QPushButton::clicked, this, &InternalLoadsOverview::store);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    simpleMenu->setChecked(working_.SimplifiedMenu == 1);
    Summer->hide();
    Winter->hide();
    setWeekDivided(false);
}

void InternalLoadsOverview::addMenus() {
    auto* menus = new QMenuBar;
    QMenu* file = menus->addMenu("Arkiv");
    file->addAction("Hämta internvärme från fil")->setEnabled(false);
    file->addAction("Spara internvärme till fil")->setEnabled(false);
    file->addSeparator();
    connect(file->addAction("Ok"), &QAction::triggered, this, &InternalLoadsOverview::store);
    connect(file->addAction("Avbryt"), &QAction::triggered, this, &QDialog::reject);
    QMenu* options = menus->addMenu("Inställningar");
    QAction* older = options->addAction("Använd meny enligt version 2016");
    older->setObjectName("MNU_2016");
    connect(older, &QAction::triggered, this, [this] {
        // The window goes without handing anything over, and takes its callback with it.
        const std::function<void()> openOlder = olderWindow_;
        reject();
        if (openOlder) openOlder();
    });
    simpleMenu = options->addAction("Använd förenklad meny");
    simpleMenu->setObjectName("MNU_UseSimpleMenu");
    simpleMenu->setCheckable(true);
    connect(simpleMenu, &QAction::triggered, this, [this](bool on) { setSimplified(on); });
    weekMenu = options->addAction("Dela upp med olika värden vardag och helg");
    weekMenu->setCheckable(true);
    connect(weekMenu, &QAction::triggered, this, [this](bool on) { setWeekDivided(on); });
    yearMenu = options->addAction("Dela upp med olika värden sommar och vinter");
    yearMenu->setCheckable(true);
    connect(yearMenu, &QAction::triggered, this, [this](bool on) { setYearDivided(on); });
    static_cast<QVBoxLayout*>(this->layout())->setMenuBar(menus);
}

void InternalLoadsOverview::addChoices(QLayout* layout) {
    auto* choice = new QHBoxLayout;
    static_cast<QVBoxLayout*>(layout)->addLayout(choice);
    const char* weekNames[2] = {"Vardag", "Helg"};
    for (int i = 0; i < 2; ++i) {
        weekButtons[i] = new QPushButton(weekNames[i]);
        weekButtons[i]->setObjectName(QString("WorkingDay_Weekend_%1").arg(i));
        connect(weekButtons[i], &QPushButton::clicked, this, [this, i] { selectWeek(i + 1); });
        choice->addWidget(weekButtons[i]);
    }
    Summer = new QPushButton("Sommar");
    Winter = new QPushButton("Vinter");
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
    const int zoneCount = working_.NrOfZone;
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < zoneButtons; ++i) {
        auto* room = new QPushButton(QString("Zon %1").arg(i + 1));
        room->setObjectName(QString("Room_%1").arg(i));
        room->setCheckable(true);
        room->setChecked(i == 0);
        room->setVisible(zoneCount > 1 && zoneCount <= zoneButtons && i < zoneCount);
        group->addButton(room, i + 1);
        zones->addWidget(room);
    }
    connect(group, &QButtonGroup::idClicked, this, &InternalLoadsOverview::selectZone);
    Zon_Combo = new QComboBox;
    Zon_Combo->setObjectName("Zon_Combo");
    for (int zone = 1; zone <= zoneCount; ++zone) Zon_Combo->addItem(QString("Zon %1").arg(zone));
    Zon_Combo->setVisible(zoneCount > zoneButtons);
    connect(Zon_Combo, &QComboBox::activated, this, [this](int index) { selectZone(index + 1); });
    zones->addWidget(Zon_Combo);
    zones->addStretch();

    WeekDevided = new QCheckBox("Dela upp med olika värden vardag och helg");
    WeekDevided->setObjectName("WeekDevided");
    YearDevided = new QCheckBox("Dela upp med olika värden sommar och vinter");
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
    grid->setContentsMargins(0, markerMargin, 0, markerMargin);
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(2);
    layout->addWidget(table);
    const Qt::Alignment headAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    for (int k = 0; k < 4; ++k) {
        valueHeads[k] = new QLabel;
        pictureHeads[k] = new QLabel;
        valueHeads[k]->setObjectName(QString("SCHGRA_value_%1").arg(k));
        pictureHeads[k]->setObjectName(QString("SCHGRA_picture_%1").arg(k));
        for (QLabel* head : {valueHeads[k], pictureHeads[k]}) {
            head->setAlignment(Qt::AlignCenter);
            head->installEventFilter(this);
        }
        grid->addWidget(valueHeads[k], 0, firstValueColumn + k, headAlignment);
        grid->addWidget(pictureHeads[k], 0, firstPictureColumn + k, headAlignment);
    }
    yearHead = new QLabel("Fördelning över året");
    yearHead->setObjectName("yearHead");
    grid->addWidget(yearHead, 0, yearColumn, headAlignment);
    for (int r = 0; r < 6; ++r) {
        const int top = 1 + 2 * r;
        auto* caption = new QLabel(rowHeads[r]);
        caption->setObjectName(QString("HeadP_%1").arg(r));
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        caption->setMinimumWidth(std::max(captionWidth, caption->minimumSizeHint().width()));
        grid->addWidget(caption, top, 0, 2, 1);
        auto* dayHead = new QLabel("Dag");
        auto* nightHead = new QLabel("Natt");
        dayHead->setMinimumWidth(std::max(dayLabelWidth, dayHead->minimumSizeHint().width()));
        grid->addWidget(dayHead, top, dayLabelColumn);
        grid->addWidget(nightHead, top + 1, dayLabelColumn);
        for (int k = 0; k < 4; ++k) {
            dayBoxes[k][r] = new ValueBox;
            nightBoxes[k][r] = new ValueBox;
            nightBoxes[k][r]->setStyleSheet("background: rgb(249, 249, 249)");
            for (QLineEdit* box : {dayBoxes[k][r], nightBoxes[k][r]}) {
                // The boxes show the mean of the entries; they change in the editor.
                box->setReadOnly(true);
                box->installEventFilter(this);
            }
            dayBoxes[k][r]->setObjectName(QString("dayBox_%1_%2").arg(k).arg(r));
            nightBoxes[k][r]->setObjectName(QString("nightBox_%1_%2").arg(k).arg(r));
            grid->addWidget(dayBoxes[k][r], top, firstValueColumn + k);
            grid->addWidget(nightBoxes[k][r], top + 1, firstValueColumn + k);
            pictures[k][r] = new LoadEntryDiagram;
            pictures[k][r]->setObjectName(QString("picture_%1_%2").arg(k).arg(r));
            pictures[k][r]->setFixedSize(pictureWidth, pictureHeight);
            pictures[k][r]->installEventFilter(this);
            grid->addWidget(pictures[k][r], top, firstPictureColumn + k, 2, 1, Qt::AlignCenter);
        }
        Edit[r] = new QPushButton("Ändra");
        Edit[r]->setObjectName(QString("Edit_%1").arg(r));
        Edit[r]->setMinimumSize(std::max(editWidth, Edit[r]->sizeHint().width()), pictureHeight);
        connect(Edit[r], &QPushButton::clicked, this, [this, r] { editRow(r); });
        grid->addWidget(Edit[r], top, editColumn, 2, 1, Qt::AlignVCenter);
        yearPictures[r] = new YearLoadDiagram;
        yearPictures[r]->setObjectName(QString("Gra_Year_%1").arg(r));
        yearPictures[r]->setFixedSize(yearWidth, pictureHeight);
        grid->addWidget(yearPictures[r], top, yearColumn, 2, 1, Qt::AlignCenter);
    }
    grid->setColumnStretch(yearColumn + 1, 1);
    for (ColumnMarker*& marker : ThisIs) marker = new ColumnMarker(table);
}

bool InternalLoadsOverview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        for (int k = 0; k < 4; ++k) {
            bool inSlot = watched == valueHeads[k] || watched == pictureHeads[k];
            for (int r = 0; r < 6; ++r)
                inSlot = inSlot || watched == dayBoxes[k][r] || watched == nightBoxes[k][r] ||
                         watched == pictures[k][r];
            if (inSlot) selectColumn(k);
        }
    return QDialog::eventFilter(watched, event);
}

void InternalLoadsOverview::setWeekDivided(bool divided) {
    WeekDevided->setChecked(divided);
    weekMenu->setChecked(divided);
    weekPart_ = divided ? 1 : 0;
    for (QPushButton* button : weekButtons) button->setVisible(divided);
    selectWeek(1);
}

void InternalLoadsOverview::setYearDivided(bool divided) {
    YearDevided->setChecked(divided);
    yearMenu->setChecked(divided);
    yearPart_ = divided ? 1 : 0;
    Summer->setVisible(divided);
    Winter->setVisible(divided);
    selectYear(1);
}

void InternalLoadsOverview::setSimplified(bool simplified) {
    simpleMenu->setChecked(simplified);
    working_.SimplifiedMenu = simplified ? 1 : 0;
    layOut();
}

void InternalLoadsOverview::selectWeek(int week) {
    week_ = week;
    layOut();
}

void InternalLoadsOverview::selectYear(int year) {
    year_ = year;
    layOut();
}

void InternalLoadsOverview::selectZone(int zone) {
    zone_ = zone;
    layOut();
}

void InternalLoadsOverview::selectColumn(int slot) {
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

void InternalLoadsOverview::layOut() {
    layout_ = overviewLayout(yearPart_, weekPart_, working_.SimplifiedMenu == 1, year_, week_);
    for (int k = 0; k < 4; ++k) {
        const bool shown = layout_.shown[k];
        valueHeads[k]->setVisible(shown);
        pictureHeads[k]->setVisible(shown);
        valueHeads[k]->setText(layout_.valueHeads[k]);
        pictureHeads[k]->setText(layout_.pictureHeads[k]);
        for (int r = 0; r < 6; ++r) {
            dayBoxes[k][r]->setVisible(shown);
            nightBoxes[k][r]->setVisible(shown);
            pictures[k][r]->setVisible(shown);
            if (!shown) continue;
            const int energy = r + 1, year = layout_.year[k], week = layout_.week[k];
            dayBoxes[k][r]->setText(shownMean(kindMean(working_, energy, year, week, zone_, 1)));
            nightBoxes[k][r]->setText(shownMean(kindMean(working_, energy, year, week, zone_, 2)));
            pictures[k][r]->show(working_.entry(energy, year, week, zone_, 0));
        }
    }
    for (int r = 0; r < 6; ++r) {
        Edit[r]->setVisible(layout_.editing);
        yearPictures[r]->setVisible(layout_.yearly);
        if (layout_.yearly)
            yearPictures[r]->show(yearDistribution(working_, r + 1, zone_, weekPart_ == 1, season_));
    }
    yearHead->setVisible(layout_.yearly);
    const int slot = layout_.selected;
    if (slot >= 0) {
        QList<QWidget*> pictureColumn{pictureHeads[slot]}, valueColumn{valueHeads[slot]};
        for (int r = 0; r < 6; ++r) {
            pictureColumn << pictures[slot][r];
            valueColumn << dayBoxes[slot][r] << nightBoxes[slot][r];
        }
        ThisIs[0]->surround(pictureColumn);
        ThisIs[1]->surround(valueColumn);
    }
    for (ColumnMarker* marker : ThisIs) marker->setVisible(layout_.marker && slot >= 0);
    adjustSize();
}

void InternalLoadsOverview::editRow(int row) {
    const int energy = row + 1, year = year_, week = week_, zone = zone_;
    working_.SetTempHeats(energy, year, week, zone);
    working_.TempHeatsActiveNr = 0;
    working_.YearPart = static_cast<std::int16_t>(yearPart_);
    working_.Weekpart = static_cast<std::int16_t>(weekPart_);
    const auto summerPeriod = [this] { SommarDeff(season_, nullptr, this).exec(); };
    auto* editor = new LoadEntryEditor(
        working_, {QString(rowHeads[row]), layout_.selectedText, energy, summerPeriod}, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, [this, energy, year, week, zone] {
        // The editor works on copies; its OK makes them the combination's entries.
        working_.setDataNr(energy, year, week, zone, std::max<int>(1, working_.TempHeatsNr));
        working_.AtetchTempHeats(energy, year, week, zone);
        layOut();
    });
    editor->open();
}

void InternalLoadsOverview::store() {
    programInternalLoads().CopyOf(working_);
    accept();
}

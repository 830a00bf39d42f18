#include "ui/loads/user2017/loads_overview.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/loads/user2017/load_entry_editor.h"

namespace {

const char* const rowHeads[6] = {"BELYSNING Brukarel", "BELYSNING fastighetsel", "PERSONER",
                                 "MASKINER Brukarel",  "MASKINER Fastighetsel",  "KYLDISKAR"};
constexpr int firstValueColumn = 2, editColumn = 6, firstPictureColumn = 7, yearColumn = 11;
const char* const markerStyle = "border: 2px solid #3060c0";

}  // namespace

OverviewLayout overviewLayout(int yearPart, int weekPart, bool simplified, int year, int week) {
    OverviewLayout layout;
    const QString cr("\n");
    if (yearPart == 1 && weekPart == 1) {
        const QString names[4] = {"SOMMAR" + cr + "VARDAG", "SOMMAR" + cr + "HELG", "VINTER" + cr + "VARDAG",
                                  "VINTER" + cr + "HELG"};
        for (int k = 0; k < 4; ++k) {
            layout.shown[k] = true;
            layout.valueHeads[k] = layout.pictureHeads[k] = names[k];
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
        layout.selected = week == 1 ? 2 : 3;
    } else if (yearPart == 1) {
        layout.shown[2] = layout.shown[3] = true;
        layout.valueHeads[2] = cr + "Sommar";
        layout.valueHeads[3] = cr + "Vinter";
        layout.pictureHeads[2] = cr + "SOMMAR";
        layout.pictureHeads[3] = cr + "VINTER";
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

InternalLoadsOverview::InternalLoadsOverview(QWidget* parent, std::function<void()> olderWindow)
    : QDialog(parent), olderWindow_(std::move(olderWindow)) {
    setObjectName("user_2017");
    setWindowTitle("Intern värmegenerering");
    working_.CopyOf(programInternalLoads());
    yearPart_ = working_.UseDifferentInAYear;
    auto* layout = new QVBoxLayout(this);

    auto* menus = new QMenuBar;
    QMenu* file = menus->addMenu("Arkiv");
    file->addAction("Hämta internvärme från fil")->setEnabled(false);
    file->addAction("Spara internvärme till fil")->setEnabled(false);
    file->addSeparator();
    connect(file->addAction("Ok"), &QAction::triggered, this, &InternalLoadsOverview::store);
    connect(file->addAction("Avbryt"), &QAction::triggered, this, &QDialog::reject);
    QMenu* options = menus->addMenu("Inställningar");
    QAction* older = options->addAction("Använd meny enligt version 2016");
    connect(older, &QAction::triggered, this, [this] {
        reject();
        if (olderWindow_) olderWindow_();
    });
    simpleMenu = options->addAction("Använd förenklad meny");
    simpleMenu->setCheckable(true);
    connect(simpleMenu, &QAction::triggered, this, [this](bool on) { setSimplified(on); });
    weekMenu = options->addAction("Dela upp med olika värden vardag och helg");
    weekMenu->setCheckable(true);
    connect(weekMenu, &QAction::triggered, this, [this](bool on) { setWeekDivided(on); });
    yearMenu = options->addAction("Dela upp med olika värden sommar och vinter");
    yearMenu->setCheckable(true);
    connect(yearMenu, &QAction::triggered, this, [this](bool on) { setYearDivided(on); });
    layout->setMenuBar(menus);

    auto* heading = new QLabel("Intern värmegenerering");
    heading->setStyleSheet("font-weight: bold; font-size: 14pt");
    layout->addWidget(heading);
    auto* choice = new QHBoxLayout;
    layout->addLayout(choice);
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
    auto* zones = new QHBoxLayout;
    layout->addLayout(zones);
    for (int i = 0; i < 8; ++i) {
        auto* room = new QPushButton(QString("Zon %1").arg(i + 1));
        room->setObjectName(QString("Room_%1").arg(i));
        room->setVisible(working_.NrOfZone > i + 2);
        connect(room, &QPushButton::clicked, this, [this, i] { zone_ = i + 1; });
        zones->addWidget(room);
    }
    zones->addStretch();
    WeekDevided = new QCheckBox("Dela upp med olika värden vardag och helg");
    WeekDevided->setObjectName("WeekDevided");
    YearDevided = new QCheckBox("Dela upp med olika värden sommar och vinter");
    YearDevided->setObjectName("YearDevided");
    connect(WeekDevided, &QCheckBox::clicked, this, [this](bool on) { setWeekDivided(on); });
    connect(YearDevided, &QCheckBox::clicked, this, [this](bool on) { setYearDivided(on); });
    layout->addWidget(WeekDevided);
    layout->addWidget(YearDevided);

    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    for (int k = 0; k < 4; ++k) {
        valueHeads[k] = new QLabel;
        pictureHeads[k] = new QLabel;
        valueHeads[k]->setObjectName(QString("valueHead_%1").arg(k));
        pictureHeads[k]->setObjectName(QString("pictureHead_%1").arg(k));
        for (QLabel* head : {valueHeads[k], pictureHeads[k]}) {
            head->setAlignment(Qt::AlignCenter);
            head->installEventFilter(this);
        }
        grid->addWidget(valueHeads[k], 0, firstValueColumn + k);
        grid->addWidget(pictureHeads[k], 0, firstPictureColumn + k);
    }
    yearHead = new QLabel("Fördelning över året");
    grid->addWidget(yearHead, 0, yearColumn);
    for (int r = 0; r < 6; ++r) {
        const int top = 1 + 2 * r;
        auto* caption = new QLabel(rowHeads[r]);
        caption->setStyleSheet("font-weight: bold");
        grid->addWidget(caption, top, 0, 2, 1);
        grid->addWidget(new QLabel("Dag"), top, 1);
        grid->addWidget(new QLabel("Natt"), top + 1, 1);
        for (int k = 0; k < 4; ++k) {
            dayBoxes[k][r] = new QLineEdit("0");
            nightBoxes[k][r] = new QLineEdit("0");
            nightBoxes[k][r]->setStyleSheet("background: rgb(249, 249, 249)");
            pictures[k][r] = new LoadEntryDiagram;
            pictures[k][r]->setFixedSize(150, 52);
            for (QWidget* each :
                 {static_cast<QWidget*>(dayBoxes[k][r]), static_cast<QWidget*>(nightBoxes[k][r])})
                each->setFixedWidth(60);
            grid->addWidget(dayBoxes[k][r], top, firstValueColumn + k);
            grid->addWidget(nightBoxes[k][r], top + 1, firstValueColumn + k);
            grid->addWidget(pictures[k][r], top, firstPictureColumn + k, 2, 1);
            pictures[k][r]->installEventFilter(this);
            dayBoxes[k][r]->installEventFilter(this);
            nightBoxes[k][r]->installEventFilter(this);
        }
        Edit[r] = new QPushButton("Ändra");
        Edit[r]->setObjectName(QString("Edit_%1").arg(r));
        connect(Edit[r], &QPushButton::clicked, this, [this, r] { editRow(r); });
        grid->addWidget(Edit[r], top, editColumn, 2, 1);
        yearPictures[r] = new QLabel;
        yearPictures[r]->setFixedSize(150, 52);
        yearPictures[r]->setFrameShape(QFrame::Box);
        grid->addWidget(yearPictures[r], top, yearColumn, 2, 1);
    }
    grid->setColumnStretch(yearColumn + 1, 1);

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
        const bool marked = layout_.marker && layout_.selected == k;
        valueHeads[k]->setStyleSheet(marked ? markerStyle : "");
        pictureHeads[k]->setStyleSheet(marked ? markerStyle : "");
        for (int r = 0; r < 6; ++r) {
            dayBoxes[k][r]->setVisible(shown);
            nightBoxes[k][r]->setVisible(shown);
            pictures[k][r]->setVisible(shown);
            // Every column draws the summer working day's first entry of its kind.
            if (shown) pictures[k][r]->show(working_.Data(r + 1, 1, 1, zone_, 0));
        }
    }
    for (int r = 0; r < 6; ++r) {
        Edit[r]->setVisible(layout_.editing);
        yearPictures[r]->setVisible(layout_.yearly);
    }
    yearHead->setVisible(layout_.yearly);
    adjustSize();
}

void InternalLoadsOverview::editRow(int row) {
    working_.SetTempHeats(row + 1, year_, week_, zone_);
    working_.TempHeatsActiveNr = 0;
    working_.YearPart = static_cast<std::int16_t>(yearPart_);
    working_.Weekpart = static_cast<std::int16_t>(weekPart_);
    auto* editor = new LoadEntryEditor(working_, {rowHeads[row], layout_.selectedText, row + 1, {}}, this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->show();
}

void InternalLoadsOverview::store() {
    programInternalLoads().CopyOf(working_);
    accept();
}

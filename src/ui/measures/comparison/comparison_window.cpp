/*
 * Builds a dialog for comparing measures and carries out its commands on several copies of the
 * comparison. The stored comparison outlives the window; ShowStoredAnalysis copies it to TS, which
 * the file commands save and replace, while the edit panel removes and moves points in Temp.
 * Alternatives take a separate path: beginAlternative opens the property panel, fill carries what
 * is typed into Pro, and confirmAlternative appends an entry to Alternativ, which DrawX lists.
 * Results come from the workspace's last run, or from all-zero figures if there is none.
 */
#include "ui/measures/comparison/comparison_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "project/project.h"
#include "results/run.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/number_field.h"
#include "ui/kit/prompts.h"
#include "ui/kit/workspace.h"

// The one object is made at the first call and handed out by reference, so an assignment to the
// call's result changes what the next window will show.
TotalAnalyse_Simple_Class& StoredSimpleComparison() {
    static TotalAnalyse_Simple_Class stored;
    return stored;
}

ComparisonFolder comparisonFolder() { return {userFolder() + "/TOTAL"}; }

namespace {

// Before a first calculation the comparison takes the figures of a year not yet calculated: all 0.
const ResultatClass& noYear() {
    static const ResultatClass year;
    return year;
}
const SupplyResults& noSupply() {
    static const SupplyResults supply;
    return supply;
}

QString plain(float value) { return numberText(value); }

// In a QDialog a push button is an auto-default one unless told otherwise, and Enter in a text
// field could then press it. Switching this off keeps Enter in the name or cost field from
// starting a command.
QPushButton* button(const QString& caption, QWidget* parent) {
    auto* pushButton = new QPushButton(caption, parent);
    pushButton->setAutoDefault(false);
    return pushButton;
}

}  // namespace

SimpleComparisonWindow::SimpleComparisonWindow(Workspace& workspace, QWidget* parent)
    : QDialog(parent), workspace_(workspace) {
    setWindowTitle(Strings(30740));  // Comparison of measures
    setObjectName("Total_Simple_Form");
    auto* layout = new QVBoxLayout(this);
    auto* menuBar = new QMenuBar(this);
    layout->setMenuBar(menuBar);
    // The order of the actions matters: newComparison triggers the menu's first one to store the
    // comparison, so storing has to stay at index 0.
    mnu_arkiv = menuBar->addMenu(Strings(30751));                                      // File
    connect(mnu_arkiv->addAction(Strings(30752)), &QAction::triggered, this, [this] {  // Store as a file
        const QString path =
            Prompts(this, Strings(30775))
                .fileToSave(workspace_.settings().folders.DirName(FileKind::Project) + "/*.tos",
                            Strings(30774) + " (*.tos);;" + Strings(32025) + " (*.*)", "tos");
        // An empty path means that the user gave up the dialog, and then neither the remembered
        // folder nor the comparison changes.
        if (path.isEmpty()) return;
        workspace_.settings().folders.remember(FileKind::Project, path);
        storeToFile(path);
    });
    connect(mnu_arkiv->addAction(Strings(30753)), &QAction::triggered, this, [this] {  // Fetch from a file
        const QString path = Prompts(this, Strings(30776))
                                 .fileToOpen(workspace_.settings().folders.DirName(FileKind::Project),
                                             Strings(30781) + " (*.tos);;" + Strings(32025) + " (*.*)");
        if (path.isEmpty()) return;
        workspace_.settings().folders.remember(FileKind::Project, path);
        fetchFromFile(path);
    });

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(Strings(30741)), 0, 0);  // Name of the comparison
    nameText_ = new QLineEdit;
    nameText_->setObjectName("Name_Text0");
    nameText_->setMinimumWidth(280);
    top->addWidget(nameText_, 0, 1);
    // Typing changes only the working copy's name; TS keeps its own until the working copy is
    // copied over it in cancelPanel.
    connect(nameText_, &QLineEdit::textEdited, this, [this](const QString& text) { Temp.Name = text; });
    auto* commands = new QGridLayout;
    // The object name is built from the text number, for example "command30742", so it stays the
    // same whatever language the caption is in.
    const auto command = [&](int textNumber, int row, int column, void (SimpleComparisonWindow::*action)()) {
        QPushButton* pushButton = button(Strings(textNumber), this);
        pushButton->setObjectName("command" + QString::number(textNumber));
        commands->addWidget(pushButton, row, column);
        // One without a command is left in use, doing nothing, as the window was made.
        if (action) connect(pushButton, &QPushButton::clicked, this, action);
        return pushButton;
    };
    command(30742, 0, 0, &SimpleComparisonWindow::newComparison);  // New comparison
    command(30743, 0, 1, &SimpleComparisonWindow::storeGround);    // Store as the base case
    // This is the only one of these buttons kept as a member, because it stays hidden until a base
    // case is defined: storeGround and ShowStoredAnalysis bring it forward.
    NewMeasure = command(30744, 1, 0, &SimpleComparisonWindow::beginAlternative);
    command(30745, 2, 0, &SimpleComparisonWindow::storePoint);    // Store the building as a point
    command(30746, 2, 1, &SimpleComparisonWindow::changePoints);  // Change a point stored before
    command(30747, 3, 0, nullptr);                                // the comparison diagram
    command(30748, 3, 1, nullptr);                                // the export
    command(30749, 4, 0, nullptr);                                // the before and after diagram
    command(30750, 4, 1, nullptr);                                // close menu
    NewMeasure->hide();
    layout->addLayout(top);
    layout->addLayout(commands);

    // The edit panel: the points of the comparison.
    Edit_Picture = new QGroupBox(Strings(30754));  // Choose the place of the current building
    Edit_Picture->setObjectName("Edit_Picture");
    auto* edit = new QGridLayout(Edit_Picture);
    Nummer_List = new QListWidget;
    Nummer_List->setMinimumHeight(110);
    edit->addWidget(Nummer_List, 0, 0, 6, 1);
    QH5 = button(Strings(30755), this);           // Save the current building for this measure
    Delete = button(Strings(32026), this);        // Remove
    Upp_Command = button(Strings(20055), this);   // Move up
    Down_Command = button(Strings(20056), this);  // Move down
    auto* ok0 = button(Strings(32024), this);     // Ok
    ok0->setObjectName("ok0");
    Delete->setObjectName("Delete");
    auto* cancel0 = button(Strings(32480), this);  // Avbryt
    cancel0->setObjectName("Cancel0");
    // The buttons fill column 1 from row 0 to row 5, beside the list that spans the same six rows.
    // A further button here needs a larger row span for the list as well.
    for (int row = 0; QPushButton * pushButton : {QH5, Delete, Upp_Command, Down_Command, ok0, cancel0})
        edit->addWidget(pushButton, row++, 1);
    QH5->hide();
    Delete->hide();
    // itemClicked answers only to the user's click. The rows set by removeLine and moveLine with
    // setCurrentRow do not pass through chooseLine.
    connect(Nummer_List, &QListWidget::itemClicked, this, [this] { chooseLine(selectedLine()); });
    connect(QH5, &QPushButton::clicked, this, &SimpleComparisonWindow::saveBuildingForPoint);
    connect(Delete, &QPushButton::clicked, this, &SimpleComparisonWindow::removeLine);
    connect(Upp_Command, &QPushButton::clicked, this, [this] { moveLine(-1); });
    connect(Down_Command, &QPushButton::clicked, this, [this] { moveLine(+1); });
    connect(ok0, &QPushButton::clicked, this, &SimpleComparisonWindow::acceptPoints);
    connect(cancel0, &QPushButton::clicked, this, &SimpleComparisonWindow::cancelPanel);
    layout->addWidget(Edit_Picture);

    // The property panel: one alternative.
    Property = new QGroupBox;
    Property->setObjectName("Property");
    auto* property = new QGridLayout(Property);
    const auto field = [&](int textNumber, int row, const QString& name) {
        auto* label = new QLabel(Strings(textNumber));
        auto* lineEdit = new QLineEdit;
        lineEdit->setObjectName(name);
        label->setBuddy(lineEdit);
        property->addWidget(label, row, 0);
        property->addWidget(lineEdit, row, 1);
        // Each grid row fills two neighbouring places, the label at the even index and its field
        // at the odd one: row 1, the description, takes 2 and 3. Five rows fill the array's ten
        // places exactly, so a sixth field needs a larger array; chooseLine also relies on the
        // first four being name and description.
        measureFields_[2 * row] = label;
        measureFields_[2 * row + 1] = lineEdit;
        // textEdited is sent for typing but not for setText, so the setText inside fill does not
        // call fill again.
        connect(lineEdit, &QLineEdit::textEdited, this,
                [this, lineEdit] { fill(lineEdit, lineEdit->text()); });
        return lineEdit;
    };
    measureName_ = field(30758, 0, "Name_Text1");                              // Name of the measure
    Description_Text = field(27228, 1, "Description_Text");                    // Description
    Investeringskostnads_Text = field(30760, 2, "Investeringskostnads_Text");  // Investment, thousand kr
    Maintenance_Text = field(30761, 3, "Maintenance_Text");  // Added maintenance, thousand kr
    LifeTime_Text = field(30762, 4, "LifeTime_Text");        // Service life, years
    for (QLineEdit* number : {Investeringskostnads_Text, Maintenance_Text, LifeTime_Text}) {
        number->setAlignment(Qt::AlignRight);
        number->setMaximumWidth(110);
        property->setAlignment(number, Qt::AlignLeft);
    }
    auto* propertyButtons = new QWidget;
    auto* propertyRow = new QHBoxLayout(propertyButtons);
    propertyRow->setContentsMargins(0, 0, 0, 0);
    propertyRow->addStretch();
    auto* ok1 = button(Strings(32024), this);  // Ok
    ok1->setObjectName("ok1");
    auto* cancel1 = button(Strings(32480), this);  // Avbryt
    cancel1->setObjectName("Cancel1");
    propertyRow->addWidget(ok1);
    propertyRow->addWidget(cancel1);
    property->addWidget(propertyButtons, 5, 0, 1, 2);
    connect(ok1, &QPushButton::clicked, this, &SimpleComparisonWindow::confirmAlternative);
    connect(cancel1, &QPushButton::clicked, this, &SimpleComparisonWindow::cancelPanel);
    layout->addWidget(Property);

    // The alternatives panel.
    AlternitivList = new QGroupBox;
    auto* list = new QGridLayout(AlternitivList);
    list->setVerticalSpacing(1);
    for (int column = 0; const int textNumber : {32023, 30764, 30765, 30766, 30767})
        list->addWidget(new QLabel(Strings(textNumber)), 0, column++);  // Name, saving, investment, ...
    // Grid row 0 holds the headings, so entry r lies in grid row r + 1. The five text cells take
    // columns 0 to 4, the button 5 and the check box 6, which leaves column 7 to the scroll bar.
    for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
        Row& row = rows_[r];
        int column = 0;
        // The loop goes over the addresses of the row's pointers, so that each new field is stored
        // in the member it belongs to. The order here must match the order of the headings above.
        for (QLineEdit** cell : {&row.Text1, &row.Saving_Text, &row.Investering_Text, &row.NUValue_Text,
                                 &row.Internal_Rent_Text}) {
            *cell = new QLineEdit;
            (*cell)->setReadOnly(true);
            if (column == 0) {
                (*cell)->setMinimumWidth(170);
            } else {
                (*cell)->setMaximumWidth(110);
                (*cell)->setAlignment(Qt::AlignRight);
            }
            list->addWidget(*cell, r + 1, column++);
        }
        row.Select_Alternative = button(Strings(30768), this);  // Choose this one, which has no command
        row.Select_Alternative->setObjectName("Select_Alternative" + QString::number(r));
        row.Select_Check = new QCheckBox;
        list->addWidget(row.Select_Alternative, r + 1, column++);
        list->addWidget(row.Select_Check, r + 1, column);
    }
    Alt_VScroll = new QScrollBar(Qt::Vertical);
    list->addWidget(Alt_VScroll, 1, 7, static_cast<int>(rows_.size()), 1);
    auto* listButtons = new QHBoxLayout;
    listButtons->setSpacing(list->horizontalSpacing());
    QPushButton* Delete_alternative = button(Strings(32026), this);  // Remove, which has no command
    Delete_alternative->setObjectName("Delete_alternative");
    listButtons->addWidget(Delete_alternative);
    listButtons->addStretch();
    auto* ok2 = button(Strings(32024), this);  // Ok, which has no command
    ok2->setObjectName("ok2");
    auto* cancel2 = button(Strings(32480), this);  // Avbryt
    cancel2->setObjectName("Cancel2");
    listButtons->addWidget(ok2);
    listButtons->addWidget(cancel2);
    list->addLayout(listButtons, static_cast<int>(rows_.size()) + 1, 0, 1, 8);
    connect(cancel2, &QPushButton::clicked, this, &SimpleComparisonWindow::cancelPanel);
    layout->addWidget(AlternitivList);
    layout->addStretch();

    // The three panels start hidden and the commands show them as needed. ShowStoredAnalysis has
    // to come after the widgets are built, since it uses both the name field and the NewMeasure
    // button.
    Edit_Picture->hide();
    Property->hide();
    AlternitivList->hide();
    ShowStoredAnalysis();
    Position = 0;
}

// TS is filled afresh from the stored comparison, so whatever TS held and was not stored before
// the call is replaced. The button for a new alternative follows the base case flag, since an
// alternative is only offered once there is a base case.
void SimpleComparisonWindow::ShowStoredAnalysis() {
    TS.CopyOf(StoredSimpleComparison());
    NewMeasure->setVisible(TS.Flag_GroundDefined != 0);
    showName();
}

void SimpleComparisonWindow::showName() {
    // The name shown is the one the working copy takes, as if it were typed.
    nameText_->setText(TS.Name);
    // setText does not send textEdited, so the handler that passes typed names on to Temp stays
    // silent and the name has to be set here.
    Temp.Name = TS.Name;
}

// Typing and the program's own filling both end here, so a field and its value in Pro are set in
// one place. For typed text the field already holds it, and skipping setText then leaves the
// cursor where the user has it.
void SimpleComparisonWindow::fill(QLineEdit* field, const QString& text) {
    if (field->text() != text) field->setText(text);
    if (field == measureName_) {
        // Position is 1 only after beginAlternative, so the point names that chooseLine shows
        // before that do not become the name of an alternative.
        if (Position == 1) Pro.Name = text;
    } else if (field == Description_Text) {
        Pro.Description = text;
    } else if (field == Investeringskostnads_Text) {
        takeTyped(*field, Pro.Cost);
    } else if (field == LifeTime_Text) {
        takeTyped(*field, Pro.LifeTime);
    } else if (field == Maintenance_Text) {
        Temp.CheckMeasure(selectedLine());
        takeTyped(*field, Pro.Maintenance);
    }
}

// An "old" measure that is null gets the same starting values as a "new" one: empty texts, cost
// and maintenance 0, and a service life of 50 years. Any other kind leaves the fields as they are.
// The values go through fill, so they reach Pro as well as the screen.
void SimpleComparisonWindow::SetProp_II(const QString& kind,
                                        const TotalAnalyse_Simple_Measure_Class* measure) {
    if (kind == "new" || (kind == "old" && !measure)) {
        fill(measureName_, {});
        fill(Description_Text, {});
        fill(Investeringskostnads_Text, "0");
        fill(Maintenance_Text, "0");
        fill(LifeTime_Text, "50");
    } else if (kind == "old") {
        fill(measureName_, measure->Name);
        fill(Description_Text, measure->Description);
        fill(Investeringskostnads_Text, plain(measure->Cost));
        fill(Maintenance_Text, plain(measure->Maintenance));
        fill(LifeTime_Text, plain(measure->LifeTime));
    }
}

// The row counts from 0, while measures count from 1, so DrawX passes i - 1. A row outside the
// array makes at() throw.
void SimpleComparisonWindow::SetRow(int row, bool visible) {
    const Row& cells = rows_.at(row);
    for (QWidget* widget : std::initializer_list<QWidget*>{
             cells.Text1, cells.Saving_Text, cells.Investering_Text, cells.NUValue_Text,
             cells.Internal_Rent_Text, cells.Select_Alternative, cells.Select_Check})
        widget->setVisible(visible);
}

void SimpleComparisonWindow::SetVisibleMeasure(bool visible) {
    for (QWidget* widget : measureFields_) widget->setVisible(visible);
}

// With fewer alternatives begun than there are rows, the rows from AlternativNr on are hidden and
// the scroll bar with them: after the first alternative, rows 1 to 14 go and row 0 stays. The loop
// at the end then fills and shows one row for each measure, stopping at the last row of the
// window.
void SimpleComparisonWindow::DrawX() {
    const int rowCount = static_cast<int>(rows_.size());
    if (AlternativNr < rowCount) {
        for (int row = std::max(AlternativNr, 0); row < rowCount; ++row) SetRow(row, false);
        Alt_VScroll->setRange(0, 0);
        Alt_VScroll->hide();
    } else {
        Alt_VScroll->show();
        Alt_VScroll->setRange(0, AlternativNr - (rowCount - 1));
    }
    Alt_VScroll->setValue(0);
    const float saving = Alternativ.CalcData.Energy.ActValue.Total.Energy_m2;
    for (int i = 1; i <= Alternativ.Measures_NrOf() && i <= rowCount; ++i) {
        const TotalAnalyse_Simple_Measure_Class& entry = *Alternativ.Measures(i);
        const Row& row = rows_[i - 1];
        row.Text1->setText(entry.Name);
        row.Saving_Text->setText(formatFixed(saving, 3));
        row.Investering_Text->setText(plain(entry.Cost));
        row.NUValue_Text->setText(plain(entry.Nuvalue));
        row.Internal_Rent_Text->setText(plain(entry.Rent));
        SetRow(i - 1, true);
    }
}

// Cancel leaves everything as it was, while Yes and No both go on to an empty comparison. Only TS
// and the name change here; the stored comparison is not touched.
void SimpleComparisonWindow::newComparison() {
    const auto answer =
        Prompts(this, Strings(30770)).withoutIcon().askYesNoCancel(Strings(30769));  // Save before a new one?
    if (answer == Answer::Cancel) return;
    if (answer == Answer::Yes) mnu_arkiv->actions().at(0)->trigger();
    TS = {};
    showName();
}

// Without a run the base case is set from all-zero results, but the floor area still comes from
// the open project.
void SimpleComparisonWindow::storeGround() {
    const Run* run = workspace_.run();
    TS.SetGround(run ? run->RunResult : noYear(), run ? run->supply : noSupply(),
                 workspace_.project().building.Bv_Totalyta);
    NewMeasure->show();
}

void SimpleComparisonWindow::beginAlternative() {
    // Position has to be 1 before SetProp_II runs. Otherwise fill would skip the name, and Pro
    // would keep the name of the alternative entered before.
    Position = 1;
    ++AlternativNr;
    SetProp_II("new", nullptr);
    Property->show();
}

void SimpleComparisonWindow::confirmAlternative() {
    // Measures are numbered from 1, so the new entry's number equals the new count: with two
    // entries present, n is 3. The count is raised before the entry is fetched, so that there is a
    // place to fetch.
    const int n = Alternativ.Measures_NrOf() + 1;
    Alternativ.setMeasures_NrOf(n);
    Alternativ.CheckMeasure(n);
    TotalAnalyse_Simple_Measure_Class* entry = Alternativ.Measures(n);
    const Run* run = workspace_.run();
    Alternativ.GetResult(run ? run->RunResult : noYear(), run ? run->supply : noSupply(),
                         workspace_.project().building.Bv_Totalyta, entry, entry);
    if (entry) entry->CopyOf(Pro);
    mnu_arkiv->menuAction()->setVisible(true);
    if (Position == 1) {
        Property->hide();
        DrawX();
        AlternitivList->show();
        adjustSize();  // The list of alternatives takes less room than the panel it replaces.
    }
}

void SimpleComparisonWindow::refillList() {
    Nummer_List->clear();
    Nummer_List->addItem(Strings(30777));  // Starting building
    for (int i = 1; i <= Temp.Measures_NrOf(); ++i) Nummer_List->addItem(Temp.Measures(i)->Name);
}

// The result is -1 when no line is chosen and 0 for the starting building, so callers that need a
// measure must test for at least 1.
int SimpleComparisonWindow::selectedLine() const { return Nummer_List->currentRow(); }

void SimpleComparisonWindow::changePoints() {
    Delete->hide();
    Upp_Command->hide();
    Down_Command->hide();
    // From here on only removeLine and moveLine set this flag, and cancelPanel asks about keeping
    // changes only when it is set.
    Temp.Change = false;
    SetVisibleMeasure(false);
    for (int i = 1; i <= Temp.Measures_NrOf(); ++i) {
        Temp.Measures(i)->Index = static_cast<std::int16_t>(i);
        Temp.Measures(i)->Name = Strings(30778) + " " + QString::number(i);  // Measure no.
    }
    refillList();
    Edit_Picture->show();
    // The file menu stays away while the points are being edited, so TS can't be stored or
    // replaced from it meanwhile. acceptPoints and cancelPanel bring it back.
    mnu_arkiv->menuAction()->setVisible(false);
}

// The new place is added at the end of Temp while TS keeps its points. If TS has two points, the
// list then shows the starting building and three measures, the last of them new.
void SimpleComparisonWindow::storePoint() {
    Temp = {};
    Temp.CopyOf(TS);
    Temp.setMeasures_NrOf(Temp.Measures_NrOf() + 1);
    changePoints();
}

void SimpleComparisonWindow::chooseLine(int line) {
    Delete->setVisible(line > 0);
    Upp_Command->setVisible(line > 1);
    Down_Command->setVisible(line > 0 && line < Temp.Measures_NrOf());
    // The fields are those of the property panel, which shows them only while it is itself shown.
    if (line <= 0) {
        SetVisibleMeasure(false);
        // These four are the labels and fields of name and description, which alone are kept for
        // the starting building.
        for (QWidget* widget : {measureFields_[0], measureFields_[1], measureFields_[2], measureFields_[3]})
            widget->show();
    } else {
        const TotalAnalyse_Simple_Measure_Class& entry = *Temp.Measures(line);
        fill(measureName_, entry.Name);
        fill(Description_Text, entry.Description);
        fill(Investeringskostnads_Text, plain(entry.Cost));
        fill(Maintenance_Text, plain(entry.Maintenance));
        fill(LifeTime_Text, plain(entry.LifeTime));
        SetVisibleMeasure(true);
    }
    QH5->show();
}

void SimpleComparisonWindow::removeLine() {
    const int line = selectedLine();
    if (line < 1) return;
    const QString question = Strings(30771) + QString::number(line) + " " + Temp.Measures(line)->Name + "?";
    if (!Prompts(this, Strings(32026)).withoutIcon().askYesNo(question)) return;  // Remove
    Temp.RemoveItem(line);
    Temp.Change = true;
    refillList();
    Nummer_List->setCurrentRow(line < Nummer_List->count() ? line : Nummer_List->count() - 1);
}

// A step of -1 moves the point up and +1 down, by exchanging it with its neighbour. The method
// does not check the ends itself; it relies on chooseLine having hidden the buttons where there is
// no neighbour to change with.
void SimpleComparisonWindow::moveLine(int step) {
    const int line = selectedLine();
    Temp.Change = true;
    Delete->hide();
    Upp_Command->hide();
    Down_Command->hide();
    SetVisibleMeasure(false);
    Temp.SwitchItem(line, line + step);
    // The exchange changes the order, so the indexes are given out again to match the places 1, 2,
    // 3 and so on.
    for (int i = 1; i <= Temp.Measures_NrOf(); ++i) Temp.Measures(i)->Index = static_cast<std::int16_t>(i);
    refillList();
    Nummer_List->setCurrentRow(-1);
    mnu_arkiv->menuAction()->setVisible(false);
}

void SimpleComparisonWindow::saveBuildingForPoint() {
    const QString name = nameText_->text();
    // The name becomes a folder: one that could lead elsewhere is refused.
    if (!name.isEmpty() && !isPlainFileName(name)) {
        Prompts(this).warn(Strings(30779));
        return;
    }
    const QString folder = comparisonFolder().path + (name.isEmpty() ? QString() : "/" + name);
    const QString path =
        folder + "/Fil_" + QString::number(std::max(selectedLine(), 0)).rightJustified(3, '0');
    // The folder must exist before the project is saved into it. If it can't be made, the user is
    // told and nothing is saved.
    try {
        makeFolder(folder);
    } catch (const Error& error) {
        Prompts(this).warn(error.message());
        return;
    }
    // The point becomes the open project's file, saved as it stands.
    workspace_.saveProjectTo(path);
}

void SimpleComparisonWindow::acceptPoints() {
    StoredSimpleComparison() = {};
    StoredSimpleComparison().CopyOf(TS);
    Edit_Picture->hide();
    mnu_arkiv->menuAction()->setVisible(true);
}

void SimpleComparisonWindow::cancelPanel() {
    if (Temp.Change &&
        Prompts(this, Strings(30773)).withoutIcon().askYesNo(Strings(30772))) {  // Keep the changes?
        // acceptPoints stores what is in TS, so the working copy has to be in TS before it is
        // called. ShowStoredAnalysis then reads the stored comparison back and brings the name and
        // the button up to date.
        TS = {};
        TS.CopyOf(Temp);
        // What the user kept becomes the stored comparison, so that it is what the window shows.
        acceptPoints();
        ShowStoredAnalysis();
    }
    Edit_Picture->hide();
    mnu_arkiv->menuAction()->setVisible(true);
}

void SimpleComparisonWindow::storeToFile(const QString& path) {
    try {
        // Both the building of the contents and the writing lie inside the try, so an Error from
        // either ends in the same warning. Only TS is saved, not the alternatives listed in
        // Alternativ.
        writeFile(path, TS.Save(TotalAnalyse_Simple_Class::windowVersion, comparisonFolder()));
    } catch (const Error& error) {
        Prompts(this, Strings(1759)).warn(error.message());  // Error writing file
    }
}

void SimpleComparisonWindow::fetchFromFile(const QString& path) {
    Version = TotalAnalyse_Simple_Class::windowVersion;
    try {
        // TS is replaced last, once the file has been read and its embedded building files
        // restored. An Error in either step therefore leaves the comparison on show as it was.
        auto loaded = TotalAnalyse_Simple_Class::load(readFile(path));
        restoreEmbeddedFiles(comparisonFolder(), loaded.files);
        Version = loaded.version;
        TS = std::move(loaded.comparison);
    } catch (const Error& error) {
        // The window keeps what it showed.
        Prompts(this, Strings(1758)).warn(error.message());  // Error reading file
        return;
    }
    // The fetched comparison becomes the stored one, so that it is what the window shows.
    StoredSimpleComparison() = {};
    StoredSimpleComparison().CopyOf(TS);
    ShowStoredAnalysis();
}

void showSimpleComparison(Workspace& workspace, QWidget* parent) {
    openBesideStoringItself<SimpleComparisonWindow>(
        parent, [&] { return new SimpleComparisonWindow(workspace, parent); });
}

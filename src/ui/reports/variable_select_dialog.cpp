#include "ui/reports/variable_panels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <functional>

#include "core/texts.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

using namespace Qt::StringLiterals;

namespace {

/// A bold title over a framed panel; the panel's layout is `inner`.
QWidget* titledPanel(const QString& title, QLayout* inner) {
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    if (!title.isEmpty()) layout->addWidget(headingLabel(title));
    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setLayout(inner);
    layout->addWidget(frame);
    return container;
}

/// A titled frame of option buttons in one group, indexed from 0.
QWidget* optionFrame(const QString& title, const QStringList& captions, QButtonGroup*& group, QWidget* owner,
                     Qt::Orientation orientation = Qt::Vertical) {
    QBoxLayout* layout =
        orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout) : new QHBoxLayout;
    group = new QButtonGroup(owner);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        group->addButton(button, i);
        layout->addWidget(button);
    }
    return titledPanel(title, layout);
}

void select(QButtonGroup* group, int index) {
    if (QAbstractButton* button = group->button(index)) button->setChecked(true);
}

/// The catalogue's group `g` as the lists show it. The catalogue keeps its own names, of which automatic
/// template names are made.
QString groupCaption(DataContainer& catalogue, int g) {
    const int texts[]{30934, 30935, 30944, 30785, 30937};  // Input, results, economy, functions, staples
    return g >= 1 && g <= 5 ? Strings(texts[g - 1]) : catalogue.DefType1Name(g);
}

/// Subgroup `s` of group `g` as the lists show it: the topics of the input data, or a stored run's staple.
QString subgroupCaption(DataContainer& catalogue, int g, int s) {
    if (g == 1 && s >= 1 && s <= 5) return Strings(30938 + s - 1);  // Information ... extra data
    if (g == 5) return Strings(30943).arg(s);                       // Staple number s
    return catalogue.DefType2Name(s);
}

/// A read-only value box whose click shows the value again.
class ValueBox : public QLineEdit {
public:
    ValueBox(const QString& text, std::function<void()> pressed)
        : QLineEdit(text), pressed_(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLineEdit::mousePressEvent(event);
        pressed_();
    }

private:
    std::function<void()> pressed_;
};

}  // namespace

VariableSelectDialog::VariableSelectDialog(ReportSession& session, int edited, QWidget* parent)
    : QDialog(parent), session_(session), edited_(edited) {
    setWindowTitle(edited ? Strings(30782) : Strings(30783));  // Edit or add a template variable
    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    auto* lists = new QVBoxLayout;
    auto* groupRow = new QHBoxLayout;
    groupRow->addWidget(new QLabel(Strings(30784)), 1);  // Type of variables
    auto* groupHelp = new QPushButton(u"?"_s);
    connect(groupHelp, &QPushButton::clicked, this, [this] { showGroupHelp(); });
    groupRow->addWidget(groupHelp);
    lists->addLayout(groupRow);
    groups_ = new QListWidget;
    groups_->setObjectName(u"VariableTypeList"_s);
    groups_->setMaximumHeight(110);
    lists->addWidget(groups_);
    subgroupHeading_ = new QLabel;
    lists->addWidget(subgroupHeading_);
    subgroups_ = new QListWidget;
    subgroups_->setMaximumHeight(110);
    lists->addWidget(subgroups_);
    variablesHeading_ = new QLabel;
    lists->addWidget(variablesHeading_);
    variables_ = new QListWidget;
    variables_->setObjectName(u"VariableListIn"_s);
    variables_->setMinimumWidth(300);
    lists->addWidget(variables_, 1);
    functionsFrame_ = new QGroupBox(Strings(30785));  // Functions
    auto* functions = new QHBoxLayout(functionsFrame_);
    auto* editFunctions = new QPushButton(Strings(30364));  // Edit
    functions->addWidget(editFunctions);
    connect(editFunctions, &QPushButton::clicked, this,
            [this] { editEquations(variables_->currentRow() + 1); });
    lists->addWidget(functionsFrame_);
    layout->addLayout(lists, 0, 0, 3, 1);

    auto* options = new QVBoxLayout;
    // A time-dependent result offers time, sort type, type and unit; every other kind of variable shows its
    // unit in their place, with the sort type for a value per m² or total and the facade for a value per
    // direction.
    auto* timeDependent = new QWidget;
    auto* timeOptions = new QVBoxLayout(timeDependent);
    timeOptions->setContentsMargins(0, 0, 0, 0);
    // Time: day, night, max, total
    timeFrame_ = optionFrame(Strings(30786), {Strings(30787), Strings(30788), Strings(30789), Strings(30790)},
                             time_, this, Qt::Horizontal);
    // Value per m² or the total value
    sortTypeFrame_ =
        optionFrame(Strings(30798), {Strings(30799), Strings(30800)}, area_, this, Qt::Horizontal);
    // Type: power, energy, flow, price
    kindFrame_ = optionFrame(Strings(30801), {Strings(30802), Strings(30803), Strings(30804), Strings(30805)},
                             kind_, this, Qt::Horizontal);
    // The unit's prefix: none, kilo, mega, giga; the four after them are never offered and keep "W".
    scaleFrame_ = optionFrame(Strings(30806), QStringList(8, u"W"_s), scale_, this, Qt::Horizontal);
    for (int i = 4; i < 8; ++i) scale_->button(i)->hide();
    auto* choices = new QHBoxLayout;
    choices->addWidget(sortTypeFrame_);
    choices->addWidget(kindFrame_, 1);
    timeOptions->addWidget(timeFrame_);
    timeOptions->addLayout(choices);
    timeOptions->addWidget(scaleFrame_);
    timeOptions->addStretch();

    indataShow_ = new QWidget;
    indataShow_->setObjectName(u"IndataShow"_s);
    auto* inputOptions = new QVBoxLayout(indataShow_);
    inputOptions->setContentsMargins(0, 0, 0, 0);
    // Direction: south, east, west, north, sum, average
    directionFrame_ = optionFrame(
        Strings(30791),
        {Strings(30792), Strings(30793), Strings(30794), Strings(30795), Strings(30796), Strings(30797)},
        direction_, this, Qt::Horizontal);
    sortTypeMirror_ =
        optionFrame(Strings(30798), {Strings(30799), Strings(30800)}, areaMirror_, this, Qt::Horizontal);
    inputOptions->addWidget(directionFrame_);
    inputOptions->addWidget(sortTypeMirror_);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel(Strings(30809)));  // Sort of the selected variable
    sortText_ = new QLabel;
    unitRow->addWidget(sortText_, 1);
    inputOptions->addLayout(unitRow);
    inputOptions->addStretch();

    optionPages_ = new QStackedWidget;
    optionPages_->addWidget(timeDependent);
    optionPages_->addWidget(indataShow_);
    options->addWidget(optionPages_);
    auto* digits = new QHBoxLayout;
    QWidget* digitsFrame = titledPanel(Strings(30807), digits);  // Number of decimals
    decimals_ = new QComboBox;
    for (int i = 0; i <= 25; ++i) decimals_->addItem(QString::number(i));
    decimals_->setCurrentIndex(0);  // a new variable starts without decimals
    digits->addWidget(decimals_);
    addSort_ = new QCheckBox(Strings(30808));  // Add the unit
    addSort_->setChecked(true);
    digits->addWidget(addSort_);
    options->addWidget(digitsFrame);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel(Strings(30810)));  // Present value
    presentValue_ = new ValueBox(u"-"_s, [this] { refreshValue(); });
    presentValue_->setObjectName(u"PresentValue"_s);
    presentValue_->setReadOnly(true);
    valueRow->addWidget(presentValue_, 1);
    options->addLayout(valueRow);
    helpInfo_ = new QCheckBox(Strings(30811));  // Show help information
    helpInfo_->setObjectName(u"HelpInfo"_s);
    options->addWidget(helpInfo_);
    // The catalogue help, then the value as the report shows it, with its unit.
    helpView_ = new QWidget;
    helpView_->setObjectName(u"HelpView"_s);
    auto* helpLayout = new QVBoxLayout(helpView_);
    helpLayout->setContentsMargins(0, 0, 0, 0);
    help_ = new QLabel;
    help_->setObjectName(u"HelpText"_s);
    help_->setWordWrap(true);
    help_->setFixedWidth(520);
    helpValue_ = new QLabel;
    helpValue_->setObjectName(u"HelpValue"_s);
    helpLayout->addWidget(help_);
    helpLayout->addWidget(helpValue_);
    options->addWidget(helpView_);
    layout->addLayout(options, 0, 1);

    auto* nameFrame = new QGroupBox(Strings(31799));  // Your name for it in the template
    auto* names = new QGridLayout(nameFrame);
    // Long, short or complete name
    auto* kinds =
        optionFrame({}, {Strings(30812), Strings(30813), Strings(30814)}, nameKind_, this, Qt::Horizontal);
    select(nameKind_, 0);
    names->addWidget(kinds, 0, 0, 1, 2);
    autoName_ = new QCheckBox(Strings(30815));  // Set the name automatically
    names->addWidget(autoName_, 1, 0);
    auto* create = new QPushButton(Strings(30816));  // Create a name
    names->addWidget(create, 1, 1);
    names->addWidget(new QLabel(Strings(31800)), 2, 0);  // Set your own name
    name_ = new QLineEdit(edited ? session_.definition.variables[edited - 1].MallName : Strings(31800));
    name_->setObjectName(u"MyVariableName"_s);
    names->addWidget(name_, 2, 1);
    // With several simulations, the file number goes after the name in the template: QH5_x1[2]
    auto* explanation = new QLabel(Strings(30817));
    explanation->setWordWrap(true);
    explanation->setFixedWidth(520);
    explanation->setMinimumHeight(explanation->heightForWidth(520));
    names->addWidget(explanation, 3, 0, 1, 2);
    layout->addWidget(nameFrame, 1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(Strings(23226));  // Ok
    ok_->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { confirm(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons, 2, 1);

    connect(groups_, &QListWidget::itemClicked, this, [this] { chooseGroup(); });
    connect(subgroups_, &QListWidget::itemClicked, this, [this] { chooseSubgroup(); });
    // A click ends with the release of the mouse button, over the list: then the options are read back.
    connect(variables_, &QListWidget::itemClicked, this, [this] {
        if (groups_->currentRow() == 3) {  // the equations: a row opens the equation of that row
            editEquations(variables_->currentRow() + 1);
            return;
        }
        chooseVariable();
        readOptionsBack();
    });
    auto option = [this](QButtonGroup* group, int* field) {
        connect(group, &QButtonGroup::idClicked, this, [this, field](int id) {
            *field = id;
            refreshValue();
        });
    };
    option(time_, &TimePart);
    option(direction_, &TimePart);
    option(kind_, &QuantityKind);
    option(scale_, &UnitScale);
    // The sort type and its mirror select each other.
    connect(area_, &QButtonGroup::idClicked, this, [this](int id) {
        select(areaMirror_, id);
        AreaBasis = id;
        refreshValue();
    });
    connect(areaMirror_, &QButtonGroup::idClicked, this, [this](int id) {
        select(area_, id);
        area_->idClicked(id);
    });
    connect(decimals_, &QComboBox::activated, this, [this] { refreshValue(); });
    connect(addSort_, &QCheckBox::clicked, this, [this] { refreshValue(); });
    connect(helpInfo_, &QCheckBox::clicked, this, [this] { refreshValue(); });
    connect(create, &QPushButton::clicked, this, [this] { makeName(); });
    connect(name_, &QLineEdit::textEdited, this, [this] { nameEdited(); });

    select(time_, 0);
    select(direction_, 0);
    select(area_, 0);
    select(areaMirror_, 0);
    select(kind_, 0);
    select(scale_, 0);
    fillGroups();
    if (edited) {
        // Opens on the catalogue variable of the template variable, with its options.
        const TemplateVariable& v = session_.definition.variables[edited - 1];
        int g = session_.catalogue.DefType(v.NrVariable, 1);
        if (g == 0) g = 4;
        groups_->setCurrentRow(g - 1);
        chooseGroup();
        const int s = session_.catalogue.DefType(v.NrVariable, 2);
        if (s > 0 && session_.catalogue.DefType2Nr() > 0) {
            subgroups_->setCurrentRow(s - 1);
            chooseSubgroup();
        }
        const auto row = std::ranges::find(MyNrVariable, v.NrVariable);
        if (row != MyNrVariable.end()) {
            variables_->setCurrentRow(int(row - MyNrVariable.begin()));
            chooseVariable();
        }
        SetFromStaus(v.CodeVariable);
        refreshValue();
        ok_->setEnabled(false);  // the variable is confirmed by a click on it, or by a new name
    } else if (const ReportSession::VariablePanel& last = session_.variablePanel; last.group >= 0) {
        // A new entry: the options start afresh, the lists and the name box show what they showed last.
        groups_->setCurrentRow(std::min(last.group, groups_->count() - 1));
        chooseGroup();
        if (subgroups_->isVisibleTo(this) && last.subgroup >= 0 && last.subgroup < subgroups_->count()) {
            subgroups_->setCurrentRow(last.subgroup);
            chooseSubgroup();
        }
        if (last.variable >= 0 && last.variable < variables_->count()) {
            variables_->setCurrentRow(last.variable);
            if (groups_->currentRow() != 3) chooseVariable();
        }
        name_->setText(last.name);
        ok_->setEnabled(false);
    }
    connect(this, &QDialog::finished, this, [this] {
        session_.variablePanel = {groups_->currentRow(),
                                  subgroups_->isVisibleTo(this) ? subgroups_->currentRow() : -1,
                                  variables_->currentRow(), name_->text()};
    });
}

void VariableSelectDialog::editEquations(int shown) {
    // Confirmed equations end the choice of a variable as Cancel does, the group of the equations chosen.
    if (EquationDialog(session_, shown, this).exec() != QDialog::Accepted) return;
    groups_->setCurrentRow(3);
    chooseGroup();
    reject();
}

void VariableSelectDialog::fillGroups() {
    groups_->clear();
    for (int g = 1; g <= session_.catalogue.DefType1Nr(); ++g)
        groups_->addItem(groupCaption(session_.catalogue, g));
    groups_->setCurrentRow(0);
    chooseGroup();
    ok_->setEnabled(false);
    helpView_->hide();
}

void VariableSelectDialog::chooseGroup() {
    functionsFrame_->hide();
    const int row = groups_->currentRow();
    if (row < 0) return;
    if (row == 3) {  // the equations
        functionsFrame_->show();
        return;
    }
    DataContainer& catalogue = session_.catalogue;
    catalogue.ActType1Nr = row + 1;
    if (catalogue.DefType2Nr() < 1) {
        subgroupHeading_->hide();
        subgroups_->hide();
        subgroups_->clear();
        variablesHeading_->setText(Strings(30818).arg(groupCaption(catalogue, row + 1)));  // Select from
        FillVariableList();
        if (variables_->count() > 0) {
            variables_->setCurrentRow(0);
            chooseVariable();
        }
    } else {
        subgroupHeading_->show();
        subgroups_->show();
        subgroups_->clear();
        subgroupHeading_->setText(Strings(30819).arg(groupCaption(catalogue, row + 1)));  // Type of
        for (int s = 1; s <= catalogue.DefType2Nr(); ++s)
            subgroups_->addItem(subgroupCaption(catalogue, row + 1, s));
        subgroups_->setCurrentRow(0);
        chooseSubgroup();
    }
    ok_->setEnabled(false);
    helpView_->hide();
}

void VariableSelectDialog::chooseSubgroup() {
    const int s = subgroups_->currentRow() + 1;
    variablesHeading_->setText(  // Select from
        Strings(30818).arg(subgroupCaption(session_.catalogue, groups_->currentRow() + 1, s)));
    FillVariableList();
    if (variables_->count() > 0) {
        variables_->setCurrentRow(0);
        chooseVariable();
    }
    ok_->setEnabled(false);
    helpView_->hide();
}

void VariableSelectDialog::FillVariableList() {
    DataContainer& catalogue = session_.catalogue;
    const int g = groups_->currentRow() + 1, s = subgroups_->currentRow() + 1;
    const bool hasSubgroups = catalogue.DefType2Nr() > 0;
    variables_->clear();
    MyNrVariable.clear();
    for (int n = 1; n <= catalogue.TotalNr(); ++n) {
        if (catalogue.DefType(n, 1) != g || (hasSubgroups && catalogue.DefType(n, 2) != s)) continue;
        catalogue.setDefType(n, 4, variables_->count());
        variables_->addItem(catalogue.Name(n));
        MyNrVariable.push_back(n);
    }
}

void VariableSelectDialog::chooseVariable() {
    const int row = variables_->currentRow();
    if (row < 0 || row >= int(MyNrVariable.size())) return;
    ActVariableNr = MyNrVariable[row];
    const int type = session_.catalogue.ActValue(ActVariableNr);
    if (type >= 0 && type <= 4)
        optionPages_->setCurrentWidget(type == 3 ? optionPages_->widget(0) : indataShow_);
    if (type == 0 || type == 1 || type == 2 || type == 4) {
        directionFrame_->setVisible(type == 4);
        sortTypeMirror_->setVisible(type == 2);
    }
    if (type == 0 || type == 1 || type == 4) AreaBasis = 1;
    if (type == 3) {
        // Flow and price are not offered for a result that varies in time.
        kind_->button(2)->hide();
        kind_->button(3)->hide();
        if (TimePart > 4) TimePart = 4;
    }
    if (type == 4) {
        select(direction_, 0);
        TimePart = 0;
    }
    refreshValue();
    ok_->setEnabled(true);
}

void VariableSelectDialog::refreshValue() {
    DataContainer& catalogue = session_.catalogue;
    const int n = ActVariableNr;
    const int d = decimals_->currentIndex();
    const DisplayParameters shown{TimePart,  AreaBasis, QuantityKind,
                                  UnitScale, d,         addSort_->isChecked() ? 1 : 0};
    presentValue_->setText(catalogue.FormatedValue(n, shown));
    sortText_->setText(catalogue.FSort(n, {TimePart, AreaBasis, QuantityKind, UnitScale, 1, 1}));
    const bool helpShown = helpInfo_->isChecked() && !catalogue.Help(n).isEmpty();
    helpView_->setVisible(helpShown);
    if (helpShown) {
        help_->setText(catalogue.Help(n));
        DisplayParameters withUnit = shown;
        withUnit.withUnit = 1;
        // Present value is: "…"
        helpValue_->setText(Strings(30820).arg(u'"' + catalogue.FormatedValue(n, withUnit) + u'"'));
    }
    if (autoName_->isChecked()) makeName();
    // The unit captions follow the chosen buttons, which for a plain value need not be the fields.
    const bool perM2 = area_->checkedId() == 0, power = kind_->checkedId() == 0;
    const QStringList prefixes{u""_s, u"k"_s, u"M"_s, u"G"_s};
    for (int i = 0; i < 4; ++i)
        scale_->button(i)->setText(prefixes[i] + (power ? u"W"_s : u"Wh"_s) + (perM2 ? u"/m²"_s : QString()));
}

void VariableSelectDialog::readOptionsBack() {
    auto readBack = [](QButtonGroup* group, int last, int& field) {
        const int id = group->checkedId();
        if (id >= 0 && id <= last) field = id;
    };
    readBack(time_, 3, TimePart);
    readBack(area_, 1, AreaBasis);
    readBack(scale_, 7, UnitScale);
    readBack(kind_, 1, QuantityKind);
    if (indataShow_->isVisibleTo(this)) readBack(areaMirror_, 1, AreaBasis);
    if (directionFrame_->isVisibleTo(this)) readBack(direction_, 5, TimePart);
    refreshValue();
}

QString VariableSelectDialog::StatusString() const {
    return statusString(TimePart, AreaBasis, QuantityKind, UnitScale, decimals_->currentIndex(),
                        addSort_->isChecked());
}

void VariableSelectDialog::SetFromStaus(const QString& code) {
    const int unit = session_.catalogue.SortTextIndexOut(ActVariableNr);
    if (code.startsWith(u'x')) {
        addSort_->setChecked(unit == 1 && code.mid(4, 1) == u"1"_s);
        return;
    }
    auto digit = [&](int i) { return i < code.size() && code[i].isDigit() ? code[i].digitValue() : 0; };
    if (unit == 1) {
        // Selecting a button runs its click, which sets the option's field.
        auto click = [](QButtonGroup* group, int index) {
            if (QAbstractButton* button = group->button(index)) {
                button->setChecked(true);
                emit group->idClicked(index);
            }
        };
        click(direction_, digit(0));
        click(area_, digit(1));
        click(kind_, digit(2));
        click(scale_, digit(3));
    } else {
        TimePart = digit(0);
        select(time_, TimePart);
        select(direction_, TimePart);
        AreaBasis = digit(1);
        select(area_, AreaBasis);
        select(areaMirror_, AreaBasis);
        QuantityKind = digit(2);
        select(kind_, QuantityKind);
        UnitScale = digit(3);
        select(scale_, UnitScale);
    }
    decimals_->setCurrentIndex(digit(4));
    addSort_->setChecked(digit(5) == 1);
}

QString VariableSelectDialog::CreateName(int kind, int n, const QString& status, bool direction) {
    return automaticName(session_.catalogue, kind, n, status, direction, {TimePart, AreaBasis, QuantityKind});
}

void VariableSelectDialog::makeName() {
    const int row = variables_->currentRow();
    if (row >= 0 && row < int(MyNrVariable.size())) ActVariableNr = MyNrVariable[row];
    const int kind = nameKind_->checkedId();
    if (kind < 0) return;
    name_->setText(CreateName(kind, ActVariableNr, StatusString(), directionFrame_->isVisibleTo(this)));
    nameEdited();
}

void VariableSelectDialog::nameEdited() {
    const ReportDefinition& d = session_.definition;
    const QString name = name_->text();
    const bool taken =
        std::ranges::any_of(d.variables, [&](const TemplateVariable& v) { return v.MallName == name; }) ||
        std::ranges::any_of(d.diagrams, [&](const ReportDiagram& g) { return g.MallNameGraph == name; });
    if (variables_->currentRow() >= 0 && !taken) ok_->setEnabled(true);
}

void VariableSelectDialog::confirm() {
    ReportDefinition& d = session_.definition;
    const QString name = name_->text();
    const NameUse use = CheckMallName(d, name, 0, session_.SplitSign);
    Prompts prompts(this);
    if (use == NameUse::HasSplitSign) {
        prompts.withoutIcon().inform(splitSignMessage(session_.SplitSign));
        return;
    }
    const bool renamed = edited_ && d.variables[edited_ - 1].MallName != name;
    if (use == NameUse::Taken && (!edited_ || renamed)) {
        prompts.withoutIcon().inform(Strings(31802).arg(name));  // The name is taken
        ok_->setEnabled(false);
        return;
    }
    if (use == NameUse::LevelReference && renamed) {
        // A diagram refers to the old name: follow it under the new one?
        if (!Prompts(this, Strings(30821)).withoutIcon().askYesNo(Strings(30822))) return;
        // The diagram levels follow the variable under its new name.
        const QString old = d.variables[edited_ - 1].MallName;
        for (ReportDiagram& g : d.diagrams)
            for (auto& bar : g.levels)
                for (LevelsRef& level : bar)
                    if (level.LevelRef == old) level.LevelRef = name;
    }
    const int row = variables_->currentRow();
    if (row < 0 || row >= int(MyNrVariable.size())) return;
    TemplateVariable v = edited_ ? d.variables[edited_ - 1] : TemplateVariable{};
    v.MallName = name;
    v.NrVariable = MyNrVariable[row];
    v.Description = variables_->item(row)->text();
    v.CodeVariable = StatusString();
    if (edited_)
        d.variables[edited_ - 1] = v;
    else
        d.variables.push_back(v);
    const int index = edited_ ? edited_ : int(d.variables.size());
    session_.values.ValueText(index, 0) =
        session_.catalogue.FormatedValueStatus(v.NrVariable, v.CodeVariable);
    accept();
}

void VariableSelectDialog::showGroupHelp() {
    // What each type of data holds: input, results, economy, functions, multi economy and staples.
    QStringList lines;
    for (int n : {30823, 30824, 30825, 30826, 30827, 30828, 30829, 30830, 30831, 30832, 30834, 30835, 30836})
        lines << Strings(n);
    Prompts(this).withoutIcon().inform(lines.join(u"\r\n"_s));
}

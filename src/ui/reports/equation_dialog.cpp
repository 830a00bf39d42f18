/*
 * Edits the equations of a report template one at a time, with a running result, and lets the user
 * insert the names of variables and other equations. Edits go straight into the session's
 * definition as they are typed; OK only checks the names before it closes. ActEquationNr is the
 * shared state: it counts from 1, 0 means that none is shown, and list positions are one less.
 * After equations are added or removed, fillNames() must run before showEquation(), which sets the
 * number and fills the fields.
 */
#include "ui/reports/variable_panels.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/texts.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

using namespace Qt::StringLiterals;

namespace {

/// The names that an expression may take in: nothing is chosen at first, and OK waits for a row; a double
/// click on one takes it at once.
std::optional<QString> chooseParameter(const QStringList& names, QWidget* parent) {
    // Runs modally on the stack; the layout gives the widgets to the dialog, which deletes them
    // with itself.
    QDialog list(parent);
    list.setWindowTitle(Strings(30844));  // Insert a parameter
    auto* layout = new QVBoxLayout(&list);
    auto* rows = new QListWidget;
    rows->setObjectName(u"AddAParList"_s);
    rows->addItems(names);
    layout->addWidget(rows);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(Strings(23226));  // Ok
    ok->setObjectName(u"AddAParOk"_s);
    // Enabled by the selection handler below, so it follows the list in both directions.
    ok->setEnabled(false);
    QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
    cancel->setText(Strings(30119));  // Cancel
    cancel->setObjectName(u"AddParCancel"_s);
    layout->addWidget(buttons);
    QObject::connect(rows, &QListWidget::itemSelectionChanged, ok,
                     [rows, ok] { ok->setEnabled(!rows->selectedItems().isEmpty()); });
    QObject::connect(rows, &QListWidget::itemDoubleClicked, &list, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &list, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &list, &QDialog::reject);
    // The selection is checked again after OK, so first() is not called on an empty list.
    if (list.exec() != QDialog::Accepted || rows->selectedItems().isEmpty()) return std::nullopt;
    return rows->selectedItems().first()->text();
}

}  // namespace

// Builds the whole editor, fills it, and only then decides between the fields and the cover for a
// template without equations. `shown` counts from 1.
EquationDialog::EquationDialog(ReportSession& session, int shown, QWidget* parent, bool cover)
    : QDialog(parent), session_(session) {
    setWindowTitle(Strings(30376));  // Equations
    auto* layout = new QGridLayout(this);
    names_ = new QComboBox;
    names_->setMinimumWidth(260);
    layout->addWidget(names_, 0, 0, 1, 2);
    fields_ = new QWidget;
    auto* grid = new QGridLayout(fields_);
    grid->setContentsMargins(0, 0, 0, 0);
    name_ = new QLineEdit;
    expression_ = new QLineEdit;
    expression_->setObjectName(u"VaiableDef"_s);
    expression_->setMinimumWidth(360);
    sort_ = new QLineEdit;
    sort_->setObjectName(u"Sorttext"_s);
    result_ = new QLineEdit;
    result_->setReadOnly(true);
    auto* nameLabel = new QLabel(Strings(30837));    // Name
    auto* resultLabel = new QLabel(Strings(30840));  // Result =
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(name_, 0, 1);
    grid->addWidget(expression_, 1, 1);
    grid->addWidget(new QLabel(Strings(30839)), 2, 0);  // Unit =
    grid->addWidget(sort_, 2, 1);
    grid->addWidget(resultLabel, 3, 0);
    grid->addWidget(result_, 3, 1);
    // With no equation the unit and its caption stay.
    equationOnly_ = {names_, nameLabel, name_, expression_, resultLabel, result_};
    layout->addWidget(fields_, 1, 0, 1, 2);
    auto* buttonRow = new QWidget;
    auto* row = new QHBoxLayout(buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    // Adds a button to the row in the order of the calls and gives it back, for those that need
    // more set up.
    auto button = [&](const QString& caption, auto action) {
        auto* b = new QPushButton(caption);
        connect(b, &QPushButton::clicked, this, action);
        row->addWidget(b);
        return b;
    };
    // The cover: a line of text and a button that adds the first equation. add() takes it away
    // again.
    empty_ = new QWidget;
    auto* emptyRow = new QHBoxLayout(empty_);
    emptyRow->setContentsMargins(0, 0, 0, 0);
    emptyRow->addWidget(new QLabel(Strings(30841)), 1);  // No equations yet
    auto* addFirst = new QPushButton(Strings(30842));    // Add an equation
    connect(addFirst, &QPushButton::clicked, this, [this] { add(); });
    emptyRow->addWidget(addFirst);
    layout->addWidget(empty_, 2, 0, 1, 2);
    button(Strings(30945), [this] { add(); });                        // Add
    button(Strings(30843), [this] { remove(); });                     // Delete
    insert_ = button(Strings(30844), [this] { insertParameter(); });  // Insert a parameter
    // It is offered once the expression is being written, or an equation added.
    insert_->setObjectName(u"AddAPar"_s);
    // Hidden first and shown by the focus watch or by add(). Nothing hides it again while the
    // window is open.
    insert_->hide();
    // Watches the focus of the whole application, since the expression box gives no focus signal
    // of its own. Pressing the insert button moves the focus away, which does not matter because
    // the button stays visible.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now == expression_) insert_->show();
    });
    layout->addWidget(buttonRow, 3, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(Strings(23226));  // Ok
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { confirm(); });
    layout->addWidget(buttons, 4, 0, 1, 2);
    // Everything below the fields, so the cover can hide it in one go.
    controls_ = {buttonRow, buttons};

    // activated() comes only from the user's choice, so setCurrentIndex() in showEquation() does
    // not lead back here.
    connect(names_, &QComboBox::activated, this, [this](int index) { showEquation(index + 1); });
    // textEdited() is not sent for setText(), so filling the fields for another equation does not
    // write into the definition. The guard covers typing while none is shown.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (ActEquationNr < 1) return;
        session_.definition.equations[ActEquationNr - 1].Name = text;
        // The list shows the same name and is kept in step without being rebuilt, which would lose
        // the current row.
        names_->setItemText(ActEquationNr - 1, text);
    });
    connect(expression_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (ActEquationNr < 1) return;
        session_.definition.equations[ActEquationNr - 1].Def = text;
        // The result is worked out again after each edit, also while the expression is only half
        // written.
        preview();
    });
    connect(sort_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (ActEquationNr < 1) return;
        session_.definition.equations[ActEquationNr - 1].SortText = text;
        preview();
    });
    fillNames();
    const int count = int(session_.definition.equations.size());
    // A position beyond the equations shows none.
    showEquation(shown <= count ? shown : 0);
    // The cover stands for the whole editor: only its own button, or closing, leads on.
    const bool covered = cover && count == 0;
    empty_->setVisible(covered);
    fields_->setVisible(!covered);
    for (QWidget* w : controls_) w->setVisible(!covered);
}

// A press on the bare background, where no child widget lies, goes back to the first equation.
void EquationDialog::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    if (!childAt(event->position().toPoint())) showFirst();
}

void EquationDialog::showFirst() {
    fillNames();
    showEquation(session_.definition.equations.empty() ? 0 : 1);
}

// Rebuilds the list from the definition. The combo box picks a current row by itself while it is
// filled, so showEquation() must follow to set the right one.
void EquationDialog::fillNames() {
    names_->clear();
    for (const Equation& e : session_.definition.equations) names_->addItem(e.Name);
}

// Expects 0 or a valid equation number; the upper end is not checked here, so callers keep within
// the list.
void EquationDialog::showEquation(int equation) {
    // Set before the fields are filled, because preview() at the end reads it.
    ActEquationNr = equation;
    // With equations and none shown the fields stay, empty; an edit there goes to no equation.
    const bool any = !session_.definition.equations.empty();
    for (QWidget* w : equationOnly_) w->setVisible(any);
    if (equation < 1) {
        // No row is current, so the list does not name an equation that the fields do not show.
        names_->setCurrentIndex(-1);
        name_->clear();
        expression_->clear();
        sort_->clear();
        result_->clear();
        return;
    }
    const Equation& e = session_.definition.equations[equation - 1];
    names_->setCurrentIndex(equation - 1);
    name_->setText(e.Name);
    expression_->setText(e.Def);
    sort_->setText(e.SortText);
    preview();
}

// Needs an equation to be shown, as the number is used as an index without a test. Callers check
// ActEquationNr first or have just set it.
void EquationDialog::preview() {
    const Equation& e = session_.definition.equations[ActEquationNr - 1];
    Prompts prompts(this);
    ReportValues& values = session_.values;
    // A separate evaluator takes over the values and texts that the session has received, so the
    // session's own object is not the one that does the trial calculation.
    ReportValues evaluator(session_.definition, session_.catalogue, &prompts);
    evaluator.ValuesReceived = values.ValuesReceived;
    evaluator.ValueText = values.ValueText;
    evaluator.EquationValueText = values.EquationValueText;
    // The value and the unit with a space between: 21 and "m" give "21 m".
    result_->setText(evaluator.ValueOfDataString(e.Def) + u' ' + e.SortText);
}

void EquationDialog::add() {
    auto& equations = session_.definition.equations;
    // At the limit the button does nothing, and the equation shown stays.
    if (int(equations.size()) >= mostEntries) return;
    // The number comes from the count, so after two equations the next is NewVar3. The expression
    // starts as X and the unit empty.
    equations.push_back({u"NewVar%1"_s.arg(equations.size() + 1), u"X"_s, {}});
    fillNames();
    // The new equation is last, so its number is the size of the list.
    showEquation(int(equations.size()));
    // Leaves the cover if this was the first equation. With the cover already gone these calls
    // change nothing.
    empty_->hide();
    fields_->show();
    for (QWidget* w : controls_) w->show();
    insert_->show();
}

void EquationDialog::remove() {
    auto& equations = session_.definition.equations;
    // Asked also with none shown, of number 0, which no equation has.
    const QString name = ActEquationNr >= 1 ? equations[ActEquationNr - 1].Name : QString();
    if (!Prompts(this, Strings(30843))
             .withoutIcon()
             .askYesNo(Strings(30845).arg(ActEquationNr).arg(name)))  // Delete?
        return;
    // Without an equation shown there is nothing to erase, and the iterator below would lie before
    // the start of the list.
    if (ActEquationNr < 1) return;
    equations.erase(equations.begin() + ActEquationNr - 1);
    fillNames();
    // Shows the equation that moved into the gap, or the new last one. Of three, deleting the
    // second shows 2 and deleting the third also shows 2; deleting the only one gives 0, none.
    showEquation(std::min<int>(ActEquationNr, int(equations.size())));
    empty_->hide();  // after the last one only "Add" is left
}

void EquationDialog::insertParameter() {
    QStringList names;
    for (const TemplateVariable& v : session_.definition.variables) names << v.MallName;
    // The equation being edited is left out, so the list does not offer it as part of its own
    // expression.
    for (std::size_t e = 0; e < session_.definition.equations.size(); ++e)
        if (int(e) + 1 != ActEquationNr) names << session_.definition.equations[e].Name;
    const std::optional<QString> name = chooseParameter(names, this);
    // Cancelled: the expression and the clipboard stay as they were.
    if (!name) return;
    // The name also goes to the clipboard, so it can be pasted elsewhere.
    QApplication::clipboard()->setText(*name);
    // Goes in at the cursor and replaces selected text, as QLineEdit::insert() does.
    expression_->insert(*name);
    if (ActEquationNr < 1) return;  // no equation is shown: the text goes to none
    // Takes the whole text of the box, so the definition holds the expression with the new name
    // before it is evaluated.
    session_.definition.equations[ActEquationNr - 1].Def = expression_->text();
    preview();
}

// Goes through the equations in order. A name that is taken or blank is reported with its number
// and keeps the window open, so later ones are not checked until the next OK.
void EquationDialog::confirm() {
    const auto& equations = session_.definition.equations;
    for (std::size_t e = 0; e < equations.size(); ++e) {
        // Counted from 1, so the message gives the same number as ActEquationNr.
        const int n = int(e) + 1;
        const NameUse use =
            CheckMallName(session_.definition, equations[e].Name, 3000 + n, session_.SplitSign);
        if (use == NameUse::HasSplitSign)
            Prompts(this).withoutIcon().inform(splitSignMessage(session_.SplitSign));
        if (use == NameUse::Taken) {
            Prompts(this).withoutIcon().inform(
                Strings(30846).arg(n).arg(equations[e].Name));  // The name is taken
            return;
        }
        // A name of spaces only counts as empty.
        if (equations[e].Name.trimmed().isEmpty()) {
            Prompts(this).withoutIcon().inform(
                Strings(30847).arg(n).arg(equations[e].Name));  // The name is too short
            return;
        }
    }
    // Nothing is copied back here: the edits already stand in the definition.
    accept();
}

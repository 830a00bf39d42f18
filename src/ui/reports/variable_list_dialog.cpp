/*
 * Shows a report's template variables, followed by its equations, and lets the user add, edit,
 * delete and copy the variables. The dialog holds no copy of the data: each change goes straight
 * into the session's definition, so closing the window undoes nothing. The list's current row is
 * the only selection state, and chosenVariable() turns it into the number that the other methods
 * work from. Whatever changes the number of variables or their names must be followed by
 * refresh(), since the rows are matched to variables purely by position.
 */
#include "ui/reports/variable_panels.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/texts.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

using namespace Qt::StringLiterals;

VariableListDialog::VariableListDialog(ReportSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(Strings(30359));  // Variables
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(Strings(31811)), 0, 0, 1, 2);  // Variable list (name - description)
    list_ = new QListWidget;
    list_->setObjectName(u"VariableList"_s);
    list_->setMinimumWidth(460);
    layout->addWidget(list_, 1, 0, 6, 1);
    auto* details = new QGroupBox;
    auto* grid = new QGridLayout(details);
    name_ = new QLabel;
    number_ = new QLabel;
    typeName_ = new QLabel;
    value_ = new QLabel;
    value_->setObjectName(u"MytValue"_s);
    status_ = new QLineEdit;
    status_->setObjectName(u"statusr"_s);
    // Variable name and number, status, type name and value
    const QList<std::pair<QString, QWidget*>> rows{{Strings(31812), name_},
                                                   {Strings(31813), number_},
                                                   {Strings(31814), status_},
                                                   {Strings(31815), typeName_},
                                                   {Strings(31816), value_}};
    for (int r = 0; r < rows.size(); ++r) {
        grid->addWidget(new QLabel(rows[r].first), r, 0);
        grid->addWidget(rows[r].second, r, 1);
    }
    layout->addWidget(details, 1, 1);
    // Places a button in column 1; rows 2 to 6 lie beside the list, which spans rows 1 to 6.
    auto button = [&](const QString& caption, int row, auto action) {
        auto* b = new QPushButton(caption);
        connect(b, &QPushButton::clicked, this, action);
        layout->addWidget(b, row, 1);
        return b;
    };
    button(Strings(30945), 2, [this] { add(); });     // Add
    button(Strings(22452), 3, [this] { remove(); });  // Del
    button(Strings(30364), 4, [this] { edit(); });    // Edit
    button(Strings(31817), 5, [this] {                // Copy the variable name
        if (const int v = chosenVariable())
            QApplication::clipboard()->setText(session_.definition.variables[v - 1].MallName);
    });
    button(Strings(31818), 6, [this] {  // Print all
        // Always to the same file, without asking; a place that cannot be written is told.
        try {
            // A failed write is caught inside the handler because an exception must not escape
            // into Qt's event loop.
            session_.catalogue.PrinttofileAllVariables(session_.variableDumpPath);
        } catch (const std::exception& error) {
            Prompts(this).warn(QString::fromUtf8(error.what()));
        }
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons, 7, 0, 1, 2);
    connect(list_, &QListWidget::currentRowChanged, this, [this] { showDetails(); });
    // textEdited fires for typing only, not for setText(), so showing another variable's status
    // does not write it back.
    connect(status_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (const int v = chosenVariable()) {
            session_.definition.variables[v - 1].CodeVariable = text;
            showDetails();
        }
    });
    // Comes last because it fills the widgets created above.
    refresh();
}

// Equations come after the variables, so with 3 variables and 2 equations rows 0 to 2 give 1 to 3,
// and rows 3 and 4 give 0.
int VariableListDialog::chosenVariable() const {
    const int row = list_->currentRow();
    return row >= 0 && row < int(session_.definition.variables.size()) ? row + 1 : 0;
}

void VariableListDialog::refresh() {
    // Read before clear(), which resets the current row to -1.
    const int row = list_->currentRow();
    list_->clear();
    for (const TemplateVariable& v : session_.definition.variables)
        list_->addItem(v.MallName + u" - "_s + v.Description + u' ' +
                       session_.catalogue.Statusdescription(v.NrVariable, v.CodeVariable));
    for (const Equation& e : session_.definition.equations) list_->addItem(e.Name);
    // Keeps the position, not the entry: after deleting the last of 3 rows, min(2, 1) chooses row
    // 1. An empty list gives -1, which chooses nothing.
    list_->setCurrentRow(std::min(row, list_->count() - 1));
    showDetails();
}

void VariableListDialog::showDetails() {
    const int v = chosenVariable();
    // Without a chosen variable an empty entry stands in, which blanks the name and description;
    // number and value need their own check.
    const TemplateVariable shown = v ? session_.definition.variables[v - 1] : TemplateVariable{};
    name_->setText(shown.MallName);
    number_->setText(v ? QString::number(shown.NrVariable) : QString());
    // Typed without a chosen variable, the status is kept by nothing.
    if (v && status_->text() != shown.CodeVariable) status_->setText(shown.CodeVariable);
    typeName_->setText(shown.Description);
    value_->setText(v ? session_.catalogue.FormatedValueStatus(shown.NrVariable, shown.CodeVariable)
                      : QString());
}

void VariableListDialog::add() {
    if (int(session_.definition.variables.size()) >= mostEntries) return;
    // Set before the choice opens, so it stays true even when that dialog is cancelled.
    choiceOpened_ = true;
    VariableSelectDialog(session_, 0, this).exec();
    refresh();
}

void VariableListDialog::edit() {
    // Does nothing on an equation row, where chosenVariable() gives 0.
    if (const int v = chosenVariable()) {
        choiceOpened_ = true;
        VariableSelectDialog(session_, v, this).exec();
        refresh();
    }
}

void VariableListDialog::remove() {
    const int v = chosenVariable();
    if (!v) {
        Prompts(this).withoutIcon().inform(Strings(31819));  // Choose a variable first
        return;
    }
    auto& variables = session_.definition.variables;
    if (!Prompts(this, Strings(30397))
             .withoutIcon()
             .askYesNo(Strings(30343).arg(variables[v - 1].MallName)))  // Delete it?
        return;
    // Later variables move down by one, so numbers from chosenVariable() taken before this no
    // longer fit.
    variables.erase(variables.begin() + v - 1);
    refresh();
}

#pragma once

// The template variables of a report: their list, the choice of a catalogue variable with its presentation
// and name, and the equations.

#include <QDialog>

#include "ui/kit/window_connection.h"
#include "ui/reports/report_session.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QStackedWidget;

/// The list of template variables and equations with the details of the chosen one.
class VariableListDialog : public QDialog {
public:
    VariableListDialog(ReportSession& session, QWidget* parent);
    /// Whether a variable's choice was opened from the list, to add or to edit one.
    bool choiceWasOpened() const { return choiceOpened_; }

private:
    void refresh();
    void showDetails();
    void add();
    void edit();
    void remove();
    int chosenVariable() const;  ///< from 1; 0 when no variable row is chosen

    ReportSession& session_;
    QListWidget* list_;
    QLabel *name_, *number_, *typeName_, *value_;
    QLineEdit* status_;
    bool choiceOpened_ = false;
};

/// Choosing the catalogue variable of a template variable, its presentation and its name.
class VariableSelectDialog : public QDialog {
public:
    /// `edited` is the template variable from 1, or 0 to add one.
    VariableSelectDialog(ReportSession& session, int edited, QWidget* parent);

    /// The options' status code.
    QString StatusString() const;
    /// Sets the options from a status code for the chosen catalogue variable.
    void SetFromStaus(const QString& code);
    /// The automatic name of a kind: 0 long, 1 short, 2 complete.
    QString CreateName(int kind, int number, const QString& status, bool direction);

private:
    void fillGroups();
    void chooseGroup();
    void chooseSubgroup();
    void FillVariableList();
    void chooseVariable();
    void refreshValue();
    void readOptionsBack();
    void makeName();
    void nameEdited();
    void confirm();
    void showGroupHelp();
    void editEquations(int shown);

    ReportSession& session_;
    int edited_;
    int ActVariableNr = 1;
    int TimePart = 0, AreaBasis = 0, QuantityKind = 0, UnitScale = 0;
    std::vector<int> MyNrVariable;

    QListWidget *groups_, *subgroups_, *variables_;
    QLabel *subgroupHeading_, *variablesHeading_, *sortText_, *help_, *helpValue_;
    QWidget* helpView_;
    QWidget *timeFrame_, *directionFrame_, *sortTypeFrame_, *sortTypeMirror_, *kindFrame_, *scaleFrame_,
        *functionsFrame_, *indataShow_;
    QStackedWidget* optionPages_;
    QButtonGroup *time_, *direction_, *area_, *areaMirror_, *kind_, *scale_, *nameKind_;
    QComboBox* decimals_;
    QCheckBox *addSort_, *helpInfo_, *autoName_;
    QLineEdit *presentValue_, *name_;
    QPushButton* ok_;
};

/// The equations of a report, with the result of the one shown as it is typed.
class EquationDialog : public QDialog {
public:
    /// Shows equation `shown`, or no equation at 0. With no equations at all, `cover` says so in place of the
    /// whole editor and offers to add the first; without it the fields but the unit are hidden.
    EquationDialog(ReportSession& session, int shown, QWidget* parent, bool cover = true);

protected:
    /// A click on the dialog's free area shows the first equation again.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void showFirst();
    void fillNames();
    void showEquation(int equation);
    void preview();
    void add();
    void remove();
    void insertParameter();
    void confirm();

    ReportSession& session_;
    int ActEquationNr = 0;
    QComboBox* names_;
    QLineEdit *name_, *expression_, *sort_, *result_;
    QWidget* fields_;
    QList<QWidget*> equationOnly_;  ///< the fields but the unit, hidden while there is no equation
    QList<QWidget*> controls_;      ///< the buttons and Ok, under the cover with it
    QWidget* empty_;                ///< says that there is no equation, and adds the first
    QPushButton* insert_;           ///< offered once an expression is being written
    WindowConnection focusWatch_;   ///< last, so that it is cut first
};

#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <optional>

#include "ui/kit/form.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

class QMenu;

/// A modal window with a form above a standard button box. Its controls show their values when it opens.
class Dialog : public QDialog {
public:
    /// The command row: OK and Cancel, a lone Close, a lone OK, a lone Cancel, or none (the close box).
    enum class Buttons { OkCancel, Close, Ok, Cancel, None };

    Dialog(const QString& title, QWidget* parent, Buttons buttons = Buttons::OkCancel);
    ~Dialog() override;

    /// OK: closes when every field is readable, `confirm` agrees, and what `takeAtOk` gave takes the edits.
    void accept() override;
    /// What OK does for a window beside the main window, before it closes: false keeps it open, as an OK that
    /// could not take the edits must.
    void takeAtOk(std::function<bool()> take) { take_ = std::move(take); }
    void setVisible(bool visible) override;

    Form& form() { return form_; }
    Bindings& bindings() { return bindings_; }
    void refresh() { bindings_.refresh(); }
    Prompts prompts() { return Prompts(this); }

    /// A button at the left of the button box, such as Print.
    QPushButton* addButton(LiveText caption, Action action);
    void addHelp(LiveText text, HelpPanel panel = HelpPanel::Beside);
    /// A button that starts the desktop's calculator, where one is installed.
    void addCalculator();
    /// A menu in the dialog's menu bar, which is made with the first.
    QMenu* addMenu(const QString& title);
    /// An entry that acts as a button does: errors are reported, and the dialog is refreshed.
    QAction* addEntry(QMenu* menu, const QString& caption, Action action);
    /// An entry of the menu bar itself, without a menu of its own.
    QAction* addEntry(const QString& caption, Action action);
    QDialogButtonBox* buttonBox() const { return buttons_; }
    /// Words the command row as the window's own: the button that accepts, and the one that closes or
    /// cancels. An empty caption leaves that button as it is.
    void setCaptions(const QString& accept, const QString& reject = {});

protected:
    /// The last word before OK closes the window: the place for checks across fields, for questions and for
    /// what OK derives. To refuse, say why and return false, or throw an Error.
    virtual bool confirm() { return true; }
    /// Shows the controls' values as the window opens; a window whose controls another window binds asks that
    /// one.
    virtual void refreshShown() { refresh(); }

private:
    void addToFooter(QWidget* widget);

    std::function<bool()> take_;
    Bindings bindings_;
    Form form_;
    QDialogButtonBox* buttons_;
    QHBoxLayout* footer_;
};

/// A dialog that edits its own copy of a value, so that only OK can change anything.
///
///     DoorDialog::DoorDialog(Doors doors, QWidget* parent) : DraftDialog(Strings(1885), doors, parent) {
///         form().number(Strings(1888), draft().area, {.unit = "m²", .min = 0}).help(Strings(1899));
///     }
///     DoorDialog(doors, this).editInto(doors);
template <class Draft>
class DraftDialog : public Dialog {
public:
    DraftDialog(const QString& title, Draft draft, QWidget* parent, Buttons buttons = Buttons::OkCancel)
        : Dialog(title, parent, buttons), draft_(std::move(draft)) {}

    Draft& draft() { return draft_; }
    const Draft& draft() const { return draft_; }

    /// Shows the dialog, and gives the draft after OK.
    std::optional<Draft> edit() { return exec() == Accepted ? std::optional(draft_) : std::nullopt; }

    /// Shows the dialog, and after OK stores the draft in `target` and returns true.
    bool editInto(Draft& target) {
        if (exec() != Accepted) return false;
        target = draft_;
        return true;
    }

private:
    Draft draft_;
};

/// Shows a longer text in a window of its own.
void showInformation(QWidget* parent, const QString& title, const QString& text);

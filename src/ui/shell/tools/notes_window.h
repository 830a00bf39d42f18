#pragma once

#include "project/identification.h"
#include "ui/kit/dialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTextEdit;
class Workspace;

/// The project's notes, plain or formatted. OK stores them in the project; the formatted ones go to their
/// file beside the project when it is saved.
class NotesWindow : public DraftDialog<Notes> {
public:
    NotesWindow(Workspace& workspace, QWidget* parent);

    /// A mode chosen under Formatting.
    void setFormatted(bool formatted);
    /// The format panel, for the selection of the formatted notes.
    void openFormatPanel();
    void applyFormatPanel();
    void insertSpecialSign(int index);
    void openNotesFile();
    void saveNotesFileAs();
    void insertPicture();
    void showHelp();
    /// Whether anything was typed, pasted, formatted or put in since the notes were shown: the editors give
    /// it to the draft only at OK.
    bool edited() const;

protected:
    bool confirm() override;

private:
    /// Shows the editor of the chosen mode, with what the other one holds.
    void SetFormat();
    void clickAlignment(int index);
    void setPanelShown(bool shown);
    void print();
    QTextEdit* richEditorWithPlainText();

    Workspace& workspace_;
    bool formatted_;
    /// The rich text that the formatted editor shows, kept as it came while it is not edited: the editor
    /// cannot show all that a rich-text file may hold.
    QByteArray shownRichText_;

    QStackedWidget* pages_;
    QTextEdit* rich_;
    QPlainTextEdit* plain_;
    QFrame* panel_;
    QComboBox* fontName_;
    QComboBox* fontSize_;
    QComboBox* colour_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* underline_;
    QCheckBox* strike_;
    QCheckBox* bullet_;
    QCheckBox* alignment_[3];
    QLineEdit* rightIndent_;
    QLineEdit* indent_;
    QLineEdit* hangingIndent_;
    QLineEdit* charOffset_;
    QAction* formattedEntry_;
    QAction* plainEntry_;
    QAction* pictureEntry_;
};

/// The Project menu's entry: opens the notes beside the other windows, or brings forward those that are open.
void editNotes(QWidget* parent, Workspace& workspace);

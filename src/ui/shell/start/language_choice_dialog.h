#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

/// The language chosen at installation, and the folder of its file.
struct LanguageChoice {
    QString DefinedLanguage;  ///< the file's name without ".cod"
    QString folder;
    bool operator==(const LanguageChoice&) const = default;
};

/// Chooses the language of the program and the folder of the language files. It speaks the built-in
/// start-up texts of the language that is selected, so it serves before any language file has been read.
class LanguageChoiceDialog : public QDialog {
public:
    static constexpr int endProgram = 2;  ///< a result, beside Accepted and Rejected

    /// `systemLanguage` is selected when the folder has its file; `current` after a change of folder.
    LanguageChoiceDialog(const QString& folder, const QString& systemLanguage, const QString& current,
                         QWidget* parent);

    LanguageChoice choice() const;

private:
    void activate();
    void listFolder(const QString& select);
    void folderChanged();
    void browse();
    void select(int row);
    void showTexts(const QString& language);
    void showPanel(bool folderPanel);

    QString systemLanguage_;
    QString current_;
    bool folderPanel_ = false;  ///< the "..." button asked for the folder
    QLabel* welcome_;
    QLabel* heading_;
    QListWidget* languages_;
    QWidget* flag_;
    QWidget* panel_;
    QLabel* explanation_;
    QLineEdit* folder_;
    QPushButton* change_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

/// Shows the dialog, and gives the choice after OK; nothing when it is closed. Throws StartAbandoned when
/// the user cancels, which ends the program.
std::optional<LanguageChoice> chooseInstallationLanguage(QWidget* parent, const QString& folder,
                                                         const QString& systemLanguage);

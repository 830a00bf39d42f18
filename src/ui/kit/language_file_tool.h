#pragma once

// Windows that are translated by their texts rather than by numbers have a file each in the language folder
// (see core/keyed_text_files.h). The language-file tool makes and tidies these files for one window, its
// client, which opens the tool on a right click on its background.

#include <QDialog>
#include <QPointer>
#include <functional>

class Messages;
class QLabel;
class StdLang_Class;

/// A text that a window shows, and the way to change it.
struct WindowText {
    QString text;
    std::function<void(const QString&)> set;
};

/// The window's texts in the order of its controls, its caption not among them: what fields, buttons, labels,
/// group boxes, tabs, menus and column headings show. Empty texts are passed over.
QList<WindowText> textsOf(QWidget& window);

/// Gives the caption and the texts of the window in the language of `texts`, from the window's own file and
/// the common one.
void translateByText(QWidget& window, StdLang_Class& texts);

/// What the tool's buttons make of the client's file.
enum class LanguageFileMode {
    Create = 0,        ///< a new file from the window's texts, each its own translation
    PutInKeys = 1,     ///< the window's texts become the keys of its file, row by row
    PutInTexts = 2,    ///< the window's texts become the translations of its file, row by row
    MakeEnglish = 3,   ///< the window's English file from its Swedish one
    MakeStandard = 4,  ///< the common English file from the Swedish one
};

/// Writes a file of the window's in `folder` for `language`. Asks before a file is replaced, and tells when
/// the file to start from is missing.
void writeLanguageFile(QWidget& client, LanguageFileMode mode, const QString& folder, const QString& language,
                       Messages& messages);

class LanguageFileTool : public QDialog {
public:
    /// Without a client the tool works on its own file.
    LanguageFileTool(QWidget* client, QString folder, QString language, QWidget* parent);

    QWidget& client() const { return client_ ? *client_ : const_cast<LanguageFileTool&>(*this); }

protected:
    /// A right click on the tool's own background makes it its own client.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void setClient(QWidget* client);
    /// Writes the client's file without its repeated rows beside it, with "1" after its name.
    void removeRepeatedRows();

    QPointer<QWidget> client_;
    QString folder_;
    QString language_;
    QLabel* formName_;
};

void showLanguageFileTool(QWidget* client, const QString& folder, const QString& language);

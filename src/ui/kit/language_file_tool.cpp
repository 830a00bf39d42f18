#include "ui/kit/language_file_tool.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/keyed_text_files.h"
#include "core/keyed_texts.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "ui/kit/prompts.h"

namespace {

/// The line edit of a spin or combo box is part of that box, not a text of the window.
bool insideAnotherControl(const QWidget& widget) {
    for (const QWidget* above = widget.parentWidget(); above; above = above->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(above) || qobject_cast<const QComboBox*>(above))
            return true;
    return false;
}

void addText(QList<WindowText>& texts, const QString& text, std::function<void(const QString&)> set) {
    if (!text.isEmpty()) texts.append({text, std::move(set)});
}

void addTextsOf(QList<WindowText>& texts, QWidget* widget) {
    if (insideAnotherControl(*widget)) return;
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        addText(texts, field->text(), [field](const QString& text) { field->setText(text); });
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        addText(texts, button->text(), [button](const QString& text) { button->setText(text); });
    else if (auto* label = qobject_cast<QLabel*>(widget))
        addText(texts, label->text(), [label](const QString& text) { label->setText(text); });
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        addText(texts, group->title(), [group](const QString& text) { group->setTitle(text); });
    else if (auto* tabs = qobject_cast<QTabBar*>(widget))
        for (int tab = 0; tab < tabs->count(); ++tab)
            addText(texts, tabs->tabText(tab),
                    [tabs, tab](const QString& text) { tabs->setTabText(tab, text); });
    else if (auto* tree = qobject_cast<QTreeWidget*>(widget))
        for (int column = 0; column < tree->columnCount(); ++column)
            addText(texts, tree->headerItem()->text(column),
                    [tree, column](const QString& text) { tree->headerItem()->setText(column, text); });
    else if (auto* menu = qobject_cast<QMenu*>(widget))
        for (QAction* entry : menu->actions())
            addText(texts, entry->text(), [entry](const QString& text) { entry->setText(text); });
}

QString lower(const QString& text) { return text.toLower(); }

/// One for the whole run, made at its first use: each file is read once, and the record of missing texts
/// covers the run.
StdLang_Class& keyedTexts(const QString& folder, const QString& language) {
    static Prompts prompts;
    static StdLang_Class texts(folder, language, prompts);
    return texts;
}

}  // namespace

QList<WindowText> textsOf(QWidget& window) {
    QList<WindowText> texts;
    for (QWidget* widget : window.findChildren<QWidget*>()) addTextsOf(texts, widget);
    return texts;
}

void translateByText(QWidget& window, StdLang_Class& texts) {
    const QString name = window.objectName();
    window.setWindowTitle(texts.S_FirstLarge(window.windowTitle(), name));
    for (const WindowText& text : textsOf(window)) text.set(texts.S_FirstLarge(text.text, name));
}

void writeLanguageFile(QWidget& client, LanguageFileMode mode, const QString& folder, const QString& language,
                       Messages& messages) {
    const QString name = client.objectName();
    const auto missing = [&messages] { messages.informPlainly("The file do not exist!"); };
    if (mode == LanguageFileMode::MakeEnglish || mode == LanguageFileMode::MakeStandard) {
        const QString window = mode == LanguageFileMode::MakeStandard ? QString("standard") : name;
        const QString source = folder + '/' + window + "_svenska.txt";
        if (!fileExists(source)) return missing();
        return writeKeysAsTranslations(source, folder + '/' + window + "_english.txt");
    }

    const QString file = resolvePath(folder, keyedFileName(name, language));
    QStringList shown{client.windowTitle()};
    for (const WindowText& text : textsOf(client)) shown << text.text;
    QStringList lines;
    if (mode == LanguageFileMode::Create) {
        if (fileExists(file) && !messages.askYesNoPlainly("The file exist! Do you want to overwrite it!"))
            return;
        lines << keyedLine({name, shown.takeFirst()});
        for (const QString& text : shown) lines << keyedLine({lower(text), text});
    } else {
        if (!fileExists(file)) return missing();
        // Row by row: the caption goes with the first row of the file, the window's first text with the
        // second.
        const QList<KeyedRow> rows = readKeyedRows(file);
        for (qsizetype place = 0; place < shown.size(); ++place) {
            const KeyedRow row = rows.value(place);
            lines << (mode == LanguageFileMode::PutInTexts
                          ? keyedLine({lower(row.key), shown[place]})
                          : keyedLine({lower(shown[place]), row.translation}));
        }
    }
    writeLines(file, lines);
}

LanguageFileTool::LanguageFileTool(QWidget* client, QString folder, QString language, QWidget* parent)
    : QDialog(parent), folder_(std::move(folder)), language_(std::move(language)) {
    setObjectName("Formhandler");
    setWindowTitle("Formhandler");
    auto* column = new QVBoxLayout(this);
    formName_ = new QLabel(this);
    formName_->setObjectName("FormName");
    column->addWidget(formName_);
    const QStringList captions{"Create language file", "Put in key codes (english)", "put in text (language)",
                               "Make the file english", "Make the standard file english"};
    for (int mode = 0; mode < captions.size(); ++mode) {
        auto* button = new QPushButton(captions[mode], this);
        button->setObjectName(QString("LangCreate%1").arg(mode));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, mode] {
            Prompts prompts(this, "Overwriting");
            try {
                writeLanguageFile(this->client(), LanguageFileMode(mode), folder_, language_, prompts);
            } catch (const std::exception& error) {
                prompts.warn(QString::fromUtf8(error.what()));
            }
        });
        column->addWidget(button);
    }
    auto* clean = new QPushButton("Delete same row", this);
    clean->setObjectName("Command1");
    clean->setAutoDefault(false);
    connect(clean, &QPushButton::clicked, this, &LanguageFileTool::removeRepeatedRows);
    column->addWidget(clean);

    translateByText(*this, keyedTexts(folder_, language_));
    setClient(client);
}

void LanguageFileTool::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) setClient(this);
    QDialog::mousePressEvent(event);
}

void LanguageFileTool::setClient(QWidget* client) {
    client_ = client;
    formName_->setText(this->client().objectName());
}

void LanguageFileTool::removeRepeatedRows() {
    try {
        if (writeWithoutRepeats(resolvePath(folder_, keyedFileName(client().objectName(), language_))))
            QApplication::beep();
    } catch (const std::exception& error) {
        Prompts(this).warn(QString::fromUtf8(error.what()));
    }
}

void showLanguageFileTool(QWidget* client, const QString& folder, const QString& language) {
    LanguageFileTool(client, folder, language, client).exec();
}

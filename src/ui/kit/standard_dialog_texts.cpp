// Qt ships no Swedish for its own dialogs in this version, so their texts come from QH5's table.

#include <QApplication>
#include <QTranslator>

#include "core/language.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "ui/kit/appearance.h"

namespace {

/// Qt's texts are worded under these numbers, with Qt's own wording as the English.
constexpr int firstText = 18800;
constexpr int lastText = 18999;

class TableTranslator : public QTranslator {
public:
    TableTranslator(const TextTable& english, QObject* parent) : QTranslator(parent) {
        for (const auto& [number, text] : english.texts)
            if (number >= firstText && number <= lastText) wordings_[text] = tableText(number);
    }

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return wordings_.value(source);
    }

private:
    QHash<QString, QString> wordings_;
};

}  // namespace

void translateStandardDialogs() {
    qDeleteAll(qApp->findChildren<QTranslator*>());
    try {
        const TextTable english = readLanguageFile(resolvePath(shippedLanguageFolder(), "English.cod"));
        QApplication::installTranslator(new TableTranslator(english, qApp));
    } catch (const FileError&) {
        // Qt's dialogs then speak English, which is no reason to stop.
    }
}

#include <gmock/gmock.h>

#include <QDirIterator>
#include <QRegularExpression>

#include "core/language.h"
#include "core/language_file.h"
#include "platform/files.h"

// The gallery finds a missing text only where a window shows it; this also covers the rare messages. The
// build sees to it that a worded number has both languages.
TEST(Texts, EveryNumberInTheSourcesIsWorded) {
    const TextTable table = readLanguageFile(shippedLanguageFolder() + '/' + swedishLanguage + ".cod");
    const QRegularExpression call(R"(\bStrings\((?:[^()?]*\?\s*(\d+)\s*:\s*)?(\d+)\))");
    int calls = 0;
    for (QDirIterator files(SOURCE_FOLDER, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        for (const QRegularExpressionMatch& match : call.globalMatch(QString::fromUtf8(readFile(path)))) {
            ++calls;
            for (const int number : {match.captured(1).toInt(), match.captured(2).toInt()})
                EXPECT_TRUE(number == 0 || number == TextTable::emptyText || table.texts.contains(number))
                    << "text " << number << " in " << path.toStdString();
        }
    }
    EXPECT_GT(calls, 0);
}

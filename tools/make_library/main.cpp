// make_library SOURCE.txt SWEDISH.QHI ENGLISH.QHI
// See data/libraries/README.md and data/catalogue/README.md.

#include <QRegularExpression>
#include <cstdio>

#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_files.h"

namespace {

void writeLibrary(const QString& path, QStringList lines, bool swedish) {
    lines.replaceInStrings(QRegularExpression(R"(\{([^|]*)\|([^}]*)\})"), swedish ? "\\1" : "\\2");
    const bool commasSeparateFields = path.endsWith(".QH5HPData");
    if (swedish && !commasSeparateFields)
        lines.replaceInStrings(QRegularExpression(R"((?<=\d)\.(?=\d))"), ",");
    makeFolder(folderPart(path));
    writeLines(path, lines);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) throw Error("Usage: make_library SOURCE.txt SWEDISH.QHI ENGLISH.QHI");
    QStringList lines = QString::fromUtf8(readFile(argv[1])).split('\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) { return line.startsWith('#'); });
    writeLibrary(argv[2], lines, true);
    writeLibrary(argv[3], lines, false);
} catch (const Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}

// make_language_files FOLDER TABLE.tsv...: writes a language file (Svenska.cod, English.cod, Eesti.cod,
// Deutsch.cod) for each column of the text tables.

#include <iostream>

#include "core/language.h"
#include "core/text_sources.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/paths.h"

int main(int argc, char** argv) try {
    if (argc < 3) throw Error("usage: make_language_files FOLDER TABLE.tsv...");
    TextSources sources;
    for (int i = 2; i < argc; ++i) sources.add(argv[i], QString::fromUtf8(readFile(argv[i])));
    if (!sources.faults().isEmpty()) throw Error(sources.faults().join('\n'));

    const QString folder = argv[1];
    makeFolder(folder);
    for (std::size_t column = 0; column < TextSources::languageCount; ++column) {
        const QString path = folder + '/' + shippedLanguages[column] + ".cod";
        SaveLanguage(sources.table(column), path);
        readLanguageFile(path);  // A bad reference must stop the build, not the program.
    }
    return 0;
} catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

// make_language_files FOLDER TABLE.tsv...: writes Svenska.cod and English.cod from the text tables.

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
    for (const auto& [name, table] :
         {std::pair(swedishLanguage, sources.swedish()), {englishLanguage, sources.english()}}) {
        const QString path = folder + '/' + name + ".cod";
        SaveLanguage(table, path);
        readLanguageFile(path);  // A bad reference must stop the build, not the program.
    }
    return 0;
} catch (const Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
}

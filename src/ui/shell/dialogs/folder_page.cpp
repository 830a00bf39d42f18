#include "ui/shell/dialogs/folder_page.h"

#include <QApplication>
#include <QDir>
#include <QTreeWidget>

#include "core/language.h"
#include "core/settings/folder_table.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "ui/kit/list_view.h"
#include "ui/kit/prompts.h"

namespace {

using enum FileKind;

/// The texts of the kinds are numbered in their order, with a gap after the language.
int textOffset(FileKind kind) { return static_cast<int>(kind) + (kind > Language); }
QString labelOf(FileKind kind) { return Strings(3900 + textOffset(kind)); }
QString explanationOf(FileKind kind) { return Strings(3800 + textOffset(kind)); }

}  // namespace

void addFolderPage(Form page, Adress& folders, const CatalogueReading& readCatalogue) {
    const auto kind = std::make_shared<FileKind>(Project);
    const auto entry = [&folders, kind]() -> AdressSpec& { return folders(*kind); };
    const auto rows = [] {
        QList<QStringList> rows;
        for (const FileKind each : fileKinds) rows << QStringList{labelOf(each)};
        return rows;
    };
    const Bound<int> chosen{[kind] { return *kind; },
                            [kind](int row) { *kind = row < 0 ? *kind : FileKind(row); }};
    QList<Form> side = page.columns({0, 1});
    QTreeWidget* list = boundList(page.bindings(), {{Strings(18360)}}, rows, chosen);  // Kind of file
    list->setFixedWidth(250);
    side[0].add(list, 1).named("kinds");

    Form details = side[1].group([kind] { return labelOf(*kind); }, 1);
    details.note([kind] { return explanationOf(*kind); });
    const auto browse = [entry, list] {
        if (const QString folder = Prompts(list).folder(entry().Dir); !folder.isEmpty()) entry().Dir = folder;
    };
    details
        .text(Strings(7555), [entry]() -> QString& { return entry().Dir; })  // Folder
        .named("folder")
        .append(page.bindings().button(Strings(10046), browse))  // Browse
        .enabledIf([kind] { return *kind != Program; });
    details
        .text(Strings(18361), [entry]() -> QString& { return entry().FileName; })  // Standard file
        .named("standardFile");
    details
        .check(Strings(3430),
               [entry]() -> bool& { return entry().Update; })  // Follow the folder last visited
        .enabledIf([kind] { return *kind > Language; });
    const auto readFile = [entry, kind, list, readCatalogue] {
        if (*kind != HeatPlant || !readCatalogue) return;
        QString name = entry().FileName;
        name.replace("Selected language", currentLanguage());
        const QString path = resolvePath(entry().Dir, name);
        if (!fileExists(path)) {  // The file %1 is missing!
            Prompts(list).inform(Strings(20601).arg(QDir::toNativeSeparators(entry().Dir + '/' + name)));
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto failure = [&]() -> QString {
            try {
                readCatalogue(path);
            } catch (const Error& error) {
                return error.message();
            }
            return {};
        }();
        QApplication::restoreOverrideCursor();
        if (!failure.isEmpty()) Prompts(list).inform(failure);
    };
    details
        .add(page.bindings().button(Strings(20602), readFile))  // Read file
        .named("readFile")
        .visibleIf([kind] { return *kind >= HeatPlant && *kind <= TypeStart3; });
    details.note([&folders, kind] {  // Full name: %1
        const QString name = *kind == Program ? QString() : folders.FileName(*kind);
        return Strings(18362).arg(QDir::toNativeSeparators(folders.DirName(*kind) + '/' + name));
    });
}

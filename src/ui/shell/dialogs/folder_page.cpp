#include "ui/shell/dialogs/folder_page.h"

#include <QDir>
#include <QLabel>
#include <QTimer>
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

/// The kinds that have a row, in the list's order. The average year has none of its own.
constexpr FileKind lastRow = TypeStart3;

/// The texts of the kinds are numbered in their order, with a gap after the language.
int textOffset(FileKind kind) { return static_cast<int>(kind) + (kind > Language); }

QString labelOf(FileKind kind) {
    switch (kind) {  // the rows after the energy catalogue's are named in Swedish in every language
        case Primenergy: return "VärmeSystem";
        case TypeStart1: return "Start projekt dir 1";
        case TypeStart2: return "Start projekt dir 2";
        case ClimateControl: return "Klimathållningssystem";
        case TypeStart3: return "Typical climate";
        default: return Strings(3900 + textOffset(kind));
    }
}

QString explanationOf(FileKind kind) { return Strings(3800 + textOffset(kind)); }

/// The kind whose full file name a row shows: none for the schedules and the reports, and the school's
/// start building shows the average year's.
std::optional<FileKind> namedKind(FileKind kind) {
    if (kind == Schedule || kind == Reports) return std::nullopt;
    return kind == TypeStart3 ? AverageYear : kind;
}

}  // namespace

void addFolderPage(Form page, Adress& folders, const CatalogueReading& readCatalogue) {
    struct State {
        std::optional<FileKind> kind;  ///< no row is chosen when the page opens
        AdressSpec none;               ///< what the boxes edit while no row is chosen, kept by nobody
        QString fullName;              ///< stays while a row without a name of its own is chosen
    };
    const auto state = std::make_shared<State>();
    const Adress table = folders;  // the full names are the folder table's, not the working copies'
    const auto entry = [&folders, state]() -> AdressSpec& {
        if (!state->kind) return state->none = {};
        return folders(*state->kind);
    };
    const auto rows = [] {
        QList<QStringList> rows;
        for (const FileKind each : fileKinds)
            if (each <= lastRow) rows << QStringList{labelOf(each)};
        return rows;
    };
    const Bound<int> chosen{[state] { return state->kind ? static_cast<int>(*state->kind) : -1; },
                            [state, table](int row) {
                                if (row < 0) return;
                                state->kind = FileKind(row);
                                if (const auto named = namedKind(*state->kind))
                                    state->fullName = table.FileName(*named);
                            }};
    QList<Form> side = page.columns({0, 1});
    QTreeWidget* list = boundList(page.bindings(), {{Strings(18360)}}, rows, chosen);  // Kind of file
    list->setFixedWidth(250);
    side[0].add(list, 1).named("kinds");
    page.bindings().watch(list, [list] { list->setHeaderLabels({Strings(18360)}); });  // Kind of file

    Form details = side[1].group([state] { return state->kind ? labelOf(*state->kind) : QString(); }, 1);
    details.note([state] { return state->kind ? explanationOf(*state->kind) : QString(); });
    details
        .text([] { return Strings(7555); }, [entry]() -> QString& { return entry().Dir; })  // Folder
        .named("folder");
    details.text([] { return Strings(18361); }, [entry]() -> QString& { return entry().FileName; })
        .named("standardFile");  // Standard file
    details
        .check([] { return Strings(3430); },
               [entry]() -> bool& { return entry().Update; })  // Follow the folder last visited
        .named("update");
    auto* waiting = new QLabel("please wait");
    waiting->setFrameShape(QFrame::Box);
    waiting->setObjectName("pleaseWait");
    waiting->hide();
    const auto readFile = [entry, state, list, waiting, readCatalogue] {
        if (state->kind != HeatPlant || !readCatalogue) return;
        waiting->show();
        QTimer::singleShot(200, waiting, &QWidget::hide);
        QString name = entry().FileName;
        name.replace("Selected language", currentLanguage());
        const QString path = resolvePath(entry().Dir, name);
        if (!fileExists(path)) {  // The file %1 is missing!
            Prompts(list).withoutIcon().inform(
                Strings(20601).arg(QDir::toNativeSeparators(entry().Dir + '/' + name)));
            return;
        }
        try {
            readCatalogue(path);
        } catch (const Error& error) {
            Prompts(list).inform(error.message());
        }
    };
    details
        .add(page.bindings().button([] { return Strings(20602); }, readFile))  // "Läs fil"
        .named("readFile")
        .visibleIf([state] { return state->kind >= HeatPlant && state->kind <= TypeStart3; });
    details.note([state] { return state->fullName; }).named("fullName");
    details.add(waiting);
}

#include "ui/shell/devtools/test_menu.h"

#include <algorithm>

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text_files.h"
#include "ui/kit/prompts.h"
#include "ui/shell/devtools/locality_list.h"
#include "ui/shell/devtools/test_menu_commands.h"
#include "ui/shell/main_window.h"
#include "ui/shell/program_workspace.h"

using namespace devtools;

namespace {

const Key* entryOf(const QString& key) {
    for (const Key& entry : testMenuCommands())
        if (key == QString::fromUtf8(entry.key)) return &entry;
    return nullptr;
}

/// The buttons by index, in three columns from the left, each from the top. -1 is the locality tool.
const QList<QList<int>> columns{
    {28, 29, -1, 40, 41, 42, 43, 44, 45, 46, 16},
    {20, 21, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35, 27, 26, 37, 38, 36, 39},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19},
};

/// A caption that begins with a number shows that text.
QString shownCaption(const QString& key) {
    const int number = roundToInt(leadingNumber(key));
    return number > 0 ? Strings(number) : key;
}

}  // namespace

TestMenu::TestMenu(MainWindow& window, ProgramWorkspace& workspace)
    : QDialog(&window), window_(window), workspace_(workspace) {
    setWindowTitle("Test av nya menyer");
    setObjectName("TestFunctionForm");
    // The keys are a fixed list, so building the panel cannot fail and has no error of its own to tell. A
    // switch of the graphic input that no button or menu would call is not kept.
    auto* grid = new QGridLayout(this);
    for (qsizetype column = 0; column < columns.size(); ++column) {
        auto* stack = new QVBoxLayout;
        for (const int index : columns[column]) {
            if (index == 16) stack->addStretch();
            auto* button = new QPushButton;
            if (index < 0) {
                button->setText("Make a");
                button->setObjectName("makea");
                connect(button, &QPushButton::clicked, this, &TestMenu::makeLocalityList);
            } else {
                const QString key = testMenuKeys()[index];
                button->setText(shownCaption(key));
                button->setObjectName("Meny" + QString::number(index));
                connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
            }
            button->setAutoDefault(false);
            stack->addWidget(button);
        }
        grid->addLayout(stack, 0, static_cast<int>(column), Qt::AlignTop);
    }
    // To the right, in columns as tall as the longest of the three, so that the panel stays low however many
    // there are.
    auto* extra = new QGridLayout;
    const qsizetype perColumn = std::ranges::max(columns, {}, &QList<int>::size).size();
    for (qsizetype index = 0; index < extraTestKeys().size(); ++index) {
        const QString& key = extraTestKeys()[index];
        auto* button = new QPushButton(key);
        button->setObjectName(key);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
        extra->addWidget(button, static_cast<int>(index % perColumn), static_cast<int>(index / perColumn));
    }
    grid->addLayout(extra, 0, static_cast<int>(columns.size()), Qt::AlignTop);
    for (int column = 0; column < static_cast<int>(columns.size()); ++column)
        grid->setColumnStretch(column, 1);
}

void TestMenu::press(const QString& key) {
    Prompts prompts(this);
    const Key* found = entryOf(key);
    if (!found) {
        prompts.withoutIcon().inform("Can't find " + key);
    } else if (!found->command) {
        prompts.withoutIcon().inform(Strings(18092));  // Not implemented yet
        return;
    } else {
        Panel panel{window_, workspace_};
        try {
            found->command(panel);
        } catch (const Error& error) {
            // A window that fails to open is told about, rather than ending the program.
            Prompts(&window_).warn(error.message());
        }
    }
    close();
}

void TestMenu::makeLocalityList() {
    // The three files lie together in a folder of the user's choice.
    Prompts prompts(this);
    const QString folder = prompts.folder(documentsFolder());
    if (folder.isEmpty()) return;
    try {
        const QStringList table = readLines(resolvePath(folder, "new 1.txt"));
        const QStringList localities = readLines(resolvePath(folder, "new 2.txt"));
        writeLines(resolvePath(folder, "new 3.txt"), localityValues(localities, table));
    } catch (const Error& error) {
        prompts.warn(error.message());
    }
}

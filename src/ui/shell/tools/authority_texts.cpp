/*
 * Shows a section of the authorities' requirements in a modal dialog, with a button to the energy
 * authority's home page. Two entry functions fetch the section from the workspace's libraries,
 * choose the heading and run the dialog until it closes. The constructor builds the whole window
 * and passes the section through a filter that cuts it off at its end mark or at a fixed length.
 * Nothing is written back to the workspace.
 */
#include "ui/shell/tools/authority_texts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/texts.h"
#include "platform/registry.h"
#include "project/library/libraries.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/rules/commands.h"

namespace {

// The limit counts listed rows, so a section without an end mark still gives a list of bounded
// length.
constexpr int longestList = 300;

/// The energy authority's home page that the hint names: the setting, or else its known address.
QString authorityPage() {
    // Trimming makes a setting of nothing but blanks count as unset, so the known address is used.
    const QString page = RegReadString("AuthorityPage").trimmed();
    return page.isEmpty() ? QString(energyAuthorityWebPage) : page;
}

}  // namespace

QStringList listedAuthorityRows(const QStringList& section) {
    QStringList rows;
    for (const QString& row : section) {
        // The mark itself is not listed: "a", "§", "b" gives just "a". An empty section gives an
        // empty list.
        if (row == u"§" || rows.size() == longestList) break;
        rows << row;
    }
    return rows;
}

AuthorityTexts::AuthorityTexts(const QStringList& section, const QString& heading, const QString& subheading,
                               QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(heading);
    auto* column = new QVBoxLayout(this);
    const auto addHeading = [&](const QString& text, double size) {
        auto* label = new QLabel(text, this);
        QFont bold = label->font();
        bold.setBold(true);
        bold.setPointSizeF(size);
        label->setFont(bold);
        label->setWordWrap(true);
        // An empty text leaves its label hidden, so the requirements window, which passes no
        // subheading, shows no gap for it.
        label->setVisible(!text.isEmpty());
        column->addWidget(label);
    };
    addHeading(heading, 13.5);
    addHeading(subheading, 9.75);

    auto* list = new QListWidget(this);
    list->setObjectName("rows");
    list->setWordWrap(true);
    list->addItems(listedAuthorityRows(section));
    list->setMinimumSize(560, 260);
    column->addWidget(list, 1);
    auto* hint = new QLabel(Strings(3008), this);  // See also the energy authority's home page
    hint->setWordWrap(true);
    column->addWidget(hint);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(plainText(Strings(286)), QDialogButtonBox::AcceptRole);  // OK
    auto* page = new QPushButton(Strings(3007));                                // Go to home page
    page->setObjectName("homePage");
    // The address is looked up at the click, not when the window is built, so a setting changed
    // meanwhile counts. fromUserInput completes an address that was entered without its scheme.
    connect(page, &QPushButton::clicked, this,
            [this] { openWithDesktop(this, QUrl::fromUserInput(authorityPage()).toString()); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    column->addLayout(footer({page}, buttons));
}

void showAuthorityRequirements(QWidget* parent, Workspace& workspace) {
    // The requirements of the authorities
    AuthorityTexts(workspace.libraries().AuthorityTexts(1), Strings(186), {}, parent).exec();
}

void showAuthoritySection(QWidget* parent, Workspace& workspace, int section) {
    // The table is indexed from 1, as the sections are: section 2 takes text 195. The caller must
    // pass 1, 2 or 3, since there is no entry for other numbers.
    constexpr Array<int, Range<1, 3>> headings{193, 195, 196};  // Energy, ventilation, thermal climate
    AuthorityTexts(workspace.libraries().AuthorityTexts(section), Strings(headings(section)), Strings(194),
                   parent)
        .exec();
}

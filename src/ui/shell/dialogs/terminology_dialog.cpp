#include "ui/shell/dialogs/terminology_dialog.h"

#include <QTabWidget>

#include "core/texts.h"

TerminologyDialog::TerminologyDialog(const BenämningarClass& terminology, QWidget* parent)
    : DraftDialog(Strings(18009), terminology, parent) {  // Terminology
    setCaptions(Strings(23226), Strings(23227));          // Ok, Avbryt
    // The built-in names are Swedish. While no names are in use, the chosen language's are the ones to start
    // from.
    const BenämningarClass standard;
    for (const int position : BenämningarClass::standardEntries)
        if (QString& name = draft().entries(position).MittNamn;
            !terminology.UseThis && name == standard.entries(position).MittNamn)
            name = terminology.Benämning_Org_Nr(position);

    form().note(Strings(terminology.UseThis ? 18380 : 18381));  // Own names are in use, or are not
    QTabWidget* tabs = form().tabs();
    // Entries 18, 21 and 22 repeat the words of 9 and 10, which answer for them.
    addItems(form().page(tabs, Strings(18382)), {0, 1, 2, 3, 4, 5, 23, 24});        // Envelope and gains
    addItems(form().page(tabs, Strings(18383)), {6, 7, 26, 8, 10, 19, 20, 25, 9});  // Heating and cooling
    addItems(form().page(tabs, Strings(18384)), {11, 12, 13, 14, 15, 16, 17});      // Electricity
    addFreeWords(form().page(tabs, Strings(18385)));                                // Other words
    addButton(Strings(18386), [this, terminology] {                                 // Use standard text
        draft() = terminology;
        draft().UseThis = false;
        QDialog::accept();
    });
}

void TerminologyDialog::addItems(Form page, const QList<int>& positions) {
    for (const int position : positions) {
        BenämningClass& entry = draft().entries(position);
        page.text(draft().Benämning_Org_Nr(position), entry.MittNamn)
            .named("name" + QString::number(position))
            .append(bindings().check(Strings(18387), entry.RenameAllWords));  // Replace every occurrence
    }
}

void TerminologyDialog::addFreeWords(Form page) {
    QList<Form> side = page.columns({1, 1});
    side[0].heading(Strings(18388));  // Word to replace
    side[1].heading(Strings(18389));  // Replacement
    QWidget* previous = nullptr;
    for (const int position : BenämningarClass::freeEntries) {
        QLineEdit* word = bindings().text(draft().entries(position).OrtginalNamn);
        QLineEdit* name = bindings().text(draft().entries(position).MittNamn);
        side[0].add(word);
        side[1].add(name);
        if (previous) setTabOrder(previous, word);
        setTabOrder(word, previous = name);
    }
}

bool TerminologyDialog::confirm() {
    draft().UseThis = true;
    return true;
}

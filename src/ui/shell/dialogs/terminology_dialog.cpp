#include "ui/shell/dialogs/terminology_dialog.h"

#include <QTabWidget>

#include "core/texts.h"

namespace {

/// The label of each standard entry's row, the same in every language: 26701 Fasader to 26723 Tappvarmv.
constexpr int rowLabels[] = {26701, 26702, 26703, 26704, 26705, 26706, 26707, 26708, 26709,
                             26710, 26711, 26712, 26712, 26713, 26714, 26715, 26716, 26717,
                             26710, 26718, 26719, 26710, 26711, 26720, 26721, 26722, 26723};

}  // namespace

TerminologyDialog::TerminologyDialog(const BenämningarClass& terminology, QWidget* parent)
    : DraftDialog(Strings(26700), terminology, parent) {  // Benämningar
    setCaptions(Strings(23226), Strings(23227));          // Ok, Avbryt
    // The built-in names are Swedish. While no names are in use, the chosen language's are the ones to start
    // from.
    const BenämningarClass standard;
    for (const int position : BenämningarClass::standardEntries)
        if (QString& name = draft().entries(position).MittNamn;
            !terminology.UseThis && name == standard.entries(position).MittNamn)
            name = terminology.Benämning_Org_Nr(position);

    QTabWidget* tabs = form().tabs();
    addItems(form().page(tabs, Strings(18382)), {0, 1, 2, 3, 4, 5, 23, 24});  // Envelope and gains
    addItems(form().page(tabs, Strings(18383)),
             {6, 7, 8, 9, 10, 26, 19, 20, 21, 22, 25});                             // Heating and cooling
    addItems(form().page(tabs, Strings(18384)), {11, 12, 13, 14, 15, 16, 17, 18});  // Electricity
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
        page.text(Strings(rowLabels[position]), entry.MittNamn)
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

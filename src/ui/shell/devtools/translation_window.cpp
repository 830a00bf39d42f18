/*
 * Builds a dialog entirely in its constructor, stacking a combo box without entries above two
 * fixed labels and connecting no signals.
 */
#include "ui/shell/devtools/translation_window.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/texts.h"

TranslationWindow::TranslationWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(Strings(24463));  // Translation
    setObjectName("Test_GoogleTranslate_Form");
    auto* languages = new QComboBox;
    languages->setObjectName("Combo1");
    auto* word = new QLabel("Radiatorer");
    word->setObjectName("Label1");
    auto* sentence = new QLabel("Du får inte göra detta med det du vill därför att det är så bra");
    sentence->setObjectName("Label2");
    // Installed on the dialog, the layout makes it the parent of the widgets added below, which
    // were created without one and are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(languages);
    layout->addWidget(word);
    layout->addWidget(sentence);
    // Takes up spare height, so the three widgets stay at the top.
    layout->addStretch();
}

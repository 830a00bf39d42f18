// The chart editor's tabs of its text boxes and fonts.

#include "ui/charts/chart_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "ui/charts/chart_editor_values.h"
#include "ui/charts/chart_parts.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"

QWidget* GraphOption::textTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    Text2 = namedEdit("Text2", {}, 200);
    form->addRow(Text2);
    connect(Text2, &QLineEdit::textEdited, this, &GraphOption::showAdditionalText);
    return tab;
}

QWidget* GraphOption::fontTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    FontNameList = namedList("FontNameList");
    // Editable, so the text can be a name that is not in the list. Keystrokes alone do not emit
    // activated, so a half-typed name is not stored.
    FontNameList->setEditable(true);
    FontNameList->setEditText("SelectableFonts");  // until the opening lists the fonts
    // The width follows the 24 characters set below instead of the longest font name.
    FontNameList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FontNameList->setMinimumContentsLength(24);
    GFontSize = namedNumber("GFontSize", "10");
    GFontBold = namedBox("GFontBold", Strings(30106));                // Bold
    GFontItalic = namedBox("GFontItalic", Strings(30107));            // Italic
    GFontUnderLine = namedBox("GFontUnderLine", Strings(30108));      // Underline
    GFontStrikeThrue = namedBox("GFontStrikeThrue", Strings(30109));  // StrikeThrough
    form->addRow(Strings(30104), FontNameList);                       // Font name
    form->addRow(Strings(30105), GFontSize);                          // Font size
    for (QCheckBox* box : {GFontBold, GFontItalic, GFontUnderLine, GFontStrikeThrue}) form->addRow(box);
    connect(FontNameList, &QComboBox::activated, this, [this] {
        Graph_.StoreFont(FontNameList->currentText());
        redraw();
    });
    connect(GFontSize, &QLineEdit::textEdited, this, [this] {
        // The size is stored only when takeTyped() accepts the text; the redraw follows either
        // way.
        if (float size = 0; takeTyped(*GFontSize, size)) Graph_.StoreFont({}, size);
        redraw();
    });
    for (QCheckBox* box : {GFontBold, GFontItalic})
        connect(box, &QCheckBox::clicked, this, &GraphOption::fontStyleChanged);
    for (QCheckBox* box : {GFontUnderLine, GFontStrikeThrue})
        connect(box, &QCheckBox::clicked, this, &GraphOption::fontEffectChanged);
    return tab;
}

// Bold counts 1 and italic 2 in one number, so both together give 3. Both boxes are read at each
// click, or setting one would drop the other.
void GraphOption::fontStyleChanged() {
    Graph_.StoreFont({}, {}, {}, {}, (GFontBold->isChecked() ? 1 : 0) + (GFontItalic->isChecked() ? 2 : 0));
    redraw();
}

// Works like fontStyleChanged(), but in the third argument: strikethrough adds 256 and underline
// 512, so both give 768 and neither gives 0.
void GraphOption::fontEffectChanged() {
    Graph_.StoreFont({}, {},
                     (GFontStrikeThrue->isChecked() ? 256 : 0) + (GFontUnderLine->isChecked() ? 512 : 0));
    redraw();
}

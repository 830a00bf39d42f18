// The chart editor's tab of the files whose values it draws.

#include "ui/charts/chart_editor.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/texts.h"
#include "printing/charts/draw_chart.h"
#include "ui/charts/chart_editor_values.h"
#include "ui/charts/chart_parts.h"
#include "ui/kit/number_field.h"
#include "ui/kit/widgets.h"

// The handlers listen to textEdited and activated, which Qt emits for the user's actions only.
// ViewFile and ViewFileStart can therefore set these same controls without setting off the
// handlers again.
QWidget* GraphOption::filesTab() {
    auto* tab = new QWidget;
    auto* form = new QFormLayout(tab);
    FileCount = namedNumber("FileCount", "2");
    SelectedFile = namedList("SelectedFile");
    SelectedFileIndex = namedList("SelectedFileIndex");
    DefStapleInfoChoise = namedList("DefStapleInfoChoise");
    DefStapleInfo = namedEdit("DefStapleInfo", Strings(30087), 160);  // Reference
    form->addRow(Strings(30084), FileCount);                          // Number of files
    form->addRow(SelectedFile);
    auto* description = new QGroupBox(Strings(30085));  // Series description
    auto* inner = new QFormLayout(description);
    inner->addRow(SelectedFileIndex);
    DefStapleInfoChoise->setPlaceholderText(Strings(30086));  // Use this text, until an entry is chosen
    inner->addRow(DefStapleInfoChoise);
    inner->addRow(DefStapleInfo);
    inner->addRow(
        named("DefStapleOk", new QPushButton(Strings(30088))));  // Ok, which keeps what is typed anyway
    form->addRow(description);

    connect(FileCount, &QLineEdit::textEdited, this, [this](const QString& text) {
        // The count is held between 0 and mostFiles; ViewFileStart then raises 0 to 1, rebuilds
        // the list of files and goes back to the first.
        Graph_.FileCount = countOf(text, Graph::mostFiles);
        ViewFileStart(1);
        redraw();
    });
    connect(SelectedFileIndex, &QComboBox::activated, this, [this](int position) {
        Graph_.FilePresent = static_cast<std::int16_t>(position + 1);
        ViewFile(Graph_.FilePresent);
        redraw();
    });
    connect(SelectedFile, &QComboBox::activated, this, [this](int position) {
        // Position and name are stored together so that they describe the same entry. ViewFile
        // follows, because the text below may be derived from the newly chosen file.
        Graph_.FileRefIndex() = static_cast<std::int16_t>(position + 1);
        Graph_.FileRefText() = SelectedFile->itemText(position);
        ViewFile(Graph_.FilePresent);
        redraw();
    });
    connect(DefStapleInfoChoise, &QComboBox::activated, this, [this](int position) {
        // Position 0 is kind 1, the typed text. ViewFile then shows the matching text and allows
        // editing for that kind only.
        Graph_.FileInfoIndex() = static_cast<std::int16_t>(position + 1);
        ViewFile(Graph_.FilePresent);
        redraw();
    });
    connect(DefStapleInfo, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Typing is kept only for the first entry; for the others the text is derived and must not
        // replace the stored one.
        if (DefStapleInfoChoise->currentIndex() == 0) Graph_.FileInfoData() = text;
        redraw();
    });
    return tab;
}

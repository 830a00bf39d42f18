#include "ui/shell/tools/input_mode_notice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/workspace.h"

InputModeNotice::InputModeNotice(Workspace& workspace, QWidget* parent) : QDialog(parent) {
    const bool graphic = workspace.project().BL_ArchFileUsed;
    auto* notice = new QLabel(Strings(graphic ? 5252 : 5255));  // Note! You can turn the drawn building …
    notice->setObjectName("Label");
    notice->setWordWrap(true);
    notice->setMinimumWidth(fontMetrics().averageCharWidth() * 60);
    auto* buttons = new QDialogButtonBox;
    // Change to numeric mode, or to graphic mode
    auto* convert = buttons->addButton(Strings(graphic ? 5253 : 5256), QDialogButtonBox::AcceptRole);
    convert->setObjectName("Convert");
    // Go on in graphic mode, or in numeric mode
    buttons->addButton(Strings(graphic ? 5254 : 5257), QDialogButtonBox::RejectRole)->setObjectName("Cancel");
    // Only a drawing can be turned into figures: this program has no graphic input to turn figures into.
    convert->setEnabled(graphic);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, &workspace] {
        Project project = workspace.project();
        project.BL_ArchFileUsed = project.BL_GraphmenuStarted = false;
        accept();
        workspace.commit(project, Strings(5253));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(buttons);
}

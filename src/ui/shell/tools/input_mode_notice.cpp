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
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, [this, &workspace, graphic] {
        Project project = workspace.project();
        project.BL_ArchFileUsed = !graphic;
        project.BL_GraphmenuStarted = false;
        // The figures are drawn afresh as one body the next time the building is opened.
        if (!graphic) project.graphicModel = {};
        accept();
        workspace.commit(project, Strings(graphic ? 5253 : 5256));
    });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice);
    layout->addWidget(buttons);
}

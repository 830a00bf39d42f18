#include "ui/shell/tools/input_mode_notice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/language.h"
#include "core/texts.h"
#include "project/project.h"
#include "ui/kit/workspace.h"

namespace {

/// The notice's own Swedish, for a language file that lacks its texts.
void fillMissingNoticeTexts() {
    const QString notice = QString::fromUtf8(
        "OBS! Du kan göra om den ritade byggnadskroppen i grafiskt läge till en kub i numeriskt läge. Du kan "
        "inte gå tillbaka till ritningen efter denna konvertering. Om du går från numeriskt läge till "
        "grafiskt "
        "får du bara en kub i den grafiska indatan.");
    const std::pair<int, QString> builtIn[] = {
        {5252, notice},
        {5253, QString::fromUtf8("Ändra till numeriskt läge")},
        {5254, QString::fromUtf8("Fortsätt använda grafiskt läge")},
        {5255, notice},
        {5256, QString::fromUtf8("Ändra till grafiskt läge")},
        {5257, QString::fromUtf8("Fortsätt använda numeriskt läge")},
    };
    for (const auto& [number, text] : builtIn) fillMissingText(number, text);
}

}  // namespace

InputModeNotice::InputModeNotice(Workspace& workspace, QWidget* parent) : QDialog(parent) {
    fillMissingNoticeTexts();
    setObjectName("SelectNumOrGraph");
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

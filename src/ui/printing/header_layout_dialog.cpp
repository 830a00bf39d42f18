#include "ui/printing/header_layout_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/pages/page_frame.h"
#include "project/project.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// What a field can show, by its code. The codes between the project file and the first identification
/// field print nothing, and are not offered.
Options fieldOptions(const FormHeader& header) {
    Options options{{HeaderItem::ProjectFile, header.Standard_Header(HeaderItem::ProjectFile)}};
    for (int field : IdentificationFields{})
        options << Option(identificationItem(field), header.BlanketOriginal(field));
    options << Option(HeaderItem::InputValue, Strings(28083));  // Input (report variable)
    return options;
}

}  // namespace

HeaderLayoutDialog::HeaderLayoutDialog(const FormHeader& header, QWidget* parent, Workspace* workspace)
    : DraftDialog(Strings(28077), header, parent), workspace_(workspace) {  // Form
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(8);
    for (int column = 0; column < 3; ++column)
        layout->addWidget(headingLabel(Strings(28086).arg(column + 1)), 0, column + 1);  // Column n
    for (int line = 0; line < FormHeader::rowsPerColumn; ++line) {
        layout->addWidget(plainLabel(Strings(28087).arg(line + 1)), line + 1, 0);  // Line n
        for (int column = 0; column < 3; ++column)
            layout->addWidget(fieldCell(column * FormHeader::rowsPerColumn + line), line + 1, column + 1);
    }
    form().add(grid, 1);
    addButton(Strings(28079), [this] { showPreview(); })->setObjectName("PrewievL");  // Preview
    addButton(Strings(28080),
              [this] {  // Restore the original
                  if (prompts().askYesNo(Strings(28081))) draft() = ResetBlanket(draft());
              })
        ->setObjectName("Reset");
}

QWidget* HeaderLayoutDialog::fieldCell(int row) {
    auto* cell = new QWidget;
    auto* layout = new QGridLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QCheckBox* visible = bindings().check(Strings(28078), draft().rows(row).BlanketHeaderVisible);  // Visible
    visible->setObjectName(QString("FrameBoxVisible%1").arg(row));
    QLineEdit* heading = bindings().text(draft().rows(row).BlanketHeader);
    heading->setObjectName(QString("IndataText%1").arg(row));
    heading->setAccessibleName(Strings(28084));  // Heading
    QComboBox* shows = bindings().choice(
        Bound<int>([this, row] { return static_cast<int>(draft().rows(row).item); },
                   [this, row](int code) { draft().rows(row).item = static_cast<HeaderItem>(code); }),
        [this] { return fieldOptions(draft()); });
    shows->setObjectName(QString("FrameIndata%1").arg(row));
    shows->setAccessibleName(Strings(28085));  // Shows
    for (QWidget* part : std::initializer_list<QWidget*>{heading, shows})
        bindings().enableIf(part, [this, row] { return draft().rows(row).BlanketHeaderVisible; });
    heading->setMinimumWidth(150);
    layout->addWidget(visible, 0, 0);
    layout->addWidget(heading, 0, 1);
    layout->addWidget(shows, 1, 1);
    return cell;
}

/// The top of a page as the printer will have it with this layout.
void HeaderLayoutDialog::showPreview() {
    ProgramSettings settings;
    settings.header = draft();
    const Project fresh;
    const ClimateClass noClimate;
    const Letterhead letterhead =
        workspace_ ? makeLetterhead(workspace_->project(), workspace_->projectPath(), workspace_->climate(),
                                    settings, QDateTime::currentDateTime(), DayType::Workday,
                                    headerValueOf(*workspace_))
                   : makeLetterhead(fresh, {}, noClimate, settings, QDateTime::currentDateTime());
    const QImage page =
        printToImages(letterhead, [](PrintJob& job) { job.newPage({Strings(28077)}); }).value(0);
    Dialog preview(Strings(28079), this, Dialog::Buttons::Close);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(page.copy(0, 0, page.width(), page.height() / 4)));
    preview.form().add(picture);
    preview.exec();
}

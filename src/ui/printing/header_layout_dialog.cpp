#include "ui/printing/header_layout_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>

#include "climate/climate.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/reports/report_variables.h"
#include "printing/pages/page_frame.h"
#include "project/project.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

/// What a field can show, by its code: the standard headings of codes 0..10, the four free identification
/// fields and a report variable. Codes 1..3 print nothing.
Options fieldOptions(const FormHeader& header) {
    Options options;
    for (int code = 0; code < static_cast<int>(HeaderItem::FirstIdentification) + 7; ++code)
        options << Option(code, header.Standard_Header(static_cast<HeaderItem>(code)));
    for (int free = 1; free <= 4; ++free)
        options << Option(identificationItem(6 + free), "ID" + QString::number(free));
    options << Option(HeaderItem::InputValue, "INDATA");
    return options;
}

/// The headings offered to pick from: the standard ones of codes 0..10 and the four free fields'.
QStringList standardHeadings(const FormHeader& header) {
    QStringList headings;
    for (int code = 0; code < static_cast<int>(HeaderItem::FirstIdentification) + 7; ++code)
        headings << header.Standard_Header(static_cast<HeaderItem>(code));
    for (int free = 1; free <= 4; ++free) headings << "ID" + QString::number(free);
    return headings;
}

/// The report variables that a header field may show.
constexpr int lastHeaderVariable = 91;

/// Which report variable a header field shows, and the facade of one that is given per facade.
class InputValueChooser : public DraftDialog<HeaderRow> {
public:
    InputValueChooser(const HeaderRow& row, const DataContainer& catalogue, QWidget* parent)
        : DraftDialog(Strings(28083), row, parent), catalogue_(catalogue) {  // Input (report variable)
        auto* names = new QListWidget;
        names->setObjectName("SelecedIndata");
        for (int number = 1; number <= lastHeaderVariable; ++number) names->addItem(catalogue.Name(number));
        bindings().watch(names, [this, names] {
            const QSignalBlocker quiet(names);
            names->setCurrentRow(draft().variable - 1);
        });
        connect(names, &QListWidget::currentRowChanged, this, [this, names](int index) {
            if (index >= 0) bindings().edit(names, [this, index] { draft().variable = index + 1; });
        });
        form().add(names, 1);
        // The number and the list are one choice, so the number is that of an entry of the list: all that OK
        // can take.
        form()
            .number(Strings(23131), draft().variable, {.decimals = 0, .min = 0, .max = lastHeaderVariable})
            .named("SelecedIndataIndex");                                           // Number
        form().figure(Strings(20037), [this] { return value(); }).named("Label6");  // Value
        const Options directions{{Facade::South, Strings(30583)},
                                 {Facade::East, Strings(30584)},
                                 {Facade::West, Strings(30585)},
                                 {Facade::North, Strings(30586)}};
        form()
            .radios(Strings(29720), draft().subIndex, directions, Qt::Horizontal)  // Direction
            .visibleIf([this] { return perFacade(); })
            .named("DirsFrame");
    }

private:
    /// Variables whose first relation is a facade take one.
    bool perFacade() const {
        const int relation = catalogue_.RelType1(draft().variable);
        return relation >= 6 && relation <= 9;
    }
    QString value() const {
        const int number = draft().variable;
        if (number < 1 || number > lastHeaderVariable) return {};
        return catalogue_.FormatedValue(number, {.timePart = perFacade() ? draft().subIndex : 1,
                                                 .areaBasis = 1,
                                                 .quantityKind = 1,
                                                 .magnitude = 0,
                                                 .decimals = 1,
                                                 .withUnit = 1});
    }

    const DataContainer& catalogue_;
};

}  // namespace

HeaderLayoutDialog::HeaderLayoutDialog(FormHeader& stored, QWidget* parent, Workspace* workspace)
    : DraftDialog(Strings(28077), stored, parent), workspace_(workspace), stored_(stored) {  // Form
    for (int row : FormHeader::Rows{})
        multiline_.at(static_cast<std::size_t>(row)) = stored.rows(row).BlanketHeaderMLine;
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setHorizontalSpacing(8);
    // Ten lines of three columns, the first column's fields 0..9 from the top down.
    for (int line = 0; line < FormHeader::rowsPerColumn; ++line)
        for (int column = 0; column < 3; ++column)
            layout->addWidget(fieldCell(column * FormHeader::rowsPerColumn + line), line, column);
    form().add(grid, 1);
    // No help button: each heading is typed where it stands, and a help that tells of pressing the right
    // button on a field would tell of nothing this window does.
    // Preview: of the window as it stands, or with the right button of the stored layout
    QPushButton* preview = addButton(Strings(28079), [this] { showPreview(draft()); });
    preview->setObjectName("PrewievL");
    preview->installEventFilter(this);
    // Set visibility, and OK to go back to the fields
    addButton([this] { return Strings(settingVisibility_ ? 286 : 27020); },
              [this] { settingVisibility_ = !settingVisibility_; })
        ->setObjectName("SetVisiblity");
    addButton(Strings(28080),
              [this] {  // Restore original; All header will be reset, is this right?
                  if (!Prompts(this, "RESET").askYesNo(Strings(28081))) return;
                  // The reset is stored at once, and the window starts again from it.
                  stored_ = ResetBlanket(stored_);
                  draft() = stored_;
                  settingVisibility_ = false;  // the fields as the window opens with them
                  for (int row : FormHeader::Rows{})
                      multiline_.at(static_cast<std::size_t>(row)) = stored_.rows(row).BlanketHeaderMLine;
              })
        ->setObjectName("Reset");
}

bool HeaderLayoutDialog::eventFilter(QObject* watched, QEvent* event) {
    const auto* press =
        event->type() == QEvent::MouseButtonPress ? static_cast<QMouseEvent*>(event) : nullptr;
    if (press && press->button() != Qt::LeftButton && watched->objectName() == "PrewievL") {
        showPreview(stored_);
        return true;
    }
    return DraftDialog::eventFilter(watched, event);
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
    // The heading is typed, or picked among the standard ones.
    auto* headingBox = new QComboBox;
    headingBox->setEditable(true);
    headingBox->setInsertPolicy(QComboBox::NoInsert);
    headingBox->setLineEdit(heading);
    headingBox->setObjectName(QString("InsetStadard%1").arg(row));
    bindings().watch(headingBox, [this, headingBox, heading] {
        const QStringList offered = standardHeadings(draft());
        QStringList listed;
        for (int item = 0; item < headingBox->count(); ++item) listed << headingBox->itemText(item);
        if (listed == offered) return;
        const QSignalBlocker quiet(headingBox);
        const QString typed = heading->text();
        headingBox->clear();
        headingBox->addItems(offered);
        headingBox->setCurrentIndex(-1);
        heading->setText(typed);
    });
    connect(headingBox, &QComboBox::activated, this, [this, row, headingBox](int index) {
        if (settingVisibility_) {
            bindings().refresh();
            return;
        }
        bindings().edit(headingBox, [&] { draft().rows(row).BlanketHeader = headingBox->itemText(index); });
    });
    QComboBox* shows = bindings().choice(
        Bound<int>([this, row] { return static_cast<int>(draft().rows(row).item); },
                   [this, row](int code) { draft().rows(row).item = static_cast<HeaderItem>(code); }),
        [this] { return fieldOptions(draft()); });
    shows->setObjectName(QString("FrameIndata%1").arg(row));
    // Choosing INDATA, also once more, asks which variable.
    connect(shows, &QComboBox::activated, this, [this, row, shows](int index) {
        if (shows->itemData(index).toInt() == static_cast<int>(HeaderItem::InputValue)) chooseInputValue(row);
    });
    shows->setAccessibleName(Strings(28085));  // Shows
    QCheckBox* multiline = bindings().check(Strings(27021), multiline_.at(static_cast<std::size_t>(row)));
    multiline->setObjectName(QString("Multiline%1").arg(row));
    // Only the fields that are printed show. The "Visible" boxes are out while the visibility is set, and
    // then the fields' contents and headings are put away. A field hidden keeps its place in the grid, so
    // that the lines stay in step.
    const auto printed = [this, row] { return draft().rows(row).BlanketHeaderVisible; };
    const auto editing = [this, printed] { return !settingVisibility_ && printed(); };
    const auto keepPlace = [](QWidget* widget) {
        QSizePolicy keepsItsPlace = widget->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(keepsItsPlace);
    };
    for (QWidget* widget : {static_cast<QWidget*>(visible), static_cast<QWidget*>(headingBox),
                            static_cast<QWidget*>(shows), static_cast<QWidget*>(multiline)})
        keepPlace(widget);
    bindings().showIf(visible, [this] { return settingVisibility_; });
    bindings().showIf(headingBox, printed);
    // While the visibility is set a heading stands as it is, not greyed, and takes no edit.
    bindings().watch(heading, [this, heading] { heading->setReadOnly(settingVisibility_); });
    bindings().showIf(shows, editing);
    // The last line's boxes never show.
    const bool lastLine = row % FormHeader::rowsPerColumn == FormHeader::rowsPerColumn - 1;
    bindings().showIf(multiline, [editing, lastLine] { return editing() && !lastLine; });
    headingBox->setMinimumWidth(150);
    layout->addWidget(visible, 0, 0);
    layout->addWidget(headingBox, 0, 1);
    layout->addWidget(shows, 1, 1);
    layout->addWidget(multiline, 1, 0);
    return cell;
}

void HeaderLayoutDialog::chooseInputValue(int row) {
    const Project fresh;
    Prompts told(this);  // of a chosen number that has no value
    DataContainer catalogue(
        workspace_
            ? VariableSources{.project = &workspace_->project(), .run = workspace_->run(), .messages = &told}
            : VariableSources{.project = &fresh, .messages = &told});
    if (const std::optional<HeaderRow> chosen =
            InputValueChooser(draft().rows(row), catalogue, this).edit()) {
        draft().rows(row).variable = chosen->variable;
        draft().rows(row).subIndex = chosen->subIndex;
    }
    bindings().refresh();
}

/// The top of a page as the printer will have it with this layout.
void HeaderLayoutDialog::showPreview(const FormHeader& header) {
    ProgramSettings settings;
    settings.header = header;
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

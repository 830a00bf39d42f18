#include "ui/printing/header_layout_dialog.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <algorithm>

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
        // Its one button takes the choice; the close box and Escape leave it as it was.
        : DraftDialog(Strings(28083), row, parent, Buttons::Ok),
          catalogue_(catalogue) {  // Input (report variable)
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
    headingEditor_ = headingEditor();
    // No help button: the help it would fill is never shown, and its panel's OK does nothing, so the button
    // would do nothing either.
    // Preview: of the window as it stands, or with any other button than the left of the stored layout
    QPushButton* preview = addButton(Strings(28079), [this] { showPreview(draft()); });
    preview->setObjectName("PrewievL");
    preview->installEventFilter(this);
    // Set visibility, and OK to go back to the fields
    addButton([this] { return Strings(settingVisibility_ ? 286 : 27020); },
              [this] {
                  settingVisibility_ = !settingVisibility_;
                  // The heading editor goes while the visibility is set and comes back after, for the
                  // field it was opened for; before it was opened it names no field, so it stays away.
                  editingHeading_ = !settingVisibility_ && headingRow_.has_value();
              })
        ->setObjectName("SetVisiblity");
    addButton(Strings(28080),
              [this] {  // Restore original; All header will be reset, is this right?
                  if (!Prompts(this, "RESET").withoutIcon().askYesNo(Strings(28081))) return;
                  // The reset is stored at once, and the window starts again from it.
                  stored_ = ResetBlanket(stored_);
                  draft() = stored_;
                  settingVisibility_ = false;  // the fields as the window opens with them
                  editingHeading_ = false;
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
    // A heading is edited only while the visibility is not being set. The menu key does what the right
    // button does, for the keyboard.
    const auto* frame = std::find(frames_.begin(), frames_.end(), watched);
    const auto* menuKey =
        event->type() == QEvent::ContextMenu ? static_cast<QContextMenuEvent*>(event) : nullptr;
    if (frame != frames_.end() && !settingVisibility_ &&
        ((press && press->button() == Qt::RightButton) ||
         (menuKey && menuKey->reason() == QContextMenuEvent::Keyboard))) {
        editHeading(static_cast<int>(frame - frames_.begin()));
        return true;
    }
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    const bool enter = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    // Enter in the box makes its text the heading of the field that the editor names, whichever field's
    // contents were chosen meanwhile; Enter elsewhere on the editor, or a click on its words, puts it away
    // and leaves the heading as it was.
    if (enter && watched == typed_ && headingRow_) {
        bindings().edit(typed_, [this] {
            draft().rows(*headingRow_).BlanketHeader = typedHeading_;
            editingHeading_ = false;
        });
        return true;
    }
    if ((enter && watched == headingEditor_) ||
        (press && (watched->objectName() == "IndataLabel" || watched->objectName() == "writel"))) {
        bindings().edit(headingEditor_, [this] { editingHeading_ = false; });
        return true;
    }
    return DraftDialog::eventFilter(watched, event);
}

QWidget* HeaderLayoutDialog::fieldCell(int row) {
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QCheckBox* visible = bindings().check(Strings(28078), draft().rows(row).BlanketHeaderVisible);  // Visible
    visible->setObjectName(QString("FrameBoxVisible%1").arg(row));
    // A field is a frame titled by its heading; a right press on it opens the heading editor.
    auto* frame = new QGroupBox;
    frame->setObjectName(QString("FrameBox%1").arg(row));
    frame->installEventFilter(this);
    frames_.at(static_cast<std::size_t>(row)) = frame;
    bindings().watch(frame, [this, frame, row] {
        frame->setTitle(QString(draft().rows(row).BlanketHeader).replace('&', "&&"));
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
    shows->setMinimumWidth(150);
    QCheckBox* multiline = bindings().check(Strings(27021), multiline_.at(static_cast<std::size_t>(row)));
    multiline->setObjectName(QString("Multiline%1").arg(row));
    // Only the fields that are printed show. The "Visible" boxes are out while the visibility is set, and
    // then the fields' contents are put away while their headings stand. A field hidden keeps its place in
    // the grid, so that the lines stay in step.
    const auto keepPlace = [](QWidget* widget) {
        QSizePolicy keepsItsPlace = widget->sizePolicy();
        keepsItsPlace.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(keepsItsPlace);
    };
    for (QWidget* widget : {static_cast<QWidget*>(visible), static_cast<QWidget*>(frame),
                            static_cast<QWidget*>(shows), static_cast<QWidget*>(multiline)})
        keepPlace(widget);
    bindings().showIf(visible, [this] { return settingVisibility_; });
    bindings().showIf(frame, [this, row] { return draft().rows(row).BlanketHeaderVisible; });
    bindings().showIf(shows, [this] { return !settingVisibility_; });
    // The last line's boxes never show.
    const bool lastLine = row % FormHeader::rowsPerColumn == FormHeader::rowsPerColumn - 1;
    bindings().showIf(multiline, [this, lastLine] { return !settingVisibility_ && !lastLine; });
    auto* inside = new QHBoxLayout(frame);
    inside->setContentsMargins(4, 2, 4, 4);
    inside->addWidget(multiline);
    inside->addWidget(shows, 1);
    layout->addWidget(visible);
    layout->addWidget(frame, 1);
    return cell;
}

QFrame* HeaderLayoutDialog::headingEditor() {
    auto* editor = new QFrame(this);
    editor->setObjectName("IndataFrame");
    editor->setFrameStyle(QFrame::Panel | QFrame::Raised);
    editor->setAutoFillBackground(true);
    editor->installEventFilter(this);
    // Header text for frame n
    QLabel* title =
        bindings().label([this] { return headingRow_ ? Strings(28088).arg(*headingRow_) : QString(); });
    title->setObjectName("IndataLabel");
    title->installEventFilter(this);
    typed_ = bindings().text(typedHeading_);
    typed_->setObjectName("IndataText");
    typed_->installEventFilter(this);
    title->setBuddy(typed_);
    QLabel* hint = plainLabel(Strings(28089));  // Write your own header above or select a standard
    hint->setObjectName("writel");
    hint->installEventFilter(this);
    auto* standard = new QListWidget;
    standard->setObjectName("InsetStadard");
    bindings().watch(standard, [this, standard] {
        const QStringList offered = standardHeadings(draft());
        QStringList listed;
        for (int item = 0; item < standard->count(); ++item) listed << standard->item(item)->text();
        if (listed == offered) return;
        const QSignalBlocker quiet(standard);
        standard->clear();
        standard->addItems(offered);
        standard->setFixedHeight(8 * standard->sizeHintForRow(0) + 2 * standard->frameWidth());
    });
    // A standard heading goes into the box and becomes the field's heading at once.
    const auto pick = [this, standard](int index) {
        if (index < 0 || !headingRow_) return;
        bindings().edit(standard, [&] {
            typedHeading_ = standard->item(index)->text();
            draft().rows(*headingRow_).BlanketHeader = typedHeading_;
        });
    };
    connect(standard, &QListWidget::currentRowChanged, this, pick);
    connect(standard, &QListWidget::itemClicked, this,
            [standard, pick](QListWidgetItem* item) { pick(standard->row(item)); });
    bindings().showIf(editor, [this] { return editingHeading_; });
    auto* layout = new QVBoxLayout(editor);
    layout->addWidget(title);
    layout->addWidget(typed_);
    layout->addWidget(hint);
    layout->addWidget(standard);
    return editor;
}

void HeaderLayoutDialog::editHeading(int row) {
    headingRow_ = row;
    typedHeading_ = draft().rows(row).BlanketHeader;
    editingHeading_ = true;
    auto* standard = headingEditor_->findChild<QListWidget*>("InsetStadard");
    {
        const QSignalBlocker quiet(standard);
        standard->setCurrentRow(-1);
    }
    bindings().refresh();
    // At 1680 twips from the left, and below the field's list. A field low in the window has the editor
    // raised so far that all of it stays inside.
    constexpr int left = 1680 / WindowPlacement::twipsPerPixel;
    QGroupBox* frame = frames_.at(static_cast<std::size_t>(row));
    const int listHeight = frame->findChild<QComboBox*>()->sizeHint().height();
    headingEditor_->adjustSize();
    const int top =
        std::min(frame->mapTo(this, QPoint()).y() + listHeight, height() - headingEditor_->height());
    headingEditor_->move(left, std::max(0, top));
    headingEditor_->raise();
    typed_->setFocus();
    typed_->selectAll();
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

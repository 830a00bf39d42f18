#include "ui/envelope/graphic/building_editor.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/envelope/graphic_model_sheet.h"
#include "project/envelope/graphic/default_model.h"
#include "project/envelope/graphic/drawn_envelope.h"
#include "project/envelope/graphic/envelope_transfer.h"
#include "project/envelope/graphic/graphic_model_file.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "project/project.h"
#include "ui/envelope/graphic/body_dialog.h"
#include "ui/envelope/graphic/construction_dialog.h"
#include "ui/envelope/graphic/envelope_review_dialog.h"
#include "ui/envelope/graphic/lot_dialog.h"
#include "ui/envelope/graphic/plan_picture.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/file_choice.h"
#include "ui/kit/print_command.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

namespace {

QString plain(int text) { return QString(Strings(text)).remove('&'); }

/// The editor's own words for the files it reads, the same in every language.
FileType graphicModelsToRead() { return {"QH5 grafik (*.qh5_graph);;Alla filer (*)", "qh5_graph"}; }

constexpr QSize transferPanelSize{320, 72};
constexpr QRect fullTransferBar{12, 38, 296, 20};

}  // namespace

BuildingEditor::BuildingEditor(const QH5ArchFile& model, QWidget* parent, const Building& building,
                               Workspace* workspace)
    : DraftDialog(Strings(11441), model, parent, Buttons::Cancel),  // Graphic building input
      building_(building),
      openedWith_(building),
      workspace_(workspace) {
    QList<Form> columns = form().columns({3, 1});
    picture_ = new PlanPicture(draft());
    columns[0].add(picture_, 1);
    // The editor's own words, the same in every language.
    transferPanel_ = new QFrame(picture_);
    transferPanel_->setObjectName("ShowCalcs");
    transferPanel_->setFrameStyle(QFrame::Box | QFrame::Plain);
    transferPanel_->setAutoFillBackground(true);
    transferPanel_->setFixedSize(transferPanelSize);
    auto* transferText =
        new QLabel(QString::fromUtf8("Överför data från ritning till simulering"), transferPanel_);
    transferText->setObjectName("Label3");
    transferText->setGeometry(fullTransferBar.left(), 8, fullTransferBar.width(), 24);
    auto* fullBar = new QFrame(transferPanel_);
    fullBar->setFrameStyle(QFrame::Box | QFrame::Plain);
    fullBar->setGeometry(fullTransferBar);
    transferBar_ = progressBar("TimeS1", transferPanel_);
    transferPanel_->hide();

    // Under the drawing: fitting or filling it with the lot, the scroll bar that moves a filled view along
    // the lot, and the whole lot in small with the part shown framed.
    auto* viewRow = new QWidget;
    auto* viewLayout = new QHBoxLayout(viewRow);
    viewLayout->setContentsMargins({});
    side_ = named("Side", bindings().check(Strings(11536),  // Fill screen
                                           {[this] { return fill_; },
                                            [this](bool fill) {
                                                fill_ = fill;
                                                scrollShown_ = scrollShown_ || fill;
                                            }}));
    scroll_ = named("PicScroll", new QScrollBar(Qt::Horizontal));
    scroll_->setMinimum(0);
    scroll_->setFocusPolicy(Qt::StrongFocus);  // the arrow keys move the view too
    overview_ = named("ScrollPic", new PlotOverview(draft(), *picture_));
    viewLayout->addWidget(side_);
    viewLayout->addWidget(scroll_, 1);
    viewLayout->addWidget(overview_);
    // The scroll bar and the overview come with the first filled drawing and stay; a fitted drawing shows the
    // whole lot, which they then show too.
    bindings().showIf(scroll_, [this] { return scrollShown_; });
    bindings().showIf(overview_, [this] { return scrollShown_; });
    bindings().watch(viewRow, [this] { showView(); });
    picture_->resized = [this] { showView(); };
    QObject::connect(scroll_, &QScrollBar::valueChanged, scroll_, [this] { showView(); });
    columns[0].add(viewRow);
    reviewer = [this](const GraphResultClass& calc, const GraphResultClass& rev) {
        return EnvelopeReviewDialog(calc, rev, this, figures_, draft().lot).review();
    };
    picture_->picked = [this](int body) { choose(body); };
    picture_->reshaped = [this](int body, const CubeClass& changed) { reshapeBody(body, changed); };
    picture_->menuAsked = [this](int body, QPoint global) { showMenu(body, global); };
    picture_->listAsked = [this] { showBodyList(); };
    // Any press on the drawing puts the list of bodies away again.
    picture_->pressed = [this] {
        if (!bodyListShown_) return;
        bodyListShown_ = false;
        refresh();
    };

    Form bodies = columns[1];  // the body commands stand loose beside the drawing
    // The list of the bodies, shown where a press hits none; a choice shows that body's menu.
    bodyList_ = named("PartSelection", new QComboBox);
    bodyList_->setPlaceholderText(Strings(4098));  // Choose an object
    bodyList_->setMinimumWidth(200);
    bodies.add(bodyList_);
    bindings().showIf(bodyList_, [this] { return bodyListShown_; });
    bindings().watch(picture_, [this] { picture_->setSelected(chosen_); });
    QObject::connect(bodyList_, &QComboBox::activated, bodyList_, [this](int row) { bodyChosenInList(row); });
    // The list of the bodies on request, as a press beside every body gives it.
    bodies.line({named("elPart", bindings().button("SelPart", [this] { showBodyList(); }))});
    // A body's own commands are in its menu.
    bodies.line({bindings().button(Strings(11443), [this] { addBody(); })});  // New part
    bodies.line({bindings().button(Strings(314), [this] { editLot(); })});    // Settings

    Form turning = columns[1].group(Strings(11444));  // Turn
    NumberField* step = bindings().number(turnStep_);
    step->setObjectName("Degrq");
    step->setToolTip(Strings(3562));  // Degrees for each click
    turning.line({step, bindings().button("<", [this] { turn(true); }),
                  bindings().button(">", [this] { turn(false); })});
    // A hidden button tries the turn on four fixed points and puts what it worked out on the clipboard.
    QPushButton* tryTurn = bindings().button("Command1", [] {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(turnTestReport());
    });
    tryTurn->setObjectName("Turn_MyCubetestk");
    tryTurn->setVisible(false);
    turning.line({tryTurn});

    // Calculate: measures the drawing and shows it for review.
    columns[1].button(Strings(11442), [this] {
        calculate();
        if (figures_) transfer();
    });

    if (workspace_) {
        // A model file is read by the editor's command alone; no button offers it.
        addButton(Strings(38), [this] { printModel(); });  // Print
    }
    // The editor works on the drawing itself: Avbryt closes it and keeps the drawing, transferring nothing.
    disconnect(buttonBox(), &QDialogButtonBox::rejected, this, nullptr);
    connect(buttonBox(), &QDialogButtonBox::rejected, this, &BuildingEditor::accept);
}

void BuildingEditor::closeEvent(QCloseEvent* event) {
    accept();  // as Avbryt
    event->setAccepted(!isVisible());
}

void BuildingEditor::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return accept();  // as Avbryt
    DraftDialog::keyPressEvent(event);
}

void BuildingEditor::showView() {
    picture_->setView(fill_, scroll_->value());
    const PlotView view = picture_->view();
    {
        const QSignalBlocker quiet(scroll_);
        scroll_->setMaximum(view.scrollMaximum);
        scroll_->setPageStep(std::max(
            1, static_cast<int>(view.ScrollDirectionX == 1 ? view.shown.width() : view.shown.height())));
    }
    picture_->setView(fill_, scroll_->value());
    // The overview is as high as three buttons where the lot is longer than wide, else as wide.
    const double b = 3 * side_->sizeHint().height();
    const double HBK = std::max(1.0f, draft().lot.Lot_Length) / std::max(1.0f, draft().lot.Lot_Width);
    overview_->setFixedSize(HBK > 1 ? QSize(roundToInt(b / HBK), roundToInt(b))
                                    : QSize(roundToInt(b), roundToInt(b * HBK)));
    overview_->update();
}

void BuildingEditor::choose(int body) {
    chosen_ = body >= 1 && body <= static_cast<int>(draft().Cube.size()) ? body : 0;
    refresh();
}

void BuildingEditor::changedDrawing() {
    figures_.reset();
    picture_->setOutline({});
    picture_->setGuides({});
    refresh();
}

void BuildingEditor::addBody() {
    std::vector<CubeClass>& cubes = draft().Cube;
    if (static_cast<int>(cubes.size()) >= QH5ArchFile::maxMembers) return;
    CubeClass body;
    body.MyNr = static_cast<std::int16_t>(cubes.size() + 1);
    body.Name = QString("%1 %2").arg(Strings(4070)).arg(body.MyNr);
    cubes.push_back(body);
    chosen_ = 0;
    changedDrawing();
}

void BuildingEditor::copyBody(int body) {
    std::vector<CubeClass>& cubes = draft().Cube;
    if (body < 1 || body > static_cast<int>(cubes.size()) ||
        static_cast<int>(cubes.size()) >= QH5ArchFile::maxMembers)
        return;
    CubeClass copy;
    copy.MyNr = static_cast<std::int16_t>(cubes.size() + 1);
    CopyTo(cubes[static_cast<std::size_t>(body - 1)], copy);
    cubes.push_back(copy);
    chosen_ = 0;
    changedDrawing();
}

void BuildingEditor::removeBody(int body) {
    std::vector<CubeClass>& cubes = draft().Cube;
    if (body < 1 || body > static_cast<int>(cubes.size())) return;
    // Do you want to remove building body n(name)?
    const QString question = QString("%1 %2(%3%4")
                                 .arg(Strings(4048))
                                 .arg(body)
                                 .arg(cubes[static_cast<std::size_t>(body - 1)].Name, Strings(4049));
    if (!Prompts(this, Strings(4050)).withoutIcon().askYesNo(question)) return;
    cubes.erase(cubes.begin() + body - 1);
    for (std::size_t n = 0; n < cubes.size(); ++n) cubes[n].MyNr = static_cast<std::int16_t>(n + 1);
    picture_->removedBody(body);
    chosen_ = 0;
    changedDrawing();
}

void BuildingEditor::editBody(int body) {
    if (body < 1 || body > static_cast<int>(draft().Cube.size())) return;
    // One window beside the drawing, which stores into it as it applies; asked again, it shows the body
    // chosen now.
    bool made = false;
    BodyDialog* window = openBesideStoringItself<BodyDialog>(this, [&] {
        made = true;
        auto* opened = new BodyDialog(draft(), body, this, workspace_);
        opened->applied = [this] {
            refresh();
            raise();
        };
        opened->confirmed = [this](int confirmed) {
            chosen_ = confirmed;
            picture_->pickUp(confirmed);  // as though pressed at its centre
            changedDrawing();
        };
        return opened;
    });
    if (!made) window->load(body);
}

void BuildingEditor::reshapeBody(int body, const CubeClass& changed) {
    if (body < 1 || body > static_cast<int>(draft().Cube.size())) return;
    draft().Cube[static_cast<std::size_t>(body - 1)] = changed;
    chosen_ = 0;  // the mouse has let it go
    changedDrawing();
}

void BuildingEditor::editConstructions() {
    // Whatever "Save", adding and removing wrote stays, however the dialog is closed.
    ConstructSpecDialog dialog(draft(), 0, this, workspace_, false);
    dialog.exec();
    draft() = dialog.draft();
    changedDrawing();
}

void BuildingEditor::editLot() {
    // Beside the editor, which stays in use; a second command brings the open one forward.
    editBesideOpener<LotDialog>(
        this,
        [this] {
            const LotTerms terms{draft().lot, draft().terms.GraphicRights, building_.Lv_MaxStoreEffekt,
                                 building_.leakage};
            return new LotDialog(terms, this);
        },
        [this](const LotDialog& dialog) {
            applyLotTerms(dialog.draft(), draft(), building_);
            changedDrawing();
        });
}

void BuildingEditor::turn(bool left) {
    // The building turns about the middle of its plan's points; the two axes through it stay drawn until the
    // next change.
    Plan plan;
    try {
        Set_all_point_and_lines(plan, draft().Cube);
    } catch (const Error& error) {
        Prompts(this).warn(Strings(11461).arg(error.message()));  // The drawing could not be calculated
        return;
    }
    const PlanBox box = pointsExtent(plan);
    const float cx = (box.minX + box.maxX) / 2, cy = (box.minY + box.maxY) / 2;
    for (CubeClass& cube : draft().Cube)
        Turn_MyCube(cube, cx, cy, static_cast<float>(left ? turnStep_ : -turnStep_));
    changedDrawing();
    // With no body the extent keeps its starting values, and the axes lie along x = 0 and y = 0.
    picture_->setGuides({{box.minX, cy, box.maxX, cy}, {cx, box.minY, cx, box.maxY}});
}

void BuildingEditor::calculate() {
    Prompts messages(this);
    try {
        figures_ = measureDrawnBuilding(draft().Cube, &messages);
        picture_->setOutline(figures_->outline);
    } catch (const std::exception& error) {
        // A plan too large for its tables: say so, rather than show figures as if they were whole.
        figures_.reset();
        picture_->setOutline({});
        messages.warn(Strings(11461).arg(QString::fromUtf8(error.what())));
    }
    refresh();
}

void BuildingEditor::showTransferProgress(double share) {
    transferPanel_->move((picture_->width() - transferPanel_->width()) / 2,
                         (picture_->height() - transferPanel_->height()) / 2);
    transferBar_->setGeometry(fullTransferBar.left(), fullTransferBar.top(),
                              roundToInt(fullTransferBar.width() * share), fullTransferBar.height());
    transferPanel_->show();
    transferPanel_->raise();
    transferPanel_->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool BuildingEditor::transfer() {
    Prompts messages(this);
    std::optional<GraphResultClass> computed;
    if (!draft().Cube.empty()) showTransferProgress(0.1);
    try {
        computed = drawnEnvelopeRecord(draft(), &messages, [this](double share) {
            // The bands are drawn in orange as they are measured.
            setColours(transferBar_, {}, QColor(255, 128, 0));
            showTransferProgress(share);
        });
    } catch (const std::exception& error) {
        transferPanel_->hide();
        messages.warn(Strings(11461).arg(QString::fromUtf8(error.what())));
        return false;
    }
    transferPanel_->hide();
    if (!computed) return false;
    const std::optional<GraphResultClass> reviewed = reviewer(*computed, draft().Rev);
    if (!reviewed) return false;
    draft().Rev = *reviewed;
    transferred_ = true;
    accept();
    return true;
}

void BuildingEditor::printModel() {
    print(this, *workspace_, [model = draft()](PrintJob& job) { PrintGraph(job, model); });
}

void BuildingEditor::loadModel() {
    FileChoice(this, workspace_->settings().folders, graphicModelsToRead(), Strings(220))  // Open
        .load([this](const QString& path) {
            QStringList notices;
            QH5ArchFile loaded = [&] {
                const BusyCursor busy;
                return loadGraphicModel(path, &notices);
            }();
            // A tag the reader does not know is told in a plain box.
            for (const QString& notice : notices) Prompts(this).withoutIcon().inform(notice);
            draft() = std::move(loaded);
            picture_->replacedBodies();
            chosen_ = 0;
            changedDrawing();
        });
}

namespace {

/// Closes a menu of the drawing when the pointer goes further from it than the drawing lets it.
class MenuLeave : public QObject {
public:
    MenuLeave(QMenu& menu, const PlanPicture& picture) : QObject(&menu), menu_(menu), picture_(picture) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const QPointF at = picture_.mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition());
            const QRect shown(picture_.mapFromGlobal(menu_.geometry().topLeft()), menu_.size());
            if (picture_.farFromMenu(at, shown)) menu_.close();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QMenu& menu_;
    const PlanPicture& picture_;
};

}  // namespace

void BuildingEditor::showBodyList() {
    const QSignalBlocker quiet(bodyList_);
    bodyList_->clear();
    for (int n = 1; n <= static_cast<int>(draft().Cube.size()); ++n)
        bodyList_->addItem(QString("%1 %2").arg(n).arg(draft().Cube[static_cast<std::size_t>(n - 1)].Name));
    bodyList_->setCurrentIndex(-1);  // the list shows its prompt
    bodyListShown_ = true;
    refresh();
    bodyList_->setFocus();
}

void BuildingEditor::bodyChosenInList(int row) {
    if (row < 0) return;
    choose(row + 1);  // drawn with its handles, not picked for the mouse
    // The menu one menu height below the top of the list, at its left.
    const QPoint corner = bodyList_->mapToGlobal(QPoint(0, 0));
    bodyListShown_ = false;
    refresh();
    showMenu(row + 1, corner, true);
}

void BuildingEditor::showMenu(int body, QPoint global, bool belowList) {
    choose(body);
    QMenu menu(this);
    // The menu's words are Swedish in every language.
    menu.addAction(plain(11445), [this, body] { editBody(body); });  // Properties
    // The construction details are edited with the surface descriptions.
    menu.addAction(plain(11446), [this] { editConstructions(); });     // Change the construction details
    menu.addAction(plain(11447), [this, body] { copyBody(body); });    // Make a new copy of this
    menu.addAction(plain(11448), [this, body] { removeBody(body); });  // Remove
    menu.installEventFilter(new MenuLeave(menu, *picture_));
    const QSize size = menu.sizeHint();
    const QPoint at =
        belowList ? global + QPoint(0, size.height())
                  : picture_->mapToGlobal(picture_->menuCorner(picture_->mapFromGlobal(global), size));
    // Every command ends with no body chosen.
    if (menu.exec(at)) choose(0);
}

void editGraphicModel(QWidget* parent, Workspace& workspace) {
    // Beside the other windows, one at a time. OK takes what the editor changed into the project as it stands
    // then: what other windows stored meanwhile stays (the U-value calculator keeps its layers in the project
    // while the editor is open), and of the building only what the settings changed.
    auto opening = std::make_shared<Opening>(openingOf(workspace));
    const auto edited = [opening](const BuildingEditor& editor) {
        Project project = opening->project;
        project.graphicModel = editor.draft();
        project.BL_GraphmenuStarted = true;
        project.building.leakage = editor.building().leakage;
        project.building.Lv_MaxStoreEffekt = editor.building().Lv_MaxStoreEffekt;
        // The reviewed envelope goes in with the drawing, and the year is calculated once for both, and the
        // building is from then on described by the drawing.
        if (editor.transferred()) {
            SetQH5_Data(project.graphicModel.Rev, project.building);
            project.BL_ArchFileUsed = true;
        }
        return project;
    };
    BuildingEditor* window = openBeside<BuildingEditor>(
        parent,
        [parent, &workspace] {
            QH5ArchFile model = workspace.project().graphicModel;
            // Until a drawing is started, the building is first drawn afresh as one body that gives its
            // envelope; a drawing kept after the model was let go gives way to it.
            if (!workspace.project().BL_GraphmenuStarted) NewSet(model, workspace.project().building);
            return new BuildingEditor(model, parent, workspace.project().building, &workspace);
        },
        [&workspace, opening, edited](BuildingEditor& editor) {
            // The run that follows a transfer says that it comes from the drawing, in the same words in every
            // language. Closed without one, the editor changes the project only where the drawing or its
            // settings were changed, and that change is named after the window, as a window with no note of
            // its own names its change.
            return takeEdits(workspace, *opening, edited(editor),
                             Strings(editor.transferred() ? 22705 : 11441),  // Graphic menu 1; graphic input
                             &editor, editor.transferred() ? Taking::Commit : Taking::CommitIfChanged);
        });
    holdsEditsOf(window,
                 [](const BuildingEditor& editor) { return std::pair(editor.draft(), editor.building()); });
}

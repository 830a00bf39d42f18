/*
 * Shows a chart description in tabs of controls, takes changes back from them and draws the result
 * beside them. InitMe fills the choice lists first, then copies the description into the controls
 * through SetDataToForm and draws it; loading a file repeats the copying and the drawing. Graph_
 * and Legend_ are the shared state: redraw turns both into mschart_, which the view shows and from
 * which SetXaxis works out automatic axis values. Series, files and legend templates count from 1
 * while list positions count from 0, so the code between them shifts by one.
 */
#include "ui/charts/chart_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "platform/error.h"
#include "platform/paths.h"
#include "printing/chart_files/chart_definition.h"
#include "printing/charts/draw_chart.h"
#include "ui/charts/chart_editor_values.h"
#include "ui/charts/chart_parts.h"
#include "ui/charts/legend_dialog.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/number_field.h"
#include "ui/kit/prompts.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"

// Builds the controls only; they hold no data until InitMe runs. The tab functions create the
// controls that the other methods use, so they run before anything fills or reads the form.
// placeTabs comes last because it needs body_, SSTab and chartFrame_.
GraphOption::GraphOption(QString reportsFolder, QWidget* parent)
    : QDialog(parent), reportsFolder_(std::move(reportsFolder)) {
    setObjectName("GraphOption");
    setWindowTitle(Strings(30061));  // GraphOption
    SSTab = named("SSTab", new QTabWidget);
    SSTab->setUsesScrollButtons(false);
    SSTab->addTab(withHandle(axisTab(1, prim_), 6), Strings(30062));  // Prim Axis
    SSTab->addTab(withHandle(axisTab(2, sec_), 4), Strings(30063));   // Sec axis
    SSTab->addTab(withHandle(catAxisTab(), 5), Strings(30064));       // Cat axis
    SSTab->addTab(withHandle(filesTab(), 1), Strings(30065));         // Files
    SSTab->addTab(withHandle(optionsTab(), 0), Strings(30066));       // Options
    SSTab->addTab(withHandle(seriesTab(), 2), Strings(30067));        // Series
    SSTab->addTab(withHandle(textTab(), 3), Strings(30068));          // Textboxes
    SSTab->addTab(withHandle(fontTab(), 7), Strings(30069));          // Font
    SSTab->addTab(withHandle(new QWidget, 8), Strings(30070));        // Graph
    // Position 4 is Options, counted from 0 in the order of the addTab calls above, not by the
    // handle numbers. Moving a tab changes this position, and also the position 0 that eventFilter
    // opens.
    SSTab->setCurrentIndex(4);

    chartView_ = named("mschart", new ChartView({600, 400}));
    chartView_->installEventFilter(this);
    chartFrame_ = new QWidget;
    auto* frame = new QVBoxLayout(chartFrame_);
    frame->addWidget(chartView_, 0, Qt::AlignLeft | Qt::AlignTop);
    frame->addStretch();
    // The label is a child of the frame but is not in its layout, so the place it is dragged to is
    // not overwritten when the layout is worked out again.
    AdditionalText = named("AdditionalText(1)", new QLabel(chartFrame_));
    AdditionalText->setFrameShape(QFrame::Box);
    AdditionalText->setStyleSheet("background: white; padding: 2px");
    AdditionalText->installEventFilter(this);
    AdditionalText->hide();

    Preview = named("Preview", new QGroupBox);
    auto* preview = new QVBoxLayout(Preview);
    previewGrid_ = new QGridLayout;
    preview->addLayout(previewGrid_);
    auto* PrevCan = named("PrevCan", new QPushButton(Strings(30119)));  // Cancel
    connect(PrevCan, &QPushButton::clicked, this, &GraphOption::PrevCan_Click);
    preview->addWidget(PrevCan, 0, Qt::AlignRight);
    Preview->hide();

    auto* whole = new QVBoxLayout(this);
    body_ = new QGridLayout;
    whole->addLayout(body_, 1);
    whole->addWidget(Preview);
    // The menu bar is attached through layout(), so the dialog's main layout must already be set.
    buildMenus();
    placeTabs();
}

// Wraps a tab in a page with a button at its lower right that moves the tabs on. The number goes
// into the button's object name only; eventFilter knows the buttons by the name's beginning,
// "Miveg1", so the two must stay alike.
QWidget* GraphOption::withHandle(QWidget* tab, int handle) {
    auto* move = named(QString("Miveg1(%1)").arg(handle), new QToolButton);
    move->setText("✥");
    move->installEventFilter(this);
    connect(move, &QToolButton::clicked, this, &GraphOption::cycleCorner);
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tab);
    layout->addStretch();
    layout->addWidget(move, 0, Qt::AlignRight);
    return page;
}

void GraphOption::buildMenus() {
    auto* bar = new QMenuBar(this);
    layout()->setMenuBar(bar);
    QMenu* files = bar->addMenu(Strings(30110));  // Files
    // New is offered and does nothing: a fresh description comes from the report generator.
    files->addAction(Strings(30111))->setObjectName("MNUNEW");  // New
    files->addSeparator();
    connect(files->addAction(Strings(30112)), &QAction::triggered, this,
            &GraphOption::mnuLoad_Click);  // Load
    files->addSeparator();
    connect(files->addAction(Strings(30113)), &QAction::triggered, this,
            &GraphOption::Mnusave_Click);  // Save
    connect(files->addAction(Strings(30114)), &QAction::triggered, this,
            &GraphOption::MnusaveAs_Click);  // Save As
    files->addSeparator();
    connect(files->addAction(Strings(30115)), &QAction::triggered, this, &QDialog::close);  // Exit
    QMenu* edit = bar->addMenu(Strings(30116));                                             // Edit
    connect(edit->addAction(Strings(30117)), &QAction::triggered, this,
            [this] { QApplication::clipboard()->setImage(copiedPicture()); });  // Copy Graph
    connect(bar->addAction(Strings(30118)), &QAction::triggered, this,
            &GraphOption::MNUPreView_Click);  // PreView
}

// Puts the tabs in one column and the chart in the other. The corner's remainder by 2 gives the
// column and its half gives top or bottom: corner 3 means column 1, aligned to the bottom.
void GraphOption::placeTabs() {
    // 0 top left, 1 top right, 2 bottom left, 3 bottom right; -1 also top left.
    const int corner = std::max(CornerStep, 0);
    const int column = corner % 2;
    // Both widgets leave the grid before they are added again, since they may change columns.
    // removeWidget drops only the layout's entry; the widgets live on.
    body_->removeWidget(SSTab);
    body_->removeWidget(chartFrame_);
    body_->addWidget(SSTab, 0, column, (corner >= 2 ? Qt::AlignBottom : Qt::AlignTop));
    body_->addWidget(chartFrame_, 0, 1 - column);
    // Both stretches are set each time, because the previous corner may have left the spare width
    // with the column that now holds the tabs.
    body_->setColumnStretch(1 - column, 1);
    body_->setColumnStretch(column, 0);
}

// Steps through corners 1, 2, 3 and 0. After corner 3 is placed the counter goes to -1, so the
// next click raises it to 0. The reset must follow placeTabs, which would take -1 for the top
// left.
void GraphOption::cycleCorner() {
    ++CornerStep;
    placeTabs();
    if (CornerStep == 3) CornerStep = -1;
}

// An empty text hides the label. It is raised because it shares its parent with the chart view and
// has to lie above it.
void GraphOption::showAdditionalText() {
    AdditionalText->setText(Text2->text());
    AdditionalText->adjustSize();
    AdditionalText->setVisible(!Text2->text().isEmpty());
    AdditionalText->raise();
}

// Handles mouse events of the movable text, the chart view and the tab handles; for other events
// the cast gives null and the base class decides. Returning false lets the watched widget handle
// the event as well.
bool GraphOption::eventFilter(QObject* watched, QEvent* event) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (watched == AdditionalText && mouse) {
        const QPointF at = mouse->position();
        if (event->type() == QEvent::MouseButtonPress) {
            // Keeps the grabbed point inside the label and the label's place in the frame, from
            // which each later move is reckoned. A MoveStartX of -9 means that no drag is under
            // way.
            MoveStartX = at.x();
            MoveStartY = at.y();
            MoveStartLeft = AdditionalText->x();
            MoveStartTop = AdditionalText->y();
        } else if (event->type() == QEvent::MouseMove && MoveStartX != -9) {
            // Travel since the press is the pointer's distance from where the grabbed point is
            // now, plus what the label has already moved. Grabbed at 5 with the label at 40, now
            // at 50, and the pointer at 60 in the frame: 60 - 55 + 10 = 15, so the label goes to
            // 55 and the grabbed point lies under the pointer again.
            const QPointF travel =
                mouse->globalPosition() - AdditionalText->mapToGlobal(QPointF(MoveStartX, MoveStartY)) +
                QPointF(AdditionalText->x() - MoveStartLeft, AdditionalText->y() - MoveStartTop);
            AdditionalText->move(qRound(MoveStartLeft + travel.x()), qRound(MoveStartTop + travel.y()));
        } else if (event->type() == QEvent::MouseButtonRelease) {
            MoveStartX = -9;
        }
        return false;
    }
    // The view cannot be moved, resized or have its plot dragged by the user: it is placed and sized from
    // the description at each redraw, so there is no reported size or plot rectangle to take back into it.
    if (watched == chartView_ && mouse && event->type() == QEvent::MouseButtonPress) {
        // An axis chosen in the chart: the category axis under the plot, the value axes beside it.
        const QRectF plot = chartView_->plot().area();
        const QPointF at = mouse->position();
        // The space under the plot is tested first, so a press below and to the left of it counts
        // as axis 0. A press inside the plot, or straight above it, leaves this empty and changes
        // nothing.
        std::optional<int> axis;
        if (at.y() > plot.bottom())
            axis = 0;
        else if (at.x() < plot.left())
            axis = 1;
        else if (at.x() > plot.right())
            axis = 2;
        if (axis) {
            SSTab->setCurrentIndex(0);
            prim_.info->setText(Strings(30148).arg(*axis).arg(1));  // axisID=… AxisIndex=…
        }
        return false;
    }
    // Override cursors are stacked for the whole application, so the one set by a press must be
    // taken off by the release, or it would stay everywhere.
    if (mouse && watched->objectName().startsWith("Miveg1")) {
        if (event->type() == QEvent::MouseButtonPress)
            QApplication::setOverrideCursor(Qt::SizeAllCursor);
        else if (event->type() == QEvent::MouseButtonRelease)
            QApplication::restoreOverrideCursor();
    }
    return QDialog::eventFilter(watched, event);
}

// The lists must be filled before SetDataToForm, which can select only entries that exist. The
// report's variables and files therefore have to be handed in before this is called.
void GraphOption::InitMe() {
    FontNameList->clear();
    FontNameList->addItems(QFontDatabase::families());
    SetSelectebly();
    fill(LegentList, Legend_.ListAll());
    LegentList->setCurrentIndex(0);
    MoveStartX = -9;
    SetDataToForm();
    fill(LegentList, Legend_.ListAll());
    LegentList->setCurrentIndex(0);
    redraw();
    ProgramStatus = 1;
}

void GraphOption::InitMe2() { FileToLoad = QDir(userFolder()).filePath("LegendTest.crt"); }

void GraphOption::SetSelectebly() {
    fill(TextOrientCatLabel, numberedTexts(30045, 30048));  // Down, Horizontal, Up, Vertical
    fill(GraphType, graphTypeNames());
    // Variables are read from 1 to their maximum, files from 0 to theirs. List position 0 is thus
    // variable 1, but file 0.
    QStringList variables, files;
    for (int v = 1; v <= Graph_.VariablelistDataMax; ++v) variables << Graph_.VariablelistData(v);
    // A report without files hands in none, not an empty reference file.
    if (Graph_.FilelistDataMax > 0 || !Graph_.FilelistData(0).isEmpty())
        for (int f = 0; f <= Graph_.FilelistDataMax; ++f) files << Graph_.FilelistData(f);
    fill(VariableList, variables);
    fill(SelectedFile, files);
    fill(DefStapleInfoChoise, numberedTexts(30050, 30058));  // Use text below … Filename's id date
}

// Copies the description into the controls. It relies on lists already filled by SetSelectebly,
// and it also writes to the description: the calls to ViewSerieStart, ViewFileStart, SetXaxis and
// Legent_Click adjust it as they go.
void GraphOption::SetDataToForm() {
    // A negative type or orientation, from a file, selects no entry.
    if (GraphType->count() > Graph_.GraphType)
        GraphType->setCurrentIndex(std::max<int>(Graph_.GraphType, -1));
    else
        Prompts(this).withoutIcon().inform(Strings(30132));  // No list of graphs
    SerieCount->setText(QString::number(Graph_.SerieCount));
    ViewSerieStart(Graph_.SeriePresent);
    FileCount->setText(QString::number(Graph_.FileCount));
    if (Graph_.FilePresent < 1) Graph_.FilePresent = 1;
    ViewFileStart(Graph_.FilePresent);
    // The description's sizes, scales and axis values use indexes 1 to 4, the arrays of controls 0
    // to 3.
    for (int k = 0; k < 4; ++k) PictureboxSize[k]->setText(QString::number(roundToInt(Graph_.Sizes[k + 1])));
    ScaleAuto->setChecked(Graph_.ScaleAuto != 0);
    for (int k = 0; k < 4; ++k)
        PictureBoxScale[k]->setText(QString::number(roundToInt(Graph_.Scales[k + 1])));
    FontNameList->setEditText(Graph_.FontName);
    GFontSize->setText(numberText(Graph_.FontSize));
    // Style and effect are bit sets, so each box tests its own bit: a FontStyle of 3 ticks both
    // bold and italic, and a FontEffekt of 0x300 both underline and strike-through.
    GFontBold->setChecked((Graph_.FontStyle & 1) != 0);
    GFontItalic->setChecked((Graph_.FontStyle & 2) != 0);
    GFontUnderLine->setChecked((Graph_.FontEffekt & 0x200) != 0);
    GFontStrikeThrue->setChecked((Graph_.FontEffekt & 0x100) != 0);
    // Fills both axes' boxes before SetXaxis is called below. SetXaxis reads the boxes back into
    // the description, so boxes still holding older values would overwrite it. A value marked Auto
    // is hidden, as it is not the user's to type.
    for (int k = 0; k < 4; ++k) {
        prim_.autos[k]->setChecked(Graph_.PrimAxisAuto[k + 1] != 0);
        prim_.values[k]->setText(numberText(Graph_.PrimAxisValue[k + 1]));
        prim_.values[k]->setVisible(Graph_.PrimAxisAuto[k + 1] == 0);
        sec_.autos[k]->setChecked(Graph_.SecAxisAuto[k + 1] != 0);
        sec_.values[k]->setText(numberText(Graph_.SecAxisValue[k + 1]));
        sec_.values[k]->setVisible(Graph_.SecAxisAuto[k + 1] == 0);
    }
    prim_.use->setChecked(Graph_.UsePrimAxis != 0);
    prim_.hide->setVisible(Graph_.UsePrimAxis != 0);
    SetXaxis(1);
    sec_.use->setChecked(Graph_.UseSecAxis != 0);
    AutoCatLabel->setChecked(Graph_.CatAxLabAuto != 0);
    if (TextOrientCatLabel->count() > Graph_.CatAxLabOrient)
        TextOrientCatLabel->setCurrentIndex(std::max<int>(Graph_.CatAxLabOrient, -1));
    sec_.hide->setVisible(Graph_.UseSecAxis != 0);
    SetXaxis(2);
    UseCatAxis->setChecked(Graph_.UseCatAxis != 0);
    fill(LegentList, Legend_.ListAll());
    LegentList->setCurrentIndex(0);
    Legent->setChecked(!Graph_.LegendName.isEmpty());
    // Called directly because setChecked does not emit clicked. It reads the box, so the tick must
    // be set first; it also redraws.
    Legent_Click();
    Stacking->setChecked(Graph_.Stacking != 0);
}

// Rebuilds the list of series and shows the wanted one, or the first if the number is out of
// range: 3 of 5 selects position 2 and shows series 3. With no series the list has no current
// entry, and ViewSerie is given 0.
void GraphOption::ViewSerieStart(int StartObject) {
    QStringList entries;
    for (int i = 1; i <= Graph_.SerieCount; ++i) entries << Strings(30141).arg(i);  // Serie …
    fill(SelectedSerie, entries);
    SelectedSerie->setCurrentIndex(StartObject >= 1 && StartObject <= Graph_.SerieCount ? StartObject - 1
                                                                                        : 0);
    ViewSerie(SelectedSerie->currentIndex() + 1);
}

// The argument is not used: the view starts at file 1, which ViewFile also records as the present
// file.
void GraphOption::ViewFileStart(int) {
    // The count is shown before it is raised to 1, so after 0 is typed the box reads 0 while the
    // description holds one file and the list offers one entry.
    FileCount->setText(QString::number(Graph_.FileCount));
    if (Graph_.FileCount <= 0) Graph_.FileCount = 1;
    QStringList entries;
    for (int i = 1; i <= Graph_.FileCount; ++i) entries << Strings(30142).arg(i);  // File …
    fill(SelectedFileIndex, entries);
    SelectedFileIndex->setCurrentIndex(0);
    ViewFile(1);
}

// Makes series s the present one and shows its settings.
void GraphOption::ViewSerie(int s) {
    Graph_.SeriePresent = static_cast<std::int16_t>(s);
    SerieAutoColor->setChecked(Graph_.SerieFillColorAuto(s) != 0);
    // The chart takes each series' colour from the description, so the colour it chose is that one.
    SerieColor->setColour(colourOfRgb(Graph_.SerieFillColor(s)));
    // The variable's name decides, not the stored index. When it is found, the index is rewritten
    // to its place, so a description still finds its variable in a report that lists them in
    // another order. When it is not, the list shows its first entry and the stored index stays.
    const int found =
        VariableList->findText(Graph_.SerieRefText(s), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) {
        Graph_.SerieRefIndex(s) = static_cast<std::int16_t>(found + 1);
        VariableList->setCurrentIndex(found);
    } else if (VariableList->count() > 0) {
        VariableList->setCurrentIndex(0);
    }
    // The third entry is the name of the variable the series refers to, so this must follow the
    // correction of SerieRefIndex above.
    fill(SerieInfo,
         {Strings(30060), Strings(30050), Graph_.NameVariable(Graph_.SerieRefIndex(s))});  // No text, …
    // Kind 1 is no text, 2 the series' own text and 3 the variable's name, at list positions 0 to
    // 2. Only the text of kind 2 may be edited, since that of kind 3 is derived from the variable.
    const int kind = Graph_.SerieInfoIndex(s);
    // A series without a kind of label yet (0) has no entry chosen.
    SerieInfo->setCurrentIndex(SerieInfo->count() >= kind ? std::max(kind - 1, -1) : 0);
    if (kind == 1) {
        SerieInfoText->setText({});
        SerieInfoText->setEnabled(false);
        SerieInfoText->hide();
    } else if (kind == 2 || kind == 3) {
        SerieInfoText->setText(kind == 2 ? Graph_.SerieInfoText(s)
                                         : Graph_.NameVariable(Graph_.SerieRefIndex(s)));
        SerieInfoText->setEnabled(kind == 2);
        SerieInfoText->show();
    }
}

// Makes file f the present one and shows its settings. Its reference counts from 1, and a smaller
// value is raised to 1 in the description.
void GraphOption::ViewFile(int f) {
    Graph_.FilePresent = static_cast<std::int16_t>(f);
    if (Graph_.FileRefIndex(f) < 1) Graph_.FileRefIndex(f) = 1;
    const int reference = Graph_.FileRefIndex(f);
    // Reference 3 selects position 2. If the list is too short the first entry is shown, with a
    // placeholder added to an empty list, while the description keeps its reference.
    if (SelectedFile->count() > reference - 1) {
        SelectedFile->setCurrentIndex(reference - 1);
    } else {
        if (SelectedFile->count() == 0) SelectedFile->addItem(Strings(30143));  // noData
        SelectedFile->setCurrentIndex(0);
    }
    const int kind = Graph_.FileInfoIndex(f);
    if (DefStapleInfoChoise->count() >= kind)
        DefStapleInfoChoise->setCurrentIndex(std::max(kind - 1, -1));
    else if (DefStapleInfoChoise->count() > 0)
        DefStapleInfoChoise->setCurrentIndex(0);
    // Kind 1 shows the typed text, kind 2 the name of the referenced file, and later kinds a value
    // of that file stored under negative numbers: kind 3 asks for -1, kind 5 for -3.
    DefStapleInfo->setText(kind == 1   ? Graph_.FileInfoData(f)
                           : kind == 2 ? Graph_.FilelistData(reference - 1)
                                       : Graph_.GetVariableValue(2 - kind, reference - 1));
    DefStapleInfo->setEnabled(kind == 1);
}

// Goes both ways: the boxes are read into the description first, then the entries marked Auto are
// replaced in both places. Numbers other than 1 and 2 are ignored.
void GraphOption::SetXaxis(int Nr) {
    if (Nr != 1 && Nr != 2) return;
    AxisControls& axis = Nr == 1 ? prim_ : sec_;
    auto& autos = Nr == 1 ? Graph_.PrimAxisAuto : Graph_.SecAxisAuto;
    auto& values = Nr == 1 ? Graph_.PrimAxisValue : Graph_.SecAxisValue;
    for (int k = 1; k <= 4; ++k) {
        autos[k] = axis.autos[k - 1]->isChecked() ? 1 : 0;
        takeTyped(*axis.values[k - 1], values[k]);
    }
    // The scale that the chart chooses by itself for that axis.
    Chart chart = mschart_.chart;
    (Nr == 1 ? chart.y : chart.secondY).scale.reset();
    // The fixed scale was cleared on a copy, so the automatic one is worked out from the data as
    // last drawn and the chart on show keeps its scale.
    const AxisScale chosen = Nr == 1 ? valueScale(chart) : secondValueScale(chart);
    // Index 0 is a filler that lines the entries up with the description: 1 is the maximum, 2 the
    // minimum, 3 the divisions and 4 the subdivisions.
    const std::array<double, 5> automatic{0, chosen.max, chosen.min, double(chosen.divisions),
                                          double(chosen.subdivisions)};
    for (int k = 1; k <= 4; ++k)
        if (autos[k] != 0) {
            // Stored as a float, and general narrows to float too, so the box shows the number
            // that is kept.
            values[k] = static_cast<float>(automatic[k]);
            axis.values[k - 1]->setText(general(automatic[k]));
        }
}

// An empty LegendName means that the chart has no legend. Ticking the box keeps a name already
// there and selects its template, otherwise it takes the entry shown in the list; unticking clears
// the name. Both ways redraw after the name has changed.
void GraphOption::Legent_Click() {
    if (Legent->isChecked()) {
        if (!Graph_.LegendName.isEmpty()) {
            Legend_.SetPresent(Graph_.LegendName);
            LegentList->setCurrentIndex(Legend_.Present - 1);
        } else {
            Graph_.LegendName = LegentList->currentText();
        }
        redraw();
        LegentList->show();
        EditLegend->show();
    } else {
        LegentList->hide();
        EditLegend->hide();
        Graph_.LegendName.clear();
        redraw();
    }
}

// Legend_.Present is set from the list before the dialog opens, and at least to 1 when nothing is
// selected. Afterwards the list is refilled and its entry chosen from Present, as the dialog works
// on the same templates.
void GraphOption::editLegend() {
    OptionLegend dialog(
        Legend_, Graph_, mschart_, Legent->isChecked(), [this] { redraw(); }, this);
    Legend_.Present = static_cast<std::int16_t>(std::max(1, LegentList->currentIndex() + 1));
    dialog.prepare(LegentList->currentIndex());
    dialog.exec();
    fill(LegentList, Legend_.ListAll());
    LegentList->setCurrentIndex(std::max(0, Legend_.Present - 1));
    redraw();
}

// Runs at each edit of any of the four boxes and reads them all, because SetSize takes the
// rectangle as a whole.
void GraphOption::storeSizes() {
    std::array<double, 4> numbers{};
    for (int k = 0; k < 4; ++k) numbers[k] = TextToValue(PictureboxSize[k]->text());
    Graph_.SetSize(numbers[0], numbers[1], numbers[2], numbers[3]);
    redraw();
}

void GraphOption::storeScales() {
    std::array<double, 4> numbers{};
    for (int k = 0; k < 4; ++k) numbers[k] = TextToValue(PictureBoxScale[k]->text());
    Graph_.SetScale(numbers[0], numbers[1], numbers[2], numbers[3]);
    redraw();
}

int GraphOption::shownSerie() const { return SelectedSerie->currentIndex() + 1; }

// Draws the description into mschart_ and then fits the view to it. Call it after changing Graph_
// or Legend_, or the window and the automatic axis values stay behind.
void GraphOption::redraw() {
    Prompts prompts(this);
    Graph_.DrawGraph(mschart_, Legend_, prompts);
    chartView_->setChart(mschart_.chart);
    // Keeps the view between 120 x 80 and largestChart: 1000 x 300 is shown as 720 x 300, and 50 x
    // 50 as 120 x 80.
    const QSize size = mschart_.place.size().toSize().expandedTo({120, 80}).boundedTo(largestChart);
    chartView_->setFixedSize(size);
    // The chart's place becomes the frame's margin, held to 0 to 100 pixels so that a far or
    // negative offset cannot push the chart out of sight.
    chartFrame_->layout()->setContentsMargins(std::clamp(int(mschart_.place.left()), 0, 100),
                                              std::clamp(int(mschart_.place.top()), 0, 100), 0, 0);
}

// Draws into a control of its own, so the chart on show is untouched. The size is not held to
// largestChart, only to at least one pixel each way, since an image without area could not be
// painted on.
QImage GraphOption::copiedPicture() {
    ChartControl OutChart;
    Prompts prompts(this);
    Graph_.DrawGraph(OutChart, Legend_, prompts);
    const QSize size = OutChart.place.size().toSize().expandedTo({1, 1});
    return renderImage([&](const Canvas& canvas) { drawChart(canvas, OutChart.chart); }, size, 1);
}

void GraphOption::MNUPreView_Click() {
    // Computes the table that Datatograph is read from below, so it must come first.
    Graph_.SetData();
    // takeAt hands over the layout item but not its widget, so both are deleted. Otherwise the
    // labels of an earlier preview would remain in the box.
    while (QLayoutItem* item = previewGrid_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // Series down, compared files across: row 0 holds the files' labels, column 0 the series'.
    for (int i = 0; i <= std::min<int>(Graph_.SerieCount, 9); ++i) {
        // Rows stop at series 9 and files at 5. With rows below 10 the cell names i + 10 * j stay
        // unique: series 3 of file 2 is MT(23), in row 3 and column 4, as columns 0 and 1 hold the
        // label and the colour.
        previewGrid_->addWidget(
            named(QString("lt(%1)").arg(i), new QLabel(Graph_.Datatograph(0, i).toString())), i, 0);
        if (i >= 1) {
            auto* swatch = colourSwatch(QString("ltc(%1)").arg(i));
            swatch->setColour(colourOfRgb(Graph_.SerieFillColor(i)));
            previewGrid_->addWidget(swatch, i, 1);
        }
        for (int j = 0; j <= std::min<int>(Graph_.FileCount, 5); ++j) {
            const QVariant cell = Graph_.Datatograph(j, i);
            const QString text =
                cell.typeId() == QMetaType::Double ? general(cell.toDouble()) : cell.toString();
            previewGrid_->addWidget(named(QString("MT(%1)").arg(i + 10 * j), new QLabel(text)), i, j + 2);
        }
    }
    Preview->show();
}

void GraphOption::PrevCan_Click() { Preview->hide(); }

// The variable and file lists belong to the report and are not refilled. savedFile_ is left as it
// is, so loading does not change where Save writes.
void GraphOption::mnuLoad_Click() {
    Prompts prompts(this);
    loadChartDefinition(FileToLoad, FileReader_, Graph_, Legend_, prompts);
    SetDataToForm();
    fill(LegentList, Legend_.ListAll());
    LegentList->setCurrentIndex(0);
    redraw();
}

void GraphOption::MnusaveAs_Click() {
    const QString path =
        Prompts(this, Strings(30140))  // Diagramfiles for reports
            .fileToSave(reportsFolder_ + "/*." + chartDefinitionSuffix, Strings(30139), chartDefinitionSuffix,
                        false);  // an existing file is simply replaced
    // An empty path means that no file was chosen; nothing is written and the earlier target
    // stays.
    if (path.isEmpty()) return;
    saveTo(path);
}

void GraphOption::Mnusave_Click() {
    if (savedFile_.isEmpty())
        MnusaveAs_Click();
    else
        saveTo(savedFile_);
}

// The path is remembered only after the writing succeeded. An Error skips that line and is shown
// as a warning, so a file that failed does not become the target of the next Save.
void GraphOption::saveTo(const QString& path) {
    try {
        saveChartDefinition(path, Graph_, Legend_, FileReader_);
        savedFile_ = path;
    } catch (const Error& error) {
        Prompts(this).warn(error.message());
    }
}

#include "ui/results/copy_graph_dialog.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QLineEdit>
#include <QMimeData>

#include "core/number_format.h"
#include "core/settings/program_settings.h"
#include "platform/files.h"
#include "printing/charts/draw_chart.h"
#include "printing/results/result_charts.h"
#include "project/project.h"
#include "results/figures/figure_table.h"
#include "results/figures/run_store.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/results/window/duration_panel.h"

namespace {

constexpr double twipsPerPixel = 15;
constexpr double twipsPerCm = 1440 / 2.54;
constexpr double shortestSide = 3, longestSide = 50;  // cm
constexpr double smallestFont = 4, largestFont = 48;  // points
constexpr std::pair<DiagramKind, const char*> offeredKinds[] = {
    {DiagramKind::IndoorTemperatures, "Inomhus Temperaturer"},
    {DiagramKind::Temperatures, "Temperatur byggnad"},
    {DiagramKind::ClimateControl, "Klimathållningssystem"},
    {DiagramKind::Power, "Effekt byggnad"}};

/// A chart's values as a table with tabs, a row for each series.
QString figuresOf(const Chart& chart) {
    QStringList rows{chart.y.title + '\t' + chart.categories.join('\t')};
    for (const BarSeries& series : chart.bars) {
        QStringList cells{series.name};
        for (double value : series.values) cells << numberText(static_cast<float>(value));
        rows << cells.join('\t');
    }
    return rows.join('\n');
}

}  // namespace

CopyGraphForm::CopyGraphForm(Workspace& workspace, QWidget* parent)
    : Dialog("Kopiera graf", parent, Buttons::None),
      workspace_(workspace),
      look_(sets().front()),
      typedWidth_(look_.Width),
      typedHeight_(look_.Height),
      kind_(workspace.settings().duration.Pl_DiagramKind) {
    // The form's own words, the same in every language.
    // The properties, and the panel of the size sets that lies over them while it is open.
    QList<Form> sides = form().columns({0, 0, 0, 1});
    for (Form& options : sides.mid(0, 2))
        options.visibleIf([this] { return optionsShown_ && setMode_ == SetMode::Closed; });
    addContentChoices(sides[0]);
    addLookChoices(sides[1]);
    addSizeSetButtons(sides[1].group("Style"));
    // The typed size takes effect at OK, and a cancel shows the picture's own again.
    QPushButton* done = bindings().button("ok", [this] {
        look_.Width = typedWidth_;
        look_.Height = typedHeight_;
        optionsShown_ = false;
    });
    QPushButton* leave = bindings().button("cancel", [this] {
        typedWidth_ = look_.Width;
        typedHeight_ = look_.Height;
        optionsShown_ = false;
    });
    sides[0].line({named("OptionHolderOk", done), named("OptionHolderCancel", leave)});
    sides[1].alignGroups();
    sides[2].widget()->setObjectName("SavePic");
    addSizeSetPanel(sides[2].visibleIf([this] { return setMode_ != SetMode::Closed; }));
    // Once a picture file is asked for, the picture is no longer shown.
    sides[3].visibleIf([this] { return !pictureHidden_; });
    sides[3].add(
        named("CopyHolder",
              boundDrawing(bindings(), [this](const Canvas& canvas) { drawPreview(canvas); }, {700, 480})),
        1);

    // The picture file and the copies are refused while the properties are open, as a copy as an object is
    // in a duration diagram, which has no figures of its own.
    QAction* saveAs =
        named("MNUSaveAs", addEntry(addMenu("Arkiv"), "&Spara som bildfil", [this] { saveAsFile(); }));
    QMenu* edit = addMenu("Edit");
    QAction* asObject = named("MNUCopy", addEntry(edit, "&Kopiera som objekt", [this] { copy(true); }));
    named("MNUCopyBMP", addEntry(edit, "&Kopiera som bitmap", [this] { copy(false); }));
    named("MNUOption", addEntry(edit, "&Egenskaper", [this] { optionsShown_ = true; }));
    named("MNUCancel", addEntry(edit, "&Avbryt", [this] { reject(); }));
    bindings().watch(this, [this, saveAs, asObject] {
        saveAs->setEnabled(!optionsShown_);
        asObject->setEnabled(!optionsShown_ && !showsDuration());
    });
}

void CopyGraphForm::done(int result) {
    sets().front() = look_;
    sets().front().Name = setName_;
    Dialog::done(result);
}

// The layouts show in either view, the diagram types only with a duration diagram; the legend and black and
// white come from the stored sets alone.
void CopyGraphForm::addContentChoices(Form form) {
    if (showsDuration()) {
        Options kinds;
        for (auto [kind, caption] : offeredKinds) kinds << Option(kind, caption);
        form.group("Typ av diagram").radios({}, kind_, kinds).named("TypeOfVarak");
    }
    Options layouts;
    int code = 0;
    for (const char* caption : {"Dag", "Natt", "Dag och natt sida vid sida", "Dag och natt ovanför varandra",
                                "Dag och natt på samma graf", "dela ej upp graf i delar av dygn"})
        layouts << Option(++code, caption);
    form.group("Varaktighetsdiagram").radios({}, layout_, layouts).named("VarakOption");
}

void CopyGraphForm::addLookChoices(Form column) {
    const NumberOptions side{.unit = "cm", .decimals = 1, .min = shortestSide, .max = longestSide};
    Form size = column.group("Size");
    size.number("Width", scaled(typedWidth_, 1 / twipsPerCm), side).named("WidthData");
    size.number("Height", scaled(typedHeight_, 1 / twipsPerCm), side).named("HeightData");

    Form form = column.group("Font");
    QPushButton* browse = bindings().button("...", [this] { chooseFont(); });
    form.text(Strings(17869), look_.FontName)
        .named("FontNameData")
        .append(named("FontBrows", browse));  // Font
    form.number(Strings(17870), look_.Fontsize,
                {.unit = "pt", .min = smallestFont, .max = largestFont})  // Font size
        .named("FontSizeData");
    form.line({named("FontBoldData", bindings().check("Bold", look_.FontBold)),
               named("FontItalicData", bindings().check("Italic", look_.FontItalic))});
}

void CopyGraphForm::chooseFont() {
    QFont font(look_.FontName);
    font.setPointSizeF(std::clamp<double>(look_.Fontsize, smallestFont, largestFont));
    font.setBold(look_.FontBold);
    font.setItalic(look_.FontItalic);
    bool ok = false;
    // Fonts that scale look the same on the screen and on paper.
    const QFont chosen = QFontDialog::getFont(&ok, font, this, {}, QFontDialog::ScalableFonts);
    if (!ok) return;
    look_.FontName = chosen.family();
    look_.Fontsize = static_cast<float>(chosen.pointSizeF());
    look_.FontBold = chosen.bold();
    look_.FontItalic = chosen.italic();
}

void CopyGraphForm::addSizeSetButtons(Form form) {
    QPushButton* save = bindings().button("Spara storlek", [this] { openSets(SetMode::Save); });
    QPushButton* load = bindings().button("Hämta storlek", [this] { openSets(SetMode::Load); });
    QPushButton* remove = bindings().button("Delete", [this] { openSets(SetMode::Delete); });
    QPushButton* help = bindings().button("?", [] {});  // stands in the row, and does nothing
    form.line(
        {named("SaveData", save), named("LoadData", load), named("Deletedata", remove), named("Help", help)});
}

void CopyGraphForm::addSizeSetPanel(Form form) {
    form.note([this] {
            switch (setMode_) {
                case SetMode::Save: return "Spara data under namn";
                case SetMode::Load: return "Hämta data från";
                case SetMode::Delete: return "Ta bort data under namn";
                case SetMode::Closed: break;
            }
            return "Sparas under";
        })
        .named("SavePicText");

    // "New" and the names of the sets. A name typed here is the name to save under.
    auto* list = new QComboBox;
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    // Filled anew at every opening of the panel, which also clears what was typed in it.
    bindings().watch(list, [this, list, filled = -1]() mutable {
        const QSignalBlocker quiet(list);
        QStringList names{"New"};
        for (std::size_t slot = 1; slot < sets().size(); ++slot) names << sets()[slot].Name;
        bool same = list->count() == names.size();
        for (int index = 0; same && index < list->count(); ++index)
            same = list->itemText(index) == names[index];
        if (!same || filled != panelOpenings_) {
            filled = panelOpenings_;
            list->clear();
            for (int index = 0; index < names.size(); ++index) list->addItem(names[index], index);
        }
        if (list->currentIndex() != chosenSet_) list->setCurrentIndex(chosenSet_);
    });
    connect(list, &QComboBox::activated, this, [this, list](int slot) {
        bindings().edit(list, [this, slot] {
            chosenSet_ = slot;
            // The set's own name, whether chosen by mouse or by keys, so that a save keeps it.
            setName_ = slot > 0 ? sets().at(slot).Name : QString("New");
        });
    });
    connect(list->lineEdit(), &QLineEdit::textEdited, this, [this, list](const QString& typed) {
        bindings().edit(list, [this, typed] { setName_ = typed; });
    });
    form.add(Strings(17873), list).named("Storlekslista");  // Size
    form.note([this] {                                      // A saved set, A new set
            return chosenSet_ > 0 ? QString("Ett använt set. Nr = %1").arg(chosenSet_)
                                  : QString("Ett nytt set. Nytt nr = %1").arg(sets().size());
        })
        .named("forkl");
    form.text(Strings(17875), setName_).named("SavePicName");  // Name

    // Nothing to delete under "New", and no room for a new set beyond the last slot.
    QPushButton* ok = bindings().button(
        "ok", [this] { carryOutSets(); },
        [this] {
            if (chosenSet_ > 0) return true;
            if (setMode_ == SetMode::Delete) return false;
            return setMode_ != SetMode::Save || std::ssize(sets()) <= BarChartSettings::lastSizeSlot;
        });
    QPushButton* cancel = bindings().button("cancel", [this] { setMode_ = SetMode::Closed; });
    form.line({named("SavePicOk", ok), named("SavePicCancel", cancel)});
}

void CopyGraphForm::openSets(SetMode mode) {
    if (chosenSet_ >= std::ssize(sets())) chosenSet_ = 0;
    setName_ = chosenSet_ > 0 ? sets()[chosenSet_].Name : QString("New");
    setMode_ = mode;
    ++panelOpenings_;
}

void CopyGraphForm::carryOutSets() {
    if (!bindings().confirmFields()) return;
    const bool done = setMode_ == SetMode::Save   ? saveSet()
                      : setMode_ == SetMode::Load ? loadSet()
                                                  : deleteSet();
    if (!done) return;  // A No leaves the panel as it is.
    setMode_ = SetMode::Closed;
    optionsShown_ = true;
}

bool CopyGraphForm::showsDuration() const {
    return viewOf(workspace_.settings().results) == ResultView::Duration;
}

QSize CopyGraphForm::pictureSize() const {
    const auto pixels = [](double twips) {
        return qRound(std::clamp(twips, shortestSide * twipsPerCm, longestSide * twipsPerCm) / twipsPerPixel);
    };
    return {pixels(look_.Width), pixels(look_.Height)};
}

Chart CopyGraphForm::barChart() const {
    ProgramSettings settings = workspace_.settings();
    settings.bars.StaplesPropBW = look_.BW;
    Chart chart = runsChart(shownRuns(workspace_.project()), figureKindOf(settings.results), settings);
    chart.legend = look_.Legend;
    return chart;
}

void CopyGraphForm::draw(const Canvas& canvas) const {
    // The font is the texts' own: the drawing keeps its lines and its proportions at any size of font.
    const double size = std::clamp<double>(look_.Fontsize, smallestFont, largestFont);
    QFont font(look_.FontName);
    font.setBold(look_.FontBold);
    font.setItalic(look_.FontItalic);
    canvas.painter().save();
    canvas.painter().setFont(font);
    canvas.painter().setClipRect(canvas.area(), Qt::IntersectClip);
    if (!showsDuration()) {
        // The legend and the axes' titles and labels.
        Chart chart = barChart();
        chart.textSize = chart.valueTitleSize = size;
        const ProgramSettings& settings = workspace_.settings();
        drawBarSums(drawChart(canvas, chart), chart,
                    [&settings](double sum) { return figureText(static_cast<float>(sum), settings); });
    } else if (const Run* run = workspace_.run()) {
        DiagramRequest request = chosenDiagram(workspace_);
        request.kind = kind_;
        request.layout = layout_;
        // A diagram that cannot be chosen here is copied as its frame alone.
        request.frameAlone =
            std::ranges::find(offeredKinds, kind_, &std::pair<DiagramKind, const char*>::first) ==
            std::end(offeredKinds);
        // Each text of the diagram, its usual size taken as the chosen one.
        drawDurationDiagram(canvas.withTextsScaled(size / TextStyle().size), *run, request,
                            workspace_.settings().diagrams);
    }
    canvas.painter().restore();
}

void CopyGraphForm::drawPreview(const Canvas& canvas) const {
    const QSizeF size = pictureSize();
    const QSizeF room = canvas.area().size() - QSizeF(16, 16);
    const double zoom = std::min({1.0, room.width() / size.width(), room.height() / size.height()});
    QRectF place({}, size * zoom);
    place.moveCenter(canvas.area().center());
    canvas.box(canvas.area(), {colours::grid});
    canvas.box(place, {Qt::white});
    drawZoomed(canvas.part(place), zoom, [this](const Canvas& paper) { draw(paper); });
}

QImage CopyGraphForm::picture() const {
    constexpr double sharpness = 2;
    QImage image = renderImage([this](const Canvas& canvas) { draw(canvas); }, pictureSize(), sharpness);
    const int dotsPerMetre = qRound(sharpness * 100 * twipsPerCm / twipsPerPixel);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

void CopyGraphForm::copy(bool withFigures) {
    if (!bindings().confirmFields()) return;
    auto* data = new QMimeData;
    data->setImageData(picture());
    if (withFigures) data->setText(figuresOf(barChart()));
    QApplication::clipboard()->setMimeData(data);
    accept();
}

void CopyGraphForm::saveAsFile() {
    if (!bindings().confirmFields()) return;
    pictureHidden_ = true;
    const QString path = prompts().fileToSave({}, {}, "BMP");
    if (path.isEmpty()) {
        prompts().inform("Åtgärd avbruten!");
        return;
    }
    QBuffer bitmap;
    picture().save(&bitmap, "BMP");
    writeFile(path, bitmap.data());
    workspace_.settings().folders.remember(FileKind::Project, path);
    prompts().withoutIcon().inform("Bilden är i filen " + QDir::toNativeSeparators(path));
}

std::vector<CopySizeClass>& CopyGraphForm::sets() const { return workspace_.settings().bars.StapleSizeData; }

bool CopyGraphForm::saveSet() {
    const int slot = chosenSet_ > 0 ? chosenSet_ : static_cast<int>(sets().size());
    if (!Prompts(this, "SPARA")
             .withoutIcon()
             .askYesNo((chosenSet_ > 0 ? "Vill du spara aktuella data på plats (gamla värden skrivs över)"
                                       : "Vill du spara aktuella data på plats ") +
                       numberText(slot)))
        return false;
    if (chosenSet_ == 0) sets().emplace_back();
    chosenSet_ = slot;
    const bool blackAndWhite = sets()[slot].BW;  // No part of a size.
    sets()[slot] = look_;
    sets()[slot].Width = typedWidth_;
    sets()[slot].Height = typedHeight_;
    sets()[slot].Name = setName_;
    sets()[slot].BW = blackAndWhite;
    return true;
}

bool CopyGraphForm::loadSet() {
    const CopySizeClass& set = sets().at(chosenSet_);
    if (!Prompts(this, "HÄMTA")
             .withoutIcon()
             .askYesNo("Vill du hämta värden från plats " + numberText(chosenSet_) + " med namn " + set.Name))
        return false;
    // The size goes into the boxes, and takes effect at OK.
    const CopySizeClass shown = look_;
    look_ = set;
    look_.BW = shown.BW;
    look_.Width = shown.Width;
    look_.Height = shown.Height;
    typedWidth_ = set.Width;
    typedHeight_ = set.Height;
    return true;
}

bool CopyGraphForm::deleteSet() {
    if (!Prompts(this, "TA BORT")
             .withoutIcon()
             .askYesNo("Vill du ta bort värden från plats " + numberText(chosenSet_) + " med namn " +
                       sets().at(chosenSet_).Name))
        return false;
    if (chosenSet_ > 0) sets().erase(sets().begin() + chosenSet_--);
    return true;
}

void copyGraph(QWidget* parent, Workspace& workspace) { CopyGraphForm(workspace, parent).exec(); }

/*
 * Builds the small windows of the measure editor by binding each field to the value it edits. The
 * draft dialogs work on a copy of what they are given. ZoneChoiceDialog instead writes straight
 * into the caller's array, and AddLifetimeDialog puts its draft into the package in confirm().
 * Labels, costs and detail rows come from MeasureEditorServices, whose functions may be unset and
 * are tested before they are called. The bound lambdas run long after the constructors have
 * returned, so whatever they hold by reference must outlive the dialog.
 */
#include "ui/measures/editor/measure_editor_panels.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/number_format.h"
#include "core/texts.h"
#include "printing/canvas/style.h"
#include "project/loads/internal_loads.h"
#include "ui/kit/widgets.h"

namespace {

constexpr int roomsPerColumn = 20;

}  // namespace

// The measure is not edited here: its type and its number of cost bases decide what the group can
// choose between. The lambdas below keep references to measure, project and services, so the
// caller must hold all three until the window is gone.
GroupChangeDialog::GroupChangeDialog(int element, MeasureGroup group, const TotalAnalysÅtgärdClass& measure,
                                     const Project& project, const MeasureEditorServices& services,
                                     QWidget* parent)
    : DraftDialog(Strings(25188), std::move(group), parent) {  // Change the group
    setCaptions(Strings(23226), Strings(23227));               // Ok, Avbryt
    static const int headings[3] = {25146, 25147, 25148};
    // An element outside 0..2 takes the nearest heading, so the array is never read past its ends.
    form().heading(Strings(headings[std::clamp(element, 0, 2)]));
    form().text(Strings(25149), draft().Gruppnamn).named("GruppÄndringNamn");          // Name
    form().number(Strings(25151), draft().GruppKostnad).named("GruppÄndringKostnad");  // Set-up cost
    form()
        .choice(Strings(25150), draft().GruppKostnadsSort,  // Basis
                [&services, &measure] {
                    // The options are numbered from 0, as the bases are stored in the group.
                    // Without a label service a numbered text stands in, so the list still has one
                    // entry for each basis.
                    Options options;
                    for (int basis = 0; basis < measure.KostnadSortAntal; ++basis)
                        options << Option(basis, services.costBasisLabel
                                                     ? services.costBasisLabel(measure.typ, basis)
                                                     : Strings(25179).arg(basis));
                    return options;
                })
        .named("GruppÄndringKostnadSort");
    form().figure({}, [this, &services, &measure, &project] {
        const int basis = draft().GruppKostnadsSort;
        // The first three bases show their label alone. From 3 on, the line shows the set-up cost
        // times the basis factor, in thousands, and the area behind it: a factor of 120 and a cost
        // of 500 give 120 * 500 / 1000 = 60.
        if (basis < 3)
            return services.costBasisLabel ? services.costBasisLabel(measure.typ, basis) : QString();
        if (!services.costFactor || !services.costArea) return QString();
        return Strings(25152).arg(
            formatNumber(services.costFactor(measure, project, basis) * draft().GruppKostnad / 1000, u"0.0"),
            formatNumber(services.costArea(measure, project, basis), u"0"));
    });
}

// The draft starts at 0 years, which confirm() refuses, so a number must be typed before OK adds
// anything. The package is held by reference and is changed in confirm() alone.
AddLifetimeDialog::AddLifetimeDialog(TotalAnalysClass& package, QWidget* parent)
    : DraftDialog(Strings(25156), {0, 255}, parent), package_(package) {  // Add a lifetime
    setCaptions(Strings(23226), Strings(23222));                          // Ok, Cancel
    form().heading(Strings(25157));                                       // Add a new lifetime
    // At least a year: a measure with no lifetime has no yearly cost.
    form().number({}, draft().BrukstidsTid, {.min = 1, .max = 1000}).named("BrukstiderÅrText");
    // The colour box: pressing it opens the colour dialog, and the chosen colour fills it.
    QPushButton* patch = bindings().button(QString(), [this] {
        const QColor chosen = QColorDialog::getColor(colourFromNumber(draft().BrukstidsFärg), this);
        // Red is the lowest byte: red 255, green 128 and blue 0 give 255 + 256 * 128 = 33023. A
        // cancelled colour dialog returns an invalid colour, and the draft then keeps the one it
        // had.
        if (chosen.isValid())
            draft().BrukstidsFärg = chosen.red() + 256 * chosen.green() + 65536 * chosen.blue();
    });
    patch->setObjectName("BrukstiderFärgText");
    patch->setFixedSize(40, 22);
    // A flat button paints no background of its own, so the automatic fill on the next line is
    // what makes the palette colour visible.
    patch->setFlat(true);
    patch->setAutoFillBackground(true);
    bindings().watch(patch, [this, patch] {
        QPalette palette = patch->palette();
        palette.setColor(QPalette::Button, colourFromNumber(draft().BrukstidsFärg));
        patch->setPalette(palette);
    });
    form().add(patch);
}

// Returns true only when a class was added, so added() holds a number after a successful OK and
// nothing after a refusal.
bool AddLifetimeDialog::confirm() {
    // The box opens at 0, which is no lifetime: a measure is used for a year at least.
    if (draft().BrukstidsTid < 1) {
        prompts().inform(Strings(13001).arg(fieldText(1)));  // The value must be at least 1
        return false;
    }
    added_ = addLifetime(package_, draft().BrukstidsTid, draft().BrukstidsFärg);
    if (added_) return true;
    // addLifetime returns nothing both for a full table and for a number of years already there,
    // so the cause is found here. When both hold, the message about the full table is the one
    // shown.
    if (package_.AntalBrukstider >= maxLifetimeClasses)
        prompts().inform(Strings(25193).arg(maxLifetimeClasses));  // No more lifetimes
    else
        prompts().withoutIcon().inform(
            Strings(25155).arg(numberText(draft().BrukstidsTid)));  // The lifetime already exists
    return false;
}

RoomChoiceDialog::RoomChoiceDialog(Array<float, Range<1, 255>> rooms, const InternalLoads& loads,
                                   QWidget* parent)
    : DraftDialog(Strings(25183), std::move(rooms), parent) {  // Rooms
    setCaptions(Strings(23226), Strings(23227));               // Ok, Avbryt
    // The array of rooms ends at 255, so room types beyond that get no box.
    const int count = std::min(loads.Ll_Max_rumstyper(), 255);
    QList<int> stretches;
    // Rounds up to whole columns: 45 room types give (45 + 19) / 20 = 3 columns, and 40 give 2.
    // With no room types there are no columns, and the loop below does not run.
    for (int c = 0; c < (count + roomsPerColumn - 1) / roomsPerColumn; ++c) stretches << 1;
    QList<Form> columns = form().columns(stretches);
    for (int r = 1; r <= count; ++r)
        columns[(r - 1) / roomsPerColumn]
            .check(Strings(25159).arg(r).arg(loads.roomType(r).Ps_Typename),  // Room type
                   Bound<bool>([this, r] { return draft()(r) >= 1; },
                               [this, r](bool on) { draft()(r) = on ? 1 : 0; }))
            .named(QString("mvarCheckBox%1").arg(r, 2, 10, QChar('0')));
    // Stops at count, so marks stored for room types that have no box stay as they were. The
    // buttons hold their own copy of this lambda, since the local one ends with the constructor.
    const auto markAll = [this, count](float value) {
        for (int r = 1; r <= count; ++r) draft()(r) = value;
    };
    form().line({bindings().button(Strings(25160), [=] { markAll(0); }),    // Clear all
                 bindings().button(Strings(25161), [=] { markAll(1); })});  // Mark all
}

ZoneChoiceDialog::ZoneChoiceDialog(ZoneChoice& zones, int timeZones, int areaZones,
                                   const QStringList& zoneFiles, QWidget* parent)
    : Dialog(Strings(25184), parent) {            // Zones
    setCaptions(Strings(23226), Strings(23227));  // Ok, Avbryt
    // ZoneChoice has room for 10 area zones and 7 time zones; the limits keep the indexes below
    // within it.
    const int areas = std::clamp(areaZones, 0, 10);
    const int times = std::clamp(timeZones, 0, 7);
    if (areas < 1 || times < 1) {
        form().note(Strings(25185));  // No composite building
        return;
    }
    QList<LiveText> headings;
    // Area zones count from 1 and the file list from 0. When the list is shorter than the number
    // of zones, the remaining headings have an empty file name.
    for (int a = 1; a <= areas; ++a)
        headings << Strings(25162).arg(a).arg(a - 1 < zoneFiles.size() ? ShortName(zoneFiles[a - 1])
                                                                       : QString());
    form().headings(headings);
    for (int t = 1; t <= times; ++t) {
        QList<QWidget*> cells;
        for (int a = 1; a <= areas; ++a) {
            // The loop counters are copied into the lambdas, so each box keeps its own zone, while
            // zones is a reference to the caller's array.
            QWidget* box = bindings().check({}, {[&zones, a, t] { return zones(a, t) >= 1; },
                                                 [&zones, a, t](bool on) { zones(a, t) = on ? 1 : 0; }});
            // The area part counts from 1 and the time part from 0: area zone 2 in time zone 3 is
            // "Check2_2".
            box->setObjectName(QString("Check%1_%2").arg(a).arg(t - 1));
            cells << box;
        }
        form().cells(Strings(25163).arg(t), cells);  // Time zone
    }
}

DetailsDialog::DetailsDialog(TotalAnalysÅtgärdClass& measure, const MeasureEditorServices& services,
                             QWidget* parent)
    : DraftDialog(Strings(25137), measure, parent) {  // Detailed data
    setCaptions(Strings(23226), Strings(23227));      // Ok, Avbryt
    // The rows are read once, from the draft as it is when the window opens. Row n - 1 must
    // describe detail n, because the boxes are bound by that number.
    const std::vector<MeasureEditorServices::DetailRow> rows =
        services.detailRows ? services.detailRows(draft()) : std::vector<MeasureEditorServices::DetailRow>{};
    constexpr int mostRows = 21;
    // Every detail is a number: no row holds a file name, so none asks for a horizon file.
    for (int n = 1; n <= std::min<int>(std::ssize(rows), mostRows); ++n)
        form()
            .number(rows[n - 1].caption, [this, n]() -> float& { return draft().details(n).Detalj; },
                    {.unit = rows[n - 1].unit})
            .named(QString("DetaljData%1").arg(n - 1));
    // The standard values reach the measure at once, and stay there whether the dialog ends with OK or not.
    if (services.standardDetails)
        addButton(Strings(25173), [this, &measure, standard = services.standardDetails] {
            // The draft is given the values as well, so that the boxes, which are bound to it,
            // agree with the measure. The function itself is copied into the lambda and does not
            // depend on services staying alive.
            standard(measure);
            standard(draft());
        });
}

InformationDialog::InformationDialog(InformationTexts texts, QWidget* parent)
    : DraftDialog(Strings(25132), std::move(texts), parent) {  // Information
    setCaptions(Strings(23226), Strings(23227));               // Ok, Avbryt
    form().heading(Strings(25132));
    QPlainTextEdit* information = bindings().lines(draft().information);
    information->setMinimumSize(560, 220);
    form().add(information, 1);
    form().heading(Strings(25175));  // Reference
    QPlainTextEdit* reference = bindings().lines(draft().reference);
    reference->setMinimumHeight(90);
    form().add(reference);
}

MeasureTextsDialog::MeasureTextsDialog(const QString& name, const QString& description, QWidget* parent)
    : Dialog(Strings(25134), parent, Dialog::Buttons::Close) {  // Texts
    setCaptions({}, "Stäng");  // in every language, as the editor's words are
    for (const auto& [caption, text] : {std::pair{25149, name}, std::pair{25182, description}}) {
        auto* box = new QPlainTextEdit(text);
        box->setReadOnly(true);
        box->setMinimumSize(420, caption == 25149 ? 40 : 160);
        // The text is captured by value because the list of pairs is gone when the loop ends,
        // while the button can be pressed much later. Copying also closes the window.
        form().add(Strings(caption), box).append(bindings().button(Strings(25135), [this, text] {  // Copy
            QApplication::clipboard()->setText(text);
            close();
        }));
    }
}

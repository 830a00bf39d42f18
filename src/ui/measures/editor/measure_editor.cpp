/*
 * Edits one measure of a package in a dialog that works on its own copy of the package. The
 * widgets are made once, in the constructor, and what they show, hide and offer is read through
 * bindings from the measure, layout_ and scope_. After an edit made through bindings(), derive()
 * works out layout_, scope_ and the treated area again, so one set of boxes serves the different
 * types. The edited copy leaves through the commit function in confirm(), or on cancelling through
 * a function given to keepOnCancel(). Functions in services_ may be unset, and the code that calls
 * them allows for that.
 */
#include "ui/measures/editor/measure_editor.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolTip>
#include <functional>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "printing/canvas/style.h"
#include "project/measures/measure_types.h"
#include "project/measures/package_maintenance.h"
#include "project/project.h"
#include "ui/kit/edit_beside.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"
#include "ui/measures/editor/measure_editor_panels.h"

namespace {

/// Runs `entered` each time the watched box takes the focus.
class FocusWatch : public QObject {
public:
    // The box becomes the parent and deletes the watch along with itself, so a caller can create
    // one with new and keep no pointer. Whatever the callback captures must live as long as the
    // box.
    FocusWatch(QWidget* box, std::function<void()> entered) : QObject(box), entered_(std::move(entered)) {
        box->installEventFilter(this);
    }
    // Returning false passes the event on, so the box still takes the focus as usual; true would
    // swallow it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) entered_();
        return false;
    }

private:
    std::function<void()> entered_;
};

/// A label that shows a text of its own beside the pointer while the pointer is on it, and hides it when the
/// pointer leaves.
class HoverLabel : public QLabel {
public:
    // Without mouse tracking Qt sends move events only while a button is held down, and the text
    // would not appear on plain hovering.
    HoverLabel(const QString& caption, std::function<QString()> text)
        : QLabel(caption), text_(std::move(text)) {
        setMouseTracking(true);
    }

protected:
    // The text is asked for at each movement, so it follows edits made since the label was built.
    // Passing rect() ties the tip to the label's own area.
    void mouseMoveEvent(QMouseEvent* event) override {
        QToolTip::showText(event->globalPosition().toPoint(), text_(), this, rect());
        QLabel::mouseMoveEvent(event);
    }
    void leaveEvent(QEvent* event) override {
        QToolTip::hideText();
        QLabel::leaveEvent(event);
    }

private:
    // Called without a test for an empty function, so a label whose text may be missing has to be
    // hidden, as buildTexts does.
    std::function<QString()> text_;
};

// The number of row widgets that buildPanel creates. A layout with fewer rows leaves the rest
// hidden, and rows past the fourth would have no widgets to show them.
constexpr int rowsOfPanel = 4;

// Packs the colour with red in the lowest byte, then green, then blue; alpha is dropped. Red 255,
// green 128, blue 0 gives 255 + 256 * 128 = 33023. QColor::rgb() has red and blue the other way
// round and cannot replace it.
std::int32_t numberOf(const QColor& colour) {
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

/// A patch of colour, such as a lifetime class's or a group's mark.
Swatch* swatch() { return new Swatch({22, 22}); }

/// Shows `colour`, or the colour of a button where there is none.
void paint(Swatch* patch, const QColor& colour) {
    // An invalid QColor is the sign for no colour; buildGroups passes one when no group is chosen.
    patch->setColour(colour.isValid() ? colour : patch->palette().color(QPalette::Button));
}

/// A check box does not wrap its caption, so a long one is broken at the blank nearest its middle; otherwise
/// the window would widen at the first type that has it.
QString inTwoLines(const QString& caption) {
    // Counted in characters: a caption of exactly 50 stays on one line.
    constexpr int longest = 50;
    if (caption.size() <= longest) return caption;
    const int middle = caption.size() / 2;
    // Both searches include the middle itself, so a blank exactly there is found by both and gives
    // the even split.
    const int before = caption.lastIndexOf(' ', middle), after = caption.indexOf(' ', middle);
    // Takes the nearer blank, and the earlier one on a tie. With 60 characters the middle is 30;
    // blanks at 27 and 34 lie 3 and 4 away, so the break falls at 27. If only one side has a
    // blank, that one is used.
    const int at = after < 0 || (before >= 0 && middle - before <= after - middle) ? before : after;
    // Negative only when neither side has a blank; a single long word is left whole.
    if (at < 0) return caption;
    // The line break replaces the blank, which is why the right part starts at at + 1.
    return caption.left(at) + "\n" + caption.mid(at + 1);
}

}  // namespace

// The order of the steps matters: the number is clamped before anything uses it, the package is
// counted before it is prepared for the new measure, and the type is settled before derive() works
// out the layout from it. The pages are built last, on top of that state.
MeasureEditor::MeasureEditor(Workspace& workspace, TotalAnalysClass package, MeasureEditorOpening opening,
                             MeasureEditorServices services, Commit commit, QWidget* parent)
    : Dialog(Strings(32046), parent),  // Measure
      workspace_(workspace),
      package_(std::move(package)),
      opening_(std::move(opening)),
      services_(std::move(services)),
      commit_(std::move(commit)) {
    setModal(false);                  // the package's window stays usable beside it
    setCaptions({}, Strings(23227));  // Avbryt, in every language
    // A number outside the package's places is moved to the nearest end, so 0 opens measure 1.
    opening_.ÅtgärdsNr = std::clamp(opening_.ÅtgärdsNr, 1, TotalAnalysClass::maxMeasures);
    countAtOpen_ = package_.AntalÅtgärder();  // the fixed places count the package, the new measure not yet
    // The editor is always made with its package and measure, so there is no missing one to tell of.
    prepareForEditing(package_, opening_.ÅtgärdsNr);
    // A measure may arrive with a type that chooseType refuses. The type is then kept in
    // notChosenType_ so that the list can still show it, while the fields stay hidden.
    if (!chooseType(measure(), measure().typ)) {
        notChosen_ = true;
        notChosenType_ = measure().typ;
    } else {
        laidOutType_ = measure().typ;
        // Only a new measure has its subtype chosen here; for an existing one this call is
        // skipped, so opening it does not run the choice over its stored values.
        if (opening_.NewItem) chooseSubtype(measure(), measure().UnderTyp, true);
    }
    // Run once by hand because no edit has happened yet; the hook below repeats it after later
    // edits.
    derive();
    bindings().afterEdit([this] { derive(); });

    QTabWidget* tabs = form().tabs();
    buildInput(form().page(tabs, Strings(25189)));     // Input
    Form economy = form().page(tabs, Strings(25190));  // Economy and groups
    buildEconomy(economy);
    buildGroups(economy);
    buildTexts(form().page(tabs, Strings(25134)));  // Texts
}

void MeasureEditor::derive() {
    layout_ = panelOf(measure());
    scope_ = scopeOf(measure(), workspace_.project().loads.Ll_Max_rumstyper(), opening_.BatchLoaded);
    // The previews in buildPanel read ÅtgärdadArea, so it has to be refreshed along with the
    // layout. Without the service the area already in the measure stays.
    if (services_.treatedArea)
        measure().ÅtgärdadArea = services_.treatedArea(measure(), workspace_.project());
}

// On rejection the function receives package_ as it stands then, with the edits made so far, not
// the package as it was opened. Each call adds a connection, so two calls would run both
// functions.
void MeasureEditor::keepOnCancel(Commit keep) {
    connect(this, &QDialog::rejected, this, [this, keep = std::move(keep)] { keep(package_); });
}

// Hands over the whole edited package, not just the one measure. The answer is true even when no
// commit function was given, so nothing here holds the dialog open.
bool MeasureEditor::confirm() {
    if (commit_) commit_(package_);
    return true;
}

// Makes a box for a data value whose index may change with the type. Both functions are called
// again at each edit and each refresh, so their answers must follow the current layout. An index
// of 0 or less means that the box has no data value: typing stores nothing and a refresh leaves
// the text alone.
QLineEdit* MeasureEditor::dataBox(std::function<int()> data, std::function<bool()> asNumber) {
    auto* box = new QLineEdit;
    box->setMinimumWidth(90);
    // textEdited comes only from the user's typing. The setText in the refresh below does not
    // raise it, so showing a stored value never writes it back.
    QObject::connect(box, &QLineEdit::textEdited, box, [=, this](const QString& typed) {
        bindings().edit(box, [&] {
            if (const int index = data(); index > 0) measure().setData(index, typedValue(index, typed));
        });
    });
    bindings().watch(box, [=, this] {
        // Set at each refresh because whether the box holds a number is asked anew, not fixed when
        // the box is made.
        box->setAlignment((asNumber() ? Qt::AlignRight : Qt::AlignLeft) |
                          Qt::AlignVCenter);  // as number fields
        const int index = data();
        if (index <= 0) return;
        const QString stored = measure().Data(index);
        // What the user is typing stays while it reads as the stored value: "0," on the way to "0,9".
        if (asNumber() ? NumValueH(box->text()) == NumValueH(stored) && !box->text().isEmpty()
                       : box->text() == stored)
            return;
        // Reached when the text does not read as the stored value, and also when a number box is
        // empty, since an empty box is not taken as a match. Replacing the text in other cases
        // would disturb the user in the middle of typing.
        box->setText(asNumber() ? Num(stored) : stored);
        // setText leaves the cursor at the end, which would scroll a long path so that only its
        // tail shows.
        box->setCursorPosition(0);
    });
    return box;
}

void MeasureEditor::buildInput(Form page) {
    page.text(Strings(25102), {[this] { return measure().Namn; },  // Name of the measure
                               [this](const QString& name) {
                                   // A name given by hand also takes the measure out of its new
                                   // state. From then on a change of type or subtype passes true
                                   // to chooseSubtype only if autoName_ is on.
                                   measure().Namn = name;
                                   opening_.NewItem = false;
                               }})
        .named("Namn");
    // Entering the name box ends the automatic naming of a new measure, typed into or not.
    if (auto* box = findChild<QLineEdit*>("Namn")) new FocusWatch(box, [this] { opening_.NewItem = false; });
    page.check(Strings(25104), autoName_).named("AutoName");  // Automatic name
    Options types;
    // Types are numbered from 1; subtype 0 asks for the name of the type itself.
    for (int t = 1; t <= ÅtgärdsTypAntal; ++t) types << Option(t, GetÅtgärdsTypNamn(t, 0));
    page.choice(Strings(25103),  // Type of measure
                {[this] { return notChosen_ ? notChosenType_ : static_cast<int>(measure().typ); },
                 [this](int typ) {
                     // A refused type is remembered so that the list keeps showing what the user
                     // picked. If type 6 is laid out and the user picks a type 9 that is refused,
                     // the list shows 9, the number beside it stays 6 and the field group is
                     // hidden.
                     notChosen_ = !chooseType(measure(), typ);
                     notChosenType_ = typ;
                     if (notChosen_) return;
                     laidOutType_ = typ;
                     // Follows every accepted type, since the subtype held so far belonged to the
                     // type before it.
                     chooseSubtype(measure(), measure().UnderTyp, opening_.NewItem || autoName_);
                 }},
                types)
        .append([this] {
            // The number of the type last laid out; one that cannot be chosen leaves it.
            QLabel* number = bindings().label([this] { return QString::number(laidOutType_); });
            number->setObjectName("TypAvÅtgärdList_nr");
            return number;
        }())
        .named("TypAvÅtgärdList");
    page.choice(Strings(25105),  // Subtype
                {[this] { return static_cast<int>(measure().UnderTyp); },
                 [this](int subtype) { chooseSubtype(measure(), subtype, opening_.NewItem || autoName_); }},
                [this] {
                    Options subtypes;
                    // Read from the current type each time, so the list changes along with the
                    // type. Subtypes too are numbered from 1.
                    for (int s = 1; s <= ÅtgärdsSubTypAntal(measure().typ); ++s)
                        subtypes << Option(s, GetÅtgärdsTypNamn(measure().typ, s));
                    return subtypes;
                })
        .append([this] {
            // The number of the subtype, by which the descriptions and the analysis name it.
            QLabel* number = bindings().label([this] { return QString::number(measure().UnderTyp); });
            number->setObjectName("SubTypeCombo_nr");
            return number;
        }())
        .named("SubTypeCombo")
        .visibleIf([this] { return !notChosen_ && layout_.subtypes; });
    // An empty panel in place of the fields: the type has nothing to enter.
    page.note(QString()).visibleIf([this] { return notChosen_; }).named("NotImplemented");
    auto sides = page.columns({3, 2});
    // The heading is a function because it changes with the type, while the group box itself
    // stays.
    Form panel = sides[0].group([this] { return layout_.heading; });
    panel.visibleIf([this] { return !notChosen_; });
    buildPanel(panel);
    buildScope(sides[1].group(Strings(25191)));  // Where the measure acts
}

// Creates the widgets for the largest layout and lets each one look up its part of layout_ when
// refreshed. A change of type therefore creates no widgets; it only changes texts, indexes and
// visibility. An error from the layout takes the place of the description.
void MeasureEditor::buildPanel(Form panel) {
    panel.note([this] { return layout_.error.isEmpty() ? layout_.description : layout_.error; })
        .visibleIf([this] { return !layout_.description.isEmpty() || !layout_.error.isEmpty(); })
        .named("DescriptionText");

    // The file of a stored system, in data value 1.
    auto* file = dataBox([] { return 1; }, [] { return false; });
    file->setObjectName("TextText_1");
    // A second handler on the same signal. dataBox connected first and Qt calls in order of
    // connection, so the path is already stored as data value 1 when the measure is named after
    // it.
    QObject::connect(file, &QLineEdit::textEdited, this, [this, file](const QString& typed) {
        bindings().edit(file, [&] { nameAfterFile(typed); });
    });
    file->setMinimumWidth(260);
    auto* fetch = bindings().button("...", [this] { chooseFile(true); });
    // The caption stands above the file, so that a long one wraps instead of widening the window at each
    // type that has a file.
    const auto hasFile = [this] { return !layout_.fileCaption.isEmpty(); };
    QLabel* fileCaption = bindings().label([this] { return layout_.fileCaption; });
    fileCaption->setWordWrap(true);
    fileCaption->setBuddy(file);
    panel.add(fileCaption).visibleIf(hasFile);
    panel.line({file, fetch}).visibleIf(hasFile);

    // The rows: caption, one or two boxes, and a unit or a list.
    auto* grid = new QWidget;
    auto* cells = new QGridLayout(grid);
    cells->setContentsMargins({});
    // The headings take grid row 0 over the two number columns, which is why row r of the layout
    // sits in grid row r + 1.
    for (int column = 0; column < 2; ++column) {
        QLabel* heading = bindings().label([this, column] { return layout_.columns[column]; });
        bindings().showIf(heading, [this, column] { return !layout_.columns[column].isEmpty(); });
        heading->setAlignment(Qt::AlignRight | Qt::AlignBottom);  // over the numbers, as the kit's headings
        heading->setWordWrap(true);                               // rather than widen the window
        cells->addWidget(heading, 0, 1 + column);
    }
    for (int r = 0; r < rowsOfPanel; ++r) {
        // Looks the row up at each call and gives nullptr past the end of the layout. With two
        // rows in the layout, r = 2 and r = 3 give nullptr and their widgets hide. The lambda is
        // copied into the bindings, so it captures r by value.
        const auto rowOf = [this, r]() -> const FieldRow* {
            return r < std::ssize(layout_.rows) ? &layout_.rows[r] : nullptr;
        };
        QLabel* caption = bindings().label([rowOf] { return rowOf() ? rowOf()->caption : QString(); });
        caption->setWordWrap(true);
        bindings().showIf(caption, [rowOf] { return rowOf() != nullptr; });
        // The index 0 for a missing row or box makes dataBox leave the measure untouched; the same
        // test hides the box below.
        QLineEdit* first = dataBox([rowOf] { return rowOf() ? rowOf()->first : 0; }, [] { return true; });
        first->setObjectName(QString("DataText%1").arg(r));
        bindings().showIf(first, [rowOf] { return rowOf() && rowOf()->first > 0; });
        QLineEdit* second = dataBox([rowOf] { return rowOf() ? rowOf()->second : 0; }, [] { return true; });
        second->setObjectName(QString("DataTextB%1").arg(r));
        bindings().showIf(second, [rowOf] { return rowOf() && rowOf()->second > 0; });
        QLabel* unit = bindings().label([rowOf] { return rowOf() ? rowOf()->unit : QString(); });
        bindings().showIf(unit, [rowOf] { return rowOf() && !rowOf()->unit.isEmpty(); });
        QComboBox* list = bindings().choice(
            {[this, rowOf] {
                 // -1 selects nothing, for a row without a list. Otherwise the data value holds
                 // the position in the list, counted from 0.
                 return rowOf() && rowOf()->choice ? choiceOf(measure().Data(rowOf()->choice)) : -1;
             },
             [this, rowOf](int position) {
                 // The position is stored as text, like the other data values: choosing the third
                 // entry stores "2". Reordering a row's choices would therefore change the meaning
                 // of stored measures.
                 if (rowOf() && rowOf()->choice)
                     measure().setData(rowOf()->choice, QString::number(position));
             }},
            [rowOf] {
                Options options;
                if (rowOf())
                    for (int i = 0; const QString& entry : rowOf()->choices) options << Option(i++, entry);
                return options;
            });
        list->setObjectName(QString("DataList%1").arg(r));
        bindings().showIf(list, [rowOf] { return rowOf() && !rowOf()->choices.isEmpty(); });
        for (QWidget* hideable : std::initializer_list<QWidget*>{caption, first, second, unit, list})
            mayHide(hideable);
        cells->addWidget(caption, r + 1, 0);
        cells->addWidget(first, r + 1, 1);
        cells->addWidget(second, r + 1, 2);
        // Unit and list share column 3, so a row should fill only one of them; with both they
        // would lie on top of each other.
        cells->addWidget(unit, r + 1, 3);
        cells->addWidget(list, r + 1, 3);
    }
    // The caption column takes the spare width, which keeps the number boxes narrow and together.
    cells->setColumnStretch(0, 1);
    panel.add(grid);

    // There are widgets for two check boxes, found in the layout in the same way as the rows. A
    // missing one hides.
    for (int c = 0; c < 2; ++c) {
        const auto checkOf = [this, c]() -> const FieldCheck* {
            return c < std::ssize(layout_.checks) ? &layout_.checks[c] : nullptr;
        };
        // The tick is kept in a data value as "1" or "0", and anything that does not read as 1
        // shows as unticked.
        panel
            .check([checkOf] { return checkOf() ? inTwoLines(checkOf()->caption) : QString(); },
                   {[this, checkOf] { return checkOf() && choiceOf(measure().Data(checkOf()->data)) == 1; },
                    [this, checkOf](bool on) {
                        if (checkOf()) measure().setData(checkOf()->data, on ? "1" : "0");
                    }})
            .visibleIf([checkOf] { return checkOf() != nullptr; })
            .named(QString("DataCheck%1").arg(c));
    }
    panel.note([this] { return layout_.note; })
        .visibleIf([this] { return !layout_.note.isEmpty(); })
        .named("PanelNote");

    // The shares of the facades, the roof and the base slab that the measure treats.
    panel.note(Strings(25220)).visibleIf([this] { return layout_.facades; });
    // South, east, west, north, in the editor's own Swedish
    panel.headings({Strings(32044), Strings(32043), Strings(32042), Strings(32041)}).visibleIf([this] {
        return layout_.facades;
    });
    // The outer function gives each facade a getter of its own that returns a reference, so a box
    // reads and writes the measure directly.
    panel
        .facadeNumbers({},
                       [this](Facade facade) -> Bound<double> {
                           return [this, facade]() -> float& { return measure().fasad(facade); };
                       })
        .visibleIf([this] { return layout_.facades; })
        .named("FacadePart");
    panel
        .figures({},
                 [this] {
                     QList<LiveText> texts;
                     for (const Facade facade : facades)
                         texts << LiveText([this, facade] {
                             // Worked out for each facade at each refresh, so the text follows
                             // edits to the other fields as well.
                             const Preview preview =
                                 previewOf(measure(), workspace_.project(), measure().ÅtgärdadArea);
                             const QString area =
                                 formatNumber(workspace_.project().building.doors.Bv_PortArea(facade),
                                              u"0.0") +
                                 " m²";
                             const int f = static_cast<int>(facade);
                             // The preview may have fewer entries than there are facades. With two
                             // entries, a facade numbered 2 or higher shows its door area alone.
                             return f < preview.facades.size() ? area + "\n" + preview.facades[f] : area;
                         });
                     return texts;
                 }())
        .visibleIf([this] { return layout_.doorAreas; })
        .named("Label_Info");
    panel.number(Strings(25225), [this]() -> float& { return measure().ROOF; })
        .visibleIf([this] { return layout_.roof; })
        .named("RoofPart");
    panel.number(Strings(25226), [this]() -> float& { return measure().Ground; })
        .visibleIf([this] { return layout_.ground; })
        .named("GroundPart");

    panel.button([this] { return layout_.readButton; }, [this] { readPresentValues(); })
        .visibleIf([this] { return !layout_.readButton.isEmpty(); })
        .named("doit");
    // Read at each refresh, after derive() has set the treated area that the preview is given.
    panel
        .note([this] {
            return previewOf(measure(), workspace_.project(), measure().ÅtgärdadArea).lines.join("\n");
        })
        .named("Hjälptext");
}

// Lays out the choices that limit where and when the measure acts. scope_ decides which of them
// apply to the current type: those that do not are disabled if they are check boxes and hidden if
// they are buttons, lists or number boxes.
void MeasureEditor::buildScope(Form scope) {
    scope
        .check(Strings(25119), {[this] { return measure().WorkDayAction == 1; },  // Working days only
                                [this](bool on) {
                                    measure().WorkDayAction = on;
                                    // The two day choices exclude each other. While one is 1 the
                                    // other box is disabled, so the user must untick it before
                                    // switching; the reset also clears any other value, such as 2,
                                    // which the box shows as unticked.
                                    if (on) measure().WeekEndAction = 0;
                                }})
        .enabledIf([this] { return scope_.dayTypes && measure().WeekEndAction != 1; })
        .named("WorkDayAction");
    scope
        .check(Strings(25120), {[this] { return measure().WeekEndAction == 1; },  // Weekends only
                                [this](bool on) {
                                    measure().WeekEndAction = on;
                                    if (on) measure().WorkDayAction = 0;
                                }})
        .enabledIf([this] { return scope_.dayTypes && measure().WorkDayAction != 1; })
        .named("WeekEndAction");
    scope
        .check(Strings(25121), [this]() -> std::int16_t& { return measure().PartOfRoom; })  // Chosen rooms
        .enabledIf([this] { return scope_.rooms; })
        .named("ParthOfRoom");
    // Shown whenever the type can act on rooms, ticked or not, so the rooms can be chosen before
    // the limit is switched on.
    scope
        .button(Strings(25122), [this] { chooseRooms(); })  // Choose rooms
        .visibleIf([this] { return scope_.rooms; })
        .named("TotalAnalysÅtgärdSetRum");
    scope
        .check(Strings(25123), [this]() -> std::int16_t& { return measure().PartOfBatch; })  // Chosen zones
        .enabledIf([this] { return scope_.zones; })
        .named("PartOfBatch");
    scope
        .button(Strings(25124), [this] { chooseZones(); })  // Choose zones
        .visibleIf([this] { return scope_.zones; })
        .named("TotalAnalysÅtgärdSet");
    scope
        .choice(Strings(25125), [this]() -> MeasureHorizon& { return measure().UseHorisont; },  // Horizon
                {{MeasureHorizon::None, Strings(25126)},
                 {MeasureHorizon::OfBuilding, Strings(25127)},
                 {MeasureHorizon::OwnFile, Strings(25128)}})
        .append([this] {
            QPushButton* choose =
                bindings().button(Strings(25129), [this] { chooseHorizonFile(); });  // Choose
            choose->setObjectName("SheildSet");
            return choose;
        }())
        .visibleIf([this] { return scope_.horizon; })
        .named("Sheild");
    // The path needs both conditions: a measure may still hold OwnFile from a type with a horizon
    // after changing to one without.
    scope.text({}, [this]() -> QString& { return measure().UseHorisontFile; })
        .visibleIf([this] { return scope_.horizon && measure().UseHorisont == MeasureHorizon::OwnFile; })
        .named("UseHorisontFile");
    scope
        .check(Strings(25136), {[this] { return measure().Detajed_indata == 1; },  // Use detailed input
                                [this](bool on) { measure().Detajed_indata = on; }})
        .enabledIf([this] { return scope_.detailed; })
        .named("Detajed_indata");
    // Follows the stored tick and not scope_.detailed, so the details stay within reach while the
    // tick is set, even if the box is disabled.
    scope
        .button(Strings(25137), [this] { editDetails(); })  // Detailed data
        .visibleIf([this] { return measure().Detajed_indata == 1; })
        .named("Detalj");
    // A fraction, not a percentage: 0.25 stands for a quarter.
    scope
        .number(Strings(25111), [this]() -> float& { return measure().Andel; },  // Share of the building
                {.unit = Strings(25112), .min = 0, .max = 1})
        .visibleIf([this] { return scope_.share; })
        .named("Andel");
}

// Gives the total investment and the area behind it, for the cost bases from 3 upward. Bases 0 to
// 2, or a missing service, give an empty text, so the label beside the cost shows nothing.
QString MeasureEditor::investmentLine() const {
    const int basis = measure().KostnadSort;
    if (basis < 3 || !services_.investment || !services_.costArea) return {};
    const Project& project = workspace_.project();
    // The cost is divided by 1000 before formatting: 125000 becomes 125 with one decimal, and the
    // area is shown without decimals.
    return Strings(25153).arg(formatNumber(services_.investment(measure(), project) / 1000, u"0.0"),
                              formatNumber(services_.costArea(measure(), project, basis), u"0"));
}

// Works like investmentLine, but the limit is 5: bases 0 to 4 give an empty text. The two limits
// belong to separate lists of bases and must not be merged.
QString MeasureEditor::runningCostLine() const {
    const int basis = measure().DriftKostnadSort;
    if (basis < 5 || !services_.runningCost || !services_.runningCostArea) return {};
    const Project& project = workspace_.project();
    return Strings(25154).arg(formatNumber(services_.runningCost(measure(), project) / 1000, u"0.0"),
                              formatNumber(services_.runningCostArea(measure(), project, basis), u"0"));
}

void MeasureEditor::buildEconomy(Form page) {
    Form economy = page.group(Strings(25192));  // Costs and lifetime
    // Builds the entries for either cost list. The lists below call it after this method has
    // returned, so they capture it by copy; a reference would dangle.
    const auto bases = [this](int count, bool running) {
        Options options;
        for (int basis = 0; basis < count; ++basis) {
            const auto& label = running ? services_.runningCostBasisLabel : services_.costBasisLabel;
            // Without a label service each basis gets a general text with its number, so the list
            // can still be used.
            options << Option(basis, label ? label(measure().typ, basis) : Strings(25179).arg(basis));
        }
        return options;
    };
    economy
        .number(Strings(25106), [this]() -> float& { return measure().kostnad; })  // Investment cost
        .append(bindings().choice([this]() -> std::int16_t& { return measure().KostnadSort; },
                                  [=, this] { return bases(measure().KostnadSortAntal, false); }))
        .append(bindings().label([this] { return investmentLine(); }))
        .named("ÅKostnad");
    economy
        .number(Strings(25107), [this]() -> float& { return measure().DriftKostnad; })  // Maintenance
        .append(bindings().choice([this]() -> std::int16_t& { return measure().DriftKostnadSort; },
                                  [=, this] { return bases(measure().DriftKostnadSortAntal, true); }))
        .append(bindings().label([this] { return runningCostLine(); }))
        .named("DKostnad");
    Swatch* lifetimeColour = swatch();
    bindings().watch(lifetimeColour, [=, this] {
        // Keeps the class within 0 to 25 before it is used as an index: a stored 40 shows the
        // colour of class 25, and -1 that of class 0.
        const int c = std::clamp<int>(measure().Brukstid, 0, 25);
        paint(lifetimeColour, colourFromNumber(package_.lifetimes(c).BrukstidsFärg));
    });
    economy
        .choice(
            Strings(25108), [this]() -> std::int16_t& { return measure().Brukstid; },  // Economic lifetime
            [this] {
                Options classes;
                // The classes are counted from 1 and read again at refresh, so a class added
                // through the button beside the list turns up here.
                for (int c = 1; c <= package_.AntalBrukstider; ++c)
                    classes << Option(c, numberText(package_.lifetimes(c).BrukstidsTid));
                return classes;
            })
        .append(lifetimeColour)
        .append(bindings().button(Strings(25109), [this] { addLifetimeClass(); }))  // Add
        .named("Brukstid");
    economy
        .choice(Strings(25110),  // Fixed place in the order
                {[this] { return roundToInt(std::clamp<double>(measure().prioritet, -1, 1000)); },
                 [this](int place) { measure().prioritet = static_cast<float>(place); }},
                [this] {
                    Options places;
                    // The position in the list is the stored place, counted from 0. The count is
                    // the one taken at opening, so the list keeps its length while the measure is
                    // edited.
                    for (int i = 0; const QString& entry : fixedPlaces(countAtOpen_))
                        places << Option(i++, entry);
                    return places;
                })
        .named("FixOrdningsplats");
    // The colour box: any change of its text opens the colour dialog, and the colour chosen fills the box,
    // its text too, so that no text shows.
    auto* colour = new QLineEdit;
    colour->setFixedWidth(fontMetrics().averageCharWidth() * 8);
    // A plain connection, outside the bindings, which is why chooseColour has to report its change
    // through bindings().edit itself.
    QObject::connect(colour, &QLineEdit::textEdited, this, [this] { chooseColour(); });
    bindings().watch(colour, [=, this] {
        QPalette palette = colour->palette();
        palette.setColor(QPalette::Base, colourFromNumber(measure().Färg));
        palette.setColor(QPalette::Text, colourFromNumber(measure().Färg));
        colour->setPalette(palette);
    });
    economy
        .add(Strings(25113), colour)  // Colour
        .visibleIf([this] { return package_.AnvändBrukstidsfärg == 0; })
        .named("Färg");
}

// Builds four alike frames. Elements 0 to 2 hold a group number and element 3 holds a reference to
// another measure, which is why the last one has its own list and no button for changing a group.
void MeasureEditor::buildGroups(Form page) {
    static const int captions[4] = {25114, 25115, 25116, 25117};
    for (int element = 0; element < 4; ++element) {
        // Returns a reference to the one of the four fields that belongs to the frame, so the list
        // can both read and write through it. The order must agree with the captions above and
        // with changeGroup.
        const auto field = [this, element]() -> std::int16_t& {
            TotalAnalysÅtgärdClass& m = measure();
            return element == 0   ? m.SkallGrupp
                   : element == 1 ? m.KombinationsIndex
                   : element == 2 ? m.EjKombinationsIndex
                                  : m.EfterAnnanÅtgärd;
        };
        Form frame = page.group(Strings(captions[element]));
        Swatch* mark = swatch();
        // The frame's lambdas copy field and element, since they run long after this loop has
        // ended.
        bindings().watch(
            mark, [=] { paint(mark, field() > 0 ? colourFromNumber(groupColour(element)) : QColor()); });
        QPushButton* change =
            bindings().button(Strings(25118), [=, this] { changeGroup(element); });  // Change
        change->setObjectName(QString("GruppChance%1").arg(element));
        // Needs a chosen group to rename; element 3 points at a measure and has no group of its
        // own.
        bindings().showIf(change, [=] { return element < 3 && field() > 0; });
        mayHide(change);
        QComboBox* list = bindings().choice(field, [this, element] {
            Options options;
            if (element == 3) {
                // What is stored is the position in this list, counted from 0, so the order of
                // precedingMeasures decides which measure it means.
                for (int i = 0; const QString& entry : precedingMeasures(package_))
                    options << Option(i++, entry);
            } else {
                // The kinds are numbered one above the elements: element 0 is kind 1. changeGroup
                // uses the same step, and the two must change together.
                const auto kind = static_cast<MeasureGroupKind>(element + 1);
                for (const int g : MeasureGroupNumbers{})
                    options << Option(g, package_.groups(kind, g).Gruppnamn);
            }
            return options;
        });
        // A group is chosen from the list and renamed only with "Ändra": the list takes no typing, so there
        // is no typed text to refuse with a message.
        list->setObjectName(QString("Grupp%1").arg(element));
        frame.line({list, mark, change});
        // Only the exclusion group lists its members; the text is empty while no group is chosen.
        if (element == 2)
            frame
                .note([this, field] {
                    // The numbers of the measures in the exclusion group, in the package's own Swedish.
                    return field() < 1
                               ? QString()
                               : GruppText(package_, measure(), field(), "I gruppen ingår åtgärderna ");
                })
                .named("GruppBeskr");
    }
}

void MeasureEditor::buildTexts(Form page) {
    page.add(Strings(25130), bindings().lines({[this] { return help(3); },  // Information text
                                               [this](const QString& text) { setHelp(3, text); }}))
        .named("InfoText3");
    page.add(Strings(25131), bindings().lines({[this] { return help(2); },  // Reference text
                                               [this](const QString& text) { setHelp(2, text); }}))
        .named("InfoText2");
    page.line({bindings().button(Strings(25132), [this] { editInformation(); }),  // Information
               bindings().button(Strings(25134), [this] { showTexts(); })});      // Texts
    // Show a summary of the measure: the summary stands beside the pointer while it rests on the label.
    auto* summary = new HoverLabel(Strings(25133), [this] {
        // Called only when the pointer moves over the label, and the label is hidden when there is
        // no summary function, so an empty one is not called.
        return services_.summary(package_, opening_.ÅtgärdsNr, workspace_.project());
    });
    page.add(summary).visibleIf([this] { return static_cast<bool>(services_.summary); }).named("Print_Test");
}

// Older or shorter lists of help texts are allowed: a line past the end reads as empty and does
// not make the list grow.
QString MeasureEditor::help(int line) const {
    return line < std::ssize(measure().Help) ? measure().Help[line] : QString();
}

void MeasureEditor::setHelp(int line, const QString& text) {
    std::vector<QString>& lines = measure().Help;
    if (std::ssize(lines) <= line) lines.resize(line + 1);
    lines[line] = text;
}

// Lets the user pick the file for data value 1, with a file kind that depends on the type. Type 6
// asks for .qhs, type 8 with any subtype but 1 for .qhp, and the rest, type 8 with subtype 1
// included, for .qhh.
void MeasureEditor::chooseFile(bool) {
    const bool ventilation = measure().typ == 6;
    const bool part = measure().typ == 8 && measure().UnderTyp != 1;
    const QString kind = ventilation ? Strings(25168) + " (*.qhs)"
                         : part      ? Strings(25172) + " (*.qhp)"
                                     : Strings(25170) + " (*.qhh)";
    Adress& folders = workspace_.settings().folders;
    const QString path =
        Prompts(this, Strings(ventilation ? 25167
                              : part      ? 25171
                                          : 25169))
            .fileToOpen(folders.DirName(FileKind::Project), kind + ";;" + Strings(25166) + " (*)");
    // An empty path means that nothing was picked; the measure and the remembered folder both stay
    // as they were.
    if (path.isEmpty()) return;
    folders.remember(FileKind::Project, path);
    measure().setData(1, path);
    // Needed here because storing the path in code raises no textEdited, so the handler that names
    // the measure after typing does not run.
    nameAfterFile(path);
}

void MeasureEditor::nameAfterFile(const QString& path) {
    // With an automatic name, a measure that puts in a stored system is named after its file too.
    if (autoName_)
        measure().Namn = GetÅtgärdsTypNamn(measure().typ, 0) + " " +
                         GetÅtgärdsTypNamn(measure().typ, measure().UnderTyp) + " " + FileBaseName(path);
}

// Sets the path only and leaves the choice of horizon alone; the file has its own box once OwnFile
// is chosen.
void MeasureEditor::chooseHorizonFile() {
    Adress& folders = workspace_.settings().folders;
    const QString path =
        Prompts(this, Strings(25164))
            .fileToOpen(folders.DirName(FileKind::Project), Strings(25165) + " (*.qhh);;" + Strings(25166) +
                                                                " (*);;" + Strings(32045) + " (*.txt)");
    if (path.isEmpty()) return;
    folders.remember(FileKind::Project, path);
    measure().UseHorisontFile = path;
}

// Overwrites the data values that presentValues lists, whatever the user had entered there; the
// others keep what they hold.
void MeasureEditor::readPresentValues() {
    for (const auto& [data, value] : presentValues(measure(), workspace_.project()))
        measure().setData(data, value);
}

// Edits the chosen group itself, which lives in the package, so a new name shows wherever that
// group is listed and not only for this measure.
void MeasureEditor::changeGroup(int element) {
    const auto kind = static_cast<MeasureGroupKind>(element + 1);
    const int chosen = element == 0   ? measure().SkallGrupp
                       : element == 1 ? measure().KombinationsIndex
                                      : measure().EjKombinationsIndex;
    // The button is hidden while no group is chosen; falling back to group 1 keeps the index valid
    // all the same.
    const int group = chosen > 0 ? chosen : 1;
    GroupChangeDialog dialog(element, package_.groups(kind, group), measure(), workspace_.project(),
                             services_, this);
    dialog.editInto(package_.groups(kind, group));
}

void MeasureEditor::addLifetimeClass() {
    // The dialog stands beside the editor without blocking it; its OK makes the new class the measure's.
    editBesideOpener<AddLifetimeDialog>(
        this, [this] { return new AddLifetimeDialog(package_, this); },
        [this](const AddLifetimeDialog& dialog) {
            // added() is empty when no class was added, and the measure then keeps its lifetime.
            // Otherwise the measure gets the new class's number, not its years.
            if (dialog.added()) measure().Brukstid = static_cast<std::int16_t>(*dialog.added());
        });
}

void MeasureEditor::chooseRooms() {
    RoomChoiceDialog(measure().RumVal, workspace_.project().loads, this).editInto(measure().RumVal);
}

void MeasureEditor::chooseZones() {
    // exec returns only when the dialog is closed, so a temporary object is enough.
    ZoneChoiceDialog(measure().ZonVal, opening_.MyBv_ZonAntalTime, opening_.MyBv_ZonAntalArea,
                     opening_.zoneFiles, this)
        .exec();
}

void MeasureEditor::editDetails() { DetailsDialog(measure(), services_, this).editInto(measure()); }

void MeasureEditor::editInformation() {
    InformationTexts texts{help(3), help(2)};
    InformationDialog dialog(texts, this);
    if (!dialog.editInto(texts)) return;
    setHelp(3, texts.information);
    setHelp(2, texts.reference);
}

void MeasureEditor::showTexts() { MeasureTextsDialog(measure().Namn, measure().Beskrivning, this).exec(); }

void MeasureEditor::chooseColour() {
    const QColor chosen = QColorDialog::getColor(colourFromNumber(measure().Färg), this);
    // Cancelling the colour dialog gives an invalid colour, and the measure keeps its own. Going
    // through bindings().edit makes this count as an edit, so the colour box is painted again in
    // the chosen colour.
    if (chosen.isValid()) bindings().edit(this, [&] { measure().Färg = numberOf(chosen); });
}

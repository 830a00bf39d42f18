/*
 * Edits descriptions of the surfaces of one kind. A description is copied from the dialog's draft
 * into a working copy, which the form's fields read and write through accessors; saving writes it
 * back whole. Descriptions, parts and constructions are numbered from 1 over the whole draft, with
 * 0 for none, so list rows and vector indexes are one lower. The part panel's three choices mirror
 * the part shown, or hold a part being composed until it is appended. Any change to the number of
 * parts has to be followed by partsChanged, which keeps the part shown within the list.
 */
#include "ui/envelope/graphic/surface_dialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <limits>

#include "core/number_format.h"
#include "core/rounding.h"
#include "core/texts.h"
#include "project/envelope/graphic/model_members.h"
#include "ui/envelope/graphic/construction_dialog.h"
#include "ui/kit/list_view.h"

// GCC 12 takes the parts that a description is made with for unset when it inlines their copy.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

void setSurfaceKind(FasadeData& surface, SurfaceKind kind) {
    surface.MenuType = kind;
    // Advanced keeps the far side it had: a base turned into Advanced starts at Fixed, a wall at
    // OutdoorDamped. Both the form's kind choice and addSurface come through here, so the kind and
    // its far side change together.
    if (kind == SurfaceKind::Base)
        surface.TempType = FarSide::Fixed;
    else if (kind != SurfaceKind::Advanced)
        surface.TempType = FarSide::OutdoorDamped;
}

namespace {

// The texts stand in the order of ConstructionKind's numeric values, so a new or moved enumerator
// needs the array and the bound 5 changed with it. A value outside 0 to 5, as a model may hold,
// gives an empty text rather than a read beyond the array.
QString constructionKindText(ConstructionKind kind) {
    constexpr int texts[] = {4037, 4038, 4039, 4017, 4063, 4040};
    const int k = static_cast<int>(kind);
    return k >= 0 && k <= 5 ? Strings(texts[k]) : QString();
}

}  // namespace

SurfaceDialog::SurfaceDialog(const QH5ArchFile& model, SurfaceKind kind, int surface, QWidget* parent,
                             Workspace* workspace)
    : DraftDialog(Strings(4010), model, parent), kind_(kind), workspace_(workspace) {
    // Loading comes before the fields are made, so that they find the working copy filled when
    // they first read it. A number that is out of range or belongs to another kind leaves shown_
    // at 0, and the form then shows its note in place of the editing columns.
    load(surface);
    constexpr int kindTexts[] = {4037, 4038, 4039, 32012};  // roof, wall, base, advanced
    // Indexed by the kind without a check, so SurfaceKind has to keep the values 0 to 3 in this
    // order.
    const QString kindText = Strings(kindTexts[static_cast<int>(kind)]);

    // While a part is being added, its panel takes the window.
    Form list = form().group(Strings(4011));
    list.visibleIf([this] { return !adding_; });
    list.add(Strings(4013), surfaceList()).named("DataLista");
    list.line({bindings().button(Strings(4012) + ' ' + kindText, [this] { addSurface(); }),  // Add
               bindings().button(
                   Strings(4014) + ' ' + kindText,  // Remove
                   [this] {
                       Prompts asking(this, Strings(4050));
                       removeSurface(asking);
                   },
                   [this] { return shown_ > 0; })});
    form().note(Strings(4009)).visibleIf([this] { return shown_ == 0; });
    addButton(Strings(3999),
              [this] {  // Save
                  Prompts asking(this, Strings(4055));
                  save(asking);
              })
        ->setObjectName("Storit");
    setCaptions(Strings(20911));  // Save these data and return

    Form edit = form().group();
    edit.visibleIf([this] { return shown_ > 0; });
    QList<Form> columns = edit.columns({1, 1});
    Form whole = columns[0].group();
    whole.visibleIf([this] { return !adding_; });
    marks_.text(whole, Strings(4013), "Namn", [this]() -> QString& { return current().Name; });
    using S = SurfaceKind;
    // The choice is written through setSurfaceKind and not straight into MenuType, since the far
    // side has to follow. The shape and temperature groups in the other column look at MenuType
    // and appear or vanish with it.
    marks_.radios(whole, Strings(4036), "MenuType",
                  Bound<int>{[this] { return static_cast<int>(current().MenuType); },
                             [this](int chosen) { setSurfaceKind(current(), static_cast<S>(chosen)); }},
                  {{S::Roof, Strings(4037)},
                   {S::Wall, Strings(4038)},
                   {S::Base, Strings(4039)},
                   {S::Advanced, Strings(32012)}},
                  Qt::Horizontal);

    Form parts = whole.group();
    parts.note(Strings(4062));
    // The field shows the count as typed, not the length of the list: after 300 is typed it still
    // reads 300 while the working copy holds FasadeData::maxParts parts. Loading, appending or
    // removing a part sets it to the true length again.
    marks_.painted(
        parts.number({},  // the number of parts
                     {[this] { return typedCount_; }, [this](double typed) { setPartCount(typed); }},
                     {.applyOnLeave = true}),
        "ConstructNr");
    parts
        .add(boundList(bindings(), {{}},
                       [this] {
                           // The lines follow the order of the parts, so row 0 is part 1. The
                           // accessors below convert both ways; with no row chosen, row -1 becomes
                           // part 0, which partShown rejects.
                           QList<QStringList> lines;
                           for (const SurfacePart& p : current().parts) lines << QStringList{partLine(p)};
                           return lines;
                       },
                       {[this] { return part_ - 1; }, [this](int row) { choosePart(row + 1); }}),
             1)
        .named("ConstructMultiLista");
    parts.note(Strings(4061));  // Click the part to change
    parts.line(
        {bindings().button(Strings(4012), [this] { addPart(); }), bindings().button(Strings(4014), [this] {
             Prompts asking(this, Strings(4050));
             removePart(asking);
         })});
    parts
        .figure(Strings(4018),
                [this] {
                    // The shares are floats: summed as such they show as typed, not as 0,200000002980232.
                    float sum = 0;
                    for (const SurfacePart& p : current().parts) sum += p.ConstructPart;
                    return numberText(sum);
                })
        .named("ShareSum");

    Form shape = columns[1].group(Strings(4029));
    shape.visibleIf([this] { return !adding_ && current().MenuType == S::Roof; });
    marks_.radios(
        shape, {}, "FormType", [this]() -> RoofForm& { return current().FormType; },
        {{RoofForm::Flat, Strings(4032)},
         {RoofForm::Pitched30, Strings(4033)},
         {RoofForm::Pitched38, Strings(4034)},
         {RoofForm::Pitched45, Strings(4035)}},
        Qt::Horizontal);
    marks_.number(shape, Strings(4030), "FormFaktor", [this]() -> float& { return current().FormFactor; },
                  {.unit = "[m²/m²]"});

    Form beyond = columns[1].group(Strings(4023));
    beyond.visibleIf(
        [this] { return !adding_ && (current().MenuType == S::Base || current().MenuType == S::Advanced); });
    // A base has its far side set to Fixed by setSurfaceKind, so the choice is visible but locked
    // for it; Advanced opens it up.
    marks_
        .painted(beyond.radios(
                     {}, marks_.marking<int>("TempType", [this]() -> FarSide& { return current().TempType; }),
                     {{FarSide::OutdoorDamped, Strings(4024)},
                      {FarSide::Outdoor, Strings(4025)},
                      {FarSide::Fixed, Strings(4026)},
                      {FarSide::Zone, Strings(4027)}}),
                 "TempType")
        .enabledIf([this] { return current().MenuType != S::Base; });
    marks_.number(beyond, {}, "Temperatur", [this]() -> float& { return current().Temp; }, {.unit = "[°C]"});
    marks_.number(
        beyond, Strings(4028), "Zone", [this]() -> std::int16_t& { return current().TempFromZone; },
        {.min = std::numeric_limits<std::int16_t>::min(), .max = std::numeric_limits<std::int16_t>::max()});

    Form panel = columns[1].group();
    addPartPanel(panel);
}

QComboBox* SurfaceDialog::surfaceList() {
    // The names of the kind's descriptions. What is typed over the one shown stays there, and changes no
    // name, until another is chosen or the list is made afresh.
    auto* box = new QComboBox;
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // Without a completer, typed text is not filled out to a listed name, so listedText_ holds
    // just what the user wrote.
    box->setCompleter(nullptr);
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setMaxVisibleItems(20);
    box->lineEdit()->setObjectName("DataListaText");
    // Only a choice in the list shows another description, not a typed name that happens to be listed.
    disconnect(box->lineEdit(), &QLineEdit::editingFinished, box, nullptr);
    // Qt sends activated for a choice by the user and not for setCurrentIndex, so the watcher
    // below can move the index without coming back here.
    connect(box, &QComboBox::activated, box, [this, box](int index) {
        bindings().edit(box, [&] {
            listedText_ = box->itemText(index);
            // The item carries the description's number in the whole draft, not its row: with a
            // roof, a wall and a roof, the second roof is row 1 but number 3. Choosing the one
            // already shown just puts its name back over typed text; calling show for it would
            // reload it and drop unsaved edits without a question.
            if (const int chosen = box->itemData(index).toInt(); chosen != shown_) show(chosen);
        });
    });
    connect(box->lineEdit(), &QLineEdit::textEdited, box,
            [this, box](const QString& text) { bindings().edit(box, [&] { listedText_ = text; }); });
    // The watcher keeps the names it last listed between its runs and refills the box only when
    // they differ, as clear() would otherwise empty the box and close off the choice at every
    // refresh.
    bindings().watch(box, [this, box, listed = Options()]() mutable {
        Options names;
        for (std::size_t i = 0; i < draft().surfaces.size(); ++i)
            if (draft().surfaces[i].MenuType == kind_)
                names.append({static_cast<int>(i + 1), draft().surfaces[i].Name});
        if (names != listed) {
            listed = std::move(names);
            box->clear();
            for (const Option& option : listed) box->addItem(option.caption, option.code);
        }
        // With nothing shown, findData(0) finds no item, since the numbers start at 1, and the
        // resulting -1 deselects.
        if (const int index = box->findData(shown_); index != box->currentIndex())
            box->setCurrentIndex(index);
        // Has to come last: clearing, filling and changing the index each overwrite the editable
        // text. The comparison spares the line edit a needless setText, which would send the
        // cursor to the end while the user types.
        if (box->currentText() != listedText_) box->setEditText(listedText_);
    });
    return box;
}

// The panel has two roles. With adding_ false, each choice is also written into the part shown;
// with adding_ true, choices stay in listed_, measure_ and value_ until appendChosenPart builds a
// part from them, so Cancel has no part to undo.
void SurfaceDialog::addPartPanel(Form& panel) {
    panel.heading(Strings(4060));  // Choose data for a new facade part
    marks_
        .painted(panel.choice({},
                              {[this] { return listed_; },
                               [this](int chosen) {
                                   listed_ = chosen;
                                   // listed_ is set before this test, because a part being
                                   // composed needs the choice although there is no part to write
                                   // it to yet.
                                   if (adding_ || !partShown()) return;
                                   currentPart().ConstructRef = static_cast<std::int16_t>(chosen);
                                   marks_.mark("ValLista");
                                   partsChanged();
                               }},
                              [this] {
                                  Options names;
                                  for (std::size_t i = 0; i < draft().Construct.size(); ++i)
                                      names.append({static_cast<int>(i + 1), draft().Construct[i].Name});
                                  return names;
                              }),
                 "ValLista")
        .append(bindings().button(Strings(4015), [this] { editConstruction(false); }));
    QPushButton* create = bindings().button(Strings(4016), [this] { editConstruction(true); });
    create->setObjectName("NewConsruct");
    // Offered while a part is being added, and withdrawn once a construction has been created for
    // it; addPart offers it again for the next one.
    bindings().showIf(create, [this] { return adding_ && newOffered_; });
    panel.line({create});
    using M = SurfaceMeasure;
    marks_.painted(panel.radios({},
                                {[this] { return static_cast<int>(measure_); },
                                 [this](int chosen) {
                                     measure_ = static_cast<M>(chosen);
                                     marks_.mark("ConstructMeasureType");
                                     if (!adding_ && partShown())
                                         currentPart().ConstructMeasureType = measure_;
                                     partsChanged();
                                 }},
                                {{M::Rest, Strings(4019)},
                                 {M::Share, Strings(4020)},
                                 {M::Area, Strings(4021)},
                                 {M::Units, Strings(4022)}}),
                   "ConstructMeasureType");
    marks_
        .painted(panel.number(Strings(4059), {[this] { return double(value_); },
                                              [this](double typed) {
                                                  value_ = static_cast<float>(typed);
                                                  marks_.mark("ConstructPart");
                                                  if (adding_ || !partShown()) return;
                                                  currentPart().ConstructPart = value_;
                                                  partsChanged();
                                              }}),
                 "ConstructPart")
        .visibleIf([this] { return measure_ != M::Rest; });
    QPushButton* ok = bindings().button(Strings(23226), [this] { appendChosenPart(); });  // Ok
    ok->setObjectName("SelParOk");
    QPushButton* cancel = bindings().button(Strings(287), [this] { endAdding(); });
    cancel->setObjectName("SelParCancel");
    panel.line({ok, cancel});
}

// The text before the first " '" is the construction's name, and removePart cuts the line there
// for its question, so that separator has to stay the same in both places. A reference without a
// construction shows its number instead: 7 among 5 constructions begins "7 '".
QString SurfaceDialog::partLine(const SurfacePart& part) const {
    const int ref = part.ConstructRef;
    const bool known = ref >= 1 && ref <= static_cast<int>(draft().Construct.size());
    const ConstructData* c = known ? &draft().Construct[static_cast<std::size_t>(ref - 1)] : nullptr;
    QString line =
        (c ? c->Name : QString::number(ref)) + " '" + (c ? constructionKindText(c->MenuType) : QString());
    const QString value = numberText(part.ConstructPart);
    switch (part.ConstructMeasureType) {
        case SurfaceMeasure::Rest: return line + Strings(4044);
        case SurfaceMeasure::Share: return line + Strings(4045) + value + ")";
        case SurfaceMeasure::Area: return line + Strings(4046) + value + " m²)";
        case SurfaceMeasure::Units: return line + "'(" + value + Strings(4047);
    }
    // Reached when the stored measure is none of the four enumerators; the line then ends after
    // the construction's kind.
    return line;
}

// Leaves everything as it was when the number is not one of this kind's descriptions. Otherwise
// the order matters: stored() looks up shown_, and choosePart reads the parts of work_, so both
// have to be set before they are used.
void SurfaceDialog::load(int surface) {
    if (surface < 1 || surface > static_cast<int>(draft().surfaces.size()) ||
        draft().surfaces[static_cast<std::size_t>(surface - 1)].MenuType != kind_)
        return;
    shown_ = surface;
    work_ = stored();
    listedText_ = work_.Name;
    // Relies on a description having at most maxParts parts, which is the size of held_.
    std::ranges::copy(work_.parts, held_.begin());
    typedCount_ = static_cast<double>(work_.parts.size());
    choosePart(1);
}

// Compares the data itself, so an edit that is typed back to its old value no longer counts as a
// change. The test of shown_ has to come first, since stored() would throw for 0.
bool SurfaceDialog::unsaved() const { return shown_ > 0 && !(work_ == stored()); }

// Calling this with the number already shown reloads the stored description and discards edits
// without asking. With another number, answering No discards them as well, since load replaces the
// working copy.
void SurfaceDialog::show(int surface) {
    // The changes of the one shown go into it on Yes, not into the one chosen now.
    if (surface != shown_ && unsaved() && Prompts(this, Strings(4043)).withoutIcon().askYesNo(Strings(4042)))
        draft().surfaces.at(static_cast<std::size_t>(shown_ - 1)) = work_;
    load(surface);
    refresh();
}

bool SurfaceDialog::save(Messages& messages) {
    if (shown_ == 0 || !sharesAccepted(messages)) return false;
    draft().surfaces.at(static_cast<std::size_t>(shown_ - 1)) = work_;
    // For a description still of this kind, loading clears the marks, returns to part 1 and puts a
    // typed count such as 300 back to the number of parts really kept.
    load(shown_);
    refresh();
    return true;
}

void SurfaceDialog::choosePart(int part) {
    part_ = part;
    if (partShown()) {
        const SurfacePart& p = currentPart();
        measure_ = p.ConstructMeasureType;
        value_ = p.ConstructPart;
        // A reference to no existing construction leaves the panel on its previous choice, so
        // listed_ is not pulled outside the list by a part's data.
        if (p.ConstructRef >= 1 && p.ConstructRef <= static_cast<int>(draft().Construct.size()))
            listed_ = p.ConstructRef;
    }
    // The marks start anew with each chosen part; unsaved() does not depend on them, so the
    // question about saving still comes.
    marks_.clear();
    refresh();
}

// With part 4 shown and the count lowered to 2, part 4 is gone and choosePart(2) takes over. While
// adding, part_ is moved directly to the last part, because choosePart would replace the panel's
// choices with that part's data.
void SurfaceDialog::partsChanged() {
    marks_.mark("ConstructNr");
    const int count = static_cast<int>(current().parts.size());
    if (adding_)
        part_ = count;
    else if (!partShown())
        choosePart(count);
}

void SurfaceDialog::setPartCount(double typed) {
    if (shown_ == 0) return;
    typedCount_ = typed;
    const int count = std::clamp(roundToInt(typed), 1, FasadeData::maxParts);
    // Current edits are put aside before the list is cut. From parts A, B, C, typing 1 stores all
    // three in held_ and leaves A; typing 3 then refreshes A's place and brings back B and C.
    std::ranges::copy(work_.parts, held_.begin());
    work_.parts.assign(held_.begin(), held_.begin() + count);
    // Places never filled hold reference 0, which names no construction; they are raised to 1, the
    // first one.
    for (SurfacePart& p : work_.parts) p.ConstructRef = std::max<std::int16_t>(p.ConstructRef, 1);
    partsChanged();
}

void SurfaceDialog::addSurface() {
    const int added = ::addSurface(draft(), kind_);
    if (added == 0) return;
    // Counts on the new description standing last in the draft. It exists there before show asks
    // about the edits of the previous one, so it remains whatever the answer.
    setSurfaceKind(draft().surfaces.back(), kind_);
    show(added);
}

void SurfaceDialog::removeSurface(Messages& messages) {
    if (shown_ == 0) return;
    if (surfaceInUse(draft(), shown_)) {
        messages.warn(Strings(11570));
        return;
    }
    // Remove the surface description (name)? A name typed over the list is named beside the stored one.
    const QString question = listedText_ == stored().Name ? Strings(4051) + stored().Name + Strings(4049)
                                                          : Strings(4052) + listedText_ + Strings(4053) +
                                                                stored().Name + Strings(4049);
    if (!messages.askYesNoPlainly(question)) return;
    // The one listed in its place, or the last of the list when it was the last; nothing is left to save.
    QList<int> listed;
    // The place has to be found before the removal, while the number still stands in the list.
    // With roofs 1, 3 and 5 and 3 shown, the place is 1; afterwards the roofs are 1 and 4, and
    // place 1 gives 4, the former 5.
    for (std::size_t i = 0; i < draft().surfaces.size(); ++i)
        if (draft().surfaces[i].MenuType == kind_) listed << static_cast<int>(i + 1);
    const qsizetype place = listed.indexOf(shown_);
    if (!::removeSurface(draft(), shown_)) return;
    removed_.push_back(shown_);
    listed.clear();
    for (std::size_t i = 0; i < draft().surfaces.size(); ++i)
        if (draft().surfaces[i].MenuType == kind_) listed << static_cast<int>(i + 1);
    // The old number may now belong to the next description in the draft, of whatever kind.
    // Setting 0 first means that nothing is shown when no description of this kind is left to
    // load.
    shown_ = 0;
    listedText_.clear();
    if (!listed.isEmpty()) load(listed.at(std::min(place, listed.size() - 1)));
    refresh();
}

void SurfaceDialog::addPart() {
    if (shown_ == 0) return;
    adding_ = true;
    newOffered_ = true;
    refresh();
}

void SurfaceDialog::appendChosenPart() {
    const bool listedValid = listed_ >= 1 && listed_ <= static_cast<int>(draft().Construct.size());
    // When a condition fails, nothing is appended and the panel still closes. The last test lets
    // the list grow to maxParts but not beyond.
    if (shown_ > 0 && listedValid && current().parts.size() < FasadeData::maxParts) {
        current().parts.push_back({static_cast<std::int16_t>(listed_), measure_, value_});
        typedCount_ = static_cast<double>(current().parts.size());
        // Has to run before endAdding: while adding_ still holds, it makes the new part the one
        // shown, and the panel's choices already match it.
        partsChanged();
    }
    endAdding();
}

void SurfaceDialog::endAdding() {
    adding_ = false;
    refresh();
}

void SurfaceDialog::removePart(Messages& messages) {
    // A description keeps at least one part, in line with the lower bound in setPartCount.
    if (shown_ == 0 || !partShown() || current().parts.size() <= 1) return;
    const QString name = partLine(currentPart()).section(" '", 0, 0);
    if (!messages.askYesNoPlainly(Strings(11572) + name + Strings(4049))) return;
    std::ranges::copy(work_.parts, held_.begin());
    current().parts.erase(current().parts.begin() + part_ - 1);
    typedCount_ = static_cast<double>(current().parts.size());
    partsChanged();
    refresh();
}

void SurfaceDialog::editConstruction(bool create) {
    if (shown_ == 0) return;
    // The working copy goes along after the descriptions, so that the constructions it uses are known to be
    // used and a removal renumbers it as it renumbers the stored one.
    QH5ArchFile model = draft();
    model.surfaces.push_back(work_);
    int construction = listed_;
    if (create) {
        construction = addConstruction(model);
        // The construction was to be added to the local model, so returning here leaves the draft
        // and the working copy untouched.
        if (construction == 0) return;
        newOffered_ = false;
    }
    ConstructSpecDialog dialog(model, construction, this, workspace_);
    dialog.exec();
    // What was saved there stays, however the dialog was closed; a new construction is chosen in the panel.
    draft() = dialog.draft();
    // The working copy went in last and has to be read back before it is popped, or the draft
    // would keep it as an extra description. This holds as long as the dialog leaves the number
    // and order of the surfaces alone.
    work_ = draft().surfaces.back();
    draft().surfaces.pop_back();
    const int constructions = static_cast<int>(draft().Construct.size());
    // Constructions may have been removed meanwhile: with 5 listed and 3 left, the choice becomes
    // 3. The inner max keeps the upper bound at 1 for an empty list, since std::clamp is undefined
    // when its bounds cross.
    listed_ = std::clamp(create ? construction : listed_, 1, std::max(1, constructions));
    refresh();
}

// Works on work_ and changes nothing. True means that storing may go ahead, either because there
// is nothing to ask or because the user declined to go back.
bool SurfaceDialog::sharesAccepted(Messages& messages) {
    int rests = 0;
    float shares = 0;  // summed as the shares are kept, so that 0.4 and 0.6 make a whole
    for (const SurfacePart& p : work_.parts) {
        if (p.ConstructMeasureType == SurfaceMeasure::Rest) ++rests;
        if (p.ConstructMeasureType == SurfaceMeasure::Share) shares += p.ConstructPart;
    }
    // Two parts may share what the others leave; shares of the area lie between 0 and 1.
    const int question = rests > 2 ? 4054 : shares < 0 ? 4056 : shares > 1 ? 4057 : 0;
    return question == 0 || !messages.askYesNoPlainly(Strings(question));
}

bool SurfaceDialog::confirm() {
    // "Save these data and return" returns also when the user goes back to the shares rather than save.
    Prompts asking(this, Strings(4055));
    // When this returns false, the draft keeps the description as last stored, and the edits in
    // work_ end with the dialog.
    save(asking);
    return true;
}

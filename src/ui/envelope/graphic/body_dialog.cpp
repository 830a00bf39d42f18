#include "ui/envelope/graphic/body_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/graphic/model_members.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "ui/envelope/graphic/surface_dialog.h"
#include "ui/kit/row_bands.h"
#include "ui/kit/widgets.h"
std::optional<QString> bodyFault(CubeClass& body, const BuildingLot& lot) {
    for (int side = 1; side <= 4; ++side)
        if (!facadeSurface(body, side))
            // The facades' references run in a circle at facade i. Change!
            return QString("%1%2. %3!").arg(Strings(7484)).arg(side).arg(QString(Strings(4015)).remove('&'));
    body.XL = std::max(body.XL, 0.2f);
    body.YL = std::max(body.YL, 0.2f);
    // The body lies outside the lot: its edge may not lie below 0, or above the lot's width or length.
    const QString outside = QString("%1 %2, %3 ").arg(Strings(4122), Strings(4124), Strings(4125));
    const QString below = outside + Strings(4127) + " 0";
    const auto above = [&](int what, float size) {
        return outside + Strings(4128) + " " + Strings(what) + " (" + numberText(size) + "m)";
    };
    if (body.Xo - body.XL / 2 < -0.1f) return below;
    if (body.Xo + body.XL / 2 > lot.Lot_Width + 0.1f) return above(4129, lot.Lot_Width);
    if (body.Yo - body.YL / 2 < -0.1f) return below;
    if (body.Yo + body.YL / 2 > lot.Lot_Length + 0.1f) return above(4130, lot.Lot_Length);
    return std::nullopt;
}

namespace {

/// The choices of a side: for a facade first the same as each facade, then every surface description.
Options sideOptions(const QH5ArchFile& model, int side) {
    Options options;
    const bool facade = side >= 1 && side <= 4;
    if (facade)
        for (int n = 1; n <= 4; ++n) options << Option(n, QString("%1 %2").arg(Strings(4094)).arg(n));
    for (int k = 1; k <= static_cast<int>(model.surfaces.size()); ++k)
        options << Option(facade ? k + 4 : k, model.surfaces[static_cast<std::size_t>(k - 1)].Name);
    return options;
}

/// The value that a side's list shows chosen: its own where the list has an entry for it, else 0 for none.
int listed(const QH5ArchFile& model, int side, int value) {
    const int entries = static_cast<int>(model.surfaces.size()) + (side >= 1 && side <= 4 ? 4 : 0);
    return value >= 1 && value <= entries ? value : 0;
}

/// A field or list that the user changed.
const QColor changedColour(255, 255, 0);
/// Behind "Save" and OK while the window holds changes not applied.
const QColor unappliedColour(255, 192, 128);

}  // namespace

BodyDialog::BodyDialog(QH5ArchFile& model, int body, QWidget* parent, Workspace* workspace)
    : Dialog(Strings(4070), parent), model_(model), body_(body), workspace_(workspace) {
    setModal(false);  // the editor stays usable beside it
    setObjectName("BuildPart");
    work_ = stored();
    const auto marking = [this](QWidget* widget, const QString& name) {
        bindings().watch(widget, [this, widget, name] {
            setFieldGround(widget, marked(name) ? changedColour : QColor(Qt::white));
        });
    };

    Form choice = form().group();
    // The bodies to choose from, none of them shown chosen until one is picked; the body's number in large
    // type beside them.
    choice
        .choice({}, {[this] { return pickedBody_; }, [this](int chosen) { choose(chosen); }},
                [this] {
                    Options bodies;
                    for (int n = 1; n <= static_cast<int>(model_.Cube.size()); ++n)
                        bodies << Option(n, QString("%1 %2").arg(n).arg(
                                                model_.Cube[static_cast<std::size_t>(n - 1)].Name));
                    return bodies;
                })
        .named("PartSelection")
        .append([this] {
            QLabel* number = bindings().label([this] { return QString::number(body_); });
            number->setStyleSheet("font-size: 20pt; font-weight: bold;");
            number->setObjectName("MyNrL");
            return number;
        }());
    if (auto* selector = findChild<QComboBox*>("PartSelection")) selector->setMinimumContentsLength(16);

    QList<Form> columns = form().columns({1, 1});
    Form place = columns[0].group();
    const auto field = [&](int label, float CubeClass::*member, const QString& name, QString unit = "m") {
        Row row = place.number(Strings(label),
                               {[this, member] { return work_.*member; },
                                [this, member, name](double value) {
                                    work_.*member = static_cast<float>(value);
                                    mark(name, name != "Angle");  // a turn alone leaves nothing to save
                                }},
                               {.unit = unit});
        row.named(name);
        marking(row.control(), name);
    };
    Row name = place.text(Strings(4013), {[this] { return work_.Name; },
                                          [this](const QString& text) {
                                              work_.Name = text;
                                              mark("Namn");
                                          }});
    name.named("Namn");
    marking(name.control(), "Namn");
    field(4079, &CubeClass::Xo, "Xo");
    field(4080, &CubeClass::Yo, "Yo");
    field(4082, &CubeClass::XL, "XL");
    field(4083, &CubeClass::YL, "YL");
    field(4081, &CubeClass::Angle, "Angle", Strings(4084));
    field(4076, &CubeClass::Height, "Heights");
    Row floors = place.number(Strings(4085),
                              {[this] { return work_.NrFloor; },
                               [this](double value) {
                                   work_.NrFloor = roundToInt16(value);
                                   mark("NrFloor");
                               }},
                              {.min = -32768, .max = 32767});
    floors.named("NrFloor");
    marking(floors.control(), "NrFloor");
    place.button(Strings(7485), [this] { copyHeightToOthers(); }).named("MultiHeight");

    // The total height for other bodies: a panel of its own until either of its buttons is pressed.
    Form heights = place.group();
    heights.visibleIf([this] { return heightsShown_; });
    heights.add(bindings().label([this] { return heightsText_; }))
        .control()
        ->setObjectName("MultiHeightText");
    auto* others = new QListWidget;
    others->setObjectName("MultiHeightList");
    others->setSelectionMode(QAbstractItemView::MultiSelection);
    bindings().watch(others, [this, others] {
        const QSignalBlocker quiet(others);
        QStringList names;
        for (const CubeClass& cube : model_.Cube) names << cube.Name;
        QStringList shown;
        for (int row = 0; row < others->count(); ++row) shown << others->item(row)->text();
        if (names != shown) {
            others->clear();
            others->addItems(names);
        }
        for (int row = 0; row < others->count(); ++row)
            others->item(row)->setSelected(heightsChosen_.contains(row));
    });
    QObject::connect(others, &QListWidget::itemSelectionChanged, others, [this, others] {
        heightsChosen_.clear();
        for (int row = 0; row < others->count(); ++row)
            if (others->item(row)->isSelected()) heightsChosen_ << row;
        refresh();
    });
    heights.add(others);
    QPushButton* change = bindings().button(
        QString(Strings(4015)).remove('&'),
        [this] {
            for (const int row : heightsChosen_)
                model_.Cube.at(static_cast<std::size_t>(row)).Height = work_.Height;
            heightsShown_ = false;
        },
        [this] { return !heightsChosen_.isEmpty(); });
    change->setObjectName("MultiHeightDo");
    QPushButton* cancel = bindings().button(Strings(287), [this] { heightsShown_ = false; });
    cancel->setObjectName("MultiHeightCancel");
    heights.line({change, cancel});

    Form sides = columns[1].group();
    // Roof, facades 1 to 4 and base, each on a band of the colour that the plan draws the side in.
    auto* bandsOfSides = new RowBands(sides.widget(), true);
    const int headers[] = {4071, 4072, 4073, 4074, 4086, 4075};
    const QColor bands[] = {{0, 0, 128}, {255, 0, 0}, {0, 0, 255}, {192, 192, 192}, {0, 192, 0}, {64, 0, 0}};
    QList<QWidget*> lists;
    for (int side = 0; side <= 5; ++side) {
        const QString listName = QString("SelFasade%1").arg(side);
        Row row = sides.choice(Strings(headers[side]),
                               {[this, side] { return work_.FasadDataRef(side); },
                                [this, side, listName](int chosen) {
                                    work_.FasadDataRef(side) = static_cast<std::int16_t>(chosen);
                                    mark(listName);
                                }},
                               [this, side] { return sideOptions(model_, side); });
        row.named(listName);
        marking(row.control(), listName);
        bandsOfSides->add(row, bands[side]);
        QPushButton* edit =
            bindings().button(QString(Strings(4015)).remove('&'), [this, side] { editSurface(side); });
        edit->setObjectName(QString("Change%1").arg(side));
        // A facade that is the same as another has no description of its own to change.
        if (side >= 1 && side <= 4)
            bindings().showIf(edit,
                              [this, side] { return listed(model_, side, work_.FasadDataRef(side)) > 4; });
        row.append(edit);
        lists << row.control();
    }
    // The lists and their buttons stand in a column.
    bindings().watch(sides.widget(), [lists] { matchWidths(lists); });
    QPushButton* save = addButton(Strings(3999), [this] { apply(); });  // Save
    save->setObjectName("Apply");
    buttonBox()->button(QDialogButtonBox::Ok)->setText(plainText(Strings(286)));
    // The mark of changes not applied lies behind "Save" and OK.
    bindings().watch(save, [this, save] {
        const QColor ground = unapplied_ ? unappliedColour : QColor();
        setFieldGround(save, ground);
        setFieldGround(buttonBox()->button(QDialogButtonBox::Ok), ground);
    });
}

const CubeClass& BodyDialog::stored() const { return model_.Cube.at(static_cast<std::size_t>(body_ - 1)); }

void BodyDialog::mark(const QString& name, bool counts) {
    marks_.insert(name);
    if (counts) unapplied_ = true;
}

void BodyDialog::clearMarks() {
    // The roof's and the base's lists keep theirs.
    for (const char* name : {"Namn", "SelFasade1", "SelFasade2", "SelFasade3", "SelFasade4", "Xo", "Yo", "XL",
                             "YL", "Angle", "Heights", "NrFloor"})
        marks_.remove(name);
}

void BodyDialog::load(int body) {
    if (body < 1 || body > static_cast<int>(model_.Cube.size())) return;
    body_ = body;
    pickedBody_ = 0;
    work_ = stored();
    clearMarks();
    unapplied_ = false;
    refresh();
}

void BodyDialog::editSurface(int side) {
    const bool facade = side >= 1 && side <= 4;
    const SurfaceKind kind = side == 0 ? SurfaceKind::Roof : facade ? SurfaceKind::Wall : SurfaceKind::Base;
    // The description that the side's list shows chosen, or none.
    const int ref = listed(model_, side, work_.FasadDataRef(side));
    const int surface = facade ? (ref > 4 ? ref - 4 : 0) : ref;
    unapplied_ = true;
    refresh();
    const CubeClass before = stored();
    SurfaceDialog dialog(model_, kind, surface, this, workspace_);
    const bool returned = dialog.exec() == QDialog::Accepted;
    // What was saved there stays however it was closed; only its OK gives the side the description shown.
    model_ = dialog.draft();
    // A removal renumbers the descriptions after it: a side still as stored takes the stored body's new
    // number, and a side the user chose follows each removal the same way. One whose chosen description was
    // removed goes back to what the body stores.
    const CubeClass& after = stored();
    for (int s = 0; s <= 5; ++s) {
        if (work_.FasadDataRef(s) == before.FasadDataRef(s)) {
            work_.FasadDataRef(s) = after.FasadDataRef(s);
            continue;
        }
        for (const int number : dialog.removed())
            if (!followSurfaceRemoval(work_, s, number)) {
                work_.FasadDataRef(s) = after.FasadDataRef(s);
                marks_.remove(QString("SelFasade%1").arg(s));
                break;
            }
    }
    // Only a description stored and returned is taken; then every list that shows what is stored loses its
    // mark.
    if (returned && dialog.shown() > 0) {
        work_.FasadDataRef(side) = static_cast<std::int16_t>(facade ? dialog.shown() + 4 : dialog.shown());
        mark(QString("SelFasade%1").arg(side));
        for (int s = 0; s <= 5; ++s)
            if (work_.FasadDataRef(s) == after.FasadDataRef(s)) marks_.remove(QString("SelFasade%1").arg(s));
    }
    refresh();
}

bool BodyDialog::apply() {
    if (body_ < 1 || body_ > static_cast<int>(model_.Cube.size())) return false;
    CubeClass checked = work_;
    if (const auto fault = bodyFault(checked, model_.lot)) {
        prompts().withoutIcon().inform(*fault);
        return false;
    }
    model_.Cube.at(static_cast<std::size_t>(body_ - 1)) = checked;
    clearMarks();
    unapplied_ = false;
    refresh();
    if (applied) applied();
    // The editor has come forward to show the change; this window follows it.
    QTimer::singleShot(100, this, [this] {
        raise();
        activateWindow();
    });
    return true;
}

bool BodyDialog::confirm() {
    // OK closes whatever "Save" made of it: a refused body keeps its former values.
    apply();
    if (confirmed) confirmed(body_);
    return true;
}

void BodyDialog::choose(int body) {
    if (body < 1 || body > static_cast<int>(model_.Cube.size())) return;
    pickedBody_ = body;  // shown picked, also when the window stays on its body
    if (unapplied_) {
        const Answer answer = Prompts(this, Strings(7482)).withoutIcon().askYesNoCancel(Strings(7481));
        if (answer == Answer::Cancel) return refresh();
        if (answer == Answer::Yes) apply();
    }
    load(body);
}

void BodyDialog::copyHeightToOthers() {
    // The height as its field shows it now.
    const auto* height = findChild<QLineEdit*>("Heights");
    heightsText_ = Strings(7483) + (height ? height->text() : numberText(work_.Height)) + "m";
    heightsChosen_.clear();
    heightsShown_ = true;
}

#include "ui/envelope/graphic/body_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/texts.h"
#include "project/envelope/graphic/plan/body_geometry.h"
#include "ui/envelope/graphic/surface_dialog.h"
#include "ui/kit/swatch.h"
#include "ui/kit/widgets.h"

std::optional<QString> bodyFault(CubeClass& body, const BuildingLot& lot) {
    for (int side = 1; side <= 4; ++side)
        if (!facadeSurface(body, side))
            // The facades' references run in a circle at facade i. Change!
            return QString("%1 %2. %3!").arg(Strings(7484)).arg(side).arg(QString(Strings(4015)).remove('&'));
    body.XL = std::max(body.XL, 0.2f);
    body.YL = std::max(body.YL, 0.2f);
    // The body lies outside the lot: its edge may not lie below 0, or above the lot's width or length.
    const QString outside = QString("%1 %2, %3 ").arg(Strings(4122), Strings(4124), Strings(4125));
    const QString below = outside + Strings(4127) + " 0";
    const auto above = [&](int what, float size) {
        return outside + Strings(4128) + " " + Strings(what) + " (" + numberText(size) + " m)";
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

}  // namespace

BodyDialog::BodyDialog(const QH5ArchFile& model, int body, QWidget* parent, Workspace* workspace)
    : DraftDialog(Strings(4070), model, parent),
      body_(body),
      work_(model.Cube.at(static_cast<std::size_t>(body - 1))),
      workspace_(workspace) {
    Form choice = form().group();
    choice.choice(Strings(4070), {[this] { return body_; }, [this](int chosen) { choose(chosen); }}, [this] {
        Options bodies;
        for (int n = 1; n <= static_cast<int>(draft().Cube.size()); ++n)
            bodies << Option(n,
                             QString("%1 %2").arg(n).arg(draft().Cube[static_cast<std::size_t>(n - 1)].Name));
        return bodies;
    });
    QList<Form> columns = form().columns({1, 1});
    Form place = columns[0].group(Strings(4070));
    place.text(Strings(4013), work_.Name).named("Namn");
    place.number(Strings(4079), work_.Xo, {.unit = "m"}).named("Xo");
    place.number(Strings(4080), work_.Yo, {.unit = "m"}).named("Yo");
    place.number(Strings(4082), work_.XL, {.unit = "m"}).named("XL");
    place.number(Strings(4083), work_.YL, {.unit = "m"}).named("YL");
    place.number(Strings(4081), work_.Angle, {.unit = Strings(4084)}).named("Angle");
    place.number(Strings(4076), work_.Height, {.unit = "m"}).named("Heights");
    place.number(Strings(4085), work_.NrFloor, {.min = 0, .max = 32767}).named("NrFloor");
    place.button(Strings(7485), [this] { copyHeightToOthers(); });

    Form sides = columns[1].group();
    // Roof, facades 1 to 4 and base, in the colours that the plan draws the sides in.
    const int headers[] = {4071, 4072, 4073, 4074, 4086, 4075};
    const QColor bands[] = {{0, 0, 128}, {255, 0, 0}, {0, 0, 255}, {192, 192, 192}, {0, 192, 0}, {64, 0, 0}};
    QList<QWidget*> lists;
    for (int side = 0; side <= 5; ++side) {
        Row row = sides.choice(
            Strings(headers[side]), [this, side]() -> std::int16_t& { return work_.FasadDataRef(side); },
            [this, side] { return sideOptions(draft(), side); });
        row.append(new Swatch({28, 14}, {.colour = bands[side]}));
        row.append(
            bindings().button(QString(Strings(4015)).remove('&'), [this, side] { editSurface(side); }));
        lists << row.control();
    }
    // The colours and their buttons stand in a column.
    bindings().watch(sides.widget(), [lists] { matchWidths(lists); });
    addButton(Strings(3999), [this] { apply(); });  // Save
}

void BodyDialog::editSurface(int side) {
    const bool facade = side >= 1 && side <= 4;
    const SurfaceKind kind = side == 0 ? SurfaceKind::Roof : facade ? SurfaceKind::Wall : SurfaceKind::Base;
    const int ref = work_.FasadDataRef(side);
    const int surface = facade ? (ref > 4 ? ref - 4 : 0) : ref;
    SurfaceDialog dialog(draft(), kind, surface, this, workspace_);
    if (!dialog.editInto(draft())) return;
    // A removal has renumbered the stored body's sides; the working copy follows, and the side takes the
    // description that was left shown.
    const CubeClass& stored = draft().Cube.at(static_cast<std::size_t>(body_ - 1));
    for (int s = 0; s <= 5; ++s) work_.FasadDataRef(s) = stored.FasadDataRef(s);
    if (dialog.shown() > 0)
        work_.FasadDataRef(side) = static_cast<std::int16_t>(facade ? dialog.shown() + 4 : dialog.shown());
    refresh();
}

bool BodyDialog::changed() const {
    return !SameAsMe(work_, draft().Cube.at(static_cast<std::size_t>(body_ - 1)));
}

bool BodyDialog::apply() {
    CubeClass checked = work_;
    if (const auto fault = bodyFault(checked, draft().lot)) {
        prompts().inform(*fault);
        return false;
    }
    draft().Cube.at(static_cast<std::size_t>(body_ - 1)) = checked;
    return true;
}

void BodyDialog::choose(int body) {
    if (body == body_ || body < 1 || body > static_cast<int>(draft().Cube.size())) return;
    if (changed()) {
        const Answer answer = Prompts(this, Strings(7482)).askYesNoCancel(Strings(7481));
        if (answer == Answer::Cancel) return;
        if (answer == Answer::Yes) apply();
    }
    body_ = body;
    work_ = draft().Cube.at(static_cast<std::size_t>(body - 1));
}

void BodyDialog::copyHeightToOthers() {
    QDialog chooser(this);
    chooser.setWindowTitle(Strings(7485));
    auto* layout = new QVBoxLayout(&chooser);
    auto* text = new QLabel(QString("%1 %2 m").arg(Strings(7483), numberText(work_.Height)), &chooser);
    auto* list = new QListWidget(&chooser);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const CubeClass& cube : draft().Cube) list->addItem(cube.Name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &chooser);
    buttons->button(QDialogButtonBox::Ok)->setText(QString(Strings(4015)).remove('&'));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    QObject::connect(list, &QListWidget::itemSelectionChanged, &chooser, [&] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!list->selectedItems().isEmpty());
    });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    layout->addWidget(text);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (chooser.exec() != QDialog::Accepted) return;
    for (int n = 0; n < list->count(); ++n)
        if (list->item(n)->isSelected()) draft().Cube.at(static_cast<std::size_t>(n)).Height = work_.Height;
}

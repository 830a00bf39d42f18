#include "ui/envelope/windows/solar_protection_dialog.h"

#include <QLabel>
#include <QTabWidget>

#include "core/index_names.h"
#include "core/texts.h"
#include "platform/error.h"
#include "printing/envelope/u_value_table.h"
#include "results/run.h"
#include "ui/envelope/windows/shade_pictures.h"
#include "ui/kit/canvas_view.h"
#include "ui/kit/children_of_kind.h"
#include "ui/kit/number_field.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"
#include "ui/kit/workspace.h"

/// One of a surface's six numbers.
struct SolarProtectionDialog::Parameter {
    ShadePoints MovableShade::*quantity;
    float ShadePoints::*season;

    float& of(MovableShade& shade) const { return shade.*quantity.*season; }
    bool isShare() const { return quantity != &MovableShade::Bv_ShadeOnTemp; }
};

namespace {

constexpr auto limits = &MovableShade::Bv_ShadeOnTemp;
constexpr auto direct = &MovableShade::Bv_ShadeFaktorDir;
constexpr auto diffuse = &MovableShade::Bv_ShadeFaktorDiff;
constexpr auto winter = &ShadePoints::winter;
constexpr auto summer = &ShadePoints::summer;

MovableShade& shadeOf(SolarProtection& protection, EnvelopeSurface surface) {
    if (surface == EnvelopeSurface::Roof) return protection.roof;
    return protection.facade(static_cast<Facade>(static_cast<int>(surface) - 1));
}

bool isReasonable(double share) { return share >= 0 && share <= 1; }

QString indexOf(auto code) { return QString::number(static_cast<int>(code)); }

}  // namespace

ShadePoints siteLimitsOf(const Run* run) {
    if (!run) return MovableShade().Bv_ShadeOnTemp;
    return {run->statistics.Kv_Fik20Temp(DayPart::Day), run->statistics.Kv_Fik80Temp(DayPart::Day)};
}

SolarProtectionDialog::SolarProtectionDialog(const SolarProtection& protection, EnvelopeSurface first,
                                             const Workspace& workspace, QWidget* parent)
    : DraftDialog(Strings(15230), protection, parent),
      siteLimits_(siteLimitsOf(workspace.run())) {  // Solar protection
    draft().Bv_ShadeSame = draft().Bv_ShadeSame && isUniform(protection);
    showSurface(first);
    addPages();
}

SolarProtectionDialog::SolarProtectionDialog(const MovableShade& single, QWidget* parent)
    : DraftDialog(Strings(15230), SolarProtection{}, parent),
      siteLimits_(MovableShade().Bv_ShadeOnTemp),
      single_(true) {
    // The construction's values travel in the roof's place, which alone is shown and taken back.
    draft().roof = single;
    draft().Bv_ShadeSame = false;
    showSurface(EnvelopeSurface::Roof);
    addPages();
}

std::optional<MovableShade> SolarProtectionDialog::editSingle(const MovableShade& shade, QWidget* parent) {
    SolarProtectionDialog dialog(shade, parent);
    if (const std::optional<SolarProtection> edited = dialog.edit()) return edited->roof;
    return std::nullopt;
}

void SolarProtectionDialog::addPages() {
    setColours(this, {}, QColor(0xE0, 0xE0, 0xE0));  // light grey
    QTabWidget* tabs = form().tabs();
    if (single_) {
        addAdvancedPage(form().page(tabs, Strings(15232)));  // Advanced
    } else {
        addStandardPage(form().page(tabs, Strings(15231)));  // Standard solutions
        addAdvancedPage(form().page(tabs, Strings(15232)));  // Advanced
        addOverviewPage(form().page(tabs, Strings(624)));    // Look at all facades
    }
    const int overview = single_ ? -1 : tabs->count() - 1;
    form().check(Strings(3460), reasonableOnly_).named("Rim");  // Use reasonable values only
    if (current_ == EnvelopeSurface::Roof)
        tabs->setCurrentIndex(tabs->count() > 1 ? 1 : 0);  // The roof has no standard solutions.
    if (single_) return;
    // All surfaces are looked at only while each has parameters of its own, from the advanced tab.
    bindings().watch(tabs, [this, tabs, overview] { tabs->setTabVisible(overview, !draft().Bv_ShadeSame); });
    connect(lookAtAll_, &QPushButton::clicked, this, [tabs, overview] { tabs->setCurrentIndex(overview); });
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs, overview](int shown) {
        if (shown == overview) bindings().edit(tabs, [&] { lookAtAll(); });
    });
}

SolarProtection SolarProtectionDialog::pending() const {
    SolarProtection protection = draft();
    for (EnvelopeSurface surface : Surfaces()) {
        // A single construction's values travel in the roof's place, and always come back.
        const bool receives =
            single_ ? surface == EnvelopeSurface::Roof : protection.Bv_ShadeSame || ticked_(surface);
        if (receives) copyParameters(advanced_, shadeOf(protection, surface));
    }
    return protection;
}

void SolarProtectionDialog::showSurface(EnvelopeSurface surface) {
    current_ = surface;
    draft().Bv_ShadeFacade = static_cast<int>(surface);
    advanced_ = shadeOf(draft(), surface);
    // The advanced values go to no surface until the user ticks it.
    ticked_.fill(false);
}

void SolarProtectionDialog::lookAtAll() {
    overviewRow_ = EnvelopeSurface::Roof;
    if (pending() == draft()) return;
    // Do you want to use the new data?
    if (Prompts(this, Strings(15247)).withoutIcon().askYesNo(Strings(15246))) draft() = pending();
}

void SolarProtectionDialog::changeSurface(EnvelopeSurface surface,
                                          const std::function<void(MovableShade&)>& change) {
    draft().Bv_ShadeSame = false;
    change(shadeOf(draft(), surface));
}

void SolarProtectionDialog::checkShare(const Parameter& parameter, double value) const {
    if (reasonableOnly_ && parameter.isShare() && !isReasonable(value))
        throw Error(Strings(15233));  // From 0 to 1
}

Bound<double> SolarProtectionDialog::surfaceField(const std::function<EnvelopeSurface()>& surface,
                                                  const Parameter& parameter, bool own) {
    return {[=, this] { return parameter.of(shadeOf(draft(), surface())); },
            [=, this](double value) {
                checkShare(parameter, value);
                changeSurface(surface(), [&](MovableShade& shade) {
                    parameter.of(shade) = static_cast<float>(value);
                    if (own) shade.Bv_ShadeStandard = static_cast<int>(ShadeStandard::Own);
                });
            }};
}

void SolarProtectionDialog::addParameters(Form form, const QString& name, const Field& field) {
    const auto row = [&](int label, ShadePoints MovableShade::*quantity, const NumberOptions& options) {
        return form.numbers(Strings(label), {field({quantity, winter}), field({quantity, summer})}, options);
    };
    // The standard page keeps its Swedish words in every language: the winter and summer limits over their
    // boxes, then winter and summer over the shares, direct and diffuse. The advanced page has its winter
    // values on the left and its summer values on the right, as in the diagram.
    const bool brief = name == "standard";
    if (brief) form.headings({"Vinter gräns", "Sommar gräns"}).named("standardLimitHeads");
    // A single construction's limits are not its to change here: they are covered.
    // Limits in outdoor temperature at which the use of the solar protection changes
    Row limitRow = brief
                       ? form.numbers({}, {field({limits, winter}), field({limits, summer})}, {.unit = "°C"})
                       : row(3021, limits, {.unit = "°C"});
    limitRow.named(name + "Limit").visibleIf([this] { return !single_; });
    if (brief) form.headings({Strings(24802), Strings(24803)});  // Winter, summer
    Row directRow = row(brief ? 24804 : 1138, direct, {});       // Direct radiation
    directRow.named(name + "Direct");
    if (brief) directRow.help(Strings(15235));
    Row diffuseRow = row(brief ? 24805 : 1137, diffuse, {});  // Diffuse radiation
    diffuseRow.named(name + "Diffuse");
    if (brief) return;
    // Direct radiation in red and diffuse in blue, as in the diagram; limits the wrong way round in red.
    setColours(directRow.caption(), QColor(255, 0, 0));
    setColours(diffuseRow.caption(), QColor(0, 0, 255));
    bindings().watch(limitRow.control(), [this, cells = childrenOfKind<NumberField>(limitRow.control())] {
        const bool wrongWay = advanced_.Bv_ShadeOnTemp.summer < advanced_.Bv_ShadeOnTemp.winter;
        for (NumberField* cell : cells)
            if (cell->problem().isEmpty()) setFieldGround(cell, wrongWay ? QColor(255, 0, 0) : QColor());
    });
}

void SolarProtectionDialog::addStandardPage(Form page) {
    auto* grid = new QGridLayout(page.add(new QWidget).control());
    grid->setContentsMargins({});
    grid->addWidget(plainLabel("Fasad"), 1, 0,
                    Qt::AlignTop);  // heading of the facades' names, in every language
    for (Facade facade : facades)
        grid->addWidget(plainLabel(nameOf(facade)), 2 + static_cast<int>(facade), 0);
    for (ShadeStandard standard : shadeStandards) {
        const int column = 1 + static_cast<int>(standard);
        auto* picture =
            new CanvasView([standard](const Canvas& canvas) { drawShadeStandard(canvas, standard); });
        picture->setFixedSize(112, 92);
        grid->addWidget(picture, 0, column, Qt::AlignCenter);
        const QString name = Strings(15240 + static_cast<int>(standard));  // No protection … own values
        QLabel* caption = plainLabel(name);
        caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        grid->addWidget(caption, 1, column);
        grid->setColumnStretch(column, 1);

        for (Facade facade : facades) {
            // The advanced tab then shows the facade as the solution left it.
            const auto choose = [=, this](int) {
                standardChosen_ = true;
                changeSurface(surfaceOf(facade),
                              [&](MovableShade& shade) { SetStdSel(shade, standard, facade, siteLimits_); });
                showSurface(surfaceOf(facade));
            };
            QRadioButton* button = bindings().radio(
                {standard, {}}, {[=, this] { return standardOf(draft().facade(facade)); }, choose});
            button->setObjectName("StdSel" + indexOf(facade) + indexOf(standard));
            button->setAccessibleName(nameOf(facade) + ": " + name);
            // Clicking the solution that a facade has already brings up its values.
            connect(button, &QRadioButton::clicked, this, [=, this] {
                bindings().edit(button, [&] {
                    standardChosen_ = true;
                    showSurface(surfaceOf(facade));
                });
            });
            grid->addWidget(button, 2 + static_cast<int>(facade), column, Qt::AlignCenter);
        }
    }
    // The values of the surface shown stay covered until a solution has been chosen in this opening.
    Form values = page.group([this] { return Strings(15236).arg(nameOf(current_)); }, 1);  // Facade %1
    values.visibleIf([this] { return standardChosen_; });
    addParameters(values, "standard", [this](const Parameter& parameter) {
        return surfaceField([this] { return current_; }, parameter, true);  // typed values are own ones
    });
}

void SolarProtectionDialog::addAdvancedPage(Form page) {
    QList<Form> column = page.columns({0, 1});
    Form values = column[0].group();
    addParameters(values, "advanced", [this](const Parameter& parameter) -> Bound<double> {
        return {[=, this] { return parameter.of(advanced_); },
                [=, this](double value) {
                    checkShare(parameter, value);
                    parameter.of(advanced_) = static_cast<float>(value);
                }};
    });
    if (!single_) addSurfaceChoice(column[0].group({}, 1));

    column[1].add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { drawShadeSchematic(canvas, advanced_); },
                     {420, 260}),
        1);
    Row limitsNote = column[1].note([this] {
        const auto [low, high] = advanced_.Bv_ShadeOnTemp;
        if (low > high) return Strings(1141);  // The winter limit lies above the summer limit.
        // It switches at %1; it changes gradually between %1 and %2.
        return low == high ? Strings(1140).arg(fieldText(low))
                           : Strings(1142).arg(fieldText(low), fieldText(high));
    });
    limitsNote.visibleIf([this] { return !single_; });
}

void SolarProtectionDialog::addSurfaceChoice(Form form) {
    // The same parameters for all facades; without them, the user ticks the surfaces anew.
    form.check(Strings(3527), {[this] { return draft().Bv_ShadeSame; },
                               [this](bool same) {
                                   draft().Bv_ShadeSame = same;
                                   ticked_.fill(false);
                               }})
        .named("Same");
    // With the same parameters everywhere there is nothing to choose, so the choice is out of sight.
    const auto separate = [this] { return !draft().Bv_ShadeSame; };
    form.note(Strings(3528)).named("Facadedescript").visibleIf(separate);  // Data is valid for these facades
    for (EnvelopeSurface surface : Surfaces()) {
        QCheckBox* tick =
            bindings().check(nameOf(surface), {[=, this] { return !separate() || ticked_(surface); },
                                               [=, this](bool on) { ticked_(surface) = on; }});
        tick->setObjectName("Facade" + indexOf(surface));
        QPushButton* show =
            bindings().button(Strings(623), [=, this] { showSurface(surface); });  // Show data
        show->setObjectName("ShowData" + indexOf(surface));
        form.cells({}, {tick, show}).visibleIf(separate);
    }
    lookAtAll_ = new QPushButton(Strings(624));  // Look at all facades
    lookAtAll_->setObjectName("Lookatall");
    form.cells({}, {lookAtAll_}).visibleIf(separate);
}

void SolarProtectionDialog::addOverviewPage(Form page) {
    const Parameter columns[] = {{direct, winter}, {diffuse, winter}, {limits, winter},
                                 {limits, summer}, {direct, summer},  {diffuse, summer}};
    // Direct and diffuse in the cold part of the year, the two limits, direct and diffuse in the warm part
    const auto heading = [](int part, int text) { return Strings(part) + '\n' + Strings(text); };
    const Row headings = page.headings({heading(625, 627), heading(625, 628), Strings(629), Strings(630),
                                        heading(626, 627), heading(626, 628)});
    // The direct columns in red and the diffuse ones in blue, as their curves in the graph.
    const QList<QLabel*> columnHeads = childrenOfKind<QLabel>(headings.control());
    for (int column : {0, 4}) setColours(columnHeads.value(column), QColor(255, 0, 0));
    for (int column : {1, 5}) setColours(columnHeads.value(column), QColor(0, 0, 255));
    for (EnvelopeSurface surface : Surfaces()) {
        QList<Bound<double>> fields;
        for (const Parameter& parameter : columns) {
            const Bound<double> field = surfaceField([surface] { return surface; }, parameter, false);
            fields << Bound<double>(field.get, [this, field, surface](double value) {
                overviewRow_ = surface;
                field.set(value);
            });
        }
        QPushButton* read = bindings().button(Strings(632), [=, this] {  // Copy
            copied_ = shadeOf(draft(), surface);
            overviewRow_ = surface;
        });
        QPushButton* set = bindings().button(Strings(631), [=, this] {  // Paste
            changeSurface(surface, [this](MovableShade& shade) { copyParameters(copied_.value(), shade); });
            overviewRow_ = surface;
        });
        read->setObjectName("ReadData" + indexOf(surface));
        set->setObjectName("SetData" + indexOf(surface));
        bindings().enableIf(set, [this] { return copied_.has_value(); });
        Row row = page.numbers(nameOf(surface), fields).named("row" + indexOf(surface));
        row.append(set).append(read);
        // The row of the surface drawn on top is yellow.
        bindings().watch(row.control(), [this, surface, cells = childrenOfKind<NumberField>(row.control())] {
            for (NumberField* cell : cells) {
                if (!cell->problem().isEmpty()) continue;
                QPalette colours;
                if (surface == overviewRow_) colours.setColor(QPalette::Base, QColor(255, 255, 192));
                cell->setPalette(colours);
            }
        });
    }
    const auto allSurfaces = [this](const Canvas& canvas) {
        SolarProtection protection = draft();
        QList<MovableShade> all;
        for (EnvelopeSurface surface : Surfaces()) all << shadeOf(protection, surface);
        drawShadeOverview(canvas, all, static_cast<int>(overviewRow_));
    };
    page.add(boundDrawing(bindings(), allSurfaces, {460, 260}), 1);
}

bool SolarProtectionDialog::confirm() {
    if (advanced_.Bv_ShadeOnTemp.winter >
        advanced_.Bv_ShadeOnTemp.summer)  // The limits are the wrong way round.
        throw Error(Strings(1144) + '\n' + Strings(1145));

    // Numbered as the shares are kept: direct in winter and summer, then diffuse in winter and summer
    QStringList unreasonable;
    int number = 0;
    for (const ShadePoints& shares : {advanced_.Bv_ShadeFaktorDir, advanced_.Bv_ShadeFaktorDiff})
        for (float share : {shares.winter, shares.summer}) {
            if (!isReasonable(share)) unreasonable << "P" + QString::number(number) + "=" + fieldText(share);
            ++number;
        }
    // Some shares lie outside 0 to 1 (…). Do you want to change them?
    if (!unreasonable.isEmpty() &&
        Prompts(this, "?").withoutIcon().askYesNo(Strings(1146) + " (" + unreasonable.join(", ") + ")\n" +
                                                  Strings(4042)))
        return false;
    draft() = pending();
    return true;
}

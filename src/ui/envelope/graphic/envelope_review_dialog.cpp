#include "ui/envelope/graphic/envelope_review_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTabWidget>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/number_field.h"

namespace {

/// A table row: its caption, unit and the review rows of its cells, -1 where a cell stays empty.
struct TableRow {
    int caption;
    QString unit;
    QList<int> rows;
};

/// Facades south, east, west, north, then the roof.
QList<TableRow> envelopeRows() {
    const auto row = [](int caption, QString unit, int first, int roof) {
        return TableRow{caption, std::move(unit), {first, first + 1, first + 2, first + 3, roof}};
    };
    return {row(1961, "m²", 0, 36),  row(1945, "-", 4, 37),  row(1934, "W/m²K", 8, 38),
            row(2029, "m²", 12, 39), row(2018, "%", 16, 40), row(855, "-", 20, 41),
            row(858, "-", 24, 42),   row(2504, "-", 28, 43), row(2503, "W/m²K", 32, 44)};
}

QList<TableRow> buildingRows() {
    return {{3997, "m²", {45}}, {4004, "m²", {46}},    {3998, "m³", {47}},
            {3996, "-", {48}},  {3978, "1/h", {49}},   {3979, "1/h", {50}},
            {3993, "-", {51}},  {3995, "W/m²K", {52}}, {3994, "°C", {53}}};
}

/// The roof, then the facades south, east, west, north.
QList<TableRow> shadingRows() {
    const auto row = [](int caption, QString unit, int first) {
        return TableRow{caption, std::move(unit), {first, first + 1, first + 2, first + 3, first + 4}};
    };
    return {row(4326, "-*", 100), row(4325, "-*", 105), row(4327, "°C", 110),
            row(4328, "°C", 115), row(4324, "-*", 120), row(4323, "-*", 125)};
}

QList<LiveText> facadeCaptions() { return {Strings(620), Strings(618), Strings(619), Strings(617)}; }

QString shown(float value) { return formatNumber(value, u"0.####"); }

}  // namespace

EnvelopeReviewDialog::EnvelopeReviewDialog(const GraphResultClass& calc, const GraphResultClass& rev,
                                           QWidget* parent)
    : DraftDialog(Strings(4000), startReview(calc, rev), parent) {
    QTabWidget* tabs = form().tabs();
    Form revised = form().page(tabs, Strings(4002));
    addRevised(revised, false);
    Form computed = form().page(tabs, Strings(4001));
    addComputed(computed, false);
    Form revisedShading = form().page(tabs, Strings(7486));
    addRevised(revisedShading, true);
    Form computedShading = form().page(tabs, Strings(11470));
    addComputed(computedShading, true);
    form().note(Strings(4329));
    form().button(Strings(643), [this] { draft() = startReview(draft().calc, draft().rev); });  // Restore
}

std::optional<GraphResultClass> EnvelopeReviewDialog::review() {
    const std::optional<EnvelopeReview> reviewed = edit();
    if (!reviewed) return std::nullopt;
    return acceptReview(*reviewed);
}

QWidget* EnvelopeReviewDialog::revisedCell(int row) {
    auto* cell = new QWidget;
    auto* layout = new QHBoxLayout(cell);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    NumberField* field = bindings().number({[this, row] { return draft().value.at(row); },
                                            [this, row](double v) { editReview(draft(), row, v); }},
                                           {.applyOnLeave = true});
    field->setMinimumWidth(60);
    QCheckBox* tick = bindings().check({}, {[this, row] { return draft().ticked.at(row); },
                                            [this, row](bool on) { tickReview(draft(), row, on); }});
    layout->addWidget(field, 1);
    layout->addWidget(tick);
    return cell;
}

void EnvelopeReviewDialog::addRevised(Form& form, bool shading) {
    if (shading) {
        form.headings(QList<LiveText>{Strings(11471)} + facadeCaptions());
    } else {
        form.heading(Strings(1927));  // Facades
        form.headings(facadeCaptions() + QList<LiveText>{Strings(1858)});
    }
    for (const TableRow& row : shading ? shadingRows() : envelopeRows()) {
        QList<QWidget*> cells;
        for (const int r : row.rows) cells << revisedCell(r);
        form.cells(Strings(row.caption), cells, row.unit);
    }
    if (shading) return;
    for (const TableRow& row : buildingRows())
        form.cells(Strings(row.caption), {revisedCell(row.rows[0])}, row.unit);
}

void EnvelopeReviewDialog::addComputed(Form& form, bool shading) {
    if (shading) {
        form.headings(QList<LiveText>{Strings(11471)} + facadeCaptions());
    } else {
        form.heading(Strings(1927));
        form.headings(facadeCaptions() + QList<LiveText>{Strings(1858)});
    }
    const auto computed = [this](int r) -> LiveText {
        return [this, r] { return shown(reviewValue(draft().calc, r)); };
    };
    for (const TableRow& row : shading ? shadingRows() : envelopeRows()) {
        QList<LiveText> values;
        for (const int r : row.rows) values << computed(r);
        form.figures(Strings(row.caption), values, row.unit);
    }
    if (shading) return;
    for (const TableRow& row : buildingRows())
        form.figures(Strings(row.caption), {computed(row.rows[0])}, row.unit);
}

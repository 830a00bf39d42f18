/*
 * Holds the reference material on thermal bridges: a table of typical values per joint, the
 * formula for the mean U-value, and a small dialog whose buttons only show messages. The dialogs
 * are filled once in their constructors and change no project data. Captions are text numbers
 * looked up through Strings, and several are counted upwards, so the order of those texts matters.
 */
#include "ui/envelope/bridges/bridge_references.h"

#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/list_view.h"

namespace {

// Text numbers of the unit captions, not quantities.
constexpr int perMetreOfJoint = 15165;
constexpr int perMetreOfPerimeter = 15166;

struct Joint {
    int name;
    // In the order of the column captions 15151 to 15155 that TypicalBridgesDialog sets over them.
    std::array<float, 5> psi;  ///< none, good, typical, poor and very poor, W/mK
    int unit = perMetreOfJoint;
};

constexpr Joint joints[] = {
    {15156, {0, 0.01F, 0.05F, 0.2F, 0.4F}},                        // Floor / outer wall
    {15157, {0, 0.01F, 0.03F, 0.2F, 0.4F}},                        // Outer wall / inner wall
    {15158, {0, 0.06F, 0.08F, 0.2F, 0.8F}},                        // Outer wall / outer wall
    {15159, {0, 0.02F, 0.03F, 0.06F, 0.4F}, perMetreOfPerimeter},  // Window
    {15160, {0, 0.02F, 0.03F, 0.06F, 0.4F}, perMetreOfPerimeter},  // Door
    {15161, {0, 0.07F, 0.09F, 0.3F, 0.8F}},                        // Roof / outer wall
    {15162, {0, 0.08F, 0.14F, 0.3F, 0.8F}},                        // Foundation / outer wall
    {15163, {0, 0.1F, 0.2F, 0.8F, 1.2F}},                          // Balcony / outer wall
};

// Each row has seven cells to fit the dialog's columns: the joint, five values and the unit. The
// second joint reads 0.00, 0.01, 0.03, 0.20 and 0.40.
QList<QStringList> jointRows() {
    QList<QStringList> rows;
    for (const Joint& joint : joints) {
        QStringList cells{Strings(joint.name)};
        for (float psi : joint.psi) cells << formatFixed(psi, 2);
        rows << (cells << Strings(joint.unit));
    }
    // The five empty cells push the unit out to the last column.
    return rows << QStringList{Strings(15164), "", "", "", "", "", Strings(15167)};  // Extra, per m² of wall
}

QLabel* formula(const QString& markup) {
    auto* label = new QLabel(markup);
    // Set outright, so that Qt does not have to guess from the text whether it is markup.
    label->setTextFormat(Qt::RichText);
    return label;
}

}  // namespace

TypicalBridgesDialog::TypicalBridgesDialog(QWidget* parent)
    : Dialog(Strings(15149), parent, Buttons::Cancel) {  // Typical values of thermal bridges
    QList<ListColumn> columns{{Strings(15150)}};         // Joint
    for (int level = 15151; level <= 15155; ++level)
        columns << ListColumn{Strings(level), true};  // None … very poor
    form().note(Strings(15168));                      // By performance
    // The unit column is added last, as jointRows puts the unit at the end of each row.
    form().add(fixedTable(bindings(), columns << ListColumn{Strings(10052)}, jointRows), 1);  // Unit
}

// The widget is returned without a parent, so the caller must place it in a form or layout that
// takes it over. Every term above the fraction line comes out in W/K, for instance W/m·K times m,
// and dividing by m² gives W/m²·K.
QWidget* umDefinition() {
    auto* picture = new QWidget;
    auto* lines = new QVBoxLayout(picture);
    lines->addWidget(formula(
        "<big><big>U<sub>m</sub> = (&Sigma; U<sub>i</sub>&middot;A<sub>i</sub> + &Sigma; l<sub>k</sub>"
        "&middot;&Psi;<sub>k</sub> + &Sigma; &chi;<sub>j</sub>) / A<sub>om</sub></big></big>"));
    const std::pair<const char*, const char*> symbols[] = {
        {"U<sub>i</sub>", "W/m²·K"}, {"A<sub>i</sub>", "m²"},      {"&Psi;<sub>k</sub>", "W/m·K"},
        {"l<sub>k</sub>", "m"},      {"&chi;<sub>j</sub>", "W/K"}, {"A<sub>om</sub>", "m²"}};
    QString rows;
    // Runs from 15170 to 15175 for the six symbols; a symbol added or moved needs its text at the
    // same place. The meanings are escaped because the label reads markup, while the symbols go in
    // as they are to keep their subscripts.
    int meaning = 15170;  // One text for each symbol, in the same order
    for (const auto& [symbol, unit] : symbols)
        rows += QString("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(symbol, Strings(meaning++).toHtmlEscaped(), unit);
    lines->addWidget(formula("<table cellpadding=4>" + rows + "</table>"));
    lines->addStretch();
    return picture;
}

UmDefinitionDialog::UmDefinitionDialog(QWidget* parent, const QString& close)
    : Dialog(Strings(15024), parent, Buttons::Close) {  // Um
    setCaptions({}, close);
    form().add(umDefinition(), 1);
}

BridgeAdministrationDialog::BridgeAdministrationDialog(QWidget* parent)
    : Dialog(Strings(15176), parent, Buttons::Close) {                    // Administration
    // The box has a Close button, which is only given another caption here; it must be fetched as
    // Close.
    buttonBox()->button(QDialogButtonBox::Close)->setText(Strings(287));  // Cancel
    buttonBox()->button(QDialogButtonBox::Close)->setObjectName("CancelPryrt");
    const std::pair<int, int> entries[] = {{15177, 4190}, {15178, 4191}};  // Export, import
    // The index makes the object names: Export0 for export and Export1 for import.
    for (int index = 0; const auto& [caption, message] : entries)
        form()
            .button(Strings(caption), [this, message] { prompts().inform(Strings(message)); })
            .named("Export" + QString::number(index++));
}

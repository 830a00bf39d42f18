#include "ui/envelope/summary_dialog.h"

#include <QHeaderView>
#include <QTimer>
#include <QTreeWidget>

#include "core/texts.h"
#include "printing/envelope/envelope_sheets.h"
#include "printing/envelope/u_value_table.h"
#include "project/envelope/bridges/surface_parts.h"
#include "project/envelope/envelope_draft.h"
#include "ui/kit/list_view.h"
#include "ui/kit/print_command.h"
#include "ui/kit/prompts.h"
#include "ui/kit/widgets.h"

void addSummaryTable(Form form, const std::function<UValueSummary()>& summary) {
    QList<ListColumn> columns{{"", true}, {""}};
    for (const QString& heading : summaryHeadings()) columns << ListColumn{heading, true};
    const auto rows = [summary] { return summaryRows(summary(), SummaryWeight::GrossArea); };
    QTreeWidget* table = fixedTable(form.bindings(), columns, [rows] {
        QList<QStringList> lines;
        char letter = 'A';
        for (const SummaryRow& row : rows()) lines << QStringList{QChar(letter++), row.caption} + row.cells;
        return lines;
    });
    form.add(table, 1).named("summaryTable");
}

void informOfAreaError(QWidget* window, const UValueSummary& summary, AreaMessage wording) {
    // Windows, doors and bridges are larger than their surface: the table shows the negative net area.
    if (!summary.AreaError) return;
    Prompts prompts(window);
    if (wording == AreaMessage::Translated) prompts.withoutIcon();  // the bridges' tab: a plain box
    prompts.inform(Strings(wording == AreaMessage::Translated ? 4192 : 4193));  // 4193: Swedish always
}

SummaryDialog::SummaryDialog(const EnvelopeDraft& envelope, Workspace& workspace, QWidget* parent,
                             Source source)
    : Dialog(Strings(3628), parent, Buttons::Close) {                    // Summary of U-values
    setCaptions({}, Strings(24761));                                     // Återgå
    if (source == Source::GraphicModel) form().heading(Strings(15040));  // Graphic data is in use.
    addSummaryTable(form(), [&envelope] {
        return SummariseUValues(envelope.thermalBridges, surfacePartsOf(envelope.building));
    });
    summary_ = [&envelope] {
        return SummariseUValues(envelope.thermalBridges, surfacePartsOf(envelope.building));
    };
    addPrintButton(*this, workspace, [&envelope](PrintJob& job) {
        // Titled as the window is, on the upper line over an empty second one.
        printUValueSummary(job, envelope.building, envelope.thermalBridges, {Strings(3628), QString()});
    });
    if (source == Source::GraphicModel)  // Use numeric data
        addButton(Strings(15041), [this] { accept(); })->setObjectName("useNumericData");
}

int SummaryDialog::exec() {
    // The table first, then the message on areas that do not add up.
    show();
    QTimer::singleShot(0, this, [this] { informOfAreaError(this, summary_()); });
    return Dialog::exec();
}

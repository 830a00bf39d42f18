// The report of a building-rule check on paper.

#include "core/texts.h"
#include "printing/pages/page_flow.h"
#include "printing/rules/rule_report.h"
#include "results/rules/rule_texts.h"

namespace {

// In cm
constexpr double lineHeight = 0.45;
constexpr double margin = 0.15;
constexpr double gap = 0.4;
constexpr double signWidth = 0.4;

// Both the measuring and the drawing of notes use this style; were they to differ, the height set
// aside would no longer fit the text.
const TextStyle noteStyle{.size = 8, .colour = colours::axis, .align = Qt::AlignLeft | Qt::AlignTop};

/// A caption at the left and a value at the right.
void drawLine(const Canvas& canvas, const QRectF& place, const QString& caption, const QString& value,
              TextStyle style, double indent = 0) {
    // The indent moves only the caption. The value below keeps the full width, so values end at
    // the same right edge with or without an indent.
    canvas.paragraph(place.adjusted(margin + indent, 0, -margin, 0), caption, style);
    // Only the horizontal part is replaced. The vertical flags stay, so the value beside a caption
    // set from the top starts at the top too.
    style.align = Qt::AlignRight | (style.align & Qt::AlignVertical_Mask);
    canvas.paragraph(place.adjusted(margin, 0, -margin, 0), value, style);
}

// `width` is that of the whole place: the margins come off here just as in drawNotes, so that the
// text wraps alike in both. The extra 0.1 covers the 0.05 that drawNotes leaves above the text and
// as much below it. No notes take no height.
double heightOfNotes(const Canvas& canvas, const QStringList& notes, double width) {
    return notes.isEmpty() ? 0
                           : canvas.textSize(notes.join('\n'), noteStyle, width - 2 * margin).height() + 0.1;
}

void drawNotes(const Canvas& canvas, const QStringList& notes, const QRectF& place) {
    canvas.paragraph(place.adjusted(margin, 0.05, -margin, 0), notes.join('\n'), noteStyle);
}

void printVerdict(PageFlow& flow, const ReportVerdict& verdict) {
    const double notes =
        heightOfNotes(flow.page().canvas(), verdict.explanations, flow.page().body().width());
    // The height must match the rows drawn below. Without notes, two lines give 2 * 0.45 + 0.15 =
    // 1.05 cm and three give 1.5 cm.
    const int lines = verdict.verdictIsCaption ? 2 : 3;
    const QRectF place = flow.take(lines * lineHeight + notes + margin);
    const Canvas& canvas = flow.page().canvas();
    // The title row is taller by the margin, 0.6 cm, which is where the margin in the height taken
    // goes.
    QRectF row(place.topLeft(), QSizeF(place.width(), lineHeight + margin));
    canvas.box(row, {verdictTint(verdict.met)});
    canvas.box(place, {}, {Qt::gray, hairline});
    drawLine(canvas, row, verdict.title, verdict.actual + ' ' + verdict.unit, {.size = 10, .bold = true});
    row = {row.bottomLeft(), QSizeF(place.width(), lineHeight)};
    const QString limit = verdict.limit + (verdict.required ? ' ' + verdict.unit : QString());
    if (verdict.verdictIsCaption) {
        drawLine(canvas, row, verdict.verdict, limit, {.colour = captionColour(verdict.met)});
        drawNotes(canvas, verdict.explanations, {row.bottomLeft(), QSizeF(place.width(), notes)});
    } else {
        drawLine(canvas, row, verdict.limitCaption, limit, {});
        drawNotes(canvas, verdict.explanations, {row.bottomLeft(), QSizeF(place.width(), notes)});
        // The row keeps its height and moves to the lower edge, so the verdict stands under the
        // notes however high they are.
        row.moveBottom(place.bottom());
        drawLine(canvas, row, verdict.verdict, {}, {.bold = true, .colour = verdictColour(verdict.met)});
    }
    flow.space(gap / 2);
}

/// A caption may take several lines.
int linesOf(const ReportLine& line) { return static_cast<int>(line.caption.count('\n')) + 1; }

// Starts at one for the title row and must count as drawSum draws. Captions of one, one and two
// lines give 1 + 1 + 1 + 2 = 5 lines, or 2.25 cm, before the notes.
double heightOf(const Canvas& canvas, const ReportSum& sum, double width) {
    int lines = 1;
    for (const ReportLine& line : sum.lines) lines += linesOf(line);
    return lines * lineHeight + heightOfNotes(canvas, sum.notes, width);
}

void drawSum(const Canvas& canvas, const ReportSum& sum, const QRectF& place) {
    QRectF row(place.topLeft(), QSizeF(place.width(), lineHeight));
    canvas.box(row, {colours::grid});
    drawLine(canvas, row, sum.title, unitOf(Requirement::Energy), {.bold = true});
    for (const ReportLine& line : sum.lines) {
        row = {row.bottomLeft(), QSizeF(place.width(), linesOf(line) * lineHeight)};
        // A caption of several lines is set from the top, so that its sign and value stand beside
        // its first line.
        const TextStyle style{.bold = line.isResult(),
                              .align = Qt::AlignLeft | (linesOf(line) > 1 ? Qt::AlignTop : Qt::AlignVCenter)};
        if (line.isResult()) canvas.line(row.topLeft(), row.topRight(), {Qt::gray, hairline});
        // The sign stands at the margin and the caption signWidth further in, so captions line up
        // whether or not a line has a sign.
        drawLine(canvas, row, line.sign, {}, style);
        drawLine(canvas, row, line.caption, line.value, style, signWidth);
    }
    // The notes get what is left of the place under the last row; beside a taller sum that is more
    // than they need.
    drawNotes(canvas, sum.notes, {row.bottomLeft(), place.bottomRight()});
}

/// Two sums side by side, or one at the left.
void printSideBySide(PageFlow& flow, const ReportSum& left, const ReportSum* right = nullptr) {
    // In a body 18 cm wide each column gets (18 - 0.4) / 2 = 8.8 cm.
    const double width = (flow.page().body().width() - gap) / 2;
    const Canvas& canvas = flow.page().canvas();
    // One place is taken for both sums, as high as the taller, so that they start level and what
    // follows clears both.
    const double height =
        std::max(heightOf(canvas, left, width), right ? heightOf(canvas, *right, width) : 0);
    const QRectF place = flow.take(height);
    drawSum(canvas, left, place.adjusted(0, 0, -width - gap, 0));
    if (right) drawSum(canvas, *right, place.adjusted(width + gap, 0, 0, 0));
    flow.space(gap);
}

void printNotice(PageFlow& flow, const RuleReport& report) {
    if (!report.notice.isEmpty())
        flow.paragraph(report.notice,
                       {.bold = true, .colour = report.noticeIsWarning ? verdictColour(false) : Qt::black});
}

}  // namespace

// Expects four entries in `sums`: the first two side by side, the third alone above the verdicts,
// the fourth alone after them. The notice is printed at one of two places, chosen by
// noticeAfterVerdicts, and an empty one at neither.
void printRuleReport(PrintJob& job, const RuleReport& report) {
    // Specific energy use, on the upper line over an empty second one.
    PageFlow flow(job, {Strings(7450), QString()});
    flow.heading(report.heading);
    flow.paragraph(report.subheading);
    if (!report.noticeAfterVerdicts) printNotice(flow, report);
    flow.space(gap / 2);
    printSideBySide(flow, report.sums[0], &report.sums[1]);
    printSideBySide(flow, report.sums[2]);
    for (const ReportVerdict& verdict : report.verdicts) printVerdict(flow, verdict);
    if (report.noticeAfterVerdicts) printNotice(flow, report);
    flow.space(gap / 2);
    printSideBySide(flow, report.sums[3]);
    if (!report.solarElectricity.isEmpty()) flow.paragraph(report.solarElectricity);
}

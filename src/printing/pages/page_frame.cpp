#include "printing/pages/page_frame.h"

#include <algorithm>

#include "core/texts.h"

namespace {

constexpr double headBottom = 1.2;  ///< cm
constexpr double footerTop = 27.85;
constexpr auto programYear = "2016";

CellStyle bare(double size) { return {.size = size, .frame = Frame::None}; }

/// The program, its year and the page's place in the printout, in the same words in every language. `shift`
/// moves it to the right edge of a wide page.
void drawFooter(const Page& page, int number, int total, double shift) {
    const double top = std::min(28.0, page.usable().bottom() - 0.5);
    if (number < 1 || number > 999)
        return page.PrintLabelBoxFilled(QString("QH5 ") + programYear, {17.5 + shift, top, 2.8, 0.5},
                                        bare(8));
    const QString text = QString("QH5 %1 sida %2 (%3)").arg(programYear).arg(number).arg(total);
    page.PrintLabelBoxFilled(text, {15 + shift, top, 3.8, 0.5}, bare(8));
}

void drawLogo(const Page& page) {
    page.PrintLabelBoxFilled("QH5", {1.5, 0.1, 3.9, 1}, {.size = 20, .bold = true});
    page.PrintLabelBoxFilled(Strings(2431), {3.6, 0.2, 1.8, 0.5}, bare(8));  // Version
    page.PrintLabelBoxFilled(programYear, {3.9, 0.6, 1.7, 0.5}, bare(8));
}

void drawTitle(const Page& page, const PageHead& head, double width) {
    const QString title = plainText(head.title);
    if (!head.subtitle) return page.PrintLabelBoxFilled(title, {5.5, 0.1, width, 1}, {.size = 20});
    page.PrintLabelBoxFilled({}, {5.5, 0.1, width, 1});
    page.PrintLabelBoxFilled(title, {5.5, 0.1, width, 0.5}, bare(12));
    page.PrintLabelBoxFilled(*head.subtitle, {5.5, 0.6, width, 0.5}, bare(12));
}

/// Three columns of ten lines, each line in its own place. A field spreads over the empty ones to its right.
/// Gives the lower edge of the last line that holds a field.
double drawFormHeader(const Page& page, const Letterhead& letterhead, double shift) {
    if (letterhead.headerInPlace) return letterhead.headerInPlace(page);
    double bottom = headBottom;
    for (int line = 0; line < FormHeader::rowsPerColumn; ++line) {
        const double top = headBottom + 0.5 * line;
        const double end = 19.5 + shift;
        double right = end;
        for (int column = 2; column >= 0; --column) {
            const auto& field = letterhead.fields.at(column * FormHeader::rowsPerColumn + line);
            if (!field) continue;
            const double left = 1.5 + 6 * column;
            // Each field is a cell of the header's line, 0.5 cm high, its texts centred on that line; the
            // cell leaves the caller's height as it was.
            page.PrintCell(field->label, spaced(field->text), {left, top, right - left, 0.5}, {.size = 7},
                           {.size = 9});
            right = left;
        }
        if (right != end) bottom = top + 0.5;
    }
    return bottom;
}

}  // namespace

void PrintPageFrame(Page& page, const Letterhead& letterhead, const PageHead& head, int number, int total) {
    if (head.layout == PageHead::Layout::Bare) {
        page.setBody(page.usable());
        return;
    }
    // The border first clears the whole usable area white. Every printout frames a page before it draws on
    // it, so none asks for a border that keeps what the page already holds.
    page.PrintLabelBoxFilled({}, page.usable());
    // What stands at the right edge of an upright page stands at the right edge of a landscape one too.
    const double shift = head.orientation == PageOrientation::Landscape ? page.usable().right() - 19.7 : 0;
    drawFooter(page, number, total, shift);
    drawLogo(page);
    const CellStyle normal{.size = 10};
    const CellStyle bold{.size = 10, .bold = true};
    double bottom = headBottom;
    if (head.layout == PageHead::Layout::Plain) {
        drawTitle(page, head, 10.5 + shift);
        page.PrintCell(letterhead.time.toString("yyyy-MM-dd"), {}, {16.1 + shift, 0.1, 3.5, 0.45}, bold);
        page.PrintCell(letterhead.time.toString("HH:mm:ss"), {}, {16.1 + shift, 0.65, 3.5, 0.45}, normal);
    } else {
        drawTitle(page, head, 5.5);
        page.PrintCell(letterhead.climate, {}, {11.1 + shift, 0.65, 8.5, 0.45}, normal);
        // The flow is measured after the system's name as though that were not bold, so it stands a blank
        // further off.
        if (!letterhead.system.isEmpty())
            page.PrintCell(letterhead.systemFlow.isEmpty() ? letterhead.system : letterhead.system + ' ',
                           spaced(letterhead.systemFlow), {11.1 + shift, 0.1, 8.5, 0.45}, bold, normal);
        bottom = drawFormHeader(page, letterhead, shift);
    }
    const QRectF usable = page.usable();
    page.setBody({QPointF(1.6, bottom + 0.3),
                  QPointF(usable.right() - 0.2, std::min(footerTop, usable.bottom() - 0.5) - 0.1)});
}

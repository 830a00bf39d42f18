/*
 * Lays out a private copy of the notes in editor pixels, blackens its uncoloured text, then moves
 * and scales the job's painter so that the copy fills the print area. The returned function shares
 * ownership of the notes, so they live until it runs.
 */
#include "printing/notes/notes_printout.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "core/texts.h"

namespace {

// An inch has 1440 twips, so 1500 twips come to about 2.65 cm.
constexpr double twipsPerCentimetre = 1440 / 2.54;
/// The editor lays out its text at 96 pixels to the inch.
constexpr double editorPixelsPerCentimetre = 96 / 2.54;

/// Text without a colour of its own prints black, whatever the desktop's colours.
void inkUncolouredText(QTextDocument& document) {
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (piece.charFormat().hasProperty(QTextFormat::ForegroundBrush)) continue;
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            // Holds only the foreground, so merging it leaves fonts and sizes alone.
            QTextCharFormat black;
            black.setForeground(Qt::black);
            cursor.mergeCharFormat(black);
        }
}

}  // namespace

Printout notesPrintout(std::shared_ptr<const QTextDocument> notes) {
    return [notes](PrintJob& job) {
        const Page page = job.newPage({Strings(27400)});  // Notes
        // Where the notes print on the page, in twips.
        const QRectF room(1500 / twipsPerCentimetre, 3000 / twipsPerCentimetre, 10000 / twipsPerCentimetre,
                          22000 / twipsPerCentimetre);
        const QRectF place = room.intersected(page.body());
        // The titled page already exists here, so empty notes still give a page.
        if (place.isEmpty() || notes->isEmpty()) return;

        const std::unique_ptr<QTextDocument> laid(notes->clone());
        laid->setDocumentMargin(0);
        laid->setTextWidth(place.width() * editorPixelsPerCentimetre);
        inkUncolouredText(*laid);
        const Canvas& canvas = page.canvas();
        const QRectF pixels = canvas.mapping().toPixels(place);
        QPainter& painter = canvas.painter();
        painter.save();
        painter.translate(pixels.topLeft());
        // At 600 dots to the inch, 10000 twips span about 4167 pixels against 667 in the layout, a
        // zoom of 6.25.
        const double zoom = pixels.width() / laid->textWidth();
        painter.scale(zoom, zoom);
        // The painter is already scaled, so the clip is in layout units.
        const QRectF clip(QPointF(), pixels.size() / zoom);
        painter.setClipRect(clip);
        laid->drawContents(&painter, clip);
        painter.restore();
    };
}

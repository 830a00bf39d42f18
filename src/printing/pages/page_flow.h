#pragma once

#include <QStringList>

#include "printing/pages/print_job.h"

class QTextDocument;

struct TableColumn {
    QString title;
    double width = 1;  ///< share of the table's width
    Qt::Alignment align = Qt::AlignRight;
};

struct TableRow {
    QStringList cells;
    bool bold = false;
    QColor ground = Qt::transparent;
    QList<QColor> inks;  ///< of the cells' texts, in order; a cell beyond the list in the usual colour
    int boxed = -1;      ///< a cell that stands out in a frame of its own, in bold 12-point type
};

/// Puts headings, paragraphs, tables and pictures under each other, and starts pages as they fill up. For
/// sheets whose length depends on the project.
class PageFlow {
public:
    PageFlow(PrintJob& job, PageHead head) : job_(job), head_(std::move(head)) {}

    /// Stays on the page of what follows it.
    void heading(const QString& text);
    void paragraph(const QString& text, const TextStyle& style = {});
    /// Long texts wrap, and the column titles come again on every page.
    void table(const QList<TableColumn>& columns, const QList<TableRow>& rows, double fontSize = 8.5);
    /// A drawing across the page, `height` cm high.
    void drawing(const Drawing& drawing, double height);
    /// All of a formatted text, over as many pages as it takes.
    void PrintRichText(const QTextDocument& text);
    void space(double height) { y_ += height; }
    void breakPage() { page_.reset(); }

    /// Takes the next `height` cm, on a new page if need be, to be drawn on through `page()`.
    QRectF take(double height);
    const Page& page() const { return *page_; }

private:
    /// Gives true when it had to start a page.
    bool makeRoom(double height);
    double rowHeight(const QList<TableColumn>& columns, const TableRow& row, double fontSize) const;
    void drawRow(const QList<TableColumn>& columns, const TableRow& row, double fontSize,
                 const QColor& ground);

    PrintJob& job_;
    PageHead head_;
    std::optional<Page> page_;
    double y_ = 0;
};

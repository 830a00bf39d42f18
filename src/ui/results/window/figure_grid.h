#pragma once

#include <QTableWidget>
#include <functional>

class QLabel;

struct GridRow {
    enum class Style { Plain, Heading, Total, Aside };

    QStringList cells;  ///< a label, then figures
    Style style = Style::Plain;
    QColor ground = Qt::white;
    QColor ink;                 ///< of the text; the usual text colour when not given
    QStringList tips;           ///< in a box beside the cell under the pointer, cell by cell
    QString help;               ///< gives the row a "?"
    bool helpStaysPut = false;  ///< its help shows where the last one stood
};

/// A compact table of figures to read. Its labels take the spare width.
class FigureGrid : public QTableWidget {
public:
    /// No column of figures is narrower than `leastWidth` pixels.
    explicit FigureGrid(int leastWidth);

    void setRows(const QStringList& headings, const QList<GridRow>& rows);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    /// Every row, without a scroll bar of its own: for a table that scrolls with what stands around it.
    void showWhole();

    /// Shows the help of a row when its "?" is pressed; without it, the help pops up beside the row.
    std::function<void(const GridRow&)> onHelp;
    /// While false, a "?" pressed shows nothing.
    bool helpOffered = true;

protected:
    bool viewportEvent(QEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles) override;

private:
    void setCell(int row, int column, const GridRow& contents, const QString& text);
    void fitColumns();
    void showHelp(int row);
    void showTip(QPoint position);

    int leastWidth_;
    int neededWidth_ = 0;
    bool whole_ = false;
    QStringList headings_;
    QList<GridRow> rows_;
    QLabel* tip_;  ///< the figure under the pointer, beside its cell
};

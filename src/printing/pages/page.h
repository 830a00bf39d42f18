#pragma once

#include "printing/canvas/canvas.h"

enum class Frame { None = 0, Single = 1, Double = 2 };

struct CellStyle {
    double size = 9;  ///< points; a text too wide for its cell gets a smaller size
    bool bold = false;
    bool italic = false;
    Frame frame = Frame::Single;
    /// Where a label box or text box puts its text across the cell: at its start, or at its right edge or in
    /// its middle for the sheets that lay their figures out so.
    Qt::Alignment align = Qt::AlignLeft;
    double lineWidth = 1;  ///< in hairlines
    bool struck = false;
    QString family;             ///< empty for the printing font
    QColor colour = Qt::black;  ///< of the text; grey for a greyed box
};

/// One sheet of paper, drawn on in centimetres from the top left corner of the logical page. Cells are kept
/// inside the usable area.
class Page {
public:
    Page(const Canvas& centimetres, const QRectF& usable)
        : canvas_(centimetres), counting_(centimetres), usable_(usable) {}

    /// The page in centimetres, for lines and free text. `canvas().part(rect)` takes a chart or a drawing.
    const Canvas& canvas() const { return counting_; }
    /// From now on each cell and box, all but the check boxes, and each text written on `canvas()` calls
    /// `step` once: a print run's step bar counts them. `step` must outlive the page.
    void countItems(const std::function<void()>* step);
    const QRectF& usable() const { return usable_; }
    /// What the page frame leaves for the sheet's own content.
    const QRectF& body() const { return body_; }
    void setBody(const QRectF& body) { body_ = body; }

    /// A label followed directly by a value, each in its own font. The label's style gives the frame.
    void PrintCell(const QString& label, const QString& value, const QRectF& cell,
                   const CellStyle& labelStyle = {}, const CellStyle& valueStyle = {}) const;
    /// "label : value", or the label alone, on a white ground when it is framed.
    void PrintLabelBoxFilled(const QString& label, const QString& value, const QRectF& cell,
                             const CellStyle& style = {}) const;
    void PrintLabelBoxFilled(const QString& text, const QRectF& cell, const CellStyle& style = {}) const {
        PrintLabelBoxFilled(text, {}, cell, style);
    }
    /// The same over whatever is there already.
    void PrintLabelBox(const QString& label, const QString& value, const QRectF& cell,
                       const CellStyle& style = {}) const;
    /// A text without frame lines; the frame style only says how much is cleared behind it.
    void PrintTextBox(const QString& text, const QRectF& cell, const CellStyle& style = {}) const;
    /// The size, in points, at which the cells print `text`: the style's, or smaller where it is too wide.
    double fittingSize(const QString& text, const QRectF& cell, const CellStyle& style = {}) const;
    void PrintCheckBox(bool ticked, const QString& label, const QString& value, const QRectF& cell,
                       const CellStyle& style = {}) const;
    /// One of a set of options, one of which is chosen: a ring, with a dot in it for the chosen one, and the
    /// texts right of it as a check box has them.
    void PrintOptionBox(bool chosen, const QString& label, const QString& value, const QRectF& cell,
                        const CellStyle& style = {}) const;
    /// A drawing that is designed for `size` pixels, enlarged or reduced to `place`. A place without height
    /// gets the drawing's proportions. Gives the place that it took. Every printout gives the width, so a
    /// place without one, which would print the drawing at its own size, is not provided for; and painting
    /// on a page cannot fail halfway, so nothing here has an error to tell.
    QRectF PrintPictureBox(const Drawing& drawing, QSizeF size, QRectF place) const;
    /// `picture` far off the paper, its top-left corner at (100000, -20000) of the page's coordinates, and
    /// the marker "Zedededodovuro" at (100000, -25000): a way to try a printer without anything showing.
    void PrintPicture(const QImage& picture) const;

private:
    QRectF inside(const QRectF& cell) const;
    void ground(const QRectF& cell, Frame frame) const;
    void outline(const QRectF& cell, const CellStyle& style) const;
    /// The text shrinks a point at a time down to `smallest` points, and no further, until `measuredText`
    /// (the text itself when empty) is narrower than `fitWidth` (the cell's width when 0); from its size in
    /// whole points unless `whole` is false. It stands the width of an "O" in from the cell's left side.
    void fittedText(const QString& text, const QRectF& cell, const CellStyle& style, double smallest = 2,
                    const QString& measuredText = {}, bool whole = true, double fitWidth = 0) const;
    /// The texts of a check or option box, right of its mark.
    void markedText(const QString& label, const QString& value, const QRectF& cell,
                    const CellStyle& style) const;

    void step() const {
        if (step_) (*step_)();
    }

    Canvas canvas_;    ///< for the cells' own texts, which count with their cell
    Canvas counting_;  ///< the same, counting each text
    const std::function<void()>* step_ = nullptr;
    QRectF usable_;
    QRectF body_;
};

/// Width of the thinnest line on paper, in pixels.
inline constexpr double hairline = 0.5;

/// A cell's value set off from its label by a blank, since the value follows the label directly; nothing
/// where there is no value.
inline QString spaced(const QString& value) { return value.isEmpty() ? value : ' ' + value; }

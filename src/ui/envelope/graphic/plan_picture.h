#pragma once

// The lot seen from above, with the drawn bodies on it. Metres on the lot, y pointing up the screen.

#include <QElapsedTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "project/envelope/graphic/graphic_model.h"

/// The colours of a body's sides 1 to 4, as everywhere in the editor.
QColor bodySideColour(int side);

/// The part of the lot that the picture shows. Fitted, the whole lot, its proportions kept. Filled, the lot
/// at the picture's proportions: its relatively shorter direction across the whole picture, and the rest of
/// the other direction reached by scrolling.
struct PlotView {
    bool fill = false;
    std::int16_t ScrollDirectionX = 0;  ///< filled: 1 when the view moves east–west, 0 when north–south
    float ScrollValue = 0;              ///< filled: the largest offset that the lot leaves, m
    int scrollMaximum = 0;              ///< the scroll bar's largest value: the offset in whole metres
    int scroll = 0;                     ///< the offset shown, whole metres, 0 to `scrollMaximum`
    QRectF shown;  ///< the part of the lot shown, m: x and y of its south-west corner, its width and length
};
/// The view of the lot in a picture area of the given size (any unit) at a scroll offset in whole metres.
PlotView plotView(const BuildingLot& lot, QSizeF area, bool fill, int scroll);

class PlanPicture : public QWidget {
public:
    explicit PlanPicture(const QH5ArchFile& model, QWidget* parent = nullptr);

    /// The body shown with its handles; 0 for none. A press on the picture picks a body for the mouse to
    /// change; letting it go leaves the picture waiting for a press, which first only ends the picking.
    void setSelected(int body);
    int selected() const { return selected_; }
    /// Shows a body with its handles, picked for the mouse to change as a press on it picks it.
    void pickUp(int body);
    /// The outer outline of the lowest storey band, drawn over the bodies.
    void setOutline(std::vector<std::array<float, 4>> segments);
    /// Thin black lines over the plan, such as the axes through the middle that a turn went round, m.
    void setGuides(std::vector<std::array<float, 4>> lines);
    const std::vector<std::array<float, 4>>& guides() const { return guides_; }
    /// Fills the picture with the lot and shows the part of it that the offset (m) reaches, or fits it whole.
    void setView(bool fill, int scroll);
    PlotView view() const;

    /// The picture has changed its size, so that the view may reach further or less far.
    std::function<void()> resized;

    /// A body picked by the mouse: its number, or 0 when a press lets the picked one go.
    std::function<void(int body)> picked;
    /// A body dragged by its handles; it comes, rounded, once the button is let go, and is then let go.
    std::function<void(int body, const CubeClass& changed)> reshaped;
    /// The property menu asked for on a body, at a point of the screen.
    std::function<void(int body, QPoint global)> menuAsked;
    /// The menu asked for beside every body: the list of them is wanted.
    std::function<void()> listAsked;
    /// Any press of a button on the picture, before what it does.
    std::function<void()> pressed;

    /// Where a body's menu of the given size goes for a press at a pixel: there, but moved up to lie a half
    /// of its height above the lot's south edge where it would reach below it, and left to end at the
    /// picture's right edge where it would pass it.
    QPoint menuCorner(QPointF press, QSize menu) const;
    /// Whether the pointer has gone more than 20 m of the lot beyond the menu shown at `menu` (pixels).
    bool farFromMenu(QPointF pointer, QRect menu) const;

    /// Between the widget and the lot.
    QPointF toLot(QPointF pixel) const;
    QPointF toPixel(double x, double y) const;
    /// The first body whose box, widened by the radius of its handles when it was last drawn with them, holds
    /// the point; 0 for none. A body never drawn with its handles is hit only inside its box.
    int bodyAt(QPointF lot) const;
    /// The body whose centre lies nearest to the point, the lower number of equally near ones; 0 for none.
    int nearestBody(QPointF lot) const;

    /// What a press on the chosen body holds: its centre, the middle of side 1 to 4 (north, east, south and
    /// west before it is turned), its inside, the ring that it turns by, or nothing.
    enum class Handle { None, Centre, Side1, Side2, Side3, Side4, Inside, Ring };
    Handle handleAt(QPointF lot) const;
    /// The pointer over a handle of a body turned by `angle` degrees: it shows which way the handle moves.
    static Qt::CursorShape handleCursor(Handle handle, float angle);
    /// The body as a drag on a handle leaves it, rounded as the release stores it. `from` is where the button
    /// went down, but for the ring the pointer's place at the drag's first step.
    static CubeClass dragged(const CubeClass& body, Handle handle, QPointF from, QPointF to);
    /// The handles' radius, m: about 50 twips of the screen.
    double handleRadius() const;
    /// The radius of a body's handles when it was last drawn with them, m; 0 before that.
    double handleRadiusOf(int body) const;
    /// A body has been taken out and the later ones have moved down a place, with what they keep.
    void removedBody(int body);
    /// Other bodies have taken the place of all of them.
    void replacedBodies();

    QSize sizeHint() const override { return {640, 420}; }
    QSize minimumSizeHint() const override { return {320, 220}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double scale() const;
    QPointF origin() const;  ///< where on the widget the lot's (0, 0) lies
    void drawBody(QPainter& painter, const CubeClass& body, bool chosen, bool black = false) const;
    void keepHandleRadius(int body) const;

    const QH5ArchFile& model_;
    int selected_ = 0;
    bool fill_ = false;
    int scroll_ = 0;
    std::vector<std::array<float, 4>> outline_;
    std::vector<std::array<float, 4>> guides_;

    bool pickedMode_ = false;      ///< a body has been picked for the mouse to change
    Handle hover_ = Handle::None;  ///< under the pointer at its last move without a button: what a drag holds
    bool moved_ = false;           ///< the pointer has moved with the left button held since it went down
    QPointF grip_;                 ///< where the button went down
    std::optional<QPointF> turnFrom_;  ///< where a turning drag took its first step
    QElapsedTimer sideStep_;          ///< since the last step of a side, which are taken at most every 300 ms
    std::optional<CubeClass> shape_;  ///< the picked body as the drag has it so far
    mutable std::vector<double> handleRadii_;  ///< by body: its handles' radius when last drawn with them, m
};

/// The whole lot in small, with its bodies and, framed in red, the part that the picture shows.
class PlotOverview : public QWidget {
public:
    PlotOverview(const QH5ArchFile& model, const PlanPicture& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QH5ArchFile& model_;
    const PlanPicture& picture_;
};

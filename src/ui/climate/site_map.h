#pragma once

#include <optional>

#include "ui/kit/canvas_view.h"

/// A map with a dot for each site. Points are degrees east (x) and north (y).
class SiteMap : public CanvasView {
public:
    enum class Country { Sweden, Estonia };
    struct Label {
        QPointF place;
        QString text;
    };

    SiteMap();

    void setCountry(Country country);
    Country country() const { return country_; }
    void setSites(const QList<QPointF>& sites);
    /// Colours the land around each of the sites by its zone, and explains the colours.
    void setZones(const QList<int>& zones);
    void setChosen(std::optional<Label> chosen);
    void setHovered(std::optional<Label> hovered);
    /// A name in a white box a degree from its place: below it from 60° N, above it further south; to its
    /// left from 20° E, to its right further west.
    void setNote(std::optional<Label> note);

    /// Between the widget's pixels and degrees.
    Mapping mapping() const;

    bool sitesShown = true;         ///< otherwise the sites only give the zones their places
    bool zoneBordersShown = false;  ///< a line where two zones meet
    bool paleZones = true;          ///< the zones in a paler shade of their colours, as a background
    /// The chosen place is a red disc in a white ring, a degree of longitude across, without its name.
    bool targetMark = false;
    /// Sites as dots 0.2 degrees of longitude across and the chosen one a yellow disc of 0.5 without its
    /// name; the pointer read out in the top left corner, on the map of Sweden in the climate files' sign
    /// (east negative).
    bool degreeMarks = false;
    double chosenRadius = 0.5;  ///< with degree marks, in degrees of longitude
    bool pointerShown = true;   ///< the position under the pointer read out on the map

    std::function<void(QPointF)> onClick;
    /// Gets nothing when the pointer leaves.
    std::function<void(std::optional<QPointF>)> onHover;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Scale scaleFor(QSizeF size) const;
    void draw(const Canvas& canvas) const;
    void drawLand(const Canvas& map) const;

    Country country_ = Country::Sweden;
    QList<QPolygonF> outline_;
    QList<QPointF> sites_;
    QList<std::pair<QPolygonF, int>> zones_;
    QList<QLineF> zoneBorders_;
    std::optional<Label> chosen_;
    std::optional<Label> hovered_;
    std::optional<Label> note_;
    std::optional<QPointF> pointer_;
};

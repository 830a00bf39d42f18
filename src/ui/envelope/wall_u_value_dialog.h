#pragma once

#include "project/envelope/layers/wall_sketch.h"
#include "ui/kit/dialog.h"

/// A wall sketched as layers split into parts, and a list of wall elements whose U-values give an
/// area-weighted mean. It reads nothing from the project and gives nothing back.
class WallUValueDialog : public Dialog {
public:
    explicit WallUValueDialog(QWidget* parent);

    const WallSketch& sketch() const { return sketch_; }
    /// The layer and part under the mouse, if any.
    std::optional<std::pair<int, int>> marked() const { return marked_; }
    void pointAt(QPointF sketchPoint);

private:
    void addSketch(Form form);
    void addElements(Form form);
    WallElement& element() { return sketch_.elements.at(static_cast<std::size_t>(current_)); }

    WallSketch sketch_;
    double layerCount_ = 0;
    std::optional<std::pair<int, int>> marked_;
    int current_ = 0;         ///< the element being edited
    bool meanShown_ = false;  ///< the mean U-value has been worked out once
};

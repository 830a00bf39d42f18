#pragma once

#include <QDialog>
#include <functional>

struct DurationDiagramSettings;

/// Marks one of the five areas of the climate-control diagram in the results window: each choice draws it
/// anew at once, and closing draws it without a mark.
class IndoorAreaChooser : public QDialog {
public:
    /// `redraw` draws the results window's diagrams as `settings` say.
    IndoorAreaChooser(DurationDiagramSettings& settings, std::function<void()> redraw, QWidget* parent);

    void done(int result) override;

private:
    DurationDiagramSettings& settings_;
    std::function<void()> redraw_;
};

#pragma once

class QWidget;

/// A window that shows the open project's figures and stays open beside the main window. It changes nothing,
/// and draws again at every change of the project, also when another project takes the open one's place.
class RunView {
public:
    virtual ~RunView() = default;
    /// Shows the workspace's run as it now stands.
    virtual void showRun() = 0;
};

/// Has every open run view among the windows of `owner` show the latest run.
void showRunInViews(QWidget& owner);

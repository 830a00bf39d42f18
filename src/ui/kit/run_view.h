#pragma once

class QWidget;

/// What the windows beside the main window are told of a change of the open project: an edit of it, another
/// project in its place (New, Open), or an earlier state of it back (Undo and the restores into it).
enum class ProjectChange { Edited, Replaced, Restored };

/// A window that shows the open project's figures and stays open beside the main window. It changes nothing,
/// and draws again at every change of the project, also when another project takes the open one's place.
class RunView {
public:
    virtual ~RunView() = default;
    /// Shows the workspace's run as it now stands, after `change`: what a view chose of another project
    /// goes with it.
    virtual void showRun(ProjectChange change) = 0;
};

/// Has every open run view among the windows of `owner` show the latest run, after `change`.
void showRunInViews(QWidget& owner, ProjectChange change = ProjectChange::Edited);

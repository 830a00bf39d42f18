#pragma once

#include <QString>
#include <memory>

#include "exchange/reports/report_definition.h"
#include "exchange/reports/report_values.h"
#include "printing/charts/chart.h"

class Workspace;

/// What the report window and its panels share: the definition being edited, the catalogue over the open
/// project and the value memory.
struct ReportSession {
    explicit ReportSession(Workspace& workspace);

    Workspace& workspace;
    ReportDefinition definition;
    QChar SplitSign = u'¤';  ///< separates the fields of the definition file
    DataContainer catalogue;
    ReportValues values{definition, catalogue};
    bool saveAllowed = true;  ///< no text of the definition holds the split sign

    /// Points the catalogue at the open project and its latest run.
    void follow();
    /// Free text n of the definition, from 1; empty for any number it has no text for.
    QString freeText(int n) const;
    /// The folder of the report definitions and chart definitions.
    QString reportFolder() const;
    /// The shipped definitions' folder in the program folder.
    static QString shippedFolder();
    /// The template's full path; a relative one lies beside the definition file.
    QString templatePath() const;
    QString definitionFolder;  ///< where the current definition was read from
    /// Where the project-file dialog opens: nothing until a definition was saved, then the report folder.
    QString dialogFolder;
    /// The text of the diagram panel's name box, which stays from one opening of the panel to the next.
    QString diagramName;
    /// What the variable panel's lists and name box showed when it last closed: Add opens it on them again.
    struct VariablePanel {
        int group = -1, subgroup = -1, variable = -1;  ///< rows, -1 none
        QString name;
        bool operator==(const VariablePanel&) const = default;
    } variablePanel;
    /// The chart last drawn for the report, made anew each time the window is shown.
    Chart chart;
    /// The text file that "Print all" writes every variable to, the same each time: "av.txt" in the user's
    /// documents. It was the root of the system drive, which is closed to users here.
    QString variableDumpPath;
};

class QWidget;

/// Asks for a project file, and moves the project folder to its folder; nothing when none was chosen.
QString chooseProjectFile(ReportSession& session, QWidget* parent);

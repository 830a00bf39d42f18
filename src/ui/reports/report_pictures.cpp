#include "ui/reports/report_pictures.h"

#include <QBuffer>
#include <QPainter>

#include "core/messages.h"
#include "core/settings/program_settings.h"
#include "core/texts.h"
#include "exchange/report_document.h"
#include "platform/paths.h"
#include "printing/canvas/canvas.h"
#include "printing/chart_files/chart_definition.h"
#include "printing/chart_files/file_reader.h"
#include "printing/charts/draw_chart.h"
#include "printing/charts/graph.h"
#include "printing/charts/legend_templates.h"
#include "printing/results/result_charts.h"
#include "results/figures/run_store.h"
#include "ui/reports/word_drawing.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double pixelsPerPoint = 2;  ///< pictures at 144 dots an inch

/// The picture as PNG bytes, marked with its resolution. It is painted at the screen's, so that font sizes in
/// points come out as they do on the canvas.
QByteArray pngOf(QImage image) {
    image.setDotsPerMeterX(qRound(pixelsPerPoint * 72 / 0.0254));
    image.setDotsPerMeterY(qRound(pixelsPerPoint * 72 / 0.0254));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage blankImage(QSizeF points) {
    QImage image(std::max(1, qRound(points.width() * pixelsPerPoint)),
                 std::max(1, qRound(points.height() * pixelsPerPoint)), QImage::Format_ARGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

Chart diagramChart(const ReportDefinition& definition, const ReportDiagram& diagram, const BarData& data,
                   DataContainer& catalogue) {
    Chart chart;
    chart.title = diagram.MallNameGraph;
    const int bars = int(data.values.size()) - 1;
    const int levels = bars > 0 ? int(data.values[1].size()) - 1 : 0;
    for (int s = 1; s <= bars; ++s)
        chart.categories << (data.labels[s].isEmpty() ? QString::number(s) : data.labels[s]);
    // Each piece of a bar is a series of its own, so that every level keeps its colour and its text.
    for (int s = 1; s <= bars; ++s)
        for (int l = 1; l <= levels; ++l) {
            BarSeries series;
            for (int other = 1; other <= bars; ++other)
                series.values << (other == s ? data.values[s][l] : 0.0);
            series.name =
                data.texts[s][l].isEmpty() ? diagram.levels[s - 1][l - 1].LevelRef : data.texts[s][l];
            series.fill = {colourFromNumber(data.colours[s][l])};
            chart.bars << series;
        }
    // The value axis carries the unit of the first level's variable; the levels' own texts name them.
    const int first = GetMyLevelRef(definition, diagram, 1, 1);
    if (first >= 1 && first <= int(definition.variables.size())) {
        const TemplateVariable& v = definition.variables[first - 1];
        chart.y.title = catalogue.FSort(v.NrVariable, parametersOf(v.CodeVariable));
    }
    chart.y.fromZero = true;
    return chart;
}

QByteArray chartPng(const Chart& chart, QSizeF points) {
    QImage image = blankImage(points);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    const Canvas canvas(painter, QRectF(QPointF(0, 0), points));
    drawChart(canvas, chart);
    painter.end();
    return pngOf(image);
}

QByteArray builtInDiagramPng(const QString& type, QSizeF points, int fontSize, const QString& fontName) {
    QImage image = blankImage(points);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixelsPerPoint, pixelsPerPoint);
    const QRectF picture(QPointF(0, 0), points);
    // The diagram is one picture, so its value labels, legend and names must stand inside it: the axes are
    // drawn within an inset of the placeholder, not on its edges, where those texts would be cut off.
    WordDrawing drawing(painter, picture.adjusted(30, 10, -10, -20), picture);
    drawing.LabelFontSize = fontSize;
    drawing.LabelFontName = fontName;
    if (type == builtInGraphTypes().value(0)) drawing.ComparEkonomi_2();
    painter.end();
    return pngOf(image);
}

namespace {

/// Messages that nobody reads, for callers that want none.
struct Unheard : Messages {
    void inform(const QString&) override {}
    void warn(const QString&) override {}
    bool askYesNo(const QString&) override { return false; }
    Answer askYesNoCancel(const QString&) override { return Answer::Cancel; }
    std::optional<int> choose(const QString&, const QStringList&, int) override { return std::nullopt; }
};

/// A chart of a report is a file of the report's folder, named by its definition: so that a definition from
/// elsewhere cannot make the report read other files, only the name counts.
QString chartPath(const QString& folder, const QString& name) { return resolvePath(folder, namePart(name)); }

}  // namespace

bool SetDataToGraph(const QString& folder, const QString& file, FileReader& reader, Graph& graph,
                    Legends& legends, const ReportDefinition& definition, ReportValues& values,
                    Messages& messages) {
    if (!loadChartDefinition(chartPath(folder, file), reader, graph, legends, messages)) return false;
    // The file slots as the file list names them: the reference object, its economy reference, then the
    // further files, each with the values received for it.
    const int further = int(definition.RefFiles.size());
    auto setOf = [](int slot) { return slot == 0 ? 0 : slot == 1 ? -1 : slot - 1; };
    const int count = std::min<int>(int(definition.variables.size()), 99);
    const int lastSlot = std::min(further + 1, 32);
    for (int v = 1; v <= count; ++v) {
        graph.SetVariablelistData(v, definition.variables[v - 1].MallName);
        graph.SetNameVariable(v, definition.variables[v - 1].Description);
        for (int slot = 0; slot <= lastSlot; ++slot)
            graph.SetVariableValue(v, slot, values.ValueText(v, setOf(slot)));
        for (int l = 0; l < further; ++l) graph.SetFileData(v, l + 2, u"FileInfoText(%1,%2)"_s.arg(v).arg(l));
    }
    for (int row = -7; row <= -1; ++row)
        for (int slot = 0; slot <= lastSlot; ++slot)
            graph.SetVariableValue(row, slot, values.ValueText(row, setOf(slot)));
    if (definition.RefFileOption == 1) {
        graph.SetFilelistData(0, Strings(30396));  // Reference file
        graph.SetFilelistData(1, Strings(31803));  // Reference file in Economy
    } else {
        graph.SetFilelistData(0, definition.ReferenceFile);
        graph.SetFilelistData(1, Strings(31804).arg(definition.ReferenceFile));  // Economy reference of
    }
    for (int l = 1; l <= std::min(further, 31); ++l) graph.SetFilelistData(l + 1, definition.RefFiles[l - 1]);
    graph.SetFileParameterData(0, Strings(31805));  // Use the text below
    graph.SetFileParameterData(1, Strings(31806));  // File name
    for (int i = 1; i <= 7; ++i)
        graph.SetFileParameterData(i + 1, Strings(31807).arg(values.catalogue().Name(i)));  // File's
    return true;
}

Chart reportDiagramChart(const ReportDefinition& definition, const ReportDiagram& diagram,
                         ReportValues& values, const QString& folder, Messages& messages) {
    if (!diagram.NameGraph.isEmpty()) {
        FileReader reader;
        Graph graph;
        Legends legends;
        // A chart definition that has gone is told of; the chart is then read from the nothing that was.
        if (!SetDataToGraph(folder, diagram.NameGraph, reader, graph, legends, definition, values,
                            messages)) {
            graph.load(chartSplitSign, reader);
            legends.load(chartSplitSign, reader);
        }
        ChartControl control;
        graph.DrawGraph(control, legends, messages);
        return control.chart;
    }
    // Bars of further files show the received values only when the user says so.
    const bool received = showsFurtherFiles(diagram) && messages.askYesNoPlainly(Strings(22453));
    const BarData data = MultiGetdata(definition, diagram, values, received);
    return diagramChart(definition, diagram, data, values.catalogue());
}

void fillReport(const ReportDefinition& definition, ReportValues& values, int nrOfFiles,
                const QString& templatePath, const QString& outputPath, const QString& chartFolder,
                Messages* messages, Chart* lastChart) {
    Unheard unheard;
    Messages& told = messages ? *messages : unheard;
    ReportDocument document(templatePath);
    QStringList names;
    for (const TemplateVariable& v : definition.variables) names << v.MallName;
    const int variables = int(names.size());
    for (const Equation& e : definition.equations) names << e.Name;
    document.Replacw(reportReplacements(
        names,
        [&](int name, int file) {
            return name < variables ? values.ValueText(name + 1, file)
                                    : values.EquationValueText(name - variables + 1, file);
        },
        nrOfFiles));
    for (const ReportDiagram& diagram : definition.diagrams) {
        const Chart chart = reportDiagramChart(definition, diagram, values, chartFolder, told);
        document.ReplaceDiagram(
            diagram.MallNameGraph, [&](QSizeF points) { return chartPng(chart, points); }, {425, 255},
            messages);
        if (lastChart) *lastChart = chart;
    }
    document.SaveReport(outputPath);
}

void checkDiagrams(const QString& templatePath, const QString& outputPath, const QStringList& templateNames,
                   const QStringList& graphNames, Messages* messages) {
    ReportDocument document(templatePath);
    int fontSize = 0;
    QString fontName;
    QStringList drawn;
    for (const Placeholder& shape : document.placeholders()) {
        const PlaceholderSettings settings = readPlaceholder(shape, false, fontSize, fontName);
        fontSize = settings.fontSize;
        fontName = settings.fontName;
        if (messages)
            for (const QString& fault : settings.faults) messages->informPlainly(fault);
        QString type;
        for (int k = 0; k < templateNames.size(); ++k)
            if (templateNames[k].toLower() == settings.identity) type = graphNames.value(k);
        if (type.isEmpty()) {
            if (messages) messages->informPlainly(Strings(31809).arg(settings.identity));  // Unknown identity
        } else if (!builtInGraphTypes().contains(type)) {
            if (messages) messages->informPlainly(Strings(31810).arg(type));  // Unknown graph type
        } else if (!drawn.contains(settings.identity)) {
            drawn << settings.identity;  // every placeholder of that identity gets its picture at once
            document.ReplaceDiagram(settings.identity, [&](QSizeF points) {
                return builtInDiagramPng(type, points, fontSize, fontName);
            });
        }
    }
    document.SaveReport(outputPath);
}

void makePictureReport(const Project& project, const ProgramSettings& settings, const QString& templatePath,
                       const QString& outputPath) {
    ReportDocument document(templatePath);
    const Chart chart = runsChart(shownRuns(project), figureKindOf(settings.results), settings);
    const QSizeF size{425, 255};
    document.pasteAtFirstParagraph(chartPng(chart, size), {size.width(), size.height() / 2});
    document.SaveReport(outputPath);
}

#include "ui/reports/report_pictures.h"

#include <QBuffer>
#include <QPainter>

#include "core/messages.h"
#include "core/settings/program_settings.h"
#include "exchange/report_document.h"
#include "printing/canvas/canvas.h"
#include "printing/charts/draw_chart.h"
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
    WordDrawing drawing(painter, QRectF(QPointF(0, 0), points).adjusted(30, 10, -10, -20), true);
    drawing.LabelFontSize = fontSize;
    drawing.LabelFontName = fontName;
    if (type == builtInGraphTypes().value(0)) drawing.ComparEkonomi_2();
    painter.end();
    return pngOf(image);
}

QImage barPreview(const BarData& data, const ReportDiagram& diagram, int size) {
    // The preview's square of 1000 units, with room at the left for the axis labels and at the right for the
    // legend's texts, which begin at its edge.
    const double unit = size / 1100.0;
    QImage image(qRound(1500 * unit), size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(unit, unit);
    painter.translate(80, 50);
    WordDrawing drawing(painter, {0, 0, 1000, 1000}, false);
    drawing.LabelFontSize = 30;
    double maxY = diagram.Yax[0] > 0 ? diagram.Yax[0] : 100;
    double width = 100;
    std::vector<std::vector<QString>> texts(diagram.NrOfLevelsv + 1,
                                            std::vector<QString>(diagram.NrOfStapesv + 1));
    std::vector<std::vector<int>> colours(texts.size(), std::vector<int>(diagram.NrOfStapesv + 1));
    std::vector<std::vector<double>> values(texts.size(), std::vector<double>(diagram.NrOfStapesv + 1));
    double highest = 0;
    for (std::size_t s = 1; s < data.values.size(); ++s) {
        double sum = 0;
        for (std::size_t l = 1; l < data.values[s].size() && l < texts.size(); ++l) {
            texts[l][s] = data.texts[s][l];
            colours[l][s] = data.colours[s][l];
            values[l][s] = data.values[s][l];
            sum += data.values[s][l];
        }
        highest = std::max(highest, sum);
    }
    if (highest > maxY) maxY = highest;
    drawing.Staple_1(true, maxY, width, diagram.NrOfStapesv, diagram.NrOfLevelsv, texts, colours, values);
    painter.end();
    return image;
}

void fillReport(const ReportDefinition& definition, ReportValues& values, int nrOfFiles,
                const QString& templatePath, const QString& outputPath, Messages* messages) {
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
        const BarData data = MultiGetdata(definition, diagram, values, true);
        const Chart chart = diagramChart(definition, diagram, data, values.catalogue());
        document.ReplaceDiagram(
            diagram.MallNameGraph, [&](QSizeF points) { return chartPng(chart, points); }, {425, 255},
            messages);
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
            for (const QString& fault : settings.faults)
                messages->inform(u"Error in def of diagram "_s + settings.identity + u" Correct this =>"_s +
                                 fault);
        QString type;
        for (int k = 0; k < templateNames.size(); ++k)
            if (templateNames[k].toLower() == settings.identity) type = graphNames.value(k);
        if (type.isEmpty()) {
            if (messages) messages->inform(u"Unknowen identity ("_s + settings.identity + u')');
        } else if (!builtInGraphTypes().contains(type)) {
            if (messages) messages->inform(u"Unknowen graph type ("_s + type + u')');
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

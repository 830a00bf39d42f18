/*
 * Keeps a numbered set of legend templates and puts one of them onto a chart. Each field has its
 * own array, and one index picks the same template in all of them: templates stand at 1 to Count,
 * slot 0 holds a working copy. The public accessors read index 0 as the present template, while
 * the copying and editing methods take it as slot 0 itself. ViewToEdit hands a template out as
 * text and flags, and GetDataFromEdit takes it back. SetToChartA finds a template by name, and
 * SetToChart merges it into the chart's legend layout.
 */
#include "printing/charts/legend_templates.h"

#include "core/messages.h"
#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "printing/charts/chart.h"
#include "printing/charts/graph.h"

namespace {

/// The positions of the lists as the chart's own settings.
std::optional<LegendPlace> placeOf(int position) {
    using enum LegendPlace;
    // Position 3 has to stay Custom: SetToChart tests for that number before it works out the
    // rectangle.
    static const std::array places{Bottom, BottomLeft, BottomRight, Custom,  Left,
                                   Right,  Top,        TopLeft,     TopRight};
    if (position < 0 || position >= int(places.size())) return std::nullopt;
    return places[position];
}

// Gives nothing for a position outside the list, such as the dialog's -1; SetToChart then leaves
// the chart's own alignment as it was. verticalOf and placeOf follow the same rule.
std::optional<Qt::Alignment> horizontalOf(int position) {
    switch (position) {
        case 0: return Qt::AlignHCenter;
        case 1: return Qt::AlignJustify;
        case 2: return Qt::AlignLeft;  // flush: against the start of the line
        case 3: return Qt::AlignLeft;
        case 4: return Qt::AlignRight;
        default: return std::nullopt;
    }
}

std::optional<Qt::Alignment> verticalOf(int position) {
    switch (position) {
        case 0: return Qt::AlignBottom;
        case 1: return Qt::AlignVCenter;
        case 2: return Qt::AlignTop;
        default: return std::nullopt;
    }
}

QString tenths(double value) { return formatNumber(value, u"0.0"); }

}  // namespace

QStringList legendHorzAlignmentNames() { return numberedTexts(30021, 30025); }
QStringList legendOrientationNames() { return numberedTexts(30026, 30029); }
QStringList legendVertAlignmentNames() { return numberedTexts(30030, 30032); }
QStringList legendLocationNames() { return numberedTexts(30033, 30041); }

Legends::Legends() {
    for (int slot : {0, 1}) {
        Name_[slot] = "Standard";
        FontName_[slot] = "Arial";
        Fontsize_[slot] = 14;
        Scales_[slot] = {0, 0, 0, 6000, 2000};
    }
}

void Legends::ChckIndex(int& Index) const {
    if (Index <= 0 || Index >= 65) Index = Present >= 1 && Present <= most ? Present : 1;
}

// Each accessor gives a reference, so assigning to it changes the template. ChckIndex runs first:
// with Present at 3, Name() and Name(70) both reach template 3, and slot 0 cannot be reached here.
#define QH5_TEMPLATE_SLOT(Type, Field) \
    Type& Legends::Field(int Index) {  \
        ChckIndex(Index);              \
        return Field##_[Index];        \
    }
QH5_TEMPLATE_SLOT(QString, Name)
QH5_TEMPLATE_SLOT(QString, FontName)
QH5_TEMPLATE_SLOT(float, Fontsize)
QH5_TEMPLATE_SLOT(std::int32_t, FontEffekt)
QH5_TEMPLATE_SLOT(std::int32_t, FontColor)
QH5_TEMPLATE_SLOT(std::int32_t, FontStyle)
QH5_TEMPLATE_SLOT(std::int32_t, HorzAlignment)
QH5_TEMPLATE_SLOT(std::int32_t, Orientation)
QH5_TEMPLATE_SLOT(std::int32_t, VertAlignment)
QH5_TEMPLATE_SLOT(std::int32_t, WordWrap)
QH5_TEMPLATE_SLOT(std::int32_t, LocationType)
QH5_TEMPLATE_SLOT(std::int32_t, Background)
QH5_TEMPLATE_SLOT(std::int32_t, BackgroundColor)
#undef QH5_TEMPLATE_SLOT

float& Legends::Scales(int Sort, int Index) {
    ChckIndex(Index);
    return Scales_[Index][std::clamp(Sort, 1, 4)];
}

// Bit 1 is bold and bit 2 italic, and each switch must leave the other's bit alone: style 3 with
// bold off is 3 & 254 = 2, still italic.
void Legends::FontSetBold(bool on, int Index) {
    FontStyle(Index) = on ? FontStyle(Index) | 1 : FontStyle(Index) & 254;
}
void Legends::FontSetItalic(bool on, int Index) {
    FontStyle(Index) = on ? FontStyle(Index) | 2 : FontStyle(Index) & 253;
}
// 768 is underlined and struck: & 511 takes away 512 and leaves 256, while & 767 in
// FontSetStrikethrue takes away 256 and leaves 512.
void Legends::FontSetUnderline(bool on, int Index) {
    FontEffekt(Index) = on ? FontEffekt(Index) | 512 : FontEffekt(Index) & 511;
}
void Legends::FontSetStrikethrue(bool on, int Index) {
    FontEffekt(Index) = on ? FontEffekt(Index) | 256 : FontEffekt(Index) & 767;
}

void Legends::SetPresent(const QString& LegendName) {
    for (int position = 1; position <= std::min<int>(Count, most); ++position)
        if (Name_[position] == LegendName) {
            Present = static_cast<std::int16_t>(position);
            return;
        }
    Present = 1;
}

QStringList Legends::ListAll() const {
    if (Count <= 0) return {"Standard"};
    QStringList names;
    for (int position = 1; position <= std::min<int>(Count, most); ++position) names << Name_[position];
    return names;
}

// Positions are clamped to 0..65 and not replaced by the present one, which is what lets
// ViewToEdit copy into slot 0.
void Legends::Copyitem(int FromL, int ToL) {
    const int from = slotOf(FromL), to = slotOf(ToL);
    Name_[to] = Name_[from];
    HorzAlignment_[to] = HorzAlignment_[from];
    Orientation_[to] = Orientation_[from];
    VertAlignment_[to] = VertAlignment_[from];
    WordWrap_[to] = WordWrap_[from];
    LocationType_[to] = LocationType_[from];
    FontName_[to] = FontName_[from];
    Fontsize_[to] = Fontsize_[from];
    FontEffekt_[to] = FontEffekt_[from];
    FontColor_[to] = FontColor_[from];
    FontStyle_[to] = FontStyle_[from];
    Scales_[to] = Scales_[from];
}

void Legends::Additem() {
    if (Count >= most) return;
    ++Count;
    // The zero makes ChckIndex choose the present template as the model. With Count 3 and Present
    // 2, template 2 is the source for number 4, named "Legend nr 4".
    int present = 0;
    ChckIndex(present);
    Copyitem(present, Count);
    Name_[Count] = "Legend nr " + QString::number(Count);
    Present = Count;
}

void Legends::SubItem(int Index, Messages& messages) {
    if (Index < 1 || Index > Count) return;
    if (Count == 1) {
        messages.informPlainly(Strings(30138));  // You can't delete the last legend!
        return;
    }
    // Goes upwards so that each template is read before it is overwritten: removing 2 of 4 copies
    // 3 to 2, then 4 to 3.
    for (int position = Index; position <= Count - 1; ++position) Copyitem(position + 1, position);
    --Count;
    // The template that moved into the gap becomes present. After removing the last of 4, Index 4
    // is beyond Count 3, so Present becomes 3.
    Present = static_cast<std::int16_t>(std::min<int>(Index, Count));
}

LegendEdit Legends::ViewToEdit(int StartObject) {
    const int i = slotOf(StartObject);
    // Taken before the dialog can change anything, so that Copyitem(0, i) can bring these values
    // back.
    Copyitem(i, 0);
    LegendEdit edit{Name_[i],          HorzAlignment_[i], Orientation_[i],
                    VertAlignment_[i], LocationType_[i],  WordWrap_[i] != 0};
    for (int k = 0; k < 4; ++k) edit.scales[k] = tenths(Scales_[i][k + 1]);
    edit.fontName = FontName_[i];
    edit.fontSize = tenths(Fontsize_[i]);
    edit.bold = (FontStyle_[i] & 1) != 0;
    edit.italic = (FontStyle_[i] & 2) != 0;
    edit.struck = (FontEffekt_[i] & 256) != 0;
    edit.underline = (FontEffekt_[i] & 512) != 0;
    return edit;
}

void Legends::GetDataFromEdit(const LegendEdit& edit, int StartObject) {
    const int i = slotOf(StartObject);
    Name_[i] = edit.name;
    HorzAlignment_[i] = edit.horzAlignment;
    Orientation_[i] = edit.orientation;
    VertAlignment_[i] = edit.vertAlignment;
    LocationType_[i] = edit.locationType;
    WordWrap_[i] = edit.wordWrap ? 1 : 0;
    for (int k = 0; k < 4; ++k) Scales_[i][k + 1] = static_cast<float>(TextToValue(edit.scales[k]));
    FontName_[i] = edit.fontName;
    Fontsize_[i] = static_cast<float>(TextToValue(edit.fontSize));
    FontStyle_[i] = (edit.bold ? 1 : 0) + (edit.italic ? 2 : 0);
    FontEffekt_[i] = (edit.struck ? 256 : 0) + (edit.underline ? 512 : 0);
}

void Legends::SetToChartA(ChartControl& Chart, const QString& LegendName) {
    if (LegendName.isEmpty()) {
        Chart.chart.legend = false;
        return;
    }
    // A name that no template has selects template 1, so the chart still gets a legend.
    SetPresent(LegendName);
    Chart.chart.legend = true;
    SetToChart(Chart, Present);
}

void Legends::SetToChart(ChartControl& Chart, int StartObject) {
    ::Chart& chart = Chart.chart;
    // Only a negative number stands for the present template; 0 applies the working copy in slot
    // 0.
    const int i = slotOf(StartObject < 0 ? Present : StartObject);
    chart.legend = true;
    // Starts from the chart's present layout, because list positions out of range leave their part
    // of it unchanged.
    LegendLayout layout = chart.legendLayout.value_or(LegendLayout{});
    layout.font = {.family = FontName_[i],
                   .size = Fontsize_[i],
                   .bold = (FontStyle_[i] & 1) != 0,
                   .italic = (FontStyle_[i] & 2) != 0,
                   .underline = (FontEffekt_[i] & 512) != 0,
                   .struck = (FontEffekt_[i] & 256) != 0};
    if (const auto horizontal = horizontalOf(HorzAlignment_[i]))
        layout.align = *horizontal | (layout.align & Qt::AlignVertical_Mask);
    if (const int orientation = Orientation_[i]; orientation >= 0 && orientation <= 3)
        layout.column = orientation == 3;  // vertical: the entries stand under each other
    if (const auto vertical = verticalOf(VertAlignment_[i]))
        layout.align = *vertical | (layout.align & Qt::AlignHorizontal_Mask);
    layout.wrap = WordWrap_[i] != 0;
    if (const auto place = placeOf(LocationType_[i])) layout.place = *place;
    if (LocationType_[i] == 3) {
        // In the chart's units, from its foot.
        const auto& s = Scales_[i];
        // The rectangle is kept as fractions of the chart, with y down from its top. On a chart of
        // 12000 by 8000 units the starting values 0, 0, 6000, 2000 give x 0 to 0.5 and y 0.75 to
        // 1. The minimum of 1 keeps the divisions from zero, and normalized() turns swapped ends
        // round.
        const double width = std::max(1.0, Chart.place.width() * chartUnitsPerPixel);
        const double height = std::max(1.0, Chart.place.height() * chartUnitsPerPixel);
        layout.rect =
            QRectF(QPointF(s[1] / width, 1 - s[4] / height), QPointF(s[3] / width, 1 - s[2] / height))
                .normalized();
    }
    layout.font.colour = colourOfRgb(FontColor_[i]);
    if (Background_[i] != 0)
        layout.ground = colourOfRgb(BackgroundColor_[i]);
    else
        layout.ground.reset();
    chart.legendLayout = layout;
}

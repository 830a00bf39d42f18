#include "ui/loads/schedule/copy_schedule_dialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "core/number_format.h"
#include "core/number_input.h"
#include "core/texts.h"
#include "printing/loads/schedule_graph.h"
#include "ui/kit/canvas_view.h"

namespace {

/// The found schedule as a small graph, its level axis in tenths of the schedule's own top with one decimal,
/// which is the top that the bars are drawn on, a fan's as a load's.
void drawExample(const Canvas& canvas, const Shema* schedule) {
    const Canvas pixels = canvas.inPixels();
    if (!schedule) {
        // No schedule is stored here
        pixels.paragraph(pixels.area(), Strings(16053), {.colour = colours::axis, .align = Qt::AlignCenter});
        return;
    }
    Shema shown = *schedule;
    shown.SetMax();
    const double top = shown.MaxEVärde;
    // A top of 0 is drawn on a thousandth; the labels keep their places in tenths of the height.
    const double axis = std::abs(top) < 0.001 ? 0.001 : top;
    const TextStyle right{.colour = colours::text, .align = Qt::AlignRight | Qt::AlignVCenter};
    const TextStyle below{.colour = colours::text, .align = Qt::AlignHCenter | Qt::AlignTop};
    const double left = pixels.textSize(formatFixed(static_cast<float>(top), 1) + "0").width() + 8;
    const double lineHeight = pixels.textSize("H").height();
    const QRectF area = pixels.area().adjusted(left, lineHeight / 2, -8, -lineHeight - 4);
    DrawShema(pixels.part(area), shown);
    const Canvas plot = pixels.part(area).scaled({0, minutesPerDay, axis, 0});
    for (int i = 0; i <= 10; ++i)
        plot.text({0, axis - i * axis / 10}, formatFixed(static_cast<float>(top - i * top / 10), 1), right,
                  {-4, 0});
    for (int hour = 0; hour <= 24; hour += 3)
        plot.text({hour * 60.0, 0}, QString::number(hour), below, {0, 2});
}

}  // namespace

CopyScheduleDialog::CopyScheduleDialog(const ShemaGrupp& schedules, ScheduleLookup lookup, QWidget* parent,
                                       LookupChoice* kept)
    : Dialog(Strings(2265).remove("…"), parent),  // Copy a schedule of this project
      schedules_(schedules),
      lookup_(std::move(lookup)),
      choice_(kept ? *kept : own_),
      Frrum_(choice_.Frrum),
      kind_(choice_.kind),
      season_(choice_.season) {
    if (Frrum_.isEmpty()) Frrum_ = QString::number(lookup_.startRoom);
    setCaptions(Strings(596));  // &Ok
    const Condition isLoad = [this] { return kind_ != static_cast<int>(ScheduleKind::Fan); };
    QList<Form> side = form().columns({0, 1});

    Form rooms = side[0].group(Strings(2681));  // Room
    QLineEdit* box =
        bindings().text({[this] { return Frrum_; }, [this](const QString& typed) { Frrum_ = typed; }});
    box->setObjectName("Frrum");
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("0000") + 12);
    // Leaving the box takes the number in it, held within 0 to 99.
    connect(box, &QLineEdit::editingFinished, this, [this, box] {
        bindings().edit(box, [this] {
            Frrum_ = QString::number(std::clamp(static_cast<int>(TextToValue(Frrum_)), 0, 99));
        });
    });
    // The two buttons have no caption: each shows the platform's arrow of the way it counts.
    QPushButton* up = bindings().button(QString(), [this] {
        Frrum_ = QString::number(std::min(static_cast<int>(TextToValue(Frrum_)) + 1, lookup_.EditRoom));
    });
    QPushButton* down = bindings().button(QString(), [this] {
        Frrum_ = QString::number(std::max(static_cast<int>(TextToValue(Frrum_)) - 1, 1));
    });
    up->setObjectName("frrum_Up");
    down->setObjectName("frrum_Ned");
    up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    rooms.line({box, up, down});
    // Opening shows the room types whenever there are more than one to look through; choosing a type shows
    // them for a load and hides them for the fan, whose schedule is the first room type's.
    roomsShown_ = lookup_.EditRoom > 1;
    rooms.visibleIf([this] { return roomsShown_; });

    Form seasons = side[0].group(Strings(16051));  // Season
    seasons
        .radios({}, {[this] { return season_; }, [this](int season) { season_ = season; }},
                {{static_cast<int>(Season::Summer), Strings(10022)},
                 {static_cast<int>(Season::Winter), Strings(10023)}})
        .named("Frår");
    // The same all year, behind a blank
    seasons.note(" " + Strings(16068)).named("Frame_SameYear").visibleIf([this] { return !differs(); });

    // Fan, Lighting, Persons, Machines: the load kinds in their order
    side[0]
        .group(Strings(16050))  // Type
        .radios({},
                {[this] { return kind_; },
                 [this, isLoad](int kind) {
                     kind_ = kind;
                     roomsShown_ = isLoad() && lookup_.EditRoom > 1;
                     // The fan's schedule belongs to room type 1; only a room text "0" is moved there.
                     if (kind == static_cast<int>(ScheduleKind::Fan) && Frrum_ == "0") Frrum_ = "1";
                 }},
                {{static_cast<int>(ScheduleKind::Fan), Strings(32321)},
                 {static_cast<int>(ScheduleKind::Lighting), Strings(32322)},
                 {static_cast<int>(ScheduleKind::Persons), Strings(32323)},
                 {static_cast<int>(ScheduleKind::Machines), Strings(32324)}})
        .named("FrType");

    // The name of the schedule found last stays over "nothing stored here" until another one is found.
    side[1]
        .note([this] {
            if (picked()) choice_.Fr_g_text = picked()->Namn;
            return choice_.Fr_g_text;
        })
        .named("Fr_g_text");
    side[1].add(
        boundDrawing(bindings(), [this](const Canvas& canvas) { drawExample(canvas, picked()); }, {360, 220}),
        1);
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return picked() != nullptr; });
}

int CopyScheduleDialog::room() const { return static_cast<int>(TextToValue(Frrum_)); }

bool CopyScheduleDialog::differs() const {
    const auto kind = static_cast<ScheduleKind>(kind_);
    if (kind == ScheduleKind::Fan || !lookup_.differsOverYear) return false;
    return lookup_.differsOverYear(kind, std::clamp(room(), 0, 99));
}

Season CopyScheduleDialog::seasonLooked() const {
    return differs() && season_ == static_cast<int>(Season::Winter) ? Season::Winter : Season::Summer;
}

const Shema* CopyScheduleDialog::picked() const {
    const int n = room();
    if (n < 1 || n > lookup_.EditRoom) return nullptr;
    const ScheduleKey key{lookup_.dayType, static_cast<ScheduleKind>(kind_), seasonLooked(), n};
    return schedules_.ExistShema(key) ? schedules_.LShema(key) : nullptr;
}

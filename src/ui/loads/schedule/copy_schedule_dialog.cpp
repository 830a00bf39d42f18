#include "ui/loads/schedule/copy_schedule_dialog.h"

#include <QLabel>
#include <QToolButton>
#include <cmath>

#include "core/index_names.h"
#include "core/texts.h"
#include "project/loads/load_names.h"
#include "ui/loads/schedule/schedule_fields.h"

CopyScheduleDialog::CopyScheduleDialog(ShemaGrupp schedules, DayType dayType, int roomType,
                                       std::function<bool(ScheduleKind, int)> differsInYear,
                                       ScheduleCopyChoice& choice, QWidget* parent)
    : Dialog(Strings(2265).remove("…"), parent),  // Copy a schedule of this project
      schedules_(std::move(schedules)),
      dayType_(dayType),
      roomType_(roomType),
      differsInYear_(std::move(differsInYear)),
      choice_(choice),
      room_(roomType),
      roomShown_(roomType > 1) {
    setCaptions(Strings(596), Strings(287));  // &Ok, &Avbryt
    QList<Form> side = form().columns({1, 1});

    Options kinds;
    for (ScheduleKind kind : Range<ScheduleKind::Fan, ScheduleKind::Machines>{})
        kinds << Option(kind, nameOf(kind));
    // The fan's schedule has no room type; a room type that is no number goes to the first.
    const Bound<int> kind{[this] { return choice_.kind; },
                          [this](int code) {
                              choice_.kind = code;
                              roomShown_ = code != static_cast<int>(ScheduleKind::Fan) && roomType_ > 1;
                              if (code == static_cast<int>(ScheduleKind::Fan) && room_ == 0) room_ = 1;
                          }};
    side[0].radios(Strings(16050), kind, kinds).named("FrType");  // Type
    const Options seasons{{1, nameOf(Season::Summer)}, {2, nameOf(Season::Winter)}};
    side[0].radios(Strings(16051), choice_.season, seasons).named("Frår");  // Season
    side[0]
        .note(Strings(16068))  // Same all year
        .visibleIf([this] {
            const ScheduleKind shown = this->kind();
            return shown == ScheduleKind::Fan || !room() || !differsInYear_(shown, *room());
        })
        .named("Frame_SameYear");

    // Up stops at the edited schedule's room type, down at the first.
    const auto step = [this](Qt::ArrowType arrow, const char* name, int by) {
        auto* button = new QToolButton;
        button->setArrowType(arrow);
        button->setObjectName(name);
        connect(button, &QToolButton::clicked, button, [this, button, by] {
            bindings().edit(
                button, [this, by] { room_ = std::clamp(std::trunc(room_) + by, 1.0, double(roomType_)); });
        });
        return button;
    };
    side[0]
        .number(Strings(2681),
                {[this] { return room_; }, [this](double typed) { room_ = std::clamp(typed, 0.0, 99.0); }},
                {.decimals = 0})  // Room
        .append(step(Qt::UpArrow, "frrum_Up", 1))
        .append(step(Qt::DownArrow, "frrum_Ned", -1))
        .visibleIf([this] { return roomShown_; })
        .named("Frrum");

    side[1].note([this] { return picked() ? picked()->Namn : QString(); }).named("Fr_g_text");
    side[1].add(schedulePreview(
                    bindings(), [this] { return picked(); }, Strings(16053)),
                1);  // None is stored
    bindings().enableIf(buttonBox()->button(QDialogButtonBox::Ok), [this] { return picked() != nullptr; });
}

ScheduleKind CopyScheduleDialog::kind() const {
    return choice_.kind < 0 ? ScheduleKind::Fan : static_cast<ScheduleKind>(choice_.kind);
}

Season CopyScheduleDialog::season() const {
    const ScheduleKind load = kind();
    const bool ownWinter = load != ScheduleKind::Fan && room() && differsInYear_(load, *room());
    return ownWinter && choice_.season == 2 ? Season::Winter : Season::Summer;
}

std::optional<int> CopyScheduleDialog::room() const {
    if (!(room_ >= 1 && room_ <= roomType_)) return std::nullopt;
    return static_cast<int>(std::lround(room_));
}

const Shema* CopyScheduleDialog::picked() const {
    if (!room()) return nullptr;
    return schedules_.LShema({dayType_, kind(), season(), *room()});
}

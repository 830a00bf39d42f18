/*
 * Puts a building's normal use into Swedish sentences and edits the record they come from. The
 * entry function starts the editing dialog from one static record, after giving that record the
 * building type of the caller's. The dialog works on a draft, and its button hands that draft to a
 * second window, which turns it into labels through the sentence function. When the dialog
 * finishes, the whole draft goes back to the static record, while the caller's record gets the
 * building type alone.
 */
#include "ui/rules/normal_use_dialog.h"

#include <QLabel>

#include "core/number_format.h"
#include "core/texts.h"
#include "ui/kit/edit_beside.h"

namespace {

using enum NormalUseType;

// Dwellings are described by counts of flats, the types in hasParts by area shares. The two sets
// do not overlap, so the dialog shows at most one of its two groups.
bool hasFlats(NormalUseType type) { return type == House || type == Flats; }
bool hasParts(NormalUseType type) { return type == Preschool || type == School || type == University; }
// Has a meaning just for the types that hasParts accepts. The 4 for School goes with the fourth
// share box of the dialog, which is shown for School alone, so the two must change together.
int partsOf(NormalUseType type) { return type == School ? 4 : 3; }

// The window's sentences are its own Swedish words in every language.

/// "22°C i Kök°C och 18°C i …°C " for the user parts of the building: each part's name carries the unit too,
/// and the last "och " is dropped.
QString temperaturesByPart(const BEN_Class& record, float NormalUseOfPart::*temperature) {
    // The member pointer chooses which temperature is listed, so that one loop serves the sentence
    // for operation and the one for the time out of it.
    QString text;
    for (int part = 1; part <= record.building().AntalRumsTyper; ++part)
        text += numberText(record.part(part).*temperature) + "°C i " +
                BrukarAreadelsNamn(record.ByggnadsIndex, part) + "°C och ";
    // Four is the length of "och " with its space. Without parts the text is empty, and chop then
    // leaves it empty.
    text.chop(4);
    return text;
}

QString meanText(float mean) {
    return ". Medeltemperatur om man inte rumsuppdelar vid simulering blir " + formatFixed(mean, 1) + "°C";
}

}  // namespace

// A sentence that does not apply to the building is left empty, and NormalUseValues passes over
// it. A new sentence needs a field here and a line in that window's list.
NormalUseSentences normalUseSentences(const BEN_Class& record, float totalArea) {
    const NormalUseType type = record.ByggnadsIndex;
    NormalUseSentences said;
    said.Minbyggnad =
        "Byggnaden är av typ " + ByggnadstypsNamn(type) + " Total storlek är " + numberText(totalArea) + "m2";

    // The sum is formed for every type but read for dwellings alone, where zero flats replaces two
    // sentences.
    float flats = 0;
    for (int rooms : Range<1, 5>{}) flats += record.AntalLägenheter(rooms);
    if (hasFlats(type)) {
        static const std::array<const char*, 5> one{" etta,", " tvåa,", " trea,", " fyra,",
                                                    " femma eller större,"};
        static const std::array<const char*, 5> many{" st ettor,", " st tvåer,", " st treor,", " st fyror,",
                                                     " st femmor eller större,"};
        QString text = "Byggnaden har ";
        // A size with no flats adds nothing. One flat takes the singular word, and with three of a
        // size the number 3 is followed by the plural. The words are indexed from 0 and the sizes
        // from 1, hence rooms - 1.
        for (int rooms : Range<1, 5>{}) {
            const float count = record.AntalLägenheter(rooms);
            const auto size = static_cast<std::size_t>(rooms - 1);
            if (count == 1) text += "1" + QString(one.at(size));
            if (count > 1) text += numberText(count) + many.at(size);
        }
        // Each size ends with a comma, and the last one becomes the full stop. The opening words
        // keep the text from being empty, which back() requires.
        text.back() = '.';
        said.AntalLägenheter = text;
    }
    // Must come after the list above, whose text it replaces when a dwelling has no flats at all.
    if (hasFlats(type) && flats == 0) {
        said.AntalLägenheter = "Byggnaden har inga Bostäder!";
        said.AntalPeroner = "Noll personer!";
    } else {
        // Counted by flat in dwellings, else by the building's whole floor area.
        said.AntalPeroner = "Antal personer som vistas i byggnaden ska vara " +
                            numberText(record.AntalPersoner_Totalt(totalArea)) + "st";
    }
    if (hasParts(type)) {
        const int count = partsOf(type);
        QStringList shares;
        // The shares are percentages already: a stored 25 is written as 25%, with no scaling.
        for (int part = 1; part <= count; ++part)
            shares << BrukarAreadelsNamn(type, part) + ":" + numberText(record.AndelArea(part)) + "%";
        said.Uppdelning =
            "Byggnaden består av " + QString::number(count) + " olika brukardelar, " + shares.join(", ");
    }

    const NormalUseOfBuilding building = record.building();
    const NormalUseOfPart mean = record.mean();
    if (building.AntalRumsTyper > 1)
        said.Innomhustemperatur = "Innetemperatur ska vara minst " +
                                  temperaturesByPart(record, &NormalUseOfPart::Innetemperatur) +
                                  meanText(mean.Innetemperatur);
    else
        said.Innomhustemperatur =
            "Innetemperatur ska vara minst " + numberText(mean.Innetemperatur_EjDrift) + "°C";
    // With 24 hours a day there is no time out of operation, so the sentence stays empty. With 10
    // hours it is written and ends with the 10.
    if (building.Innetemperatur_Tid != 24)
        said.Innomhustemperatur_Of = "Innetemperatur när ingen vistas i lokalerna ska vara minst " +
                                     temperaturesByPart(record, &NormalUseOfPart::Innetemperatur_EjDrift) +
                                     meanText(mean.Innetemperatur_EjDrift) + ". Vistelsetiden är " +
                                     numberText(building.Innetemperatur_Tid) + " timmar per dag,";
    return said;
}

NormalUseValues::NormalUseValues(const BEN_Class& record, float totalArea, QWidget* parent)
    : Dialog("BEN_Show", parent, Buttons::None) {
    // The sentences are made once, here, so later edits in the dialog do not change labels already
    // shown.
    const NormalUseSentences said = normalUseSentences(record, totalArea);
    const QList<std::pair<const char*, QString>> lines{{"Minbyggnad", said.Minbyggnad},
                                                       {"AntalLägenheter", said.AntalLägenheter},
                                                       {"AntalPeroner", said.AntalPeroner},
                                                       {"Uppdelning", said.Uppdelning},
                                                       {"Innomhustemperatur", said.Innomhustemperatur},
                                                       {"Innomhustemperatur_Of", said.Innomhustemperatur_Of}};
    // The order of the list is the order on the screen, and each name becomes the name of its
    // label.
    for (const auto& [name, text] : lines)
        if (!text.isEmpty()) {
            QLabel* label = bindings().label(text);
            label->setWordWrap(true);
            label->setMinimumWidth(480);
            form().add(label).named(name);
        }
}

NormalUseDialog::NormalUseDialog(const BEN_Class& working, float totalArea, QWidget* parent)
    : DraftDialog("Ben", working, parent), totalArea_(totalArea) {
    form().heading("Byggnadens energianvändning vid normalt brukande och ett normalår");
    form().heading("BEN");
    Options types;
    // Counts on the types being numbered from 0 up to University without gaps. A type placed after
    // University would not be offered.
    for (int type = 0; type <= static_cast<int>(University); ++type)
        types << Option(type, ByggnadstypsNamn(static_cast<NormalUseType>(type)));
    form().choice("Typ av byggnad", draft().ByggnadsIndex, types).named("BType");
    // There is one variant, so the getter gives 0 and the setter does nothing: the box tells the
    // version without storing anything.
    form()
        .choice("Variant av BEN", {[] { return 0; }, [](int) {}}, {{0, BEN_Class::BEN_Version}})
        .named("BenVariant");

    Form flats = form().group("Antal lägenheter i byggnaden");
    static const QStringList sizes{"Ettor", "Tvåor", "Treor", "Fyror", "Femmor och lägenheter med fler rum"};
    // The getter returns a reference into the draft, so a typed count lands there directly.
    // `rooms` is captured by value because the lambda is used after the loop has ended.
    for (int rooms : Range<1, 5>{})
        flats.number(sizes[rooms - 1], [this, rooms]() -> float& { return draft().AntalLägenheter(rooms); })
            .named("AntalLägenheter" + QString::number(rooms));
    // The group is merely hidden for other types. Its counts stay in the draft and are there again
    // when a dwelling is chosen.
    flats.visibleIf([this] { return hasFlats(draft().ByggnadsIndex); });

    Form shares = form().group("Areafördelning [%]");
    for (int part : Range<1, 4>{}) {
        // The caption is a function because the name of a part depends on the building type, which
        // can change while the dialog is open.
        Row row = shares.number([this, part] { return BrukarAreadelsNamn(draft().ByggnadsIndex, part); },
                                [this, part]() -> float& { return draft().AndelArea(part); }, {.unit = "%"});
        row.named("AreaAndel" + QString::number(part));
        if (part == 4) row.visibleIf([this] { return draft().ByggnadsIndex == School; });
    }
    shares.visibleIf([this] { return hasParts(draft().ByggnadsIndex); });

    form().note("I bostäder ska ett påslag på 4 kWh/m² göras för vädring.");
    // The levels stand beside this dialog, as they were when asked for.
    addButton("Visa nivåer för min byggnad", [this] {
        showBeside<NormalUseValues>(this, [this] { return new NormalUseValues(draft(), totalArea_, this); });
    })->setObjectName("ShowBEN");
    setCaptions("Lägg in dessa värden i indata", "Avbryt");
}

NormalUseDialog* editNormalUse(Dialog* opener, std::function<BEN_Class&()> record, float totalArea) {
    // The flats and shares typed last serve the next opening, whichever building it is for.
    static BEN_Class working;
    // The maker captures by reference and so must run before this function returns. The last
    // callback holds its own copy of `record` and does not depend on that.
    return editBesideOpener<NormalUseDialog>(
        opener,
        [&] {
            // The type must be set before the dialog is built from `working`; otherwise the dialog
            // would start with the type of the previous opening.
            working.ByggnadsIndex = record().ByggnadsIndex;
            auto* dialog = new NormalUseDialog(working, totalArea, opener);
            // Cancel too keeps what was typed in the window for the next time.
            QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { working = dialog->draft(); });
            return dialog;
        },
        [record](const NormalUseDialog& dialog) { record().ByggnadsIndex = dialog.draft().ByggnadsIndex; });
}

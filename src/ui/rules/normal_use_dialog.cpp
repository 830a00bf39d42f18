#include "ui/rules/normal_use_dialog.h"

#include <QLabel>

#include "core/number_format.h"

namespace {

using enum NormalUseType;

bool hasFlats(NormalUseType type) { return type == House || type == Flats; }
bool hasParts(NormalUseType type) { return type == Preschool || type == School || type == University; }
int partsOf(NormalUseType type) { return type == School ? 4 : 3; }

/// "21°C i kök och 18°C i idrott", for the user parts of the building.
QString temperaturesByPart(const BEN_Class& record, float NormalUseOfPart::*temperature) {
    QStringList parts;
    for (int part = 1; part <= record.building().AntalRumsTyper; ++part)
        parts << numberText(record.part(part).*temperature) + "°C i " +
                     BrukarAreadelsNamn(record.ByggnadsIndex, part);
    return parts.join(" och ");
}

constexpr char meanText[] = ". Medeltemperatur om man inte rumsuppdelar vid simulering blir ";

}  // namespace

NormalUseSentences normalUseSentences(const BEN_Class& record, float totalArea) {
    const NormalUseType type = record.ByggnadsIndex;
    NormalUseSentences said;
    said.Minbyggnad = "Byggnaden är av typ " + ByggnadstypsNamn(type) + " Total storlek är " +
                      numberText(totalArea) + " m²";

    float flats = 0;
    for (int rooms : Range<1, 5>{}) flats += record.AntalLägenheter(rooms);
    if (hasFlats(type)) {
        static const QStringList one{" etta,", " tvåa,", " trea,", " fyra,", " femma eller större,"};
        static const QStringList many{" st ettor,", " st tvåer,", " st treor,", " st fyror,",
                                      " st femmor eller större,"};
        QString text = "Byggnaden har ";
        for (int rooms : Range<1, 5>{}) {
            const float count = record.AntalLägenheter(rooms);
            if (count == 1) text += "1" + one[rooms - 1];
            if (count > 1) text += numberText(count) + many[rooms - 1];
        }
        text.back() = '.';
        said.AntalLägenheter = text;
    }
    if (hasFlats(type) && flats == 0) {
        said.AntalLägenheter = "Byggnaden har inga Bostäder!";
        said.AntalPeroner = "Noll personer!";
    } else {
        // Per m² where the persons follow the area.
        said.AntalPeroner = "Antal personer som vistas i byggnaden ska vara " +
                            numberText(record.AntalPersoner_Totalt(1)) + "st";
    }
    if (hasParts(type)) {
        const int count = partsOf(type);
        QStringList shares;
        for (int part = 1; part <= count; ++part)
            shares << BrukarAreadelsNamn(type, part) + ":" + numberText(record.AndelArea(part)) + "%";
        said.Uppdelning =
            QString("Byggnaden består av %1 olika brukardelar, ").arg(count) + shares.join(", ");
    }

    const NormalUseOfBuilding building = record.building();
    const NormalUseOfPart mean = record.mean();
    if (building.AntalRumsTyper > 1)
        said.Innomhustemperatur = "Innetemperatur ska vara minst " +
                                  temperaturesByPart(record, &NormalUseOfPart::Innetemperatur) + meanText +
                                  formatFixed(mean.Innetemperatur, 1) + "°C";
    else
        said.Innomhustemperatur =
            "Innetemperatur ska vara minst " + numberText(mean.Innetemperatur_EjDrift) + "°C";
    if (building.Innetemperatur_Tid != 24)
        said.Innomhustemperatur_Of = "Innetemperatur när ingen vistas i lokalerna ska vara minst " +
                                     temperaturesByPart(record, &NormalUseOfPart::Innetemperatur_EjDrift) +
                                     meanText + formatFixed(mean.Innetemperatur_EjDrift, 1) + "°C." +
                                     " Vistelsetiden är " + numberText(building.Innetemperatur_Tid) +
                                     " timmar per dag.";
    return said;
}

NormalUseValues::NormalUseValues(const BEN_Class& record, float totalArea, QWidget* parent)
    : Dialog("BEN_Show", parent, Buttons::Close) {
    const NormalUseSentences said = normalUseSentences(record, totalArea);
    const QList<std::pair<const char*, QString>> lines{{"Minbyggnad", said.Minbyggnad},
                                                       {"AntalLägenheter", said.AntalLägenheter},
                                                       {"AntalPeroner", said.AntalPeroner},
                                                       {"Uppdelning", said.Uppdelning},
                                                       {"Innomhustemperatur", said.Innomhustemperatur},
                                                       {"Innomhustemperatur_Of", said.Innomhustemperatur_Of}};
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
    for (int type = 0; type <= static_cast<int>(University); ++type)
        types << Option(type, ByggnadstypsNamn(static_cast<NormalUseType>(type)));
    form().choice("Typ av byggnad", draft().ByggnadsIndex, types).named("BType");
    form()
        .choice("Variant av BEN", {[] { return 0; }, [](int) {}}, {{0, BEN_Class::BEN_Version}})
        .named("BenVariant");

    Form flats = form().group("Antal lägenheter i byggnaden");
    const QStringList sizes{"Ettor", "Tvåor", "Treor", "Fyror", "Femmor och lägenheter med fler rum"};
    for (int rooms : Range<1, 5>{})
        flats
            .number(sizes[rooms - 1], [this, rooms]() -> float& { return draft().AntalLägenheter(rooms); },
                    {.min = 0})
            .named("AntalLägenheter" + QString::number(rooms));
    flats.visibleIf([this] { return hasFlats(draft().ByggnadsIndex); });

    Form shares = form().group("Areafördelning [%]");
    for (int part : Range<1, 4>{}) {
        Row row = shares.number([this, part] { return BrukarAreadelsNamn(draft().ByggnadsIndex, part); },
                                [this, part]() -> float& { return draft().AndelArea(part); }, {.unit = "%"});
        row.named("AreaAndel" + QString::number(part));
        if (part == 4) row.visibleIf([this] { return draft().ByggnadsIndex == School; });
    }
    shares.visibleIf([this] { return hasParts(draft().ByggnadsIndex); });

    form().note("I bostäder ska ett påslag på 4 kWh/m² göras för vädring.");
    addButton("Visa nivåer för min byggnad", [this] {
        NormalUseValues(draft(), totalArea_, this).exec();
    })->setObjectName("ShowBEN");
    buttonBox()->button(QDialogButtonBox::Ok)->setText("Lägg in dessa värden i indata");
    buttonBox()->button(QDialogButtonBox::Cancel)->setText("Avbryt");
}

void editNormalUse(BEN_Class& record, float totalArea, QWidget* parent) {
    // The flats and shares typed last serve the next opening, whichever building it is for.
    static BEN_Class working;
    working.ByggnadsIndex = record.ByggnadsIndex;
    NormalUseDialog dialog(working, totalArea, parent);
    if (dialog.exec() == QDialog::Accepted) record.ByggnadsIndex = dialog.draft().ByggnadsIndex;
    // Cancel too keeps what was typed in the window for the next time.
    working = dialog.draft();
}

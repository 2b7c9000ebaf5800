#include "ui/settings/einstellungsdialog.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/regelwerk.h"
#include "ui/settings/radiogruppe.h"
#include "core/settings/appsettings.h"
#include "core/settings/einstellungsschreiber.h"
#include "core/settings/programmeinstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>

namespace kob {

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows for the state's rules below the classic controls of the "Kalender" page.
constexpr int ZusatzHoehe = 172;

// Every control carries its member name as object name, so it can be found by it.
template <typename T> T *benannt(T *element, const char *name, const QRect &ort)
{
    element->setObjectName(QLatin1String(name));
    element->setGeometry(ort);
    return element;
}

QCheckBox *pruefkasten(const char *name, const QString &text, const QRect &ort, QWidget *eltern)
{
    return benannt(new QCheckBox(text, eltern), name, ort);
}

QLineEdit *textfeld(const char *name, const QRect &ort, QWidget *eltern)
{
    return benannt(new QLineEdit(eltern), name, ort);
}

// A right-aligned label left of its text field.
QLabel *beschriftung(const QString &text, QLineEdit *feld, QWidget *eltern)
{
    auto *label = new QLabel(text, eltern);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(4, feld->y(), feld->x() - 8, feld->height());
    label->setBuddy(feld);
    return label;
}

// Textfarbe holds red in the low byte, then green, then blue.
QColor farbeAusWert(quint32 wert)
{
    return QColor(int(wert & 0xFF), int((wert >> 8) & 0xFF), int((wert >> 16) & 0xFF));
}

quint32 wertAusFarbe(const QColor &farbe)
{
    return quint32(farbe.red()) | quint32(farbe.green()) << 8 | quint32(farbe.blue()) << 16;
}

// A radio group with nothing chosen leaves its setting as it was.
void uebernehmen(int &feld, const RadioGruppe *gruppe, int basis)
{
    if (gruppe->itemIndex() >= 0)
        feld = gruppe->itemIndex() + basis;
}

} // namespace

EinstellungsDialog::EinstellungsDialog(Prompts &prompts, Programmeinstellungen &einstellungen,
                                       QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , einstellungen(einstellungen)
    , prompts(prompts)
{
    setWindowTitle(u"Einstellungen"_s);
    // Taller than the classic 298 by the state's rules on the "Kalender" page.
    setFixedSize(369, 298 + ZusatzHoehe);
    // Every control has a fixed place and size; a font of the classic dialog
    // size keeps each caption inside its control.
    QFont schrift(u"Arial"_s);
    schrift.setPixelSize(11);
    setFont(schrift);

    seiten = benannt(new QTabWidget(this), "seiten", {0, 0, 369, 250 + ZusatzHoehe});
    allgemeinSeite = new QWidget;
    kalenderSeite = new QWidget;
    druckSeite = new QWidget;
    allgemeinSeite->setObjectName(u"allgemeinSeite"_s);
    kalenderSeite->setObjectName(u"kalenderSeite"_s);
    druckSeite->setObjectName(u"druckSeite"_s);
    seiten->addTab(allgemeinSeite, u"Allgemein"_s);
    seiten->addTab(kalenderSeite, u"Kalender"_s);
    seiten->addTab(druckSeite, u"Drucken"_s);

    seiteAllgemein();
    seiteKalender();
    seiteDrucken();
    knoepfe();
}

void EinstellungsDialog::seiteAllgemein()
{
    QWidget *seite = allgemeinSeite;
    fensterpositionSpeichern
        = pruefkasten("fensterpositionSpeichern", u"Fensterposition speichern"_s, {24, 16, 169, 17}, seite);
    stilvorlageAnlegen
        = pruefkasten("stilvorlageAnlegen", u"XSL- und DTD-Datei anlegen"_s, {24, 40, 177, 17}, seite);
    anSpeichernErinnern
        = pruefkasten("anSpeichernErinnern", u"An Speichern erinnern"_s, {24, 64, 145, 17}, seite);
    rechtschreibungPruefen = pruefkasten("rechtschreibungPruefen",
                                         u"Rechtschreibung beim Tippen prüfen"_s, {24, 84, 217, 17}, seite);
    logoDrucken
        = pruefkasten("logoDrucken", u"Logo statt Adresse drucken"_s, {64, 104, 161, 17}, seite);
    logoSuchen
        = benannt(new QPushButton(u"Logo suchen"_s, seite), "logoSuchen", {248, 104, 91, 17});
    connect(logoSuchen, &QPushButton::clicked, this, &EinstellungsDialog::SucheLogo);

    schuleFeld = textfeld("schuleFeld", {64, 128, 289, 21}, seite);
    strasseFeld = textfeld("strasseFeld", {64, 152, 289, 21}, seite);
    ortFeld = textfeld("ortFeld", {64, 176, 289, 21}, seite);
    schuleBeschriftung = beschriftung(u"Schule:"_s, schuleFeld, seite);
    strasseBeschriftung = beschriftung(u"Straße:"_s, strasseFeld, seite);
    ortBeschriftung = beschriftung(u"PLZ Ort:"_s, ortFeld, seite);
}

void EinstellungsDialog::seiteKalender()
{
    QWidget *seite = kalenderSeite;
    vorgabenRahmen = benannt(new QGroupBox(u"Vorgaben"_s, seite), "vorgabenRahmen", {8, 8, 193, 105});
    samstagFrei = pruefkasten("samstagFrei", u"Samstag"_s, {16, 24, 161, 17}, vorgabenRahmen);
    semesterferien = pruefkasten("semesterferien", u"Semesterferien"_s, {16, 48, 161, 17}, vorgabenRahmen);
    joseftag
        = pruefkasten("joseftag", u"Joseftag (19. März)"_s, {16, 72, 161, 17}, vorgabenRahmen);

    lehrgaengeWahl
        = benannt(new RadioGruppe(u"Lehrgänge"_s, {u"4 Lehrgänge"_s, u"5 Lehrgänge"_s}, 1, seite),
            "lehrgaengeWahl", {208, 8, 145, 105});
    semesterwocheWahl = benannt(new RadioGruppe(u"Beginn der Semesterwoche"_s,
                                  {u"1. Woche"_s, u"2. Woche"_s, u"3. Woche"_s}, 3, seite),
        "semesterwocheWahl", {8, 120, 345, 41});

    // Starts unchecked and only the user changes it: the calendar path is
    // taken over on OK only while it is checked.
    eigenerKalenderOrdner = pruefkasten(
        "eigenerKalenderOrdner", u"anderes Verzeichnis für den Kalender"_s, {16, 168, 217, 17}, seite);
    kalenderPfad = benannt(new QComboBox(seite), "kalenderPfad", {8, 192, 345, 21});
    kalenderPfad->setEditable(true);
    kalenderPfad->setInsertPolicy(QComboBox::NoInsert);
    seiteKalenderRegeln();
}

void EinstellungsDialog::seiteKalenderRegeln()
{
    QWidget *seite = kalenderSeite;
    bundeslandWahl = benannt(new QComboBox(seite), "bundeslandWahl", {120, 224, 233, 21});
    for (const BundeslandEintrag &e : Bundeslaender())
        bundeslandWahl->addItem(e.name, int(e.land));
    bundeslandBeschriftung = new QLabel(u"Bundesland:"_s, seite);
    bundeslandBeschriftung->setObjectName(u"bundeslandBeschriftung"_s);
    bundeslandBeschriftung->setGeometry(8, 224, 108, 21);
    bundeslandBeschriftung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bundeslandBeschriftung->setBuddy(bundeslandWahl);
    connect(bundeslandWahl, &QComboBox::currentIndexChanged, this,
            &EinstellungsDialog::bundeslandGewechselt);

    herbstferienFrei = pruefkasten("herbstferienFrei", u"Herbstferien (27. bis 31. Oktober)"_s,
                                {16, 250, 337, 17}, seite);
    herbstferienFrei->setToolTip(u"Eine Schule mit Herbstferien unterrichtet dafür am Dienstag "
                              "nach Ostern und am Dienstag nach Pfingsten."_s);

    freieTageFeld = textfeld("freieTageFeld", {120, 272, 233, 21}, seite);
    freieTageFeld->setPlaceholderText(u"z. B. 04.11.2024, 20.12.2024..23.12.2024"_s);
    freieTageBeschriftung = new QLabel(u"Schulautonome Tage:"_s, seite);
    freieTageBeschriftung->setObjectName(u"freieTageBeschriftung"_s);
    freieTageBeschriftung->setGeometry(8, 272, 108, 21);
    freieTageBeschriftung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    freieTageBeschriftung->setBuddy(freieTageFeld);

    semesterferienAbFeld = textfeld("semesterferienAbFeld", {120, 296, 233, 21}, seite);
    semesterferienAbFeld->setPlaceholderText(u"ein Montag, z. B. 15.02.2027"_s);
    semesterferienAbFeld->setToolTip(u"Verlegt die Semesterferien der Regeln auf die Woche ab "
                                     "diesem Montag, auch bei einem Bundesland."_s);
    semesterferienAbBeschriftung = regelBeschriftung("semesterferienAbBeschriftung",
                                                u"Semesterferien ab:"_s, 296, semesterferienAbFeld);

    schultageFeld = textfeld("schultageFeld", {120, 320, 233, 21}, seite);
    schultageFeld->setPlaceholderText(u"z. B. 30.03.2027, 18.05.2027"_s);
    schultageFeld->setToolTip(u"Tage, die nach den Regeln frei wären, an denen die Schule "
                              "unterrichtet."_s);
    schultageBeschriftung = regelBeschriftung("schultageBeschriftung", u"Schultage:"_s, 320,
                                         schultageFeld);

    regelHinweis = benannt(new QLabel(seite), "regelHinweis", {8, 344, 345, 48});
    regelHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    regelHinweis->setWordWrap(true);
}

QLabel *EinstellungsDialog::regelBeschriftung(const char *name, const QString &text, int y,
                                         QWidget *feld)
{
    auto *l = new QLabel(text, kalenderSeite);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(8, y, 108, 21);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setBuddy(feld);
    return l;
}

Bundesland EinstellungsDialog::gewaehltesLand() const
{
    return Bundesland(bundeslandWahl->currentData().toInt());
}

void EinstellungsDialog::bundeslandGewechselt()
{
    const Bundesland neu = gewaehltesLand();
    if (angezeigtesLand == Bundesland::Allgemein && neu != Bundesland::Allgemein)
        eigeneVorgaben = {semesterferien->isChecked(), joseftag->isChecked(),
                          semesterwocheWahl->itemIndex() + 1};
    if (neu == Bundesland::Allgemein && angezeigtesLand != Bundesland::Allgemein) {
        semesterferien->setChecked(eigeneVorgaben.semester);
        joseftag->setChecked(eigeneVorgaben.josef);
        semesterwocheWahl->setItemIndex(eigeneVorgaben.woche - 1);
    }
    angezeigtesLand = neu;
    landesVorgabenZeigen();
}

// A state fixes its semester week and 19 March: they show as the state has
// them and cannot be changed while it is chosen.
void EinstellungsDialog::landesVorgabenZeigen()
{
    const Regelwerk &werk = RegelwerkFuer(angezeigtesLand);
    const bool allgemein = angezeigtesLand == Bundesland::Allgemein;
    if (!allgemein) {
        const std::optional<int> woche = FesteSemesterwoche(werk);
        semesterferien->setChecked(woche.has_value());
        semesterwocheWahl->setItemIndex(woche.value_or(0) - 1);
        joseftag->setChecked(JosefFrei(werk));
    }
    for (QWidget *vorgabe : std::initializer_list<QWidget *>{semesterferien, joseftag,
                                                             semesterwocheWahl})
        vorgabe->setEnabled(allgemein);
    herbstferienZeigen(werk);
    QString hinweis = allgemein ? PruefHinweis(werk) : werk.gesetz + u": "_s + PruefHinweis(werk);
    if (!HerbstferienMoeglich(werk))
        hinweis += u" "_s + werk.keineHerbstferien;
    regelHinweis->setText(hinweis);
    regelHinweis->setToolTip(UngepruefteRegelnText(werk));
}

// Where the rules free both Tuesdays and know no autumn break, it is not
// offered: greyed, unticked, the reason in its tooltip. The choice comes back
// with a state that offers it.
void EinstellungsDialog::herbstferienZeigen(const Regelwerk &werk)
{
    const bool moeglich = HerbstferienMoeglich(werk);
    if (herbstferienFrei->isEnabled() && !moeglich)
        herbstferienGewuenscht = herbstferienFrei->isChecked();
    if (!herbstferienFrei->isEnabled() && moeglich)
        herbstferienFrei->setChecked(herbstferienGewuenscht);
    if (!moeglich)
        herbstferienFrei->setChecked(false);
    herbstferienFrei->setEnabled(moeglich);
    herbstferienFrei->setToolTip(moeglich ? u"Eine Schule mit Herbstferien unterrichtet dafür am "
                                            "Dienstag nach Ostern und am Dienstag nach Pfingsten."_s
                                          : werk.keineHerbstferien);
}

bool EinstellungsDialog::FreieTagePruefen()
{
    const auto melden = [this](QLineEdit *feld, const QString &meldung) {
        seiten->setCurrentWidget(kalenderSeite);
        feld->setFocus();
        prompts.meldung(this, u"Meldung"_s, meldung);
        return false;
    };
    if (const auto frei = FreieTageLesen(freieTageFeld->text()); !frei.ok())
        return melden(freieTageFeld, frei.meldung);
    if (const auto ab = SemesterferienAbLesen(semesterferienAbFeld->text()); !ab.ok())
        return melden(semesterferienAbFeld, ab.meldung);
    if (const auto schul = FreieTageLesen(schultageFeld->text()); !schul.ok())
        return melden(schultageFeld, u"Schultage: "_s + schul.meldung);
    return true;
}

void EinstellungsDialog::seiteDrucken()
{
    QWidget *seite = druckSeite;
    farbigDrucken = pruefkasten(
        "farbigDrucken", u"wenn möglich in Farbe drucken"_s, {24, 32, 185, 17}, seite);
    komprimiertDrucken
        = pruefkasten("komprimiertDrucken", u"komprimiert drucken"_s, {24, 64, 129, 17}, seite);
    linienstaerkeWahl
        = benannt(new RadioGruppe(u"Linienstärke"_s, {u"dünn"_s, u"mittel"_s, u"dick"_s}, 1, seite),
            "linienstaerkeWahl", {8, 112, 153, 97});

    textfarbeKnopf = benannt(new QPushButton(u"Textfarbe"_s, seite), "textfarbeKnopf", {208, 136, 121, 25});
    connect(textfarbeKnopf, &QPushButton::clicked, this, &EinstellungsDialog::textfarbeWaehlen);

    farbfeld = benannt(new QFrame(seite), "farbfeld", {208, 168, 121, 25});
    farbfeld->setFrameStyle(QFrame::Box | QFrame::Plain);
    farbfeld->setAutoFillBackground(true);
}

void EinstellungsDialog::knoepfe()
{
    okKnopf
        = benannt(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"OK"_s, this),
            "okKnopf", {112, 264 + ZusatzHoehe, 75, 25});
    okKnopf->setDefault(true);
    connect(okKnopf, &QPushButton::clicked, this, [this] {
        if (!FreieTagePruefen())
            return;
        EinstellungenSpeichern();
        // Written here as well, so that what cannot be written is named at
        // once; the window's place stays the main window's to write.
        auto speicher = OeffneEinstellungsSpeicher();
        const bool pruefen = rechtschreibungPruefen->isChecked();
        const Ergebnis geschrieben = ProgrammeinstellungenSchreiben(
            *speicher, einstellungen, std::nullopt, [&](EinstellungsSchreiber &schreiber) {
                const QString schluessel = u"Rechtschreibung/Pruefen"_s;
                if (!pruefen || schreiber.speicher().contains(schluessel))
                    schreiber.setzen(schluessel, pruefen, u"Rechtschreibung prüfen"_s);
            });
        if (!geschrieben.ok())
            prompts.meldung(this, u"Fehler"_s, geschrieben.meldung, true);
        accept();
    });

    abbrechenKnopf = benannt(
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u"Abbrechen"_s, this),
        "abbrechenKnopf", {192, 264 + ZusatzHoehe, 91, 25});
    connect(abbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
}

void EinstellungsDialog::showEvent(QShowEvent *event)
{
    SetupForm();
    QDialog::showEvent(event);
}

void EinstellungsDialog::SetupForm()
{
    const AppSettingsRecord &e = einstellungen.werte;
    fensterpositionSpeichern->setChecked(e.FensterplatzMerken);
    stilvorlageAnlegen->setChecked(e.XSL);
    anSpeichernErinnern->setChecked(e.Speichern);
    rechtschreibungPruefen->setChecked(RechtschreibungAn());
    schuleFeld->setText(e.Schule);
    strasseFeld->setText(e.Strasse);
    ortFeld->setText(e.Ort);
    for (QLineEdit *feld : {schuleFeld, strasseFeld, ortFeld})
        feld->setReadOnly(false);
    samstagFrei->setChecked(e.Samstag);
    semesterferien->setChecked(e.Semester);
    joseftag->setChecked(e.JosefFeiertag);
    semesterwocheWahl->setItemIndex(e.Semesterwoche - 1);
    kalenderPfad->setEditText(e.Kalender);
    lehrgaengeWahl->setItemIndex(e.Lehrgaenge - 4);
    farbigDrucken->setChecked(e.Farbe);
    komprimiertDrucken->setChecked(e.Komprimiert);
    linienstaerkeWahl->setItemIndex(e.Linienstaerke - 1);
    farbfensterFuellen(e.Textfarbe);
    logoDrucken->setChecked(e.DruckeLogo);

    const KalenderRegelEinstellungen &r = einstellungen.regeln;
    eigeneVorgaben = {e.Semester, e.JosefFeiertag, e.Semesterwoche};
    angezeigtesLand = r.bundesland;
    {
        const QSignalBlocker still(bundeslandWahl);
        bundeslandWahl->setCurrentIndex(bundeslandWahl->findData(int(r.bundesland)));
    }
    herbstferienGewuenscht = r.herbstferien;
    herbstferienFrei->setEnabled(true);
    herbstferienFrei->setChecked(r.herbstferien);
    landesVorgabenZeigen();
    freieTageFeld->setText(FreieTageText(r.freieTage, false));
    semesterferienAbFeld->setText(r.semesterferienAb.toString(u"dd.MM.yyyy"_s));
    schultageFeld->setText(FreieTageText(r.schultage, false));
}

void EinstellungsDialog::EinstellungenSpeichern()
{
    AppSettingsRecord &e = einstellungen.werte;
    e.FensterplatzMerken = fensterpositionSpeichern->isChecked();
    e.XSL = stilvorlageAnlegen->isChecked();
    e.Speichern = anSpeichernErinnern->isChecked();
    if (rechtschreibungPruefen->isChecked() != RechtschreibungAn()) {
        setRechtschreibungAn(rechtschreibungPruefen->isChecked());
        emit rechtschreibungGeaendert(rechtschreibungPruefen->isChecked());
    }
    e.Schule = schuleFeld->text();
    e.Strasse = strasseFeld->text();
    e.Ort = ortFeld->text();
    e.Samstag = samstagFrei->isChecked();
    if (gewaehltesLand() == Bundesland::Allgemein) {
        e.Semester = semesterferien->isChecked();
        e.JosefFeiertag = joseftag->isChecked();
        uebernehmen(e.Semesterwoche, semesterwocheWahl, 1);
    } else {
        // The state's fixed choices are shown, not stored: the general rules keep their own.
        e.Semester = eigeneVorgaben.semester;
        e.JosefFeiertag = eigeneVorgaben.josef;
        if (eigeneVorgaben.woche > 0)
            e.Semesterwoche = eigeneVorgaben.woche;
    }
    if (eigenerKalenderOrdner->isChecked())
        e.Kalender = kalenderPfad->currentText();
    e.Farbe = farbigDrucken->isChecked();
    e.Komprimiert = komprimiertDrucken->isChecked();
    uebernehmen(e.Lehrgaenge, lehrgaengeWahl, 4);
    uebernehmen(e.Linienstaerke, linienstaerkeWahl, 1);
    // without a logo file there is nothing to print instead of the address
    e.DruckeLogo = !e.LogoName.isEmpty() && logoDrucken->isChecked();

    KalenderRegelEinstellungen &r = einstellungen.regeln;
    r.bundesland = gewaehltesLand();
    // Not offered, the choice is kept for a state that offers it.
    r.herbstferien = herbstferienFrei->isEnabled() ? herbstferienFrei->isChecked()
                                                   : herbstferienGewuenscht;
    // OK refuses a malformed entry before it gets here.
    if (const auto frei = FreieTageLesen(freieTageFeld->text()); frei.ok())
        r.freieTage = frei.wert;
    if (const auto ab = SemesterferienAbLesen(semesterferienAbFeld->text()); ab.ok())
        r.semesterferienAb = ab.wert;
    if (const auto schul = FreieTageLesen(schultageFeld->text()); schul.ok())
        r.schultage = schul.wert;
    emit einstellungenGespeichert();
}

void EinstellungsDialog::textfarbeWaehlen()
{
    const std::optional<QColor> gewaehlt = prompts.farbe(this, farbeAusWert(einstellungen.werte.Textfarbe));
    if (!gewaehlt || !gewaehlt->isValid())
        return;
    einstellungen.werte.Textfarbe = wertAusFarbe(*gewaehlt);
    farbfensterFuellen(einstellungen.werte.Textfarbe);
    emit textfarbeGeaendert();
}

void EinstellungsDialog::SucheLogo()
{
    DateiDialog dialog;
    dialog.filter = u"JPEG-Datei(*.JPG *.jpg)"_s;
    dialog.endung = u"JPG"_s;
    const QStringList gewaehlt = prompts.oeffnen(this, dialog);
    if (!gewaehlt.isEmpty())
        einstellungen.werte.LogoName = gewaehlt.constFirst();
}

void EinstellungsDialog::farbfensterFuellen(quint32 farbwert)
{
    QPalette farben = farbfeld->palette();
    farben.setColor(QPalette::Window, farbeAusWert(farbwert));
    farbfeld->setPalette(farben);
}

bool RechtschreibungAn()
{
    return OeffneEinstellungsSpeicher()->value(u"Rechtschreibung/Pruefen"_s, true).toBool();
}

void setRechtschreibungAn(bool an)
{
    OeffneEinstellungsSpeicher()->setValue(u"Rechtschreibung/Pruefen"_s, an);
}

} // namespace kob

#include "ui/settings/einstellungsdialog.h"

#include "ui/gemeinsam/prompts.h"
#include "core/calendar/regelwerk.h"
#include "ui/settings/radiogruppe.h"
#include "core/settings/appsettings.h"
#include "core/settings/einstellungsschreiber.h"
#include "core/settings/programmeinstellungen.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QFontMetrics>
#include <QGridLayout>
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

// Every control carries its member name as object name, so it can be found by it.
template <typename T> T *benannt(T *element, const char *name)
{
    element->setObjectName(QLatin1String(name));
    return element;
}

QCheckBox *pruefkasten(const char *name, const QString &text, QWidget *eltern)
{
    return benannt(new QCheckBox(text, eltern), name);
}

QLineEdit *textfeld(const char *name, QWidget *eltern)
{
    return benannt(new QLineEdit(eltern), name);
}

// A right-aligned label left of its field; its access key leads to the field,
// and a screen reader names the field by it.
QLabel *beschriftung(const char *name, const QString &text, QWidget *feld)
{
    auto *label = benannt(new QLabel(text, feld->parentWidget()), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(feld);
    return label;
}

// A field wide enough to show its example whole.
void beispielZeigen(QLineEdit *feld, const QString &beispiel)
{
    feld->setPlaceholderText(beispiel);
    // what the field adds around its text (frame and margins), and a letter
    // for the rounding of the text's width
    const QFontMetrics fm = feld->fontMetrics();
    const int rand = feld->sizeHint().width() - 17 * fm.horizontalAdvance(u'x');
    feld->setMinimumWidth(fm.horizontalAdvance(beispiel) + rand + fm.averageCharWidth());
}

// A label with its field in the next row of a two-column grid.
void feldZeile(QGridLayout *raster, QLabel *label)
{
    const int zeile = raster->rowCount();
    raster->addWidget(label, zeile, 0);
    raster->addWidget(label->buddy(), zeile, 1);
}

// Check boxes a little in from the labels' edge, as the pages have always shown them.
QVBoxLayout *eingerueckt(std::initializer_list<QWidget *> elemente)
{
    auto *spalte = new QVBoxLayout;
    spalte->setContentsMargins((*elemente.begin())->fontMetrics().height(), 0, 0, 0);
    for (QWidget *e : elemente)
        spalte->addWidget(e);
    return spalte;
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
    seiten = benannt(new QTabWidget(this), "seiten");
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
    anordnen();
}

// The pages edge to edge, OK and Abbrechen centred below; the dialog is as
// large as its fullest page needs at the desktop font.
void EinstellungsDialog::anordnen()
{
    auto *knopfZeile = new QHBoxLayout;
    knopfZeile->addStretch();
    knopfZeile->addWidget(okKnopf);
    knopfZeile->addWidget(abbrechenKnopf);
    knopfZeile->addStretch();

    auto *spalte = new QVBoxLayout(this);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
    spalte->setContentsMargins(0, 0, 0, spalte->contentsMargins().bottom());
    spalte->addWidget(seiten);
    spalte->addLayout(knopfZeile);
    // sized now, so that the dialog has its size before it is first shown
    spalte->activate();
}

void EinstellungsDialog::seiteAllgemein()
{
    QWidget *seite = allgemeinSeite;
    fensterpositionSpeichern
        = pruefkasten("fensterpositionSpeichern", u"&Fensterposition speichern"_s, seite);
    stilvorlageAnlegen
        = pruefkasten("stilvorlageAnlegen", u"&XSL- und DTD-Datei anlegen"_s, seite);
    anSpeichernErinnern
        = pruefkasten("anSpeichernErinnern", u"An S&peichern erinnern"_s, seite);
    rechtschreibungPruefen = pruefkasten("rechtschreibungPruefen",
                                         u"&Rechtschreibung beim Tippen prüfen"_s, seite);
    logoDrucken
        = pruefkasten("logoDrucken", u"&Logo statt Adresse drucken"_s, seite);
    logoSuchen
        = benannt(new QPushButton(u"Lo&go suchen"_s, seite), "logoSuchen");
    connect(logoSuchen, &QPushButton::clicked, this, &EinstellungsDialog::SucheLogo);

    schuleFeld = textfeld("schuleFeld", seite);
    strasseFeld = textfeld("strasseFeld", seite);
    ortFeld = textfeld("ortFeld", seite);
    schuleBeschriftung = beschriftung("schuleBeschriftung", u"S&chule:"_s, schuleFeld);
    strasseBeschriftung = beschriftung("strasseBeschriftung", u"Stra&ße:"_s, strasseFeld);
    ortBeschriftung = beschriftung("ortBeschriftung", u"PL&Z Ort:"_s, ortFeld);
    lehrplanordnerFeld = textfeld("lehrplanordnerFeld", seite);
    lehrplanordnerFeld->setAccessibleName(u"Ordner für Lehrpläne"_s);
    lehrplanordnerFeld->setToolTip(u"Wo „Plan mit Lehrplan verbinden“ zuerst sucht; die Schule "
                                   "kann ihn für alle vorgeben."_s);
    beispielZeigen(lehrplanordnerFeld, u"z. B. /srv/schule/lehrplaene"_s);
    lehrplanordnerBeschriftung
        = beschriftung("lehrplanordnerBeschriftung", u"Ordner für Lehrpl&äne:"_s, lehrplanordnerFeld);

    auto *raster = new QGridLayout(seite);
    raster->addLayout(eingerueckt({fensterpositionSpeichern, stilvorlageAnlegen,
                                   anSpeichernErinnern, rechtschreibungPruefen}),
                      0, 0, 1, 2);
    auto *logo = new QHBoxLayout;
    logo->addWidget(logoDrucken);
    logo->addStretch();
    logo->addWidget(logoSuchen);
    raster->addLayout(logo, 1, 1);
    for (QLabel *label : {schuleBeschriftung, strasseBeschriftung, ortBeschriftung,
                          lehrplanordnerBeschriftung})
        feldZeile(raster, label);
    raster->setRowStretch(raster->rowCount(), 1);
}

void EinstellungsDialog::seiteKalender()
{
    QWidget *seite = kalenderSeite;
    vorgabenRahmen = benannt(new QGroupBox(u"Vorgaben"_s, seite), "vorgabenRahmen");
    samstagFrei = pruefkasten("samstagFrei", u"&Samstag"_s, vorgabenRahmen);
    semesterferien = pruefkasten("semesterferien", u"Semesterfer&ien"_s, vorgabenRahmen);
    joseftag = pruefkasten("joseftag", u"&Joseftag (19. März)"_s, vorgabenRahmen);
    auto *vorgaben = new QVBoxLayout(vorgabenRahmen);
    for (QCheckBox *k : {samstagFrei, semesterferien, joseftag})
        vorgaben->addWidget(k);

    lehrgaengeWahl
        = benannt(new RadioGruppe(u"Lehrgänge"_s, {u"&4 Lehrgänge"_s, u"&5 Lehrgänge"_s}, 1, seite),
            "lehrgaengeWahl");
    semesterwocheWahl = benannt(new RadioGruppe(u"Beginn der Semesterwoche"_s,
                                  {u"&1. Woche"_s, u"&2. Woche"_s, u"&3. Woche"_s}, 3, seite),
        "semesterwocheWahl");

    // Starts unchecked and only the user changes it: the calendar path is
    // taken over on OK only while it is checked.
    eigenerKalenderOrdner = pruefkasten(
        "eigenerKalenderOrdner", u"anderes &Verzeichnis für den Kalender"_s, seite);
    kalenderPfad = benannt(new QComboBox(seite), "kalenderPfad");
    kalenderPfad->setEditable(true);
    kalenderPfad->setInsertPolicy(QComboBox::NoInsert);
    kalenderPfad->setAccessibleName(u"Kalenderdatei"_s);
    kalenderPfad->setAccessibleDescription(
        u"Gilt, wenn „anderes Verzeichnis für den Kalender“ angehakt ist."_s);
    seiteKalenderRegeln();

    auto *oben = new QHBoxLayout;
    oben->addWidget(vorgabenRahmen, 4);
    oben->addWidget(lehrgaengeWahl, 3);
    auto *spalte = new QVBoxLayout(seite);
    spalte->addLayout(oben);
    spalte->addWidget(semesterwocheWahl);
    spalte->addLayout(eingerueckt({eigenerKalenderOrdner}));
    spalte->addWidget(kalenderPfad);
    spalte->addLayout(regelRaster());
    spalte->addWidget(regelHinweis);
    spalte->addStretch(1);
}

void EinstellungsDialog::seiteKalenderRegeln()
{
    QWidget *seite = kalenderSeite;
    bundeslandWahl = benannt(new QComboBox(seite), "bundeslandWahl");
    for (const BundeslandEintrag &e : Bundeslaender())
        bundeslandWahl->addItem(e.name, int(e.land));
    bundeslandBeschriftung = beschriftung("bundeslandBeschriftung", u"&Bundesland:"_s, bundeslandWahl);
    connect(bundeslandWahl, &QComboBox::currentIndexChanged, this,
            &EinstellungsDialog::bundeslandGewechselt);

    herbstferienFrei = pruefkasten("herbstferienFrei", u"&Herbstferien (27. bis 31. Oktober)"_s, seite);
    herbstferienFrei->setToolTip(u"Eine Schule mit Herbstferien unterrichtet dafür am Dienstag "
                              "nach Ostern und am Dienstag nach Pfingsten."_s);

    freieTageFeld = textfeld("freieTageFeld", seite);
    beispielZeigen(freieTageFeld, u"z. B. 04.11.2024, 20.12.2024..23.12.2024"_s);
    freieTageBeschriftung
        = beschriftung("freieTageBeschriftung", u"Schulauto&nome Tage:"_s, freieTageFeld);

    semesterferienAbFeld = textfeld("semesterferienAbFeld", seite);
    beispielZeigen(semesterferienAbFeld, u"ein Montag, z. B. 15.02.2027"_s);
    semesterferienAbFeld->setToolTip(u"Verlegt die Semesterferien der Regeln auf die Woche ab "
                                     "diesem Montag, auch bei einem Bundesland."_s);
    semesterferienAbBeschriftung = beschriftung("semesterferienAbBeschriftung",
                                                u"S&emesterferien ab:"_s, semesterferienAbFeld);

    schultageFeld = textfeld("schultageFeld", seite);
    beispielZeigen(schultageFeld, u"z. B. 30.03.2027, 18.05.2027"_s);
    schultageFeld->setToolTip(u"Tage, die nach den Regeln frei wären, an denen die Schule "
                              "unterrichtet."_s);
    schultageBeschriftung = beschriftung("schultageBeschriftung", u"Sch&ultage:"_s, schultageFeld);

    regelHinweis = benannt(new QLabel(seite), "regelHinweis");
    regelHinweis->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    regelHinweis->setWordWrap(true);
    // wraps at the page's width, whatever state it tells of; four lines, as
    // the longest of them take, keep the dialog's size from state to state
    regelHinweis->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    regelHinweis->setMinimumHeight(4 * regelHinweis->fontMetrics().lineSpacing());
}

// The state and the corrections of its rules: labels right-aligned before their fields.
QGridLayout *EinstellungsDialog::regelRaster()
{
    auto *raster = new QGridLayout;
    feldZeile(raster, bundeslandBeschriftung);
    raster->addLayout(eingerueckt({herbstferienFrei}), raster->rowCount(), 0, 1, 2);
    for (QLabel *label : {freieTageBeschriftung, semesterferienAbBeschriftung, schultageBeschriftung})
        feldZeile(raster, label);
    return raster;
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
        "farbigDrucken", u"&wenn möglich in Farbe drucken"_s, seite);
    komprimiertDrucken
        = pruefkasten("komprimiertDrucken", u"&komprimiert drucken"_s, seite);
    linienstaerkeWahl
        = benannt(new RadioGruppe(u"Linienstärke"_s, {u"d&ünn"_s, u"&mittel"_s, u"&dick"_s}, 1, seite),
            "linienstaerkeWahl");

    textfarbeKnopf = benannt(new QPushButton(u"&Textfarbe"_s, seite), "textfarbeKnopf");
    connect(textfarbeKnopf, &QPushButton::clicked, this, &EinstellungsDialog::textfarbeWaehlen);

    farbfeld = benannt(new QFrame(seite), "farbfeld");
    farbfeld->setFrameStyle(QFrame::Box | QFrame::Plain);
    farbfeld->setAutoFillBackground(true);
    farbfeld->setMinimumHeight(textfarbeKnopf->sizeHint().height());
    druckSeiteAnordnen();
}

// The two check boxes with a line's room around them; below, the line widths
// and, centred beside them, the text colour with its swatch.
void EinstellungsDialog::druckSeiteAnordnen()
{
    const int abstand = fontMetrics().height();
    auto *farbe = new QVBoxLayout;
    farbe->addStretch();
    farbe->addWidget(textfarbeKnopf);
    farbe->addWidget(farbfeld);
    farbe->addStretch();
    auto *unten = new QHBoxLayout;
    unten->addWidget(linienstaerkeWahl, 3);
    unten->addStretch(1);
    unten->addLayout(farbe, 3);
    unten->addStretch(1);

    auto *spalte = new QVBoxLayout(druckSeite);
    spalte->addSpacing(abstand);
    spalte->addLayout(eingerueckt({farbigDrucken}));
    spalte->addSpacing(abstand);
    spalte->addLayout(eingerueckt({komprimiertDrucken}));
    spalte->addSpacing(2 * abstand);
    spalte->addLayout(unten);
    spalte->addStretch(1);
}

void EinstellungsDialog::knoepfe()
{
    okKnopf
        = benannt(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), u"&OK"_s, this),
            "okKnopf");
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
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), u"&Abbrechen"_s, this),
        "abbrechenKnopf");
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
    lehrplanordnerFeld->setText(einstellungen.lehrplanordner);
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
    einstellungen.lehrplanordner = lehrplanordnerFeld->text().trimmed();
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

// The settings dialog: what it shows, what OK takes over, and the two buttons
// whose choices are in force at once, driven by clicks on the real controls.
#include "ui/gemeinsam/prompts.h"
#include "core/settings/appsettings.h"
#include "ui/settings/einstellungsdialog.h"
#include "core/settings/programmeinstellungen.h"
#include "core/settings/kalenderregeln.h"
#include "ui/settings/radiogruppe.h"
#include "dialoganzeige.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QString gewaehlt(const RadioGruppe *gruppe)
{
    const int i = gruppe->itemIndex();
    return i < 0 ? QString() : sichtbarerText(gruppe->knopf(i)->text());
}

// Where a control is, in the dialog's coordinates.
QRect imDialog(const QWidget *element, const QWidget *dialog)
{
    return {element->mapTo(dialog, QPoint(0, 0)), element->size()};
}

QColor fuellung(const QFrame *feld)
{
    return feld->palette().color(QPalette::Window);
}

} // namespace

class TestEinstell : public QObject {
    Q_OBJECT

    std::unique_ptr<UiTestUmgebung> umgebung;
    std::unique_ptr<ScriptedPrompts> prompts;
    Programmeinstellungen einstellungen;
    std::unique_ptr<EinstellungsDialog> dialog;

    void zeigen()
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // Near the left edge: a check box takes clicks only on its box and its text.
    void klick(QAbstractButton *knopf)
    {
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }

private slots:
    void init()
    {
        umgebung = std::make_unique<UiTestUmgebung>();
        // A first start: an empty store gives every setting its default.
        auto speicher = OeffneEinstellungsSpeicher();
        einstellungen = {};
        LeseRegister(*speicher, einstellungen.werte, StandardKalenderPfad());
        einstellungen.regeln = KalenderRegelnLesen(*speicher).wert;
        prompts = std::make_unique<ScriptedPrompts>();
        dialog = std::make_unique<EinstellungsDialog>(*prompts, einstellungen);
    }
    void cleanup()
    {
        dialog.reset();
        prompts.reset();
        umgebung.reset();
    }

    void ersterStartZeigtDieStandardwerte()
    {
        zeigen();
        for (QCheckBox *an : {dialog->fensterpositionSpeichern, dialog->stilvorlageAnlegen,
                              dialog->anSpeichernErinnern, dialog->samstagFrei, dialog->semesterferien,
                              dialog->joseftag, dialog->farbigDrucken})
            QVERIFY2(an->isChecked(), qPrintable(an->text()));
        for (QCheckBox *aus : {dialog->komprimiertDrucken, dialog->logoDrucken, dialog->eigenerKalenderOrdner})
            QVERIFY2(!aus->isChecked(), qPrintable(aus->text()));
        QCOMPARE(gewaehlt(dialog->lehrgaengeWahl), QStringLiteral("4 Lehrgänge"));
        QCOMPARE(gewaehlt(dialog->semesterwocheWahl), QStringLiteral("3. Woche"));
        QCOMPARE(gewaehlt(dialog->linienstaerkeWahl), QStringLiteral("mittel"));
        QCOMPARE(dialog->kalenderPfad->currentText(), StandardKalenderPfad());
        QVERIFY(!dialog->kalenderPfad->currentText().isEmpty());
        QCOMPARE(fuellung(dialog->farbfeld), QColor(Qt::black));
        for (QLineEdit *feld : {dialog->schuleFeld, dialog->strasseFeld, dialog->ortFeld}) {
            QVERIFY(feld->text().isEmpty());
            QVERIFY(!feld->isReadOnly());
        }
    }

    void aufbau()
    {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Einstellungen"));
        // about the classic size, taller by the state's rules and corrections
        QCOMPARE(abweichungVomKlassischen(dialog->size(), QSize(369, 470)), QString());
        QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
        QCOMPARE(dialog->seiten->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(dialog->seiten->width(), dialog->width());
        QCOMPARE(dialog->seiten->count(), 3);
        QCOMPARE(dialog->seiten->tabText(0), QStringLiteral("Allgemein"));
        QCOMPARE(dialog->seiten->tabText(1), QStringLiteral("Kalender"));
        QCOMPARE(dialog->seiten->tabText(2), QStringLiteral("Drucken"));
        QVERIFY(dialog->okKnopf->isDefault());
        QCOMPARE(sichtbarerText(dialog->strasseBeschriftung->text()), QStringLiteral("Straße:"));
        QVERIFY(dialog->strasseBeschriftung->alignment() & Qt::AlignRight);
        QVERIFY(dialog->kalenderPfad->isEditable());
        QCOMPARE(dialog->kalenderPfad->count(), 0);
        QCOMPARE(dialog->lehrgaengeWahl->title(), QStringLiteral("Lehrgänge"));
        QCOMPARE(dialog->semesterwocheWahl->title(), QStringLiteral("Beginn der Semesterwoche"));
        QCOMPARE(dialog->linienstaerkeWahl->title(), QStringLiteral("Linienstärke"));
        QCOMPARE(dialog->vorgabenRahmen->title(), QStringLiteral("Vorgaben"));
    }

    // Each control on its page with its caption, in the classic arrangement:
    // below the control before it, or beside it in the same row.
    void steuerelemente_data()
    {
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lage"); // "unter", "rechts von", "links von" or "oben"
        QTest::addColumn<QString>("nachbar");
        auto zeile = [](const char *name, const char *seite, const char *text, const char *lage,
                        const char *nachbar) {
            QTest::newRow(name) << QString::fromUtf8(seite) << QString::fromUtf8(text)
                                << QString::fromUtf8(lage) << QString::fromUtf8(nachbar);
        };
        zeile("fensterpositionSpeichern", "allgemeinSeite", "Fensterposition speichern", "oben", "");
        zeile("stilvorlageAnlegen", "allgemeinSeite", "XSL- und DTD-Datei anlegen", "unter", "fensterpositionSpeichern");
        zeile("anSpeichernErinnern", "allgemeinSeite", "An Speichern erinnern", "unter", "stilvorlageAnlegen");
        zeile("rechtschreibungPruefen", "allgemeinSeite", "Rechtschreibung beim Tippen prüfen", "unter", "anSpeichernErinnern");
        zeile("logoDrucken", "allgemeinSeite", "Logo statt Adresse drucken", "unter", "rechtschreibungPruefen");
        zeile("logoSuchen", "allgemeinSeite", "Logo suchen", "rechts von", "logoDrucken");
        zeile("schuleFeld", "allgemeinSeite", "", "unter", "logoDrucken");
        zeile("strasseFeld", "allgemeinSeite", "", "unter", "schuleFeld");
        zeile("ortFeld", "allgemeinSeite", "", "unter", "strasseFeld");
        zeile("vorgabenRahmen", "kalenderSeite", "", "oben", "");
        zeile("samstagFrei", "vorgabenRahmen", "Samstag", "oben", "");
        zeile("semesterferien", "vorgabenRahmen", "Semesterferien", "unter", "samstagFrei");
        zeile("joseftag", "vorgabenRahmen", "Joseftag (19. März)", "unter", "semesterferien");
        zeile("lehrgaengeWahl", "kalenderSeite", "", "rechts von", "vorgabenRahmen");
        zeile("semesterwocheWahl", "kalenderSeite", "", "unter", "vorgabenRahmen");
        zeile("eigenerKalenderOrdner", "kalenderSeite", "anderes Verzeichnis für den Kalender", "unter", "semesterwocheWahl");
        zeile("kalenderPfad", "kalenderSeite", "", "unter", "eigenerKalenderOrdner");
        zeile("bundeslandWahl", "kalenderSeite", "", "unter", "kalenderPfad");
        zeile("herbstferienFrei", "kalenderSeite", "Herbstferien (27. bis 31. Oktober)", "unter", "bundeslandWahl");
        zeile("freieTageFeld", "kalenderSeite", "", "unter", "herbstferienFrei");
        zeile("semesterferienAbFeld", "kalenderSeite", "", "unter", "freieTageFeld");
        zeile("semesterferienAbBeschriftung", "kalenderSeite", "Semesterferien ab:", "links von", "semesterferienAbFeld");
        zeile("schultageFeld", "kalenderSeite", "", "unter", "semesterferienAbFeld");
        zeile("schultageBeschriftung", "kalenderSeite", "Schultage:", "links von", "schultageFeld");
        zeile("regelHinweis", "kalenderSeite", "", "unter", "schultageFeld");
        zeile("farbigDrucken", "druckSeite", "wenn möglich in Farbe drucken", "oben", "");
        zeile("komprimiertDrucken", "druckSeite", "komprimiert drucken", "unter", "farbigDrucken");
        zeile("linienstaerkeWahl", "druckSeite", "", "unter", "komprimiertDrucken");
        zeile("textfarbeKnopf", "druckSeite", "Textfarbe", "rechts von", "linienstaerkeWahl");
        zeile("farbfeld", "druckSeite", "", "unter", "textfarbeKnopf");
        zeile("okKnopf", "EinstellungsDialog", "OK", "unter", "seiten");
        zeile("abbrechenKnopf", "EinstellungsDialog", "Abbrechen", "rechts von", "okKnopf");
    }
    void steuerelemente()
    {
        QFETCH(QString, seite);
        QFETCH(QString, text);
        QFETCH(QString, lage);
        QFETCH(QString, nachbar);
        const auto *element = dialog->findChild<QWidget *>(QString::fromUtf8(QTest::currentDataTag()));
        QVERIFY(element);
        const QWidget *eltern = element->parentWidget();
        QCOMPARE(eltern == dialog.get() ? QStringLiteral("EinstellungsDialog") : eltern->objectName(), seite);
        if (auto *knopf = qobject_cast<const QAbstractButton *>(element))
            QCOMPARE(sichtbarerText(knopf->text()), text);
        if (auto *label = qobject_cast<const QLabel *>(element); label && !text.isEmpty())
            QCOMPARE(sichtbarerText(label->text()), text);

        zeigen();
        for (QWidget *s : {dialog->allgemeinSeite, dialog->kalenderSeite, dialog->druckSeite})
            if (s->isAncestorOf(element))
                dialog->seiten->setCurrentWidget(s);
        QVERIFY(element->isVisible());
        QVERIFY(eltern->rect().contains(element->geometry()));
        if (lage == u"oben")
            return;
        const QRect hier = imDialog(element, dialog.get());
        const QRect dort = imDialog(dialog->findChild<QWidget *>(nachbar), dialog.get());
        const bool gleicheZeile = hier.top() < dort.bottom() && dort.top() < hier.bottom();
        if (lage == u"unter")
            QVERIFY(hier.top() > dort.bottom());
        else if (lage == u"rechts von")
            QVERIFY(gleicheZeile && hier.left() > dort.right());
        else
            QVERIFY(gleicheZeile && hier.right() < dort.left());
    }

    void beschriftungenPassenInIhreFelder()
    {
        zeigen();
        for (QWidget *seite : {dialog->allgemeinSeite, dialog->kalenderSeite, dialog->druckSeite}) {
            dialog->seiten->setCurrentWidget(seite);
            for (const QAbstractButton *knopf : seite->findChildren<QAbstractButton *>()) {
                if (qobject_cast<const QCheckBox *>(knopf) || qobject_cast<const QRadioButton *>(knopf))
                    QVERIFY2(knopf->sizeHint().width() <= knopf->width(), qPrintable(knopf->text()));
            }
        }
    }

    void radiogruppenZeigenIhreFelder_data()
    {
        QTest::addColumn<int>("lehrgaenge");
        QTest::addColumn<int>("semesterwoche");
        QTest::addColumn<int>("linienstaerke");
        QTest::addColumn<QString>("lehrgang");
        QTest::addColumn<QString>("woche");
        QTest::addColumn<QString>("linie");
        QTest::newRow("kleinste") << 4 << 1 << 1 << "4 Lehrgänge" << "1. Woche" << "dünn";
        QTest::newRow("groesste") << 5 << 3 << 3 << "5 Lehrgänge" << "3. Woche" << "dick";
        QTest::newRow("mitte") << 5 << 2 << 2 << "5 Lehrgänge" << "2. Woche" << "mittel";
        // a damaged store: too large shows the last item, too small none
        QTest::newRow("ausserhalb") << 9 << 0 << 7 << "5 Lehrgänge" << "" << "dick";
    }
    void radiogruppenZeigenIhreFelder()
    {
        QFETCH(int, lehrgaenge);
        QFETCH(int, semesterwoche);
        QFETCH(int, linienstaerke);
        einstellungen.werte.Lehrgaenge = lehrgaenge;
        einstellungen.werte.Semesterwoche = semesterwoche;
        einstellungen.werte.Linienstaerke = linienstaerke;
        zeigen();
        QTEST(gewaehlt(dialog->lehrgaengeWahl), "lehrgang");
        QTEST(gewaehlt(dialog->semesterwocheWahl), "woche");
        QTEST(gewaehlt(dialog->linienstaerkeWahl), "linie");
    }

    void okUebernimmtAlles()
    {
        einstellungen.werte.LogoName = QStringLiteral("/schule/logo.jpg");
        einstellungen.werte.Textfarbe = 0x0000FF; // red: red is the low byte
        zeigen();
        QCOMPARE(fuellung(dialog->farbfeld), QColor(255, 0, 0));

        klick(dialog->fensterpositionSpeichern);
        klick(dialog->stilvorlageAnlegen);
        klick(dialog->anSpeichernErinnern);
        klick(dialog->logoDrucken);
        dialog->schuleFeld->setText(QStringLiteral("Berufsschule Nord"));
        dialog->strasseFeld->setText(QStringLiteral("Hauptstraße 1"));
        dialog->ortFeld->setText(QStringLiteral("12345 Überall"));
        dialog->seiten->setCurrentIndex(1);
        klick(dialog->samstagFrei);
        klick(dialog->semesterferien);
        klick(dialog->joseftag);
        klick(dialog->lehrgaengeWahl->knopf(1));
        klick(dialog->semesterwocheWahl->knopf(0));
        dialog->seiten->setCurrentIndex(2);
        klick(dialog->farbigDrucken);
        klick(dialog->komprimiertDrucken);
        klick(dialog->linienstaerkeWahl->knopf(2));

        // the settings are complete when the dialog asks for them to be stored
        AppSettingsRecord beimSpeichern;
        int gespeichert = 0;
        connect(dialog.get(), &EinstellungsDialog::einstellungenGespeichert, this, [&] {
            beimSpeichern = einstellungen.werte;
            ++gespeichert;
        });
        const QString kalender = einstellungen.werte.Kalender;
        klick(dialog->okKnopf);

        QCOMPARE(gespeichert, 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
        const AppSettingsRecord &e = beimSpeichern;
        QCOMPARE(e.FensterplatzMerken, false);
        QCOMPARE(e.XSL, false);
        QCOMPARE(e.Speichern, false);
        QCOMPARE(e.DruckeLogo, true);
        QCOMPARE(e.Schule, QStringLiteral("Berufsschule Nord"));
        QCOMPARE(e.Strasse, QStringLiteral("Hauptstraße 1"));
        QCOMPARE(e.Ort, QStringLiteral("12345 Überall"));
        QCOMPARE(e.Samstag, false);
        QCOMPARE(e.Semester, false);
        QCOMPARE(e.JosefFeiertag, false);
        QCOMPARE(e.Lehrgaenge, 5);
        QCOMPARE(e.Semesterwoche, 1);
        QCOMPARE(e.Farbe, false);
        QCOMPARE(e.Komprimiert, true);
        QCOMPARE(e.Linienstaerke, 3);
        QCOMPARE(e.Kalender, kalender);
        QCOMPARE(e.Textfarbe, quint32(0x0000FF));
    }

    // OK stores the settings; a store that cannot be written (its folder is
    // a file, which stops root too) is named with the values lost, and the
    // dialog closes all the same: the values hold for this session.
    void okNenntWasNichtGespeichertWird_data()
    {
        QTest::addColumn<bool>("schreibbar");
        QTest::addColumn<bool>("aendern");
        QTest::addColumn<QStringList>("genannt"); // empty: no message
        QTest::newRow("schreibbar") << true << true << QStringList();
        QTest::newRow("nicht schreibbar")
            << false << true << QStringList{u"Schule"_s, u"Lehrgänge"_s, u"Bundesland"_s};
        QTest::newRow("nicht schreibbar, nichts geändert") << false << false << QStringList();
    }

    void okNenntWasNichtGespeichertWird()
    {
        QFETCH(bool, schreibbar);
        QFETCH(bool, aendern);
        QFETCH(QStringList, genannt);
        const QString ordner = umgebung->pfad(u"Ordner"_s);
        if (!schreibbar) {
            QFile datei(ordner);
            QVERIFY(datei.open(QIODevice::WriteOnly)); // a file where a folder belongs
        }
        const QString speicherDatei = ordner + u"/KOB.conf"_s;
        setzeEinstellungsDatei(speicherDatei);
        zeigen();
        if (aendern) {
            dialog->schuleFeld->setText(u"Berufsschule Nord"_s);
            dialog->seiten->setCurrentIndex(1);
            klick(dialog->lehrgaengeWahl->knopf(1));
            dialog->bundeslandWahl->setCurrentIndex(
                dialog->bundeslandWahl->findData(int(Bundesland::Tirol)));
        }
        klick(dialog->okKnopf);

        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(einstellungen.werte.Schule, aendern ? u"Berufsschule Nord"_s : QString());
        if (genannt.isEmpty()) {
            QCOMPARE(prompts->meldungen.size(), size_t(0));
            if (aendern)
                QCOMPARE(QSettings(speicherDatei, QSettings::IniFormat).value(u"Schule"_s).toString(),
                         u"Berufsschule Nord"_s);
            return;
        }
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        const ScriptedPrompts::Meldung &m = prompts->meldungen.front();
        QVERIFY(m.istFehler);
        QVERIFY2(m.text.contains(speicherDatei), qPrintable(m.text));
        for (const QString &name : genannt)
            QVERIFY2(m.text.contains(name), qPrintable(m.text));
        QVERIFY(!QFileInfo(ordner).isDir());
    }

    void keineAuswahlLaesstDasFeld()
    {
        einstellungen.werte.Semesterwoche = 0;
        zeigen();
        QCOMPARE(dialog->semesterwocheWahl->itemIndex(), -1);
        klick(dialog->okKnopf);
        QCOMPARE(einstellungen.werte.Semesterwoche, 0);
    }

    void logoNurMitDatei_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<bool>("angehakt");
        QTest::addColumn<bool>("gespeichert");
        QTest::newRow("angehakt ohne Datei") << QString() << true << false;
        QTest::newRow("angehakt mit Datei") << QStringLiteral("/a/logo.JPG") << true << true;
        QTest::newRow("nicht angehakt mit Datei") << QStringLiteral("/a/logo.JPG") << false << false;
    }
    void logoNurMitDatei()
    {
        QFETCH(QString, logo);
        QFETCH(bool, angehakt);
        einstellungen.werte.LogoName = logo;
        einstellungen.werte.DruckeLogo = !angehakt; // the click below turns it over
        zeigen();
        klick(dialog->logoDrucken);
        QCOMPARE(dialog->logoDrucken->isChecked(), angehakt);
        klick(dialog->okKnopf);
        QTEST(einstellungen.werte.DruckeLogo, "gespeichert");
    }

    void farbeGiltSofortAuchNachAbbrechen()
    {
        QSignalSpy farbe(dialog.get(), &EinstellungsDialog::textfarbeGeaendert);
        QSignalSpy gespeichert(dialog.get(), &EinstellungsDialog::einstellungenGespeichert);
        zeigen();
        dialog->seiten->setCurrentIndex(2);
        prompts->farbAntworten.push_back(QColor(0, 128, 255));
        klick(dialog->textfarbeKnopf);
        QCOMPARE(einstellungen.werte.Textfarbe, quint32(0xFF8000));
        QCOMPARE(fuellung(dialog->farbfeld), QColor(0, 128, 255));
        QCOMPARE(farbe.count(), 1);

        klick(dialog->abbrechenKnopf);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(einstellungen.werte.Textfarbe, quint32(0xFF8000));
        QCOMPARE(gespeichert.count(), 0);

        // shown again, the dialog shows the colour in force
        zeigen();
        QCOMPARE(fuellung(dialog->farbfeld), QColor(0, 128, 255));
    }

    void abgebrochenerFarbdialogAendertNichts()
    {
        QSignalSpy farbe(dialog.get(), &EinstellungsDialog::textfarbeGeaendert);
        einstellungen.werte.Textfarbe = 0x00FF00;
        zeigen();
        klick(dialog->textfarbeKnopf); // no answer: the colour dialog is cancelled
        QCOMPARE(einstellungen.werte.Textfarbe, quint32(0x00FF00));
        QCOMPARE(fuellung(dialog->farbfeld), QColor(0, 255, 0));
        QCOMPARE(farbe.count(), 0);
    }

    void logoSuchenGiltSofort()
    {
        zeigen();
        prompts->oeffnenAntworten.push_back({QStringLiteral("/schule/bilder/Logo.JPG")});
        klick(dialog->logoSuchen);
        QCOMPARE(prompts->dateiDialoge.size(), size_t(1));
        QCOMPARE(prompts->dateiDialoge[0].endung, QStringLiteral("JPG"));
        QVERIFY(prompts->dateiDialoge[0].filter.contains(QStringLiteral("*.JPG")));
        QVERIFY(!prompts->dateiDialoge[0].mehrere);
        QCOMPARE(einstellungen.werte.LogoName, QStringLiteral("/schule/bilder/Logo.JPG"));
        klick(dialog->abbrechenKnopf);
        QCOMPARE(einstellungen.werte.LogoName, QStringLiteral("/schule/bilder/Logo.JPG"));

        zeigen();
        klick(dialog->logoSuchen); // cancelled: the logo stays
        QCOMPARE(einstellungen.werte.LogoName, QStringLiteral("/schule/bilder/Logo.JPG"));
    }

    void kalenderpfadNurMitHaken_data()
    {
        QTest::addColumn<bool>("haken");
        QTest::addColumn<bool>("uebernommen");
        QTest::newRow("ohne Haken") << false << false;
        QTest::newRow("mit Haken") << true << true;
    }
    void kalenderpfadNurMitHaken()
    {
        QFETCH(bool, haken);
        const QString vorher = einstellungen.werte.Kalender;
        const QString neu = QStringLiteral("/schule/kalender/Kalender.str");
        zeigen();
        dialog->seiten->setCurrentIndex(1);
        if (haken)
            klick(dialog->eigenerKalenderOrdner);
        dialog->kalenderPfad->setFocus();
        dialog->kalenderPfad->lineEdit()->selectAll();
        QTest::keyClicks(dialog->kalenderPfad->lineEdit(), neu);
        QCOMPARE(dialog->kalenderPfad->currentText(), neu);
        klick(dialog->okKnopf);
        QFETCH(bool, uebernommen);
        QCOMPARE(einstellungen.werte.Kalender, uebernommen ? neu : vorher);
        // the box is never set by the program: it keeps its state
        zeigen();
        QCOMPARE(dialog->eigenerKalenderOrdner->isChecked(), haken);
        QCOMPARE(dialog->kalenderPfad->currentText(), einstellungen.werte.Kalender);
    }

    // The curriculum folder: reached by its access key, taken over on OK.
    void lehrplanordnerMitZugriffstaste()
    {
        einstellungen.lehrplanordner = QStringLiteral("/srv/alt");
        zeigen();
        QCOMPARE(dialog->lehrplanordnerFeld->text(), QStringLiteral("/srv/alt"));
        QTest::sendKeyEvent(QTest::Click, dialog.get(), Qt::Key_Adiaeresis, QStringLiteral("ä"),
                            Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog->lehrplanordnerFeld);
        dialog->lehrplanordnerFeld->selectAll();
        QTest::keyClicks(dialog->lehrplanordnerFeld, QStringLiteral(" /srv/lehrplaene "));
        klick(dialog->okKnopf);
        QCOMPARE(einstellungen.lehrplanordner, QStringLiteral("/srv/lehrplaene"));
    }

    void abbrechenVerwirftEingaben()
    {
        einstellungen.werte.Schule = QStringLiteral("Alte Schule");
        zeigen();
        dialog->schuleFeld->setText(QStringLiteral("Neue Schule"));
        dialog->lehrplanordnerFeld->setText(QStringLiteral("/neu"));
        klick(dialog->stilvorlageAnlegen);
        klick(dialog->abbrechenKnopf);
        QCOMPARE(einstellungen.werte.Schule, QStringLiteral("Alte Schule"));
        QCOMPARE(einstellungen.lehrplanordner, QString());
        QCOMPARE(einstellungen.werte.XSL, true);
        zeigen(); // every showing starts from the settings again
        QCOMPARE(dialog->schuleFeld->text(), QStringLiteral("Alte Schule"));
        QVERIFY(dialog->stilvorlageAnlegen->isChecked());
    }

    void ersterStartAllgemeineRegeln()
    {
        zeigen();
        QCOMPARE(dialog->bundeslandWahl->currentText(), QStringLiteral("Allgemein (bisherige Regeln)"));
        QCOMPARE(dialog->bundeslandWahl->count(), 10);
        QVERIFY(!dialog->herbstferienFrei->isChecked());
        QVERIFY(dialog->freieTageFeld->text().isEmpty());
        for (QWidget *vorgabe : {static_cast<QWidget *>(dialog->semesterferien),
                                 static_cast<QWidget *>(dialog->joseftag),
                                 static_cast<QWidget *>(dialog->semesterwocheWahl)})
            QVERIFY(vorgabe->isEnabled());
    }

    void bundeslandZeigtSeineVorgaben_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<bool>("semester");
        QTest::addColumn<QString>("woche");
        QTest::addColumn<bool>("josef");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("Steiermark") << "Steiermark" << true << "3. Woche" << true
                                    << "Alle Regeln sind am Gesetzestext geprüft";
        QTest::newRow("Kärnten: no semester week") << "Kärnten" << false << "" << true
                                                   << "ungeprüft";
        QTest::newRow("Wien") << "Wien" << true << "1. Woche" << false << "ungeprüft";
        QTest::newRow("Salzburg") << "Salzburg" << true << "2. Woche" << false
                                  << "20 von 20 Regeln ungeprüft";
        QTest::newRow("Oberösterreich") << "Oberösterreich" << true << "3. Woche" << false
                                        << "ungeprüft";
    }
    void bundeslandZeigtSeineVorgaben()
    {
        QFETCH(QString, land);
        QFETCH(bool, semester);
        QFETCH(bool, josef);
        // The general rules' own choices differ from the state's.
        einstellungen.werte.Semester = !semester;
        einstellungen.werte.JosefFeiertag = !josef;
        einstellungen.werte.Semesterwoche = 0;
        zeigen();
        dialog->seiten->setCurrentIndex(1);
        dialog->bundeslandWahl->setCurrentText(land);
        QCOMPARE(dialog->bundeslandWahl->currentText(), land);
        QTEST(dialog->semesterferien->isChecked(), "semester");
        QTEST(gewaehlt(dialog->semesterwocheWahl), "woche");
        QTEST(dialog->joseftag->isChecked(), "josef");
        for (QWidget *vorgabe : {static_cast<QWidget *>(dialog->semesterferien),
                                 static_cast<QWidget *>(dialog->joseftag),
                                 static_cast<QWidget *>(dialog->semesterwocheWahl)})
            QVERIFY(!vorgabe->isEnabled());
        QVERIFY(dialog->samstagFrei->isEnabled());
        QFETCH(QString, hinweis);
        QVERIFY2(dialog->regelHinweis->text().contains(hinweis),
                 qPrintable(dialog->regelHinweis->text()));
    }

    void zurueckZuAllgemeinZeigtDieEigenenVorgaben()
    {
        einstellungen.werte.Semester = false;
        einstellungen.werte.JosefFeiertag = false;
        einstellungen.werte.Semesterwoche = 1;
        zeigen();
        dialog->seiten->setCurrentIndex(1);
        klick(dialog->semesterwocheWahl->knopf(1)); // changed before a state is chosen
        dialog->bundeslandWahl->setCurrentText(QStringLiteral("Steiermark"));
        QVERIFY(dialog->joseftag->isChecked());
        dialog->bundeslandWahl->setCurrentText(QStringLiteral("Allgemein (bisherige Regeln)"));
        QVERIFY(!dialog->semesterferien->isChecked());
        QVERIFY(!dialog->joseftag->isChecked());
        QCOMPARE(gewaehlt(dialog->semesterwocheWahl), QStringLiteral("2. Woche"));
        QVERIFY(dialog->joseftag->isEnabled());
    }

    void okMitBundeslandBehaeltDieEigenenVorgaben()
    {
        einstellungen.werte.Semester = false;
        einstellungen.werte.JosefFeiertag = false;
        einstellungen.werte.Semesterwoche = 2;
        zeigen();
        dialog->seiten->setCurrentIndex(1);
        dialog->bundeslandWahl->setCurrentText(QStringLiteral("Tirol"));
        klick(dialog->herbstferienFrei);
        dialog->freieTageFeld->setText(QStringLiteral("4.11.2024, 20.12.2024 .. 23.12.2024"));
        dialog->semesterferienAbFeld->setText(QStringLiteral("17.2.2025"));
        dialog->schultageFeld->setText(QStringLiteral("22.04.2025; 2025-06-09..2025-06-10"));
        QSignalSpy gespeichert(dialog.get(), &EinstellungsDialog::einstellungenGespeichert);
        klick(dialog->okKnopf);
        QCOMPARE(gespeichert.count(), 1);
        QCOMPARE(einstellungen.werte.Semester, false);
        QCOMPARE(einstellungen.werte.JosefFeiertag, false);
        QCOMPARE(einstellungen.werte.Semesterwoche, 2);
        QCOMPARE(int(einstellungen.regeln.bundesland), int(Bundesland::Tirol));
        QCOMPARE(einstellungen.regeln.herbstferien, true);
        const QList<FreierZeitraum> frei = {{{2024, 11, 4}, {2024, 11, 4}},
                                            {{2024, 12, 20}, {2024, 12, 23}}};
        QCOMPARE(einstellungen.regeln.freieTage, frei);
        QCOMPARE(einstellungen.regeln.semesterferienAb, QDate(2025, 2, 17));
        const QList<FreierZeitraum> schultage = {{{2025, 4, 22}, {2025, 4, 22}},
                                                 {{2025, 6, 9}, {2025, 6, 10}}};
        QCOMPARE(einstellungen.regeln.schultage, schultage);

        // Shown again: the stored choices, the dates in the German form.
        zeigen();
        QCOMPARE(dialog->bundeslandWahl->currentText(), QStringLiteral("Tirol"));
        QVERIFY(dialog->herbstferienFrei->isChecked());
        QCOMPARE(dialog->freieTageFeld->text(), QStringLiteral("04.11.2024, 20.12.2024..23.12.2024"));
        QCOMPARE(dialog->semesterferienAbFeld->text(), QStringLiteral("17.02.2025"));
        QCOMPARE(dialog->schultageFeld->text(), QStringLiteral("22.04.2025, 09.06.2025..10.06.2025"));
        QVERIFY(!dialog->semesterferien->isEnabled());
    }

    // The autumn break where the law frees both Tuesdays and knows none:
    // greyed with the reason; the choice comes back with a state that offers it.
    void herbstferienAusgegrautMitGrund_data()
    {
        QTest::addColumn<QString>("land");
        QTest::addColumn<QString>("grund");
        QTest::newRow("Steiermark") << "Steiermark" << "StBOG § 44 Abs. 2 lit. e und f";
        QTest::newRow("Burgenland") << "Burgenland" << "Bgld. PflSchG 1995 § 53 Abs. 2 Z 5 und 6";
        QTest::newRow("Kärnten") << "Kärnten" << "K-SchG § 80 Abs. 4 lit. e";
        QTest::newRow("Salzburg") << "Salzburg" << "„Berufsschulen haben keine Herbstferien“";
    }
    void herbstferienAusgegrautMitGrund()
    {
        QFETCH(QString, land);
        QFETCH(QString, grund);
        zeigen();
        dialog->seiten->setCurrentIndex(1);
        dialog->bundeslandWahl->setCurrentText(QStringLiteral("Wien"));
        QVERIFY(dialog->herbstferienFrei->isEnabled());
        klick(dialog->herbstferienFrei);
        QVERIFY(dialog->herbstferienFrei->isChecked());
        dialog->bundeslandWahl->setCurrentText(land);
        QVERIFY(!dialog->herbstferienFrei->isEnabled());
        QVERIFY(!dialog->herbstferienFrei->isChecked());
        QVERIFY2(dialog->herbstferienFrei->toolTip().contains(grund),
                 qPrintable(dialog->herbstferienFrei->toolTip()));
        QVERIFY2(dialog->regelHinweis->text().contains(QStringLiteral("Keine Herbstferien")),
                 qPrintable(dialog->regelHinweis->text()));
        dialog->bundeslandWahl->setCurrentText(QStringLiteral("Wien"));
        QVERIFY(dialog->herbstferienFrei->isEnabled());
        QVERIFY(dialog->herbstferienFrei->isChecked());
        QVERIFY(!dialog->regelHinweis->text().contains(QStringLiteral("Keine Herbstferien")));
    }

    void falscheKorrekturenWerdenAbgelehnt_data()
    {
        QTest::addColumn<QString>("semesterferienAb");
        QTest::addColumn<QString>("schultage");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("semester week on a Tuesday") << "16.02.2027" << "" << "an einem Montag";
        QTest::newRow("semester week no date") << "Februar" << "" << "„Februar“";
        QTest::newRow("school day no date") << "" << "30.03.2027, 31.04.2027"
                                            << "Schultage: Ungültiger freier Tag „31.04.2027“";
    }
    void falscheKorrekturenWerdenAbgelehnt()
    {
        QFETCH(QString, semesterferienAb);
        QFETCH(QString, schultage);
        QFETCH(QString, meldung);
        zeigen();
        dialog->seiten->setCurrentIndex(0);
        dialog->semesterferienAbFeld->setText(semesterferienAb);
        dialog->schultageFeld->setText(schultage);
        QSignalSpy gespeichert(dialog.get(), &EinstellungsDialog::einstellungenGespeichert);
        klick(dialog->okKnopf);
        QCOMPARE(gespeichert.count(), 0);
        QCOMPARE(dialog->seiten->currentIndex(), 1);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY2(prompts->meldungen[0].text.contains(meldung),
                 qPrintable(prompts->meldungen[0].text));
        QVERIFY(!einstellungen.regeln.semesterferienAb.isValid());
        QVERIFY(einstellungen.regeln.schultage.isEmpty());
    }

    void falscheFreieTageWerdenAbgelehnt()
    {
        einstellungen.regeln.freieTage = {{{2024, 11, 4}, {2024, 11, 4}}};
        zeigen();
        dialog->seiten->setCurrentIndex(0);
        dialog->freieTageFeld->setText(QStringLiteral("31.11.2024"));
        QSignalSpy gespeichert(dialog.get(), &EinstellungsDialog::einstellungenGespeichert);
        klick(dialog->okKnopf);
        QCOMPARE(gespeichert.count(), 0);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->seiten->currentIndex(), 1);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QVERIFY(prompts->meldungen[0].text.contains(QStringLiteral("„31.11.2024“")));
        QCOMPARE(einstellungen.regeln.freieTage.size(), 1);
    }

    void abbrechenLaesstDieRegeln()
    {
        zeigen();
        dialog->bundeslandWahl->setCurrentText(QStringLiteral("Tirol"));
        klick(dialog->herbstferienFrei);
        klick(dialog->abbrechenKnopf);
        QCOMPARE(int(einstellungen.regeln.bundesland), int(Bundesland::Allgemein));
        QCOMPARE(einstellungen.regeln.herbstferien, false);
    }

    void mitQtPromptsModal()
    {
        // The main window shows the dialog through the prompt seam.
        QtPrompts echt;
        QTimer::singleShot(0, dialog.get(), [this] { klick(dialog->abbrechenKnopf); });
        QCOMPARE(echt.zeigen(*dialog), int(QDialog::Rejected));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestEinstell)
#include "tst_einstellungsdialog.moc"

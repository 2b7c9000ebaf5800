// The recent plans in the "Datei" menu: what opening and saving put there,
// the numbering and access keys, choosing an entry, and an entry whose file
// is gone.
#include "ui/app/hauptfenster.h"
#include "ui/app/zuletztmenue.h"
#include "core/plan/plandokument.h"
#include "ui/plan/planfenster.h"
#include "core/settings/zuletztgeoeffnet.h"
#include "hauptfenstertest.h"
#include "scriptedprompts.h"
#include "uitestumgebung.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList texte(const QList<QAction *> &aktionen)
{
    QStringList liste;
    for (const QAction *a : aktionen)
        liste << a->text();
    return liste;
}

} // namespace

class TestZuletztMenue : public HauptfensterTest {
    Q_OBJECT

    ZuletztMenue &zuletzt() { return *form->findChild<ZuletztMenue *>(); }
    QMenu &dateiMenue() { return *form->menuBar()->actions().constFirst()->menu(); }

    // A valid plan in the test's folder.
    QString plan(const QString &name)
    {
        const QString pfad = umgebung->pfad(name);
        QFile::remove(pfad);
        if (!QFile::copy(QStringLiteral(KOB_FIXTURES "/plan/klein.xml"), pfad))
            qFatal("cannot copy the fixture plan");
        QFile(pfad).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return pfad;
    }

    void neuesHauptfenster()
    {
        delete form;
        form = new Hauptfenster(*prompts);
        form->show();
    }

private slots:
    void init()
    {
        anlegen();
        form->show();
    }
    void cleanup() { abbauen(); }

    void ersterStartOhneEintraege()
    {
        QVERIFY(zuletzt().eintraege().isEmpty());
        // No separator of its own either: "Beenden" follows the print commands' one.
        const QList<QAction *> menue = dateiMenue().actions();
        QCOMPARE(menue.last(), form->befehle().beenden);
        QVERIFY(menue[menue.size() - 2]->isSeparator());
        QVERIFY(!menue[menue.size() - 3]->isSeparator());
    }

    void oeffnenUndSpeichernMerken()
    {
        const QString a = plan(u"a.xml"_s);
        form->FensterOeffnen(a);
        QCOMPARE(texte(zuletzt().eintraege()), QStringList{u"&1 "_s + a});

        const QString b = umgebung->pfad(u"b.xml"_s);
        prompts->speichernAntworten.push_back(b);
        form->planSpeichernUnter();
        QCOMPARE(texte(zuletzt().eintraege()), (QStringList{u"&1 "_s + b, u"&2 "_s + a}));

        // Saving a plan under its name moves it up again.
        form->FensterOeffnen(a);
        form->planSpeichern();
        QCOMPARE(texte(zuletzt().eintraege()), (QStringList{u"&1 "_s + a, u"&2 "_s + b}));

        // Entries stand just before "Beenden", with a separator between.
        const QList<QAction *> menue = dateiMenue().actions();
        QCOMPARE(menue.last(), form->befehle().beenden);
        QVERIFY(menue[menue.size() - 2]->isSeparator());
        QCOMPARE(menue[menue.size() - 3], zuletzt().eintraege().last());
    }

    void nurGelesenePlaene()
    {
        form->neuerPlan(); // a new plan has no file yet
        const QString kaputt = umgebung->pfad(u"kaputt.xml"_s);
        QFile f(kaputt);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><anderes/>");
        f.close();
        form->FensterOeffnen(kaputt);
        form->FensterOeffnen(umgebung->pfad(u"fehlt.xml"_s));
        QVERIFY(zuletzt().eintraege().isEmpty());
    }

    void achtNummeriertNeuesteZuerst()
    {
        QStringList pfade;
        for (int i = 1; i <= 9; ++i)
            pfade << plan(u"plan%1.xml"_s.arg(i));
        for (const QString &p : pfade)
            zuletzt().merken(p);
        QStringList erwartet;
        for (int i = 0; i < 8; ++i)
            erwartet << u"&%1 %2"_s.arg(i + 1).arg(pfade[8 - i]);
        QCOMPARE(texte(zuletzt().eintraege()), erwartet);
    }

    void kaufmannsUndIstKeinZugriffszeichen()
    {
        const QString p = plan(u"Mathe & Physik.xml"_s);
        zuletzt().merken(p);
        QCOMPARE(zuletzt().eintraege().first()->text(),
                 u"&1 "_s + umgebung->pfad(u"Mathe && Physik.xml"_s));
    }

    void eintragOeffnetPlan()
    {
        const QString p = plan(u"kurs.xml"_s);
        zuletzt().merken(p);
        zuletzt().eintraege().first()->trigger();
        QCOMPARE(form->planFenster().size(), 1);
        QCOMPARE(form->planFenster().first()->caption(), p);
        QVERIFY(prompts->meldungen.empty());
    }

    void fehlendeDateiWirdEntferntMitMeldung()
    {
        const QString bleibt = plan(u"bleibt.xml"_s);
        const QString weg = plan(u"weg.xml"_s);
        zuletzt().merken(bleibt);
        zuletzt().merken(weg);
        QVERIFY(QFile::remove(weg));
        zuletzt().eintraege().first()->trigger();
        QCOMPARE(form->planFenster().size(), 0);
        QCOMPARE(prompts->meldungen.size(), size_t(1));
        QCOMPARE(prompts->meldungen[0].titel, u"Meldung"_s);
        QVERIFY(prompts->meldungen[0].text.contains(weg));
        QCOMPARE(texte(zuletzt().eintraege()), QStringList{u"&1 "_s + bleibt});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Gone for good, not only from this menu.
        neuesHauptfenster();
        QCOMPARE(texte(zuletzt().eintraege()), QStringList{u"&1 "_s + bleibt});
    }

    // A second running program saved a plan: the menu shows it when it opens.
    void andererLaufBeimOeffnenDesMenues()
    {
        const QString p = plan(u"anderswo.xml"_s);
        ZuletztGeoeffnet liste;
        liste.merken(p);
        liste.schreiben(*OeffneEinstellungsSpeicher());
        QVERIFY(zuletzt().eintraege().isEmpty());
        emit dateiMenue().aboutToShow();
        QCOMPARE(texte(zuletzt().eintraege()), QStringList{u"&1 "_s + p});
    }

    void listeBleibtNachNeustart()
    {
        const QString p = plan(u"kurs.xml"_s);
        form->FensterOeffnen(p);
        form->EinstellungenSchreiben();
        neuesHauptfenster();
        QCOMPARE(texte(zuletzt().eintraege()), QStringList{u"&1 "_s + p});
        // The settings were written at the end beside the list (the window's
        // place, and what differs from the defaults) and read back as stored.
        QSettings speicher(EinstellungsDatei(), QSettings::IniFormat);
        QVERIFY(speicher.childKeys().contains(u"Width"_s));
        AppSettingsRecord wieder;
        QVERIFY(LeseRegister(speicher, wieder, StandardKalenderPfad()).ok());
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestZuletztMenue)
#include "tst_zuletztmenue.moc"

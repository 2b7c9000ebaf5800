// The coverage page, recorded: what it names for each area, the totals and
// warnings, and a long list going on over pages that each repeat the header.
#include "core/print/abdeckungsdruck.h"
#include "core/print/recordingcanvas.h"
#include "core/util/fehler.h"

#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// A4 with 5 mm margins at 600 dpi.
RecordingCanvas a4() { return RecordingCanvas(600, 600, 4726, 6784); }

AbdeckungsBericht bericht(int bereiche)
{
    AbdeckungsBericht b;
    b.lehrplan = u"Rauwarenzurichter (BGBl. II Nr. 211/2016, Anlage 118)"_s;
    b.gegenstand = u"Praktikum, 1. Schulstufe"_s;
    for (int i = 1; i <= bereiche; ++i)
        b.zeilen.push_back({u"B%1"_s.arg(i), u"Bereich %1"_s.arg(i),
                            i % 2 ? std::optional<int>(4) : std::nullopt, i, u"%1–%2"_s.arg(i).arg(i + 2)});
    b.geplant = 42;
    b.stufenStunden = 120;
    b.warnungen << u"„Bereich 1“ (B1): 1 Stunde geplant, mindestens 4 verlangt."_s;
    return b;
}

} // namespace

class TestDruckAbdeckung : public QObject {
    Q_OBJECT

private slots:
    void eineSeite()
    {
        RecordingCanvas c = a4();
        AbdeckungDrucken(c, bericht(2));
        QCOMPARE(c.jobs(), 1);
        QCOMPARE(c.beendeteJobs(), 1);
        QCOMPARE(c.seiten(), 1);
        QCOMPARE(c.ausserhalbGezeichnet(), 0);
        QCOMPARE(c.texteAufSeite(0),
                 (QStringList{u"Abdeckung des Lehrplans"_s,
                              u"Rauwarenzurichter (BGBl. II Nr. 211/2016, Anlage 118)"_s,
                              u"Praktikum, 1. Schulstufe"_s, u"Bereich"_s, u"Kompetenzbereich"_s,
                              u"Soll"_s, u"geplant"_s, u"Wochen"_s, u"B1"_s, u"Bereich 1"_s,
                              u"4"_s, u"1"_s, u"1–3"_s, u"B2"_s, u"Bereich 2"_s, u""_s, u"2"_s,
                              u"2–4"_s, u"Summe"_s, u""_s, u"120"_s, u"42"_s, u""_s,
                              u"Warnungen"_s,
                              u"„Bereich 1“ (B1): 1 Stunde geplant, mindestens 4 verlangt."_s}));
    }

    // Every text stays inside the page and inside its column.
    void vieleSeiten()
    {
        RecordingCanvas c = a4();
        AbdeckungDrucken(c, bericht(150));
        QVERIFY(c.seiten() >= 3);
        for (int s = 0; s < c.seiten(); ++s) {
            const QStringList texte = c.texteAufSeite(s);
            QCOMPARE(texte.value(0), u"Abdeckung des Lehrplans"_s);
            QCOMPARE(texte.value(3), u"Bereich"_s);
        }
        for (const RecordingCanvas::Aufruf &t : c.texte()) {
            QVERIFY2(t.y >= 0 && t.y + t.schriftHoehe <= c.hoehe(), qPrintable(t.text));
            QVERIFY2(RecordingCanvas::textEnde(t) <= c.breite(), qPrintable(t.text));
        }
        QStringList ids;
        for (const RecordingCanvas::Aufruf &t : c.texte())
            if (t.text.startsWith(u'B') && t.text.size() <= 4 && t.text != u"Bereich"_s)
                ids << t.text;
        QCOMPARE(ids.size(), 150); // each area once, none lost at a page break
        QCOMPARE(ids.constLast(), u"B150"_s);
    }

    // Within a plan print the page starts on a sheet of its own.
    void imPlanDruck()
    {
        RecordingCanvas c = a4();
        c.beginnen();
        c.text(0, 0, u"Planseite"_s);
        AbdeckungZeichnen(c, bericht(1), true);
        c.beenden();
        QCOMPARE(c.seiten(), 2);
        QCOMPARE(c.texteAufSeite(1).value(0), u"Abdeckung des Lehrplans"_s);
    }

    void seiteZuKlein()
    {
        RecordingCanvas c(600, 600, 4726, 300);
        QVERIFY_THROWS_EXCEPTION(Fehler, AbdeckungDrucken(c, bericht(1)));
        QCOMPARE(c.jobs(), 0);
    }
};

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestDruckAbdeckung)
#include "tst_druckabdeckung.moc"

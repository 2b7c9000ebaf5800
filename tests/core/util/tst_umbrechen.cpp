// Word wrap of cell texts.
#include "core/util/kobtools.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString CRLF = u"\r\n"_s;

bool istUmbruchstelle(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'-';
}

// n words of four letters, separated by single blanks.
QString woerter(int n)
{
    QStringList w;
    for (int i = 0; i < n; ++i)
        w << u"abcd"_s;
    return w.join(u' ');
}

// A line of "words" of random lengths, blanks, tabs and hyphens, sometimes an
// existing line break; without quotes, so that every break point counts.
QString zufallsText(QRandomGenerator &zufall)
{
    QString text;
    const int teile = zufall.bounded(1, 60);
    for (int i = 0; i < teile; ++i) {
        const int laenge = zufall.bounded(0, 25);
        for (int k = 0; k < laenge; ++k)
            text += QChar(u'a' + zufall.bounded(26));
        switch (zufall.bounded(10)) {
        case 0: text += u'-'; break;
        case 1: text += u'\t'; break;
        case 2: text += CRLF; break;
        case 3: text += u"  "_s; break;
        default: text += u' '; break;
        }
    }
    return text;
}

// The lines on both sides of every CR LF that the wrap put in.
QList<std::pair<QString, QString>> eingefuegteUmbrueche(const QString &text,
                                                        const QString &ergebnis)
{
    QList<std::pair<QString, QString>> paare;
    const QStringList zeilen = ergebnis.split(CRLF);
    qsizetype imText = 0; // position in the text of the current output line
    for (qsizetype z = 0; z + 1 < zeilen.size(); ++z) {
        imText += zeilen.at(z).size();
        if (QStringView(text).mid(imText).startsWith(CRLF))
            imText += CRLF.size(); // a line break of the text itself
        else
            paare.append({zeilen.at(z), zeilen.at(z + 1)});
    }
    return paare;
}

} // namespace

class TestUmbrechen : public QObject {
    Q_OBJECT

private slots:
    void beispiele_data();
    void beispiele();
    void hundertWoerter_data();
    void hundertWoerter();
    void eigenschaften();
    void langeTexte();
};

void TestUmbrechen::beispiele_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breite");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("passt genau") << "aaa bbb cc" << 10 << "aaa bbb cc";
    QTest::newRow("ein Zeichen zu viel") << "aaa bbb ccc" << 10 << "aaa bbb \r\nccc";
    QTest::newRow("mehrere Leerzeichen") << "aaa     bbbbbb" << 10 << "aaa     \r\nbbbbbb";
    QTest::newRow("Tabulator") << "aaa\tbbb ccc" << 10 << "aaa\tbbb \r\nccc";
    QTest::newRow("Bindestrich") << "Lehr-stoffplanung ab" << 10
                                 << "Lehr-\r\nstoffplanung \r\nab";
    QTest::newRow("ohne Umbruchstelle") << "abcdefghijklmno" << 10 << "abcdefghijklmno";
    QTest::newRow("erst an der naechsten Stelle") << "abcdefghijklmno pq rs" << 10
                                                  << "abcdefghijklmno \r\npq rs";
    QTest::newRow("Stelle am Textende") << "abcdefghijklmno " << 10 << "abcdefghijklmno ";
    QTest::newRow("vorhandener Umbruch zaehlt neu") << "aaaaaaaa\r\nbbb ccc ddd" << 10
                                                    << "aaaaaaaa\r\nbbb ccc \r\nddd";
    QTest::newRow("Leerzeilen bleiben") << "a\r\n\r\nb" << 1 << "a\r\n\r\nb";
    QTest::newRow("Anfuehrung bleibt ganz")
        << "Wir lesen \"Der Prozess von Kafka\" heute" << 20
        << "Wir lesen \r\n\"Der Prozess von Kafka\" \r\nheute";
    QTest::newRow("einfache Anfuehrung") << "ab 'c d e f g h' i" << 8
                                         << "ab \r\n'c d e f g h' \r\ni";
    QTest::newRow("Apostroph ohne Partner") << "geht's los und weiter" << 10
                                            << "geht's \r\nlos und \r\nweiter";
    QTest::newRow("Apostroph in Anfuehrung") << "x \"Peter's Buch ist\" da" << 8
                                             << "x \r\n\"Peter's Buch ist\" \r\nda";
    QTest::newRow("Anfuehrung endet an der Zeile") << "\"a b\r\nc d\" e" << 3
                                                   << "\"a \r\nb\r\nc \r\nd\" \r\ne";
    QTest::newRow("leer") << "" << 72 << "";
    QTest::newRow("keine Breite") << "aaa bbb ccc" << 0 << "aaa bbb ccc";
}

void TestUmbrechen::beispiele()
{
    QFETCH(QString, text);
    QFETCH(int, breite);
    QFETCH(QString, erwartet);
    QCOMPARE(Umbrechen(text, breite), erwartet);
}

void TestUmbrechen::hundertWoerter_data()
{
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("woerterJeZeile");

    // "abcd " is 5 characters: 14 words fill 70 of 72, 15 fill 75 of 76.
    QTest::newRow("Lehrstoff 72") << 72 << 14;
    QTest::newRow("Kompetenzen 76") << 76 << 15;
    QTest::newRow("Lernziele 86") << 86 << 17;
}

void TestUmbrechen::hundertWoerter()
{
    QFETCH(int, breite);
    QFETCH(int, woerterJeZeile);
    QStringList zeilen;
    for (int rest = 100; rest > 0; rest -= woerterJeZeile) {
        const int n = qMin(rest, woerterJeZeile);
        zeilen << woerter(n) + (rest > n ? u" "_s : QString());
    }
    const QString ergebnis = Umbrechen(woerter(100), breite);
    QCOMPARE(ergebnis, zeilen.join(CRLF));
    QCOMPARE(ZeilenZahl(ergebnis), (100 + woerterJeZeile - 1) / woerterJeZeile);
}

void TestUmbrechen::eigenschaften()
{
    QRandomGenerator zufall(4711);
    for (int lauf = 0; lauf < 2000; ++lauf) {
        const QString text = zufallsText(zufall);
        const int breite = zufall.bounded(1, 90);
        const QString ergebnis = Umbrechen(text, breite);
        const QString fall = u"%1 bei %2"_s.arg(text).arg(breite);

        // Only line breaks go in.
        QVERIFY2(QString(ergebnis).remove(CRLF) == QString(text).remove(CRLF), qPrintable(fall));
        // A line longer than the width has no break point it could have been
        // broken after.
        const QStringList zeilen = ergebnis.split(CRLF);
        for (const QString &zeile : zeilen) {
            if (zeile.size() > breite) {
                for (qsizetype i = 0; i < breite; ++i)
                    QVERIFY2(!istUmbruchstelle(zeile.at(i)), qPrintable(fall));
            }
        }
        // A line broken by the wrap ends with its break point, and the next
        // word would not have fitted behind it.
        for (const auto &[davor, danach] : eingefuegteUmbrueche(text, ergebnis)) {
            QVERIFY2(!davor.isEmpty() && istUmbruchstelle(davor.back()), qPrintable(fall));
            qsizetype wort = 0;
            while (wort < danach.size() && !istUmbruchstelle(danach.at(wort)))
                ++wort;
            const qsizetype naechstes = qMin(wort + 1, danach.size());
            QVERIFY2(davor.size() + naechstes > breite, qPrintable(fall));
        }
        // Wrapping again changes nothing.
        QVERIFY2(Umbrechen(ergebnis, breite) == ergebnis, qPrintable(fall));
    }
}

void TestUmbrechen::langeTexte()
{
    // A pasted text of a megabyte, with and without break points.
    const QString ohneStellen(1 << 20, u'x');
    QCOMPARE(Umbrechen(ohneStellen, 72), ohneStellen);
    const QString text = woerter(200000);
    const QString ergebnis = Umbrechen(text, 72);
    QCOMPARE(ZeilenZahl(ergebnis), (200000 + 13) / 14);
}

#include "testprogramm.h"
KOB_TEST_GUILESS_MAIN(TestUmbrechen)
#include "tst_umbrechen.moc"

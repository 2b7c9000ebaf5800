// One answer to "the same file?" for every caller: relative names, links and
// hard links lead to the same file, files that do not exist yet compare by
// their paths, and empty names are never the same.
#include "core/util/dieselbedatei.h"

#include "testprogramm.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

class TestDieselbeDatei : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QFile datei(dir_.filePath(u"Kurs.xml"_s));
        QVERIFY(datei.open(QIODevice::WriteOnly));
        QVERIFY(QDir(dir_.path()).mkdir(u"unter"_s));
        QVERIFY(QFile::link(dir_.filePath(u"Kurs.xml"_s), dir_.filePath(u"Verweis.xml"_s)));
        QCOMPARE(::link(QFile::encodeName(dir_.filePath(u"Kurs.xml"_s)).constData(),
                        QFile::encodeName(dir_.filePath(u"Hart.xml"_s)).constData()),
                 0);
        QDir::setCurrent(dir_.path());
    }

    void vergleich_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("dieselbe");
        QTest::newRow("relative and absolute") << u"Kurs.xml"_s << u"%1/Kurs.xml"_s << true;
        QTest::newRow("through a folder and back") << u"unter/../Kurs.xml"_s << u"Kurs.xml"_s
                                                   << true;
        QTest::newRow("symbolic link") << u"Verweis.xml"_s << u"Kurs.xml"_s << true;
        QTest::newRow("hard link") << u"Hart.xml"_s << u"Kurs.xml"_s << true;
        QTest::newRow("not yet there, same path") << u"Neu.xml"_s << u"%1/Neu.xml"_s << true;
        QTest::newRow("not yet there, other path") << u"Neu.xml"_s << u"unter/Neu.xml"_s << false;
        QTest::newRow("other file") << u"Kurs.xml"_s << u"unter"_s << false;
        QTest::newRow("empty") << QString() << QString() << false;
    }
    void vergleich()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, dieselbe);
        b.replace(u"%1"_s, dir_.path());
        QCOMPARE(DieselbeDatei(a, b), dieselbe);
        QCOMPARE(DieselbeDatei(b, a), dieselbe);
    }
};

KOB_TEST_GUILESS_MAIN(TestDieselbeDatei)
#include "tst_dieselbedatei.moc"

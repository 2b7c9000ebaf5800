// The Info box as a user or a school's IT person reads it: the program's name,
// the version the project declares, the licence and the system it runs on,
// every text whole inside its place.
#include "ui/app/infodialog.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>

using namespace kob;
using namespace Qt::Literals::StringLiterals;

namespace {

// The version set in project() of the top CMakeLists.txt, as the build records it.
QString projektVersion()
{
    QFile cache(QStringLiteral(KOB_BINARY_DIR "/CMakeCache.txt"));
    if (!cache.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression zeile(QStringLiteral("^CMAKE_PROJECT_VERSION:STATIC=(.+)$"),
                                          QRegularExpression::MultilineOption);
    return zeile.match(QString::fromUtf8(cache.readAll())).captured(1);
}

} // namespace

class TestInfoDialog : public QObject {
    Q_OBJECT

private slots:
    void beschriftung_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("erwartet");
        QTest::addColumn<bool>("ganz"); // whole text, or a part of it

        QTest::newRow("Name") << u"produktName"_s << u"KOB"_s << true;
        QTest::newRow("Version") << u"versionAnzeige"_s << u"Version "_s + projektVersion() << true;
        QTest::newRow("Beschreibung")
            << u"beschreibung"_s
            << u"Programm zur Aufteilung des Lehrstoffes für lehrgangsmäßig geführte Berufsschulen"_s
            << true;
        QTest::newRow("Lizenz SPDX") << u"lizenzAnzeige"_s << u"Lizenz: GPL-3.0-or-later"_s << false;
        QTest::newRow("Lizenz ausgeschrieben")
            << u"lizenzAnzeige"_s << u"GNU General Public License, Version 3 oder neuer"_s << false;
        QTest::newRow("System") << u"systemAnzeige"_s << QSysInfo::prettyProductName() << false;
        QTest::newRow("Qt") << u"systemAnzeige"_s << u"Qt "_s + QString::fromLatin1(qVersion())
                            << false;
    }

    void beschriftung()
    {
        QFETCH(QString, name);
        QFETCH(QString, erwartet);
        QFETCH(bool, ganz);
        QVERIFY(!erwartet.trimmed().isEmpty());
        InfoDialog info;
        const auto *beschriftung = info.findChild<QLabel *>(name);
        QVERIFY2(beschriftung, qPrintable(name));
        if (ganz)
            QCOMPARE(beschriftung->text(), erwartet);
        else
            QVERIFY2(beschriftung->text().contains(erwartet), qPrintable(beschriftung->text()));
    }

    // The box names the system it runs on, not one it was once written for.
    void keinFremdesSystem()
    {
        InfoDialog info;
        QCOMPARE(info.windowTitle(), u"Info"_s);
#ifndef Q_OS_WIN
        for (const QLabel *beschriftung : info.findChildren<QLabel *>())
            QVERIFY2(!beschriftung->text().contains(u"Windows"_s), qPrintable(beschriftung->text()));
#endif
    }

    // Each text stands whole in its label, and each label inside the panel and
    // clear of the others, also with the longest system names.
    void allesSichtbar_data()
    {
        QTest::addColumn<QString>("system");
        QTest::newRow("eigenes") << QString();
        QTest::newRow("lang") << u"Debian GNU/Linux 12 (bookworm) auf einem sehr langen Rechnernamen"_s;
    }

    void allesSichtbar()
    {
        QFETCH(QString, system);
        InfoDialog info;
        if (!system.isEmpty())
            info.systemAnzeige->setText(system);
        info.show();
        QVERIFY(QTest::qWaitForWindowExposed(&info));
        const QList<QLabel *> texte = {info.produktName, info.versionAnzeige, info.beschreibung,
                                       info.lizenzAnzeige, info.systemAnzeige};
        for (const QLabel *beschriftung : texte) {
            const QString was = beschriftung->objectName();
            QVERIFY2(beschriftung->heightForWidth(beschriftung->width())
                         <= beschriftung->height(),
                     qPrintable(was + u": "_s + beschriftung->text() + u", needs "_s
                                + QString::number(beschriftung->heightForWidth(
                                    beschriftung->width()))));
            QVERIFY2(beschriftung->minimumSizeHint().width() <= beschriftung->width(),
                     qPrintable(was));
            QVERIFY2(info.rahmen->contentsRect().contains(beschriftung->geometry()),
                     qPrintable(was));
            for (const QLabel *andere : texte) {
                if (andere != beschriftung)
                    QVERIFY2(!andere->geometry().intersects(beschriftung->geometry()),
                             qPrintable(was + u" / "_s + andere->objectName()));
            }
        }
        QVERIFY(info.rect().contains(info.rahmen->geometry()));
        QVERIFY(!info.rahmen->geometry().intersects(info.okKnopf->geometry()));
        QVERIFY(info.rect().contains(info.okKnopf->geometry()));
    }
};

#include "testprogramm.h"
KOB_TEST_MAIN(TestInfoDialog)
#include "tst_infodialog.moc"

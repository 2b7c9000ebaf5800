// The grid's pop-up "Menue": each button ends the modal dialog with its result,
// the close button with 0.
#include "app/prompts.h"
#include "plan/zeilenmenue.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kob;

class TestZeilenMenue : public QObject {
    Q_OBJECT

private slots:
    void aufbau()
    {
        ZeilenMenue menue;
        QCOMPARE(menue.windowTitle(), QStringLiteral("Menue"));
        QCOMPARE(menue.size(), QSize(104, 121));
        QCOMPARE(menue.minimumSize(), menue.maximumSize());
        const Qt::WindowFlags flags = menue.windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    }

    void knoepfe_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("ort");
        QTest::addColumn<int>("ergebnis");
        QTest::newRow("ausschneidenKnopf") << "Ausschneiden" << QRect(0, 0, 105, 25) << 101;
        QTest::newRow("kopierenKnopf") << "Kopieren" << QRect(-8, 24, 113, 25) << 102;
        QTest::newRow("einfuegenKnopf") << "Einfügen" << QRect(0, 48, 105, 25) << 103;
        QTest::newRow("zeileEinfuegenKnopf") << "Zeile einfügen" << QRect(0, 72, 105, 25) << 104;
        QTest::newRow("zeileLoeschenKnopf") << "Zeile löschen" << QRect(0, 96, 105, 25) << 105;
    }
    void knoepfe()
    {
        QFETCH(QString, text);
        QFETCH(QRect, ort);
        QFETCH(int, ergebnis);
        ZeilenMenue menue;
        const QMap<QString, QPushButton *> knopf = {
            {QStringLiteral("kopierenKnopf"), menue.kopierenKnopf}, {QStringLiteral("ausschneidenKnopf"), menue.ausschneidenKnopf},
            {QStringLiteral("einfuegenKnopf"), menue.einfuegenKnopf}, {QStringLiteral("zeileEinfuegenKnopf"), menue.zeileEinfuegenKnopf},
            {QStringLiteral("zeileLoeschenKnopf"), menue.zeileLoeschenKnopf}};
        QPushButton *k = knopf.value(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(k->text(), text);
        QCOMPARE(k->geometry(), ort);
        QCOMPARE(k->cursor().shape(), Qt::PointingHandCursor);

        // shown modally, as the plan window does, and clicked
        QTimer::singleShot(0, k, [k] {
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(k->width() - 20, k->height() / 2));
        });
        QtPrompts prompts;
        QCOMPARE(prompts.zeigen(menue), ergebnis);
        QVERIFY(!menue.isVisible());
    }

    void schliessenGibtNull_data()
    {
        QTest::addColumn<bool>("mitEscape");
        QTest::newRow("Schließfeld") << false;
        QTest::newRow("Escape") << true;
    }
    void schliessenGibtNull()
    {
        QFETCH(bool, mitEscape);
        ZeilenMenue menue;
        // a result of an earlier use must not survive into this one
        menue.setResult(104);
        QTimer::singleShot(0, &menue, [&menue, mitEscape] {
            if (mitEscape)
                QTest::keyClick(&menue, Qt::Key_Escape);
            else
                menue.close(); // what the window's close button does
        });
        QtPrompts prompts;
        QCOMPARE(prompts.zeigen(menue), int(ZeilenMenue::Geschlossen));
        QCOMPARE(menue.result(), 0);
    }
};

QTEST_MAIN(TestZeilenMenue)
#include "tst_zeilenmenue.moc"

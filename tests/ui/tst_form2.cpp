// The grid's pop-up "Menue": each button ends the modal dialog with its result,
// the close button with 0.
#include "app/prompts.h"
#include "plan/form2.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace kob;

class TestForm2 : public QObject {
    Q_OBJECT

private slots:
    void aufbau()
    {
        TForm2 menue;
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
        QTest::newRow("Button2") << "Ausschneiden" << QRect(0, 0, 105, 25) << 101;
        QTest::newRow("Button1") << "Kopieren" << QRect(-8, 24, 113, 25) << 102;
        QTest::newRow("Button3") << "Einfügen" << QRect(0, 48, 105, 25) << 103;
        QTest::newRow("Button4") << "Zeile einfügen" << QRect(0, 72, 105, 25) << 104;
        QTest::newRow("Button5") << "Zeile löschen" << QRect(0, 96, 105, 25) << 105;
    }
    void knoepfe()
    {
        QFETCH(QString, text);
        QFETCH(QRect, ort);
        QFETCH(int, ergebnis);
        TForm2 menue;
        const QMap<QString, QPushButton *> knopf = {
            {QStringLiteral("Button1"), menue.Button1}, {QStringLiteral("Button2"), menue.Button2},
            {QStringLiteral("Button3"), menue.Button3}, {QStringLiteral("Button4"), menue.Button4},
            {QStringLiteral("Button5"), menue.Button5}};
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
        TForm2 menue;
        // a result of an earlier use must not survive into this one
        menue.setResult(104);
        QTimer::singleShot(0, &menue, [&menue, mitEscape] {
            if (mitEscape)
                QTest::keyClick(&menue, Qt::Key_Escape);
            else
                menue.close(); // what the window's close button does
        });
        QtPrompts prompts;
        QCOMPARE(prompts.zeigen(menue), int(TForm2::Geschlossen));
        QCOMPARE(menue.result(), 0);
    }
};

QTEST_MAIN(TestForm2)
#include "tst_form2.moc"

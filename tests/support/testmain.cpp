// The main of every test program: one program holds the test classes of one
// room, each registered under its file's name (testprogramm.h).
//
//   kobtest_plan tst_planfile [QTest options]   runs one class, e.g. -functions,
//                                              a single test function, -o datei,txt
//   kobtest_plan --liste                        names the classes, one a line
//   kobtest_plan [QTest options]                runs every class, each with a fresh object
#include "testprogramm.h"

#include <QFileInfo>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace kob::testprogramm {

namespace {

std::vector<Testfall> &register_()
{
    static std::vector<Testfall> faelle;
    return faelle;
}

QString name(const Testfall &fall)
{
    return QFileInfo(QString::fromUtf8(fall.quelle)).completeBaseName();
}

const Testfall *finde(const QString &gesucht)
{
    const auto &faelle = testfaelle();
    const auto it = std::find_if(faelle.begin(), faelle.end(),
                                 [&](const Testfall &fall) { return name(fall) == gesucht; });
    return it == faelle.end() ? nullptr : &*it;
}

// One application for the whole process: a widgets class needs a QApplication,
// and Qt allows only one application object per process.
std::unique_ptr<QCoreApplication> anwendungFuer(const std::vector<const Testfall *> &faelle, int &argc,
                                                char **argv)
{
    const auto fenster = std::find_if(faelle.begin(), faelle.end(),
                                      [](const Testfall *fall) { return fall->brauchtOberflaeche; });
    return (fenster == faelle.end() ? faelle.front() : *fenster)->anwendung(argc, argv);
}

int ausfuehren(const Testfall &fall, const QStringList &argumente)
{
    // The name a test's settings and standard paths are kept under, as when
    // every class was a program of its own.
    QCoreApplication::setApplicationName(name(fall));
    QTest::setMainSourcePath(fall.quelle, QT_TESTCASE_BUILDDIR);
    const std::unique_ptr<QObject> test = fall.test();
    return QTest::qExec(test.get(), argumente);
}

int liste()
{
    for (const Testfall &fall : testfaelle())
        std::printf("%s\n", qPrintable(name(fall)));
    return 0;
}

} // namespace

bool registrieren(const Testfall &fall)
{
    register_().push_back(fall);
    std::sort(register_().begin(), register_().end(),
              [](const Testfall &a, const Testfall &b) { return name(a) < name(b); });
    return true;
}

const std::vector<Testfall> &testfaelle()
{
    return register_();
}

} // namespace kob::testprogramm

int main(int argc, char **argv)
{
    using namespace kob::testprogramm;
    if (testfaelle().empty())
        return 1;
    const QString erstes = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (erstes == QLatin1String("--liste"))
        return liste();

    std::vector<const Testfall *> faelle;
    const bool einer = !erstes.isEmpty() && !erstes.startsWith(u'-');
    if (einer) {
        const Testfall *fall = finde(erstes);
        if (!fall) {
            std::fprintf(stderr, "%s: no test called %s; --liste names them\n", argv[0], argv[1]);
            return 2;
        }
        faelle.push_back(fall);
    } else {
        for (const Testfall &fall : testfaelle())
            faelle.push_back(&fall);
    }

    // The application takes its own options (-platform ...) out of argv.
    const auto anwendung = anwendungFuer(faelle, argc, argv);
    QStringList argumente = QCoreApplication::arguments();
    if (einer)
        argumente.removeAt(1);
    int fehler = 0;
    for (const Testfall *fall : faelle)
        fehler += ausfuehren(*fall, argumente);
    return std::min(fehler, 127);
}

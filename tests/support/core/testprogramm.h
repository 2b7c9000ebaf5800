#pragma once
// The tests of one room are one program: every test file registers its class
// under its own file name (tst_planfile), and the shared main (testmain.cpp)
// runs the class named as the first argument, or every class without one.
//
// A test file ends with KOB_TEST_MAIN(TestKlasse) where it needs the
// application of its program (QApplication in a widgets program) and with
// KOB_TEST_GUILESS_MAIN(TestKlasse) where a QCoreApplication is enough, as
// QTEST_MAIN and QTEST_GUILESS_MAIN would.

#include <QCoreApplication>
#include <QObject>

#if defined(QT_WIDGETS_LIB)
#include <QApplication>
#elif defined(QT_GUI_LIB)
#include <QGuiApplication>
#endif

#include <memory>
#include <vector>

namespace kob::testprogramm {

using AnwendungsFabrik = std::unique_ptr<QCoreApplication> (*)(int &argc, char **argv);
using TestFabrik = std::unique_ptr<QObject> (*)();

struct Testfall {
    const char *quelle;            // __FILE__ of the test file; its name is the test's name
    AnwendungsFabrik anwendung;    // the application the class needs
    bool brauchtOberflaeche;       // QApplication/QGuiApplication rather than QCoreApplication
    TestFabrik test;
};

// Called once per test file during static initialisation; returns true.
bool registrieren(const Testfall &fall);
const std::vector<Testfall> &testfaelle();

template<typename Anwendung>
std::unique_ptr<QCoreApplication> erzeugeAnwendung(int &argc, char **argv)
{
    auto anwendung = std::make_unique<Anwendung>(argc, argv);
    // As QTEST_MAIN does: fonts and pixel sizes alike on every machine.
    if constexpr (!std::is_same_v<Anwendung, QCoreApplication>)
        anwendung->setAttribute(Qt::AA_Use96Dpi, true);
    return anwendung;
}

template<typename Klasse>
std::unique_ptr<QObject> erzeugeTest()
{
    return std::make_unique<Klasse>();
}

#if defined(QT_WIDGETS_LIB)
using Oberflaeche = QApplication;
#elif defined(QT_GUI_LIB)
using Oberflaeche = QGuiApplication;
#else
using Oberflaeche = QCoreApplication;
#endif

} // namespace kob::testprogramm

#define KOB_TEST_REGISTRIEREN_(Klasse, Anwendung)                                                 \
    namespace {                                                                                   \
    [[maybe_unused]] const bool registriert_##Klasse = kob::testprogramm::registrieren(           \
        {__FILE__, &kob::testprogramm::erzeugeAnwendung<Anwendung>,                               \
         !std::is_same_v<Anwendung, QCoreApplication>, &kob::testprogramm::erzeugeTest<Klasse>}); \
    }

#define KOB_TEST_MAIN(Klasse) KOB_TEST_REGISTRIEREN_(Klasse, kob::testprogramm::Oberflaeche)
#define KOB_TEST_GUILESS_MAIN(Klasse) KOB_TEST_REGISTRIEREN_(Klasse, QCoreApplication)

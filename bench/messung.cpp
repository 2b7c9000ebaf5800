#include "messung.h"

#include <QTemporaryFile>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

extern char **environ;

namespace {

const char zeitProgramm[] = "/usr/bin/time";

} // namespace

KindLauf kindLaufen(const QString &programm, const QStringList &argumente,
                    const QStringList &zusatzUmgebung, bool speicher)
{
    KindLauf lauf;
    std::vector<std::string> texte;
    QTemporaryFile speicherDatei;
    if (speicher) {
        if (access(zeitProgramm, X_OK) != 0 || !speicherDatei.open())
            return lauf;
        texte = {zeitProgramm, "-f", "%M", "-o", speicherDatei.fileName().toStdString()};
    }
    texte.push_back(programm.toStdString());
    for (const QString &a : argumente)
        texte.push_back(a.toStdString());
    std::vector<char *> argv;
    for (std::string &t : texte)
        argv.push_back(t.data());
    argv.push_back(nullptr);

    // The added variables first: the first of two equal names counts.
    std::vector<std::string> umgebungTexte;
    for (const QString &u : zusatzUmgebung)
        umgebungTexte.push_back(u.toStdString());
    for (char **e = environ; *e; ++e)
        umgebungTexte.emplace_back(*e);
    std::vector<char *> envp;
    for (std::string &t : umgebungTexte)
        envp.push_back(t.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, 2, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int fehler = posix_spawnp(&pid, argv[0], &aktionen, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    if (fehler != 0)
        return lauf;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return lauf;
    const auto ende = std::chrono::steady_clock::now();
    lauf.gestartet = true;
    lauf.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lauf.ms = std::chrono::duration<double, std::milli>(ende - start).count();
    // The last line: a failed program gets a line about its status before it.
    if (speicher)
        lauf.maxRssKb = speicherDatei.readAll().trimmed().split('\n').last().toLong();
    return lauf;
}

KindLauf kindMedian(int laeufe, const QString &programm, const QStringList &argumente,
                    const QStringList &zusatzUmgebung, bool speicher)
{
    std::vector<double> ms;
    KindLauf ergebnis;
    long spitze = 0;
    for (int i = 0; i < laeufe; ++i) {
        const KindLauf lauf = kindLaufen(programm, argumente, zusatzUmgebung, speicher);
        if (!lauf.gestartet || lauf.exitCode != 0)
            return lauf;
        ms.push_back(lauf.ms);
        spitze = std::max(spitze, lauf.maxRssKb);
        ergebnis = lauf;
    }
    ergebnis.ms = median(std::move(ms));
    ergebnis.maxRssKb = spitze;
    return ergebnis;
}

Abwechselnd abwechselndMedian(int laeufe, const std::function<KindLauf()> &a,
                              const std::function<KindLauf()> &b)
{
    Abwechselnd ergebnis;
    std::vector<double> msA, msB;
    for (int i = 0; i < laeufe; ++i) {
        ergebnis.a = a();
        ergebnis.b = b();
        for (const KindLauf *lauf : {&ergebnis.a, &ergebnis.b})
            if (!lauf->gestartet || lauf->exitCode != 0)
                return ergebnis;
        msA.push_back(ergebnis.a.ms);
        msB.push_back(ergebnis.b.ms);
    }
    ergebnis.a.ms = median(msA);
    ergebnis.b.ms = median(msB);
    return ergebnis;
}

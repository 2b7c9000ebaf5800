#pragma once
// Conditions under which writing a file fails, for proving that a failed save
// loses nothing: a folder without write permission, and a full disk,
// simulated with a file size limit. Both undo themselves when they go out of
// scope. Linux only; elsewhere they report themselves as not in effect.

#include <QDir>
#include <QFile>
#include <QString>

#ifdef Q_OS_LINUX
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

// The folder is read-only while this lives. A process with the right to
// override file permissions (root, as in many containers and CI jobs) gives
// that right up for the time, so the permission bites there too.
class SchreibgeschuetzterOrdner {
public:
    explicit SchreibgeschuetzterOrdner(const QString &ordner)
        : ordner_(ordner), rechte_(QFile::permissions(ordner))
    {
        QFile::setPermissions(ordner_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                           | QFile::ExeGroup | QFile::ReadOther
                                           | QFile::ExeOther);
#ifdef Q_OS_LINUX
        ueberschreibenAbgegeben_ = ueberschreiben(false);
#endif
    }
    ~SchreibgeschuetzterOrdner()
    {
#ifdef Q_OS_LINUX
        if (ueberschreibenAbgegeben_)
            ueberschreiben(true);
#endif
        QFile::setPermissions(ordner_, rechte_);
    }
    SchreibgeschuetzterOrdner(const SchreibgeschuetzterOrdner &) = delete;
    SchreibgeschuetzterOrdner &operator=(const SchreibgeschuetzterOrdner &) = delete;

    // Whether creating a file in the folder really fails now.
    bool wirksam() const
    {
        QFile probe(QDir(ordner_).filePath(QStringLiteral(".schreibprobe")));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
#ifdef Q_OS_LINUX
    // Switches CAP_DAC_OVERRIDE in the effective set of this thread; true
    // when the capability was there and has been switched.
    static bool ueberschreiben(bool an)
    {
        __user_cap_header_struct kopf{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct daten[2]{};
        if (syscall(SYS_capget, &kopf, daten) != 0)
            return false;
        const __u32 bit = 1u << CAP_DAC_OVERRIDE;
        if (!(daten[0].permitted & bit))
            return false;
        if (an)
            daten[0].effective |= bit;
        else
            daten[0].effective &= ~bit;
        return syscall(SYS_capset, &kopf, daten) == 0;
    }
    bool ueberschreibenAbgegeben_ = false;
#endif
    QString ordner_;
    QFile::Permissions rechte_;
};

// No file of this process can grow beyond the given size while this lives,
// as on a disk that fills up during the write: the write that crosses the
// limit fails (the signal the kernel would send for it is ignored).
class Dateigroessengrenze {
public:
    explicit Dateigroessengrenze(qint64 bytes)
    {
#ifdef Q_OS_LINUX
        vorherSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &vorher_) == 0) {
            rlimit grenze = vorher_;
            grenze.rlim_cur = rlim_t(bytes);
            wirksam_ = setrlimit(RLIMIT_FSIZE, &grenze) == 0;
        }
#else
        Q_UNUSED(bytes);
#endif
    }
    ~Dateigroessengrenze()
    {
#ifdef Q_OS_LINUX
        if (wirksam_)
            setrlimit(RLIMIT_FSIZE, &vorher_);
        std::signal(SIGXFSZ, vorherSignal_);
#endif
    }
    Dateigroessengrenze(const Dateigroessengrenze &) = delete;
    Dateigroessengrenze &operator=(const Dateigroessengrenze &) = delete;

    bool wirksam() const { return wirksam_; }

private:
    bool wirksam_ = false;
#ifdef Q_OS_LINUX
    rlimit vorher_{};
    void (*vorherSignal_)(int) = SIG_DFL;
#endif
};

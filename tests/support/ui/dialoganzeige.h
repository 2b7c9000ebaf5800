#pragma once
// What a dialog shows, as the tests compare it: captions without the marks of
// their access keys, and sizes that follow the desktop font.

#include <QRegularExpression>
#include <QSize>
#include <QString>

namespace kob {

// "An S&peichern erinnern" as it reads on screen; "&&" stays one "&".
inline QString sichtbarerText(QString text)
{
    static const QRegularExpression zugriffstaste(QStringLiteral("&(.)"));
    return text.replace(zugriffstaste, QStringLiteral("\\1"));
}

// The dialogs are laid out for the desktop font. At the tests' font each is
// about as large as the fixed size it had before, a fifth more or less: no
// layout that sprawls or squeezes its controls. Empty when it is.
inline QString abweichungVomKlassischen(const QSize &ist, const QSize &klassisch)
{
    const auto nahe = [](int a, int b) { return qAbs(a - b) * 5 <= b; };
    if (nahe(ist.width(), klassisch.width()) && nahe(ist.height(), klassisch.height()))
        return {};
    return QStringLiteral("%1×%2 instead of about %3×%4")
        .arg(ist.width()).arg(ist.height()).arg(klassisch.width()).arg(klassisch.height());
}

} // namespace kob

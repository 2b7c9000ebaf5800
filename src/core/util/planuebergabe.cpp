#include "core/util/planuebergabe.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace kob::planuebergabe {

namespace {

// A program that speaks the older line-per-plan format answers nothing to this one.
constexpr QByteArrayView Kennung = "KOB-PLAENE 2\n";

} // namespace

QByteArray nachricht(const QStringList &plaene)
{
    const QByteArray liste = QJsonDocument(QJsonArray::fromStringList(plaene))
                                 .toJson(QJsonDocument::Compact);
    return Kennung.toByteArray() + liste + '\n';
}

Gelesen lesen(const QByteArray &bisher)
{
    const QByteArrayView anfang = QByteArrayView(bisher).first(
        std::min(bisher.size(), Kennung.size()));
    if (!Kennung.startsWith(anfang))
        return {Stand::Fremd, {}};
    // Compact JSON holds no line break, so the first one after the first
    // line ends the message.
    const qsizetype ende = bisher.indexOf('\n', Kennung.size());
    if (ende < 0)
        return {bisher.size() > Hoechstlaenge ? Stand::Fremd : Stand::Unvollstaendig, {}};
    const QJsonDocument liste
        = QJsonDocument::fromJson(bisher.sliced(Kennung.size(), ende - Kennung.size()));
    if (!liste.isArray())
        return {Stand::Fremd, {}};
    Gelesen gelesen{Stand::Vollstaendig, {}};
    for (const QJsonValue &plan : liste.array()) {
        if (!plan.isString())
            return {Stand::Fremd, {}};
        gelesen.plaene << plan.toString();
    }
    return gelesen;
}

} // namespace kob::planuebergabe

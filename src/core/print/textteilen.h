#pragma once
// Splits a cell into its printed lines, one separator at a time.

#include <QString>
#include <QStringView>

namespace kob {

struct ExText {
    QString Anfang;          // text before the first separator, or the whole text
    QString Rest;            // text after the first separator
    bool Vorhanden = false;  // false only when the split text was empty
};

// Splits text at the first occurrence of trenner into rec. A text ending in
// the separator leaves an empty Rest, which gives no further line; the
// separator alone gives one empty line.
void TextTeilen(const QString &trenner, const QString &text, ExText &rec);

// The lines that splitting with TextTeilen again and again gives, one after
// the other, but without copying the rest of the text for every line: a cell
// of n lines is walked in time linear in its length. The text must outlive
// the walk.
class TextZeilen {
public:
    TextZeilen(QStringView text, QStringView trenner) : rest_(text), trenner_(trenner) {}

    // The next line; false when none is left.
    bool naechste(QStringView &zeile);

private:
    QStringView rest_;
    QStringView trenner_;
};

} // namespace kob

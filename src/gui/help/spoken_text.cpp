#include "gui/help/spoken_text.h"

#include <QList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::gui {

namespace {

struct Spoken {
    QString written;
    QString said;
};

// Longest first: "m³/jour" before "m³", "mm/h" before "mm".
const QList<Spoken>& words()
{
    static const QList<Spoken> table = [] {
        QList<Spoken> entries{
            {.written = u"g/EH/jour"_s, .said = u"grammes par équivalent-habitant et par jour"_s},
            {.written = u"mm·min/h"_s, .said = u"millimètres minutes par heure"_s},
            {.written = u"m³/jour"_s, .said = u"mètres cubes par jour"_s},
            {.written = u"kg/jour"_s, .said = u"kilogrammes par jour"_s},
            {.written = u"m³/s"_s, .said = u"mètres cubes par seconde"_s},
            {.written = u"m³/h"_s, .said = u"mètres cubes par heure"_s},
            {.written = u"m²/s"_s, .said = u"mètres carrés par seconde"_s},
            {.written = u"m/s²"_s, .said = u"mètres par seconde carrée"_s},
            {.written = u"kg/m³"_s, .said = u"kilogrammes par mètre cube"_s},
            {.written = u"mm/h"_s, .said = u"millimètres par heure"_s},
            {.written = u"mg/L"_s, .said = u"milligrammes par litre"_s},
            {.written = u"L/s"_s, .said = u"litres par seconde"_s},
            {.written = u"s/m^(1/3)"_s, .said = u"secondes par mètre puissance un tiers"_s},
            {.written = u"m/m"_s, .said = u"mètre par mètre"_s},
            {.written = u"m/s"_s, .said = u"mètres par seconde"_s},
            {.written = u"m³"_s, .said = u"mètres cubes"_s},
            {.written = u"m²"_s, .said = u"mètres carrés"_s},
            {.written = u"mm"_s, .said = u"millimètres"_s},
            {.written = u"kW"_s, .said = u"kilowatts"_s},
            {.written = u"min"_s, .said = u"minutes"_s},
            {.written = u"m"_s, .said = u"mètres"_s},
            {.written = u"V²/2g"_s, .said = u"V au carré sur 2 g"_s},
            {.written = u"^(1/2)"_s, .said = u" puissance un demi"_s},
            {.written = u"^(1/3)"_s, .said = u" puissance un tiers"_s},
            {.written = u"^(2/3)"_s, .said = u" puissance deux tiers"_s},
            {.written = u"^(3/8)"_s, .said = u" puissance trois huitièmes"_s},
            {.written = u"^(5/3)"_s, .said = u" puissance cinq tiers"_s},
            {.written = u"10⁻⁶"_s, .said = u"10 puissance moins 6"_s},
            {.written = u"log₁₀"_s, .said = u"logarithme décimal de"_s},
            {.written = u"²"_s, .said = u" au carré"_s},
        };
        std::ranges::stable_sort(entries, std::ranges::greater{},
                                 [](const Spoken& s) { return s.written.size(); });
        return entries;
    }();
    return table;
}

// A unit stands alone: nothing of a word or a number touches it on either
// side. Formula parts ("^(1/2)", "²") need no such room.
bool stands_alone(const QString& text, qsizetype at, qsizetype size)
{
    const auto part_of_word = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    const bool before = at == 0 || !part_of_word(text.at(at - 1));
    const bool after = at + size >= text.size() || !part_of_word(text.at(at + size));
    return before && after;
}

bool is_formula_part(const QString& written)
{
    return written.startsWith(u'^') || written == u"²"_s || written == u"V²/2g"_s
        || written == u"10⁻⁶"_s || written == u"log₁₀"_s;
}

// Whether a written form starts with `c`: most characters of a text start
// none, and need no comparison with the table (a page's texts at start-up
// took 7 million instructions, compared with every entry at every character).
bool starts_a_written_form(QChar c)
{
    static const QString firsts = [] {
        QString chars;
        for (const Spoken& s : words()) {
            if (!chars.contains(s.written.front()))
                chars += s.written.front();
        }
        return chars;
    }();
    return firsts.contains(c);
}

} // namespace

QString spoken_form(const QString& text)
{
    QString said;
    said.reserve(text.size() * 2);
    qsizetype i = 0;
    while (i < text.size()) {
        if (!starts_a_written_form(text.at(i))) {
            said += text.at(i);
            ++i;
            continue;
        }
        const QStringView rest = QStringView(text).mid(i);
        const auto match = std::ranges::find_if(words(), [&](const Spoken& s) {
            if (!rest.startsWith(s.written))
                return false;
            return is_formula_part(s.written) || stands_alone(text, i, s.written.size());
        });
        if (match == words().end()) {
            said += text.at(i);
            ++i;
            continue;
        }
        said += match->said;
        i += match->written.size();
    }
    return said;
}

} // namespace velmora::gui

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/solution/line_breaks.h"

#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>

namespace velmira {
namespace {

QStringView Bare(QStringView token) {
  while (!token.isEmpty() && token.front().isSpace()) token = token.mid(1);
  return token;
}

bool IsOperator(QStringView token) {
  static constexpr std::array<char16_t, 13> kOperators = {u'=', u'≈', u'·', u':', u'÷', u'+', u'−',
                                                          u'-', u'×', u'<', u'>', u'≤', u'≥'};
  token = Bare(token);
  return token.size() == 1 && std::find(kOperators.begin(), kOperators.end(),
                                        token.front().unicode()) != kOperators.end();
}

bool IsSuperscript(QChar c) {
  const char16_t u = c.unicode();
  return u == u'¹' || u == u'²' || u == u'³' || u == u'⁰' || (u >= u'⁴' && u <= u'⁹') || u == u'⁻';
}

// "10¹⁶", "10⁻⁵)))", "10¹⁷/π": a power of ten, which stays with its mantissa.
bool IsPowerOfTen(QStringView token) {
  token = Bare(token);
  return token.size() > 2 && token.startsWith(u"10") && IsSuperscript(token[2]);
}

QStringView WithoutEndPunctuation(QStringView token) {
  while (!token.isEmpty() && QStringView(u".,;:!?").contains(token.back())) token.chop(1);
  return token;
}

// A word of a sentence: Cyrillic letters, maybe followed by punctuation.
bool IsWord(QStringView token) {
  const QStringView letters = WithoutEndPunctuation(Bare(token));
  return !letters.isEmpty() && std::all_of(letters.begin(), letters.end(), [](QChar c) {
    return c.isLetter() && c.script() == QChar::Script_Cyrillic;
  });
}

// A unit stays with its number: "см²", "cm³", "л", "кв. ед.".
bool IsUnit(QStringView token) {
  static constexpr std::array<const char16_t*, 15> kUnits = {u"мм", u"см", u"дм", u"м",   u"mm",
                                                             u"cm", u"dm", u"m",  u"л",   u"l",
                                                             u"мл", u"ml", u"кв", u"куб", u"ед"};
  QStringView unit = WithoutEndPunctuation(Bare(token));
  if (!unit.isEmpty() && QStringView(u"²³23").contains(unit.back())) unit.chop(1);
  return std::any_of(kUnits.begin(), kUnits.end(),
                     [&](const char16_t* known) { return unit == QStringView(known); });
}

}  // namespace

std::vector<BreakPlace> BreakPlaces(const QString& line) {
  struct Token {
    QStringView text;
    qsizetype blankAfter;  // -1 for the last
  };
  std::vector<Token> tokens;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= line.size(); ++i) {
    if (i < line.size() && line[i] != u' ') continue;
    tokens.push_back({QStringView(line).mid(start, i - start), i < line.size() ? i : -1});
    start = i + 1;
  }

  std::vector<BreakPlace> places;
  int depth = 0;
  // A clause's first operator follows the name it defines: "R = …" breaks
  // only after it. A clause starts at the line's start and after each break
  // between words or after a comma or a semicolon.
  bool clauseHasOperator = false;
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const QStringView a = tokens[i].text;
    const QStringView b = tokens[i + 1].text;
    depth += static_cast<int>(a.count(u'(')) - static_cast<int>(a.count(u')'));
    if (IsOperator(a)) clauseHasOperator = true;
    bool breaks = false;
    bool newClause = false;
    if (IsUnit(b)) {
      breaks = false;
    } else if (IsOperator(b)) {
      const bool powerOfTen =
          Bare(b) == u"·" && i + 2 < tokens.size() && IsPowerOfTen(tokens[i + 2].text);
      breaks = clauseHasOperator && !powerOfTen;
    } else if (IsOperator(a)) {
      breaks = false;
    } else if (a.endsWith(u',') || a.endsWith(u';')) {
      breaks = newClause = true;
    } else if (IsWord(b)) {
      // Before a word, in a sentence or after a formula; not after a word
      // that leads into a formula ("следва R²").
      breaks = newClause = true;
    }
    if (breaks) places.push_back({tokens[i].blankAfter, std::max(depth, 0)});
    if (newClause) clauseHasOperator = false;
  }
  return places;
}

namespace {

// A piece no rule breaks, wider than a line: broken between characters,
// rather than cut.
void BreakAnywhere(QString piece, qreal width, qreal hang,
                   const std::function<qreal(const QString&)>& advance, QStringList* lines) {
  while (!piece.isEmpty()) {
    const qreal room = lines->isEmpty() ? width : width - hang;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
    qsizetype fits = graphemes.toNextBoundary();
    for (qsizetype next = graphemes.toNextBoundary(); next > 0 && next <= piece.size();
         next = graphemes.toNextBoundary()) {
      if (advance(piece.left(next)) > room) break;
      fits = next;
    }
    if (fits <= 0) fits = piece.size();
    lines->append(piece.left(fits));
    piece.remove(0, fits);
  }
}

}  // namespace

QStringList SetAtWidth(const QString& line, qreal width, qreal hang,
                       const std::function<qreal(const QString&)>& advance) {
  const std::vector<BreakPlace> places = BreakPlaces(line);
  QStringList lines;
  qsizetype start = 0;
  auto next = places.begin();
  while (true) {
    const qreal room = lines.isEmpty() ? width : width - hang;
    const QString rest = line.mid(start);
    if (next == places.end() || advance(rest) <= room) {
      if (advance(rest) <= room) {
        lines << rest;
      } else {
        BreakAnywhere(rest, width, hang, advance, &lines);
      }
      return lines;
    }
    // The places that leave a line no wider than the room.
    auto fitting = next;
    while (fitting != places.end() && advance(line.mid(start, fitting->blank - start)) <= room)
      ++fitting;
    // The fullest line, a bracket deeper counting as a quarter line less.
    auto chosen = next;
    qreal best = -1e9;
    for (auto it = next; it != fitting; ++it) {
      const qreal score = advance(line.mid(start, it->blank - start)) / room - 0.25 * it->depth;
      if (score >= best) {
        best = score;
        chosen = it;
      }
    }
    const QString piece = line.mid(start, chosen->blank - start);
    if (advance(piece) <= room) {
      lines << piece;
    } else {
      BreakAnywhere(piece, width, hang, advance, &lines);
    }
    start = chosen->blank + 1;
    next = chosen + 1;
  }
}

}  // namespace velmira

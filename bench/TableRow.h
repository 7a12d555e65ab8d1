#pragma once

#include <QString>
#include <cstdio>

// The benchmarks' figures as rows of one Markdown table: the figure, the program's value,
// the floor's value, the ratio of the two and the target. scripts/bench.sh gathers the
// rows of every benchmark under one header.
inline void PrintTableRow(const QString& figure, const QString& program, const QString& floor,
                          const QString& ratio, const QString& target) {
  std::printf("| %s | %s | %s | %s | %s |\n", qUtf8Printable(figure), qUtf8Printable(program),
              qUtf8Printable(floor), qUtf8Printable(ratio), qUtf8Printable(target));
  std::fflush(stdout);
}

inline QString Milliseconds(double ms) { return QStringLiteral("%1 ms").arg(ms, 0, 'f', 1); }

inline QString Mebibytes(double kib) { return QStringLiteral("%1 MiB").arg(kib / 1024, 0, 'f', 0); }

inline QString Ratio(double value, double floor) {
  return floor > 0 ? QStringLiteral("%1×").arg(value / floor, 0, 'f', 2) : QStringLiteral("–");
}
